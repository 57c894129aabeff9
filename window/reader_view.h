#pragma once

namespace orvane {

struct Announcement;

// What a window does for screen readers, in its platform's terms: ReaderAnnouncer
// (reader_announcer.h) decides what they are told and when, and the window only delivers it.
class ReaderView {
public:
    virtual ~ReaderView() = default;

    // Whether a screen reader may hear of changes. Nothing is gathered for readers otherwise:
    // with none about, the window does no more than it would without them.
    virtual bool Listening() const = 0;
    // Once a handler has run: what a command printed, or how the command line changed.
    virtual void Announce(const Announcement& announcement) = 0;
    // The command line has the keys again (after a menu, on the window's activation): readers
    // are to take it for the focus. Asked whether or not Listening() holds, since it carries
    // nothing gathered; the window tells it to whoever may hear.
    virtual void AnnounceFocus() = 0;
};

}  // namespace orvane
