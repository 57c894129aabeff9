#pragma once

// A ConsoleView that records every call the engine makes, for the engine's tests and the fuzz
// target of command lines.

#include <string>
#include <string_view>
#include <vector>

#include "engine/console_view.h"

namespace orvane::testing_support {

class RecordingView : public ConsoleView {
public:
    void AppendLine(const std::string& text) override { transcript.push_back(text); }
    void ClearTranscript() override {
        transcript.clear();
        ++clears;
    }
    void SetCommandLine(const std::string& text) override { commandLine = text; }
    void ShowUnitPair(const UnitPair& shown, bool isHeld) override {
        pair = shown;
        held = isHeld;
    }
    void ShowLastCommand(std::string_view line) override { lastCommand = line; }
    void Terminate() override { ++terminates; }
    void Minimize() override { ++minimizes; }
    void SaveTranscript(const std::string& proposedName) override { saves.push_back(proposedName); }
    void OpenHelp() override { ++helps; }

    std::vector<std::string> transcript;
    std::string commandLine = "_";
    UnitPair pair;  // as a front-end starts: "TBD" for both, not held
    bool held = false;
    std::string lastCommand;
    std::vector<std::string> saves;
    int clears = 0, terminates = 0, minimizes = 0, helps = 0;
};

}  // namespace orvane::testing_support
