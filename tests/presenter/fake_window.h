#pragma once

// The window as the console's tests see it: a view that records what it is told, dialogs that
// answer as the test says and record what they were offered, and a settings store in memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_error.h"
#include "settings/settings_store.h"
#include "tests/support/temp_path.h"
#include "window/console_window.h"
#include "window/window_dialogs.h"
#include "window/window_view.h"

namespace orvane::test {

class FakeView : public WindowView {
public:
    void ShowCommandLine(const std::string& text, const std::string& spokenText) override {
        commandLine = text;
        spoken = spokenText;
    }
    void AppendLine(std::string_view line) override {
        lines.emplace_back(line);
        appendsInStep =
            appendsInStep && store && store->size() == lines.size() && store->line(lines.size() - 1) == line;
    }
    void ClearTranscript() override {
        if (store) storeLinesAtClear = store->size();
        lines.clear();
    }
    void ShowUnitPair(const std::string& fromUnit, const std::string& toUnit, bool isHeld) override {
        from = fromUnit;
        to = toUnit;
        held = isHeld;
    }
    void ShowLastCommand(std::string_view line) override { lastCommand = line; }
    void ShowLook(Control control, const ControlLook& look) override { looks[control] = look; }
    void SetCaption(std::string_view text) override { caption = text; }
    void Close() override { ++closes; }
    void Minimize() override { ++minimizes; }
    void ShowVersionDialog() override { ++versionShows; }
    void ShowHelp(const std::string& markdown, const std::filesystem::path& folder) override {
        help.push_back({markdown, folder});
    }
    void GiveKeysToCommandLine() override { ++keysGiven; }
    std::string ClipboardText() const override { return clipboard; }
    Rect OuterBounds() const override { return bounds; }
    void SetOuterBounds(const Rect& outer) override { bounds = outer; }
    Size MinimumOuterSize() const override { return minimum; }
    std::vector<Rect> ScreenAreas() const override { return screens; }

    const TranscriptBuffer* store = nullptr;  // the console's lines
    bool appendsInStep = true;                // each line told of was the store's last
    std::size_t storeLinesAtClear = 0;
    std::string commandLine, spoken;
    std::vector<std::string> lines;  // the transcript as shown
    std::string from, to, lastCommand, caption;
    bool held = false;
    std::map<Control, ControlLook> looks;
    int closes = 0, minimizes = 0, versionShows = 0, keysGiven = 0;
    std::vector<std::pair<std::string, std::filesystem::path>> help;
    std::string clipboard;
    // The designed window on one screen of 1024 by 768.
    Rect bounds{281, 467, 344, 266};
    Size minimum{160, 140};
    std::vector<Rect> screens{{0, 0, 1024, 768}};
};

class FakeDialogs : public WindowDialogs {
public:
    void ShowError(std::string_view message) override { errors.emplace_back(message); }
    std::optional<std::string> AskSaveFileName(const std::string& fileName) override {
        offeredNames.push_back(fileName);
        return saveAnswer;
    }
    std::optional<FontChoice> AskFont(const FontChoice& offered) override {
        offeredFonts.push_back(offered);
        return fontAnswer ? fontAnswer(offered) : std::nullopt;
    }
    std::optional<std::int32_t> AskColor(std::int32_t offered) override {
        offeredColors.push_back(offered);
        return colorAnswer;
    }

    std::vector<std::string> errors;
    std::vector<std::string> offeredNames;
    std::optional<std::string> saveAnswer;  // nothing: cancelled
    std::vector<FontChoice> offeredFonts;
    std::function<std::optional<FontChoice>(const FontChoice&)> fontAnswer;
    std::vector<std::int32_t> offeredColors;
    std::optional<std::int32_t> colorAnswer;
};

// The store's values by section and name; what a store opened on it reads and closes into.
struct StoredSettings {
    std::map<std::string, std::map<std::string, std::string>> sections;
    bool unwritable = false;        // Close() fails as a full disk would
    std::set<std::string> notText;  // names of values that are there but hold no text
    int opens = 0;
};

class MemoryStore : public SettingsStore {
public:
    explicit MemoryStore(StoredSettings& stored) : stored_(stored), pending_(stored.sections) { ++stored.opens; }
    void EraseSection(std::string_view section) override { pending_.erase(std::string(section)); }
    void Close() override {
        if (stored_.unwritable) throw SettingsError("Cannot write the settings");
        stored_.sections = pending_;
    }

protected:
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) override {
        if (stored_.notText.contains(std::string(name)))
            throw SettingsError("The setting " + std::string(name) + " holds no text");
        auto in = stored_.sections.find(std::string(section));
        if (in == stored_.sections.end()) return std::nullopt;
        auto value = in->second.find(std::string(name));
        if (value == in->second.end()) return std::nullopt;
        return value->second;
    }
    void WriteText(std::string_view section, std::string_view name, std::string_view text) override {
        pending_[std::string(section)][std::string(name)] = std::string(text);
    }

private:
    StoredSettings& stored_;
    std::map<std::string, std::map<std::string, std::string>> pending_;
};

// A small unit table for the console's tests.
inline constexpr const char* TestUnitTable = "Length m 1\nLength km 1000\nLength ft 0.3048\nMass kg 1\nMass g 0.001\n";

// A working folder of its own, holding unit.dat unless told otherwise, with a console over the
// fakes started in it (Open and FormCreate) by Start().
class ConsoleWindowTest : public testing::Test {
public:
    ConsoleWindowTest() : folder_(testing_support::UniqueTempPath("console_window")) {
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    ~ConsoleWindowTest() override {
        console.reset();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

    // Starts the console as the window does, with `unitTable` in the working folder (nothing:
    // none there).
    void Start(std::optional<std::string> unitTable = std::string(TestUnitTable));
    // Types printable ASCII (lower-case letters, digits, space, full stop) by its key codes.
    void Type(std::string_view keys);
    void Run(std::string_view line);
    // The key down and up of each of `keys`, through Guarded as the window sends them.
    void Press(int key, HeldKeys held = {});
    std::vector<std::string> Transcript() const;

    FakeView view;
    FakeDialogs dialogs;
    StoredSettings stored;
    std::unique_ptr<ConsoleWindow> console;

private:
    std::filesystem::path folder_, previous_;
};

inline void ConsoleWindowTest::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
}

inline std::string ConsoleWindowTest::ReadFile(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void ConsoleWindowTest::Start(std::optional<std::string> unitTable) {
    if (unitTable) WriteFile("unit.dat", *unitTable);
    console = std::make_unique<ConsoleWindow>(
        view, dialogs, [this] { return std::make_unique<MemoryStore>(stored); }, ".", 96.0);
    console->setHelpFolders({folder_});
    view.store = &console->transcript();
    console->Open();
    console->Guarded([this] { console->FormCreate(); });
}

inline void ConsoleWindowTest::Press(int key, HeldKeys held) {
    console->Guarded([&] { console->FormKeyDown(key, held); });
    console->Guarded([&] { console->FormKeyUp(key); });
}

inline void ConsoleWindowTest::Type(std::string_view keys) {
    for (char c : keys) {
        if (c >= 'a' && c <= 'z')
            Press(c - 'a' + 'A');
        else if (c == '.')
            Press(190);  // VK_OEM_PERIOD
        else
            Press(c);  // digits and space are their own key codes
    }
}

inline void ConsoleWindowTest::Run(std::string_view line) {
    Type(line);
    Press(13);
}

inline std::vector<std::string> ConsoleWindowTest::Transcript() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < console->transcript().size(); ++i) lines.emplace_back(console->transcript().line(i));
    return lines;
}

}  // namespace orvane::test
