#pragma once

#include <cstdint>
#include <string>

#include "engine/unit_pair.h"

namespace orvane {

// The two controls whose font and background the settings keep: the command line display and
// the transcript.
enum class Control { Label1, output };

// What the restore and the save need of the main window: its bounds, the look of its two
// controls, hold mode and the unit pair. The window carries it out on its widgets and its engine.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;

    // The window's outer bounds, in pixels (screen pixels for the position).
    virtual void SetFormHeight(int height) = 0;
    virtual void SetFormWidth(int width) = 0;
    virtual void SetFormLeft(int left) = 0;
    virtual void SetFormTop(int top) = 0;
    virtual int FormHeight() const = 0;
    virtual int FormWidth() const = 0;
    virtual int FormLeft() const = 0;
    virtual int FormTop() const = 0;
    // Show the window in the middle of the primary screen, with its size, when it is first shown.
    virtual void CenterOnScreen() = 0;
    // Whether the user can reach the window where it is: enough of its caption lies on a screen
    // to grab it by.
    virtual bool CaptionOnScreen() const = 0;

    // Colours are 32-bit colour values (see color_value.h); sizes are whole points.
    virtual void SetFontName(Control control, const std::string& name) = 0;
    virtual void SetFontColor(Control control, std::int32_t color) = 0;
    virtual void SetFontSize(Control control, int points) = 0;
    virtual void SetBackgroundColor(Control control, std::int32_t color) = 0;
    virtual std::string FontName(Control control) const = 0;
    virtual std::int32_t FontColor(Control control) const = 0;
    virtual int FontSize(Control control) const = 0;
    virtual std::int32_t BackgroundColor(Control control) const = 0;

    // Hold mode is taken as soon as it is read. The pair, read by name, is looked up in the
    // unit table and shown (or "TBD" for a name not found) with the look of hold mode.
    virtual void SetHoldMode(bool hold) = 0;
    virtual void RestoreUnitPair(const UnitPair& names) = 0;
    virtual bool HoldMode() const = 0;
    // The names of the pair as shown, "TBD" where none is, and whether it is a pair of the
    // table: these outlive the unit table, which is released before the save.
    virtual UnitPair ShownUnitPair() const = 0;
};

}  // namespace orvane
