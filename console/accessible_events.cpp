/*
 * An announced event goes first to the one observer, if set, then to Qt; a new observer replaces
 * the old, and null removes it.
 */
#include "console/accessible_events.h"

namespace orvane {
namespace {

AccessibleEventObserver observer = nullptr;

}  // namespace

void ObserveAccessibleEvents(AccessibleEventObserver newObserver) {
    observer = newObserver;
}

bool AccessibilityListening() {
    return observer || QAccessible::isActive();
}

void Announce(QAccessibleEvent& event) {
    if (observer) observer(&event);
    QAccessible::updateAccessibility(&event);
}

}  // namespace orvane
