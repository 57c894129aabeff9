#pragma once

#include <QAccessible>

namespace orvane {

// The window's own widgets tell assistive technology of their changes through here.
// Qt passes events on only while its platform bridge is active; an observer sees them as well,
// whether the bridge is active or not, as tests on a platform without one need.
using AccessibleEventObserver = void (*)(QAccessibleEvent* event);
void ObserveAccessibleEvents(AccessibleEventObserver observer);

// Whether anyone hears of changes: the platform's bridge or the observer. Announcing a change
// can cost more than the change itself.
bool AccessibilityListening();

void Announce(QAccessibleEvent& event);

}  // namespace orvane
