#pragma once

#include "settings/settings_target.h"

namespace orvane {

class ConsoleWindow;
class Engine;
class WindowView;

// The main window as the settings restore and save see it: the window's outer bounds (from its
// view, within the bounds that a user can reach), the looks of the command line and of the
// transcript (the console's), and the engine's hold mode and unit pair.
class FormSettingsTarget : public SettingsTarget {
public:
    FormSettingsTarget(WindowView& view, ConsoleWindow& console, Engine& engine);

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
    template <class Change>
    void ChangeLook(Control control, Change change);

    WindowView& view_;
    ConsoleWindow& console_;
    Engine& engine_;
};

}  // namespace orvane
