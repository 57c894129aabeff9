// What the console tells screen readers, over the fake window and a fake reader: one
// announcement per key that changes what a reader hears and per command, the focus when the
// keys come back, nothing while no reader listens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/virtual_keys.h"
#include "tests/presenter/fake_window.h"
#include "tests/support/banner.h"
#include "window/announcement.h"
#include "window/reader_view.h"

namespace orvane::test {
namespace {

using Told = std::vector<std::string>;

std::string Joined(const auto& lines) {
    std::string text;
    for (const auto& line : lines) text += std::string(line) + "|";
    return text;
}

// An announcement in one line: "line [before] -> [after]", or for a command's lines
// "lines from N [first|second|] line [before] -> [after]", "cleared [...]" before them.
std::string Described(const Announcement& said) {
    std::string text;
    if (said.kind == Announcement::Kind::Lines) {
        if (said.cleared) text += "cleared [" + Joined(said.removedLines) + "] ";
        text += "lines from " + std::to_string(said.firstLine) + " [" + Joined(said.lines) + "] ";
    }
    return text + "line [" + said.commandLineBefore + "] -> [" + said.commandLine + "]";
}

class FakeReader : public ReaderView {
public:
    bool Listening() const override { return listening; }
    void Announce(const Announcement& said) override {
        told.push_back(Described(said));
        spoken.push_back(said.SpokenLines());
    }
    void AnnounceFocus() override { told.push_back("focus"); }

    bool listening = true;
    Told told;
    std::vector<std::string> spoken;  // SpokenLines of each announcement
};

class ReaderAnnouncerTest : public ConsoleWindowTest {
public:
    void StartHeard() {
        Start();
        console->setReaderView(&reader);
    }
    // What was told since the last call.
    Told Heard() { return std::exchange(reader.told, {}); }

    FakeReader reader;
};

const std::size_t B = testing_support::Banner.size();

TEST_F(ReaderAnnouncerTest, KeysThatChangeTheSpokenLineAreToldOnce) {
    StartHeard();
    Type("1");
    EXPECT_EQ(Heard(), Told{"line [] -> [1]"});
    for (int tick = 0; tick < 3; ++tick) console->Guarded([this] { console->Timer1Timer(); });
    EXPECT_EQ(Heard(), Told{}) << "the blink changes nothing a reader hears";
    Press(vk::Left);
    Press(vk::Shift);
    EXPECT_EQ(Heard(), Told{});
    Press(vk::Backspace);
    EXPECT_EQ(Heard(), Told{"line [1] -> []"});
    view.clipboard = "5 ft\nsecond";
    Press('V', {true, false, false});
    EXPECT_EQ(Heard(), Told{"line [] -> [5 ft]"});
}

// A command's lines in one announcement with the line it replaced; the refusal's three lines
// together; Up and Up recall the lines; "clear" says which lines went.
TEST_F(ReaderAnnouncerTest, EachCommandIsOneAnnouncement) {
    StartHeard();
    Type("10 km to m");
    Heard();
    Press(vk::Enter);
    EXPECT_EQ(Heard(),
              Told{"lines from " + std::to_string(B) + " [10.0000 km = 10000.0000 m||] line [10 km to m] -> []"});
    EXPECT_EQ(reader.spoken.back(), "10.0000 km = 10000.0000 m");

    Type("1 kg m");
    Heard();
    Press(vk::Enter);
    EXPECT_EQ(Heard(),
              Told{"lines from " + std::to_string(B + 2) +
                   " [unit1 [kg] is Mass|unit2 [m] is Length|Hold mode is not changed.||] line [1 kg m] -> []"});
    EXPECT_EQ(reader.spoken.back(), "unit1 [kg] is Mass\nunit2 [m] is Length\nHold mode is not changed.");

    Press(vk::Up);
    Press(vk::Up);
    EXPECT_EQ(Heard(), (Told{"line [] -> [1 kg m]", "line [1 kg m] -> [10 km to m]"}));

    Press(vk::Enter);  // runs the recalled line again
    const std::vector<std::string> all = Transcript();
    Heard();
    Run("clear");
    Told cleared = Heard();
    ASSERT_EQ(cleared.size(), 6u);  // the five keys, then the command
    EXPECT_EQ(cleared.back(), "cleared [" + Joined(all) + "] lines from 0 [|] line [clear] -> []");
    EXPECT_EQ(reader.spoken.back(), "");
}

// Nothing is gathered while no reader listens; once one does, what it hears starts from what
// the console then shows.
TEST_F(ReaderAnnouncerTest, NothingWhileNoOneListens) {
    StartHeard();
    reader.listening = false;
    Run("10 km");
    Type("12");
    EXPECT_EQ(Heard(), Told{});
    reader.listening = true;
    Type("3");
    EXPECT_EQ(Heard(), Told{"line [12] -> [123]"});
}

// The focus is told when the keys come back, after what the running handler changed: a dialog
// closing in the middle of a command activates the window before the command has printed.
TEST_F(ReaderAnnouncerTest, FocusComesLastWhenTheKeysComeBack) {
    StartHeard();
    console->Guarded([this] { console->MenuClosed(); });
    console->Guarded([this] { console->FormActivate(); });
    EXPECT_EQ(Heard(), (Told{"focus", "focus"}));

    Type("5 km");
    Heard();
    console->Guarded([this] {
        console->FormKeyDown(vk::Enter);
        console->Guarded([this] { console->FormActivate(); });
        console->AppendLine("printed after the dialog");
    });
    EXPECT_EQ(Heard(), (Told{"lines from " + std::to_string(B) +
                                 " [5.0000 km = 5000.0000 m||printed after the dialog|] line [5 km] -> []",
                             "focus"}));

    reader.listening = false;  // the window decides whom to tell of the focus
    console->Guarded([this] { console->FormActivate(); });
    EXPECT_EQ(Heard(), Told{"focus"});
}

}  // namespace
}  // namespace orvane::test
