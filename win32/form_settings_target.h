#pragma once

#include "settings/settings_target.h"

namespace orvane::win32 {

class ControlLook;
class TForm1;

// What the settings restore and save do to the main window: its outer bounds, the looks of the
// command line and the transcript, and hold mode with the unit pair, which live in the engine.
class FormSettingsTarget : public SettingsTarget {
public:
    explicit FormSettingsTarget(TForm1& form) : form_(form) {}

    void SetFormHeight(int height) override;
    void SetFormWidth(int width) override;
    void SetFormLeft(int left) override;
    void SetFormTop(int top) override;
    int FormHeight() const override;
    int FormWidth() const override;
    int FormLeft() const override;
    int FormTop() const override;
    void CenterOnScreen() override;
    bool CaptionOnScreen() const override;

    void SetFontName(Control control, const std::string& name) override;
    void SetFontColor(Control control, std::int32_t color) override;
    void SetFontSize(Control control, int points) override;
    void SetBackgroundColor(Control control, std::int32_t color) override;
    std::string FontName(Control control) const override;
    std::int32_t FontColor(Control control) const override;
    int FontSize(Control control) const override;
    std::int32_t BackgroundColor(Control control) const override;

    void SetHoldMode(bool hold) override;
    void RestoreUnitPair(const UnitPair& names) override;
    bool HoldMode() const override;
    UnitPair ShownUnitPair() const override;

private:
    template <class Change>
    void ChangeBounds(Change change);

    TForm1& form_;
};

}  // namespace orvane::win32
