#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/console_view.h"
#include "engine/engine.h"
#include "settings/settings_target.h"

// The parts of the main window that the settings touch, with the designed values the window has
// before the restore, over a real engine that prints into it. Records the transcript so that
// tests can see that the restore prints nothing.
class FakeForm : public orvane::ConsoleView, public orvane::SettingsTarget {
public:
    struct Look {
        std::string fontName = "Verdana";
        std::int32_t fontColor = 0x00FFFFFF;
        int fontSize = 10;
        std::int32_t backgroundColor = 0;
    };

    // ConsoleView
    void AppendLine(const std::string& text) override { lines.push_back(text); }
    void ClearTranscript() override { lines.clear(); }
    void SetCommandLine(const std::string&) override {}
    void ShowUnitPair(const orvane::UnitPair& pair, bool held) override {
        shownPair = pair;
        lowered = held;
    }
    void ShowLastCommand(std::string_view) override {}
    void Terminate() override {}
    void Minimize() override {}
    void SaveTranscript(const std::string&) override {}
    void OpenHelp() override {}

    // SettingsTarget
    void SetFormHeight(int value) override { height = value; }
    void SetFormWidth(int value) override { width = value; }
    void SetFormLeft(int value) override { left = value; }
    void SetFormTop(int value) override { top = value; }
    int FormHeight() const override { return height; }
    int FormWidth() const override { return width; }
    int FormLeft() const override { return left; }
    int FormTop() const override { return top; }
    void CenterOnScreen() override { centred = true; }
    bool CaptionOnScreen() const override { return captionOnScreen; }
    void SetFontName(orvane::Control control, const std::string& name) override { looks[control].fontName = name; }
    void SetFontColor(orvane::Control control, std::int32_t color) override { looks[control].fontColor = color; }
    void SetFontSize(orvane::Control control, int points) override { looks[control].fontSize = points; }
    void SetBackgroundColor(orvane::Control control, std::int32_t color) override {
        looks[control].backgroundColor = color;
    }
    std::string FontName(orvane::Control control) const override { return looks.at(control).fontName; }
    std::int32_t FontColor(orvane::Control control) const override { return looks.at(control).fontColor; }
    int FontSize(orvane::Control control) const override { return looks.at(control).fontSize; }
    std::int32_t BackgroundColor(orvane::Control control) const override { return looks.at(control).backgroundColor; }
    void SetHoldMode(bool hold) override { engine.RestoreState(hold); }
    void RestoreUnitPair(const orvane::UnitPair& names) override { engine.RestoreState(engine.HoldMode(), names); }
    bool HoldMode() const override { return engine.HoldMode(); }
    orvane::UnitPair ShownUnitPair() const override { return shownPair; }

    // The designed window: 344 by 266 at (281, 467).
    int height = 266, width = 344, left = 281, top = 467;
    bool centred = false;
    bool captionOnScreen = true;  // as the window would answer for the bounds it was given
    std::map<orvane::Control, Look> looks{{orvane::Control::Label1, {}}, {orvane::Control::output, {}}};
    orvane::UnitPair shownPair;  // "TBD" for both, raised
    bool lowered = false;
    std::vector<std::string> lines;
    orvane::Engine engine{*this};
};
