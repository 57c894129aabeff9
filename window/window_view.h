#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_target.h"
#include "window/control_look.h"
#include "window/rect.h"

namespace orvane {

// What the console window (console_window.h) asks of the window that draws it: each toolkit's
// TForm1 carries this out on its widgets. The view draws what it is told and keeps no state of
// the console's own; it tells the console of its events (keys, ticks, menu items, closing).
//
// Texts: the command line, transcript lines, unit names and the last command are the engine's
// bytes in the system's 8-bit encoding; every other text is UTF-8.
class WindowView {
public:
    virtual ~WindowView() = default;

    // The command line as drawn, cursor mark included, and as read aloud, without it.
    virtual void ShowCommandLine(const std::string& text, const std::string& spoken) = 0;
    // A line was appended to the console's transcript (ConsoleWindow::transcript()).
    virtual void AppendLine(std::string_view line) = 0;
    // The transcript is about to be emptied: while this runs its lines are still there.
    virtual void ClearTranscript() = 0;
    // The status bar: the unit pair in use ("TBD" for none), lowered while hold mode holds it;
    // the last command line.
    virtual void ShowUnitPair(const std::string& from, const std::string& to, bool held) = 0;
    virtual void ShowLastCommand(std::string_view line) = 0;
    // The font and colours of the command line or the transcript.
    virtual void ShowLook(Control control, const ControlLook& look) = 0;
    virtual void SetCaption(std::string_view caption) = 0;

    // Closes the window once the running handler has returned (the closing event then runs
    // FormDestroy); minimises it, state kept.
    virtual void Close() = 0;
    virtual void Minimize() = 0;
    // Shows the version dialog without waiting, unless it is shown already.
    virtual void ShowVersionDialog() = 0;
    // Shows the help window, without waiting, on a help document (Markdown, UTF-8) whose
    // companion documents are in `folder`.
    virtual void ShowHelp(const std::string& markdown, const std::filesystem::path& folder) = 0;
    // Gives the keys back to the command line after a click elsewhere in the window.
    virtual void GiveKeysToCommandLine() = 0;
    // The clipboard's text, in the engine's bytes; empty when it holds none.
    virtual std::string ClipboardText() const = 0;

    // The window's outer bounds as the settings keep them, and the smallest outer size its
    // controls fit in; the available area of every screen in the same units, the primary
    // screen's first.
    virtual Rect OuterBounds() const = 0;
    virtual void SetOuterBounds(const Rect& outer) = 0;
    virtual Size MinimumOuterSize() const = 0;
    virtual std::vector<Rect> ScreenAreas() const = 0;
};

}  // namespace orvane
