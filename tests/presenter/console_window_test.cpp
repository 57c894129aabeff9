// The console that both windows draw, over a fake view, fake dialogs and a settings store in
// memory: start-up, keys, every menu item, the settings at start and end, and errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "editor/virtual_keys.h"
#include "engine/errors.h"
#include "tests/presenter/fake_window.h"
#include "tests/support/banner.h"
#include "tests/support/case_name.h"
#include "window/main_menu.h"
#include "window/window_placement.h"

namespace orvane::test {
namespace {

using Lines = std::vector<std::string>;
using testing_support::CaseName;

// Besides the lines, the tests use the banner's length: the first line a command prints after a
// start stands at index Banner.size().
const Lines& Banner = orvane::testing_support::Banner;

// `first` is taken by value, so the shared Banner is copied and only the copy grows.
Lines Concat(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The Latin letters are full-width characters. Written as plain ASCII this would be another
// string, and the comparison with the offered font's name would fail.
const std::string Gothic = "ＭＳ Ｐゴシック";

// Runs the menu item of this name as the windows do: its handler from the table, guarded.
void Choose(ConsoleWindow& console, std::string_view item) {
    // Kept in a local so that begin, end and the entry found belong to one container, which lives
    // until the handler has run.
    const auto entries = MainMenuEntries();
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [item](const MenuEntry& e) { return e.name == item; });
    // A failed ASSERT in a helper leaves only the helper: the calling test goes on to its own
    // checks. The item's name is in the message because those later failures would not tell which
    // item was wrong.
    ASSERT_NE(entry, entries.end()) << item;
    ASSERT_TRUE(entry->handler) << item;
    // The handler is a pointer to a member function, copied into the closure and called on this
    // console. Guarded turns an exception that leaves it into an error box, so a failing item
    // shows up in dialogs.errors and not as an exception in the test.
    console.Guarded([&console, handler = entry->handler] { (console.*handler)(); });
}

// The lines are compared twice, once in the console's own store and once as the view received
// them, since either could be right without the other.
TEST_F(ConsoleWindowTest, StartsWithTheBanner) {
    Start();
    EXPECT_EQ(Transcript(), Banner);
    EXPECT_EQ(view.lines, Banner) << "the view is told of every line";
    EXPECT_EQ(view.commandLine, "_");
    // The spoken text leaves out the mark: the line drawn is "_", the line spoken is empty.
    EXPECT_EQ(view.spoken, "");
    EXPECT_EQ(view.caption, "Orvane ver 1.7a");
    EXPECT_EQ(view.looks[Control::Label1], DesignedLook());
    EXPECT_EQ(view.looks[Control::output], DesignedLook());
    EXPECT_TRUE(console->engine().UnitFileLoaded());
    EXPECT_FALSE(console->engine().HoldMode());
    EXPECT_TRUE(dialogs.errors.empty());
}

// One start-up case: what unit.dat holds, and what the console has printed and typed once Start
// returns.
struct StartRow {
    // Googletest takes only letters, digits and underscores in the name of a parameterized case,
    // and no name twice in one suite.
    std::string name;
    std::optional<std::string> table;  // nothing: no unit.dat
    Lines before;                      // the lines before the banner
    // As drawn, the mark included: "exit_" is the word "exit" already typed, with the mark behind
    // it.
    std::string commandLine;
};

class StartTest : public ConsoleWindowTest, public testing::WithParamInterface<StartRow> {};

TEST_P(StartTest, PrintsWhatTheTableSaysBeforeTheBanner) {
    Start(GetParam().table);
    EXPECT_EQ(Transcript(), Concat(GetParam().before, Banner));
    EXPECT_EQ(view.commandLine, GetParam().commandLine);
    EXPECT_FALSE(console->engine().HoldMode());
}

INSTANTIATE_TEST_SUITE_P(Tables, StartTest,
                         testing::Values(StartRow{"no_unit_file",
                                                  std::nullopt,
                                                  {"unit.dat file open error.",
                                                   "exit application and check unit.dat file."},
                                                  "exit_"},
                                         StartRow{"skipped_record",
                                                  "Length m 1\nLength km 1000x\nLength cm 0.01\n",
                                                  {"unit.dat line 2: [Length km 1000x] is skipped."},
                                                  "_"}),
                         CaseName());

// A key stroke as the window sends it: down, up, or both.
struct Stroke {
    // Down and Up exist apart so that other strokes can come between them, as when Shift is
    // pressed, letters follow, and Shift is let go.
    enum Kind { Click, Down, Up };
    int key;
    // Goes with the key-down event only; FormKeyUp is given the key alone.
    HeldKeys held = {};
    Kind kind = Click;
};

// One typing case: the strokes are sent in order to a freshly started console, with `clipboard` as
// the text a paste would find.
struct KeysRow {
    std::string name;
    std::vector<Stroke> strokes;
    std::string clipboard;
    std::string line;  // the command line after them, as drawn
};

class KeysTest : public ConsoleWindowTest, public testing::WithParamInterface<KeysRow> {};

// The editing rules are the editor's (tests/editor); the console passes the keys on, pastes on
// the paste chords, and has the view draw the line the editor then holds.
TEST_P(KeysTest, EditTheCommandLine) {
    Start();
    view.clipboard = GetParam().clipboard;
    for (const Stroke& stroke : GetParam().strokes) {
        // A Click is neither Up nor Down, so it passes both tests and sends two events. Each event
        // is guarded on its own, so an error in the first would not hold back the second.
        if (stroke.kind != Stroke::Up) console->Guarded([&] { console->FormKeyDown(stroke.key, stroke.held); });
        if (stroke.kind != Stroke::Down) console->Guarded([&] { console->FormKeyUp(stroke.key); });
    }
    // The editor's text includes the mark, so one expected string serves for both the editor and
    // the view. The second check fails if the line changed without being drawn again.
    EXPECT_EQ(console->commandLine().text(), GetParam().line);
    EXPECT_EQ(view.commandLine, GetParam().line);
    EXPECT_TRUE(dialogs.errors.empty());
}

// The three flags stand for Ctrl, Shift and Alt, in that order.
constexpr HeldKeys Ctrl{true, false, false}, ShiftHeld{false, true, false}, CtrlAlt{true, false, true};

// In the Shift row the letters carry no held flags: "A" becomes a capital because the Shift key
// went down before it, and "b" is small because Shift has come up. The flags matter for the paste
// chords, where Ctrl+V pastes but Ctrl+Alt+V types "v". Pasting "10 km=x\nsecond" after "a" stops
// at the line feed and drops the "=", which gives "a10 kmx".
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeysTest,
    testing::Values(
        KeysRow{"letters_replace_the_mark", {{'K'}, {'M'}}, "", "km"},
        KeysRow{"digits_space_full_stop", {{'1'}, {'2'}, {vk::OemPeriod}, {'5'}, {vk::Space}, {'M'}}, "", "12.5 m"},
        KeysRow{"shift_gives_capitals_only",
                {{vk::Shift, {}, Stroke::Down}, {'A'}, {'1'}, {vk::Oem1}, {vk::Shift, {}, Stroke::Up}, {'B'}},
                "",
                "A1*b"},
        KeysRow{"backspace_on_the_mark", {{vk::Backspace}}, "", ""},
        KeysRow{"backspace_removes_the_last_letter", {{'A'}, {'B'}, {vk::Backspace}}, "", "a"},
        KeysRow{"left_right_escape_type_nothing", {{vk::Left}, {vk::Right}, {vk::Escape}, {vk::Tab}}, "", "_"},
        KeysRow{"ctrl_v_pastes_the_first_line", {{'A'}, {'V', Ctrl}}, "10 km=x\nsecond", "a10 kmx"},
        KeysRow{"shift_insert_pastes", {{vk::Insert, ShiftHeld}}, "5 ft", "5 ft"},
        KeysRow{"v_alone_types_v", {{'V'}}, "pasted", "v"},
        KeysRow{"ctrl_alt_v_is_no_paste", {{'V', CtrlAlt}}, "pasted", "v"},
        KeysRow{"pasting_nothing_keeps_the_line", {{'V', Ctrl}}, "", "_"}),
    CaseName());

// Follows one command through everything it touches: the transcript, the view, the unit pair, the
// history and the index of the last result.
TEST_F(ConsoleWindowTest, EnterRecordsAndExecutes) {
    Start();
    Run("10 km to m");
    // The empty string is the closing line that a command adds when it ends without an error.
    EXPECT_EQ(Transcript(), Concat(Banner, {"10.0000 km = 10000.0000 m", ""}));
    EXPECT_EQ(view.lines, Transcript());
    EXPECT_EQ(view.commandLine, "_");
    EXPECT_EQ(view.lastCommand, "10 km to m");
    EXPECT_EQ(view.from, "km");
    EXPECT_EQ(view.to, "m");
    EXPECT_FALSE(view.held);
    EXPECT_EQ(console->commandLine().history().current(), "10 km to m");
    // A zero-based index: the result is the first line after the banner, so its index equals the
    // banner's length.
    EXPECT_EQ(console->transcript().lastResult(), Banner.size());
    // Enter has emptied the line, so the text drawn after Up can only come from the history.
    Press(vk::Up);
    EXPECT_EQ(view.commandLine, "10 km to m");
}

// The blink's rules are the editor's; the console passes the ticks on and has the line drawn.
TEST_F(ConsoleWindowTest, TicksBlinkTheMark) {
    // Started without a unit table because that leaves a word on the line, which lets the test
    // tell the blinking mark from the text that must stay.
    Start(std::nullopt);
    // The line starts as "exit_", so the first tick hides the mark, the second shows it and the
    // third hides it again.
    for (const char* expected : {"exit", "exit_", "exit"}) {
        console->Guarded([this] { console->Timer1Timer(); });
        EXPECT_EQ(view.commandLine, expected);
        // The spoken text stays the same at every tick, whether the mark is drawn or not.
        EXPECT_EQ(view.spoken, "exit");
    }
}

TEST_F(ConsoleWindowTest, ClickIntoTheTranscriptGivesTheKeysBack) {
    Start();
    console->Guarded([this] { console->outputMouseDown(); });
    EXPECT_EQ(view.keysGiven, 1);
}

// The view draws from the console's lines: a line is there when the view is told of it, and
// the lines are still there when the view is told that they go.
TEST_F(ConsoleWindowTest, TellsTheViewOfTheLinesInStep) {
    Start();
    Run("10 km");
    EXPECT_TRUE(view.appendsInStep);
    Run("clear");
    // The count taken when the view was told of the clearing: the banner, the conversion's result
    // and its closing empty line.
    EXPECT_EQ(view.storeLinesAtClear, Banner.size() + 2);
    // The empty line is the closing step of "clear" itself, added after the old lines went.
    EXPECT_EQ(Transcript(), Lines{""});
    EXPECT_EQ(view.lines, Lines{""});
}

// An error that leaves a handler is shown, with a full stop, and the console goes on: the line
// stays recorded, the command skips its closing step.
TEST_F(ConsoleWindowTest, ErrorsGoToTheErrorBox) {
    Start();
    Run("10 km");
    // The key is pressed before Run types its text, so the line executed is "$10 km m" and its
    // first word, "$10", is no number.
    Press(180);  // the key code that types "$"
    Run("10 km m");
    // ASSERT, not EXPECT, because the next line indexes the first error and must not run on an
    // empty list.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // The expected text is built from the exception itself, so rewording the message does not
    // break this test; only the added full stop is fixed here.
    EXPECT_EQ(dialogs.errors[0], std::string(ConversionError("$10").what()) + ".");
    // Emptying the command line belongs to the closing step, so the faulty line is still there.
    // The transcript below lacks the closing empty line for the same reason.
    EXPECT_EQ(view.commandLine, "$10 km m");
    EXPECT_EQ(Transcript(), Concat(Banner, {"10.0000 km = 10000.0000 m", ""}));
    EXPECT_EQ(console->commandLine().history().current(), "$10 km m");

    // An int is no std::exception and has no message to show, so the box falls back to a fixed
    // text.
    console->Guarded([] { throw 42; });
    EXPECT_EQ(dialogs.errors.back(), "Unknown error.");
    Run("unit");
    EXPECT_EQ(Transcript().back(), "");
}

// Every item of the menu bar, run from the table.
struct MenuRow {
    std::string name;
    std::string item;
    // Prepares the case after the start and before the item is chosen: dialog answers, files or
    // earlier commands. It may be null.
    std::function<void(ConsoleWindowTest&, FakeDialogs&)> before;
    // Must be set in every row, as the test calls it without a test for null. It gets const
    // references, so it can look at the outcome but not change it.
    std::function<void(const ConsoleWindow&, const FakeView&, const FakeDialogs&)> check;
};

class MenuTest : public ConsoleWindowTest, public testing::WithParamInterface<MenuRow> {};

TEST_P(MenuTest, RunsItsHandler) {
    Start();
    if (GetParam().before) GetParam().before(*this, dialogs);
    Choose(*console, GetParam().item);
    GetParam().check(*console, view, dialogs);
}

// Comparing with a whole look that differs from the design in one field also proves that the font
// and its colour were left alone.
ControlLook LookWith(std::int32_t background) {
    ControlLook look = DesignedLook();
    look.backgroundColor = background;
    return look;
}

INSTANTIATE_TEST_SUITE_P(
    Items, MenuTest,
    testing::Values(
        MenuRow{"save", "Save1",
                [](ConsoleWindowTest& test, FakeDialogs& dialogs) {
                    // The last command's second word, "km", is where the proposed name "km.txt"
                    // comes from.
                    test.Run("10 km");
                    // The answer is an absolute path, while the check opens "out.txt" by its
                    // relative name; both mean one file as long as the working folder stays the
                    // same.
                    dialogs.saveAnswer = (std::filesystem::current_path() / "out.txt").string();
                },
                [](const ConsoleWindow& console, const FakeView&, const FakeDialogs& dialogs) {
                    EXPECT_EQ(dialogs.offeredNames, Lines{"km.txt"});
                    std::string expected;
                    // The file holds the transcript as it was before the save, so "save
                    // completed." is not expected in it.
                    for (const std::string& line : Concat(Banner, {"10.0000 km = 10000.0000 m", ""}))
                        expected += line + "\r\n";
                    // Opened in binary so that the "\r\n" endings are compared as written, with no
                    // translation on any platform.
                    std::ifstream in("out.txt", std::ios::binary);
                    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
                    // Last but one, because the closing empty line follows the message.
                    EXPECT_EQ(console.transcript().line(console.transcript().size() - 2), "save completed.");
                    EXPECT_EQ(console.saveFileName(), *dialogs.saveAnswer);
                }},
        MenuRow{"close_minimises", "Close1", nullptr,
                [](const ConsoleWindow&, const FakeView& view, const FakeDialogs&) {
                    // Both counters are checked because closing and minimising are easily
                    // confused: this item must leave the window open.
                    EXPECT_EQ(view.minimizes, 1);
                    EXPECT_EQ(view.closes, 0);
                }},
        MenuRow{"exit_closes", "exit1", nullptr,
                [](const ConsoleWindow&, const FakeView& view, const FakeDialogs&) { EXPECT_EQ(view.closes, 1); }},
        MenuRow{"font_for_the_command_line", "Command2",
                [](ConsoleWindowTest&, FakeDialogs& dialogs) {
                    dialogs.fontAnswer = [](const FontChoice& f) { return f; };
                },
                [](const ConsoleWindow& console, const FakeView& view, const FakeDialogs& dialogs) {
                    // Accepted as offered: the dialogs' own Gothic in the window-text colour.
                    ASSERT_EQ(dialogs.offeredFonts.size(), 1u);
                    EXPECT_EQ(dialogs.offeredFonts[0], InitialFontChoice(96));
                    EXPECT_EQ(dialogs.offeredFonts[0].font.name, Gothic);
                    EXPECT_EQ(dialogs.offeredFonts[0].font.points, 9);
                    EXPECT_EQ(console.look(Control::Label1).font, InitialFontChoice(96).font);
                    EXPECT_EQ(console.look(Control::Label1).fontColor, color::clWindowText);
                    // The font dialog sets the font and its colour only; the background stays as
                    // designed.
                    EXPECT_EQ(console.look(Control::Label1).backgroundColor, color::clBlack);
                    // The view is const here, so its looks are read with at(), as operator[] could
                    // insert an entry.
                    EXPECT_EQ(view.looks.at(Control::Label1), console.look(Control::Label1));
                    EXPECT_EQ(console.look(Control::output), DesignedLook());
                }},
        MenuRow{"font_for_the_transcript", "Output1",
                [](ConsoleWindowTest&, FakeDialogs& dialogs) {
                    // Ignores the font offered and returns a fixed one, so the check can tell the
                    // answer from the initial choice.
                    dialogs.fontAnswer = [](const FontChoice&) {
                        return FontChoice{{"DejaVu Serif", 14, FontDescription::Bold}, 0x0000FF};
                    };
                },
                [](const ConsoleWindow& console, const FakeView& view, const FakeDialogs&) {
                    EXPECT_EQ(console.look(Control::output).font.name, "DejaVu Serif");
                    EXPECT_EQ(console.look(Control::output).font.weight, FontDescription::Bold);
                    EXPECT_EQ(console.look(Control::output).fontColor, 0x0000FF);
                    EXPECT_EQ(view.looks.at(Control::output), console.look(Control::output));
                    EXPECT_EQ(console.look(Control::Label1), DesignedLook());
                    // The dialog keeps the accepted font as its own, apart from the control that
                    // received it.
                    EXPECT_EQ(console.fontDialogFont().font.name, "DejaVu Serif");
                }},
        MenuRow{"font_dialog_cancelled", "Command2", nullptr,
                [](const ConsoleWindow& console, const FakeView&, const FakeDialogs& dialogs) {
                    // With no answer set the fake dialog cancels. The count shows that it was
                    // really opened, so the unchanged look is due to the cancelling.
                    EXPECT_EQ(dialogs.offeredFonts.size(), 1u);
                    EXPECT_EQ(console.look(Control::Label1), DesignedLook());
                    EXPECT_EQ(console.fontDialogFont(), InitialFontChoice(96));
                }},
        MenuRow{"back_colour_of_the_command_line", "Command3",
                [](ConsoleWindowTest&, FakeDialogs& dialogs) { dialogs.colorAnswer = 0x00FF00; },
                [](const ConsoleWindow& console, const FakeView& view, const FakeDialogs& dialogs) {
                    EXPECT_EQ(dialogs.offeredColors, std::vector<std::int32_t>{color::clBlack});
                    EXPECT_EQ(console.look(Control::Label1), LookWith(0x00FF00));
                    EXPECT_EQ(view.looks.at(Control::Label1), LookWith(0x00FF00));
                    EXPECT_EQ(console.look(Control::output), DesignedLook());
                    // The accepted colour becomes the dialog's own, so it differs from the black
                    // that was offered first.
                    EXPECT_EQ(console.colorDialogColor(), 0x00FF00);
                }},
        MenuRow{"back_colour_of_the_transcript", "Output2",
                [](ConsoleWindowTest&, FakeDialogs& dialogs) { dialogs.colorAnswer = 0x0000FF; },
                [](const ConsoleWindow& console, const FakeView&, const FakeDialogs&) {
                    EXPECT_EQ(console.look(Control::output), LookWith(0x0000FF));
                    EXPECT_EQ(console.look(Control::Label1), DesignedLook());
                }},
        MenuRow{"colour_dialog_cancelled", "Output2", nullptr,
                [](const ConsoleWindow& console, const FakeView&, const FakeDialogs&) {
                    EXPECT_EQ(console.look(Control::output), DesignedLook());
                    EXPECT_EQ(console.colorDialogColor(), color::clBlack);
                }},
        // Name, size and colours go back to the design; bold and underline stay, and so do the
        // dialogs' own font and colour.
        MenuRow{"default_keeps_the_style", "Default1",
                [](ConsoleWindowTest& test, FakeDialogs& dialogs) {
                    FontDescription bold{"DejaVu Serif", 14, FontDescription::Bold, false, true};
                    // The font is captured by copy because the answer is kept in `dialogs` and
                    // outlives this function's locals.
                    dialogs.fontAnswer = [bold](const FontChoice&) { return FontChoice{bold, 0x0000FF}; };
                    dialogs.colorAnswer = 0x00FF00;
                    // Both controls get a new font and a new background first, so every part of
                    // the look that "Default1" sets back has changed before.
                    for (const char* item : {"Command2", "Output1", "Command3", "Output2"}) Choose(*test.console, item);
                },
                [](const ConsoleWindow& console, const FakeView& view, const FakeDialogs&) {
                    for (Control control : {Control::Label1, Control::output}) {
                        // Built from the design, with only the weight and underline of the font
                        // chosen earlier: name, size and both colours must be the designed ones
                        // again.
                        ControlLook expected = DesignedLook();
                        expected.font.weight = FontDescription::Bold;
                        expected.font.underline = true;
                        EXPECT_EQ(console.look(control), expected);
                        EXPECT_EQ(view.looks.at(control), expected);
                    }
                    EXPECT_EQ(console.fontDialogFont().font.name, "DejaVu Serif");
                    EXPECT_EQ(console.colorDialogColor(), 0x00FF00);
                }},
        MenuRow{
            "version", "Version1", nullptr,
            [](const ConsoleWindow&, const FakeView& view, const FakeDialogs&) { EXPECT_EQ(view.versionShows, 1); }},
        MenuRow{"help", "Help2",
                [](ConsoleWindowTest& test, FakeDialogs&) { test.WriteFile("Orvane.hlp", "# Orvane Help\n"); },
                [](const ConsoleWindow&, const FakeView& view, const FakeDialogs& dialogs) {
                    ASSERT_EQ(view.help.size(), 1u);
                    EXPECT_EQ(view.help[0].first, "# Orvane Help\n");
                    // The second part is the folder the help file was found in, handed to the view
                    // as an absolute path.
                    EXPECT_EQ(view.help[0].second, std::filesystem::absolute(std::filesystem::current_path()));
                    EXPECT_TRUE(dialogs.errors.empty());
                }}),
    CaseName());

// File > Save proposes the second word of the last line, completed to end in ".txt", or else
// the name the dialog holds. The "save" lines here are cancelled in their own dialog first.
struct ProposalRow {
    // One case of the name that File > Save offers after `lines` have been run from a fresh start.
    std::string name;
    Lines lines;
    std::string proposed;
    bool secondWord;  // whether the last line had one
};

class SaveProposalTest : public ConsoleWindowTest, public testing::WithParamInterface<ProposalRow> {};

// Saves twice because the dialog's own name changes with the first save. If the last line has a
// second word, both dialogs offer the name made from it. If not, the second offers the path just
// saved to: after "save report" and "clear" the first offers "report.txt", the second the full
// path of out.txt.
TEST_P(SaveProposalTest, ProposesTheSecondWord) {
    Start();
    for (const std::string& line : GetParam().lines) Run(line);
    // "save" lines among the commands opened dialogs of their own and left their names here; only
    // what the menu item offers may count.
    dialogs.offeredNames.clear();
    dialogs.saveAnswer = Path("out.txt").string();
    Choose(*console, "Save1");
    EXPECT_EQ(dialogs.offeredNames, Lines{GetParam().proposed});
    EXPECT_TRUE(std::filesystem::exists(Path("out.txt")));
    Choose(*console, "Save1");
    EXPECT_EQ(dialogs.offeredNames.back(), GetParam().secondWord ? GetParam().proposed : *dialogs.saveAnswer);
}

// A name counts as complete only if it ends in ".txt" with its dot: "txt" becomes "txt.txt" and
// "report.tx" becomes "report.tx.txt", while "report.txt" stays as it is. After "10 km to m" the
// second word is the unit "km".
INSTANTIATE_TEST_SUITE_P(
    Lines, SaveProposalTest,
    testing::Values(ProposalRow{"at_start", {}, "", false},
                    ProposalRow{"after_a_conversion", {"10 km to m"}, "km.txt", true},
                    ProposalRow{"save_report", {"save report"}, "report.txt", true},
                    ProposalRow{"save_report_txt", {"save report.txt"}, "report.txt", true},
                    ProposalRow{"save_a", {"save a"}, "a.txt", true},
                    ProposalRow{"save_txt", {"save txt"}, "txt.txt", true},
                    ProposalRow{"save_report_tx", {"save report.tx"}, "report.tx.txt", true},
                    ProposalRow{"one_word_line_keeps_the_dialogs_name", {"save report", "clear"}, "report.txt", false}),
    CaseName());

TEST_F(ConsoleWindowTest, CancelledSaveDoesNothing) {
    Start();
    Run("save a");
    EXPECT_EQ(dialogs.offeredNames, Lines{"a.txt"});
    // Cancelling is no error: the command still adds its closing empty line, but no "save
    // completed.".
    EXPECT_EQ(Transcript(), Concat(Banner, {""}));
    EXPECT_FALSE(std::filesystem::exists(Path("a.txt")));
}

TEST_F(ConsoleWindowTest, FailedSaveShowsTheErrorAndSkipsTheClosingStep) {
    Start();
    // The folder "missing" does not exist, so the file cannot be created there.
    dialogs.saveAnswer = Path("missing/out.txt").string();
    Run("save out");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("out.txt"), std::string::npos) << dialogs.errors[0];
    EXPECT_EQ(dialogs.errors[0].back(), '.');
    // Unlike a cancelled save, a failed one adds no closing empty line, and the next check finds
    // the command still on the line.
    EXPECT_EQ(Transcript(), Banner);
    EXPECT_EQ(view.commandLine, "save out");
}

// A help file that is missing or too large is an error box naming it; the command still ends.
struct HelpRow {
    std::string name;
    std::size_t bytes;  // of the help file; 0: none
    std::string error;  // a part of the error box's text, or empty for none
};

class HelpTest : public ConsoleWindowTest, public testing::WithParamInterface<HelpRow> {};

TEST_P(HelpTest, OpensTheHelpOrSaysWhyNot) {
    // A size of 0 writes no file at all, so that row tests a missing help file and not an empty
    // one.
    if (GetParam().bytes > 0) WriteFile("Orvane.hlp", std::string(GetParam().bytes, '#'));
    Start();
    Run("help");
    // Checked for every row, failures included: a help error is shown without cutting the command
    // short, whereas a failed save skips these closing steps.
    EXPECT_EQ(view.commandLine, "_");
    EXPECT_EQ(Transcript().back(), "");
    if (GetParam().error.empty()) {
        EXPECT_EQ(view.help.size(), 1u);
        EXPECT_TRUE(dialogs.errors.empty());
    } else {
        EXPECT_TRUE(view.help.empty());
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_NE(dialogs.errors[0].find(GetParam().error), std::string::npos) << dialogs.errors[0];
    }
}

// The limit itself is allowed: 1 << 20 is 1048576 bytes and opens, one byte more is refused.
INSTANTIATE_TEST_SUITE_P(Files, HelpTest,
                         testing::Values(HelpRow{"found", 100, ""}, HelpRow{"at_the_limit", 1 << 20, ""},
                                         HelpRow{"none", 0, "The help file Orvane.hlp is in none of these folders"},
                                         HelpRow{"too_large", (1 << 20) + 1, "larger than the 1 MB"}),
                         CaseName());

TEST_F(ConsoleWindowTest, FirstStartUsesTheDefaults) {
    Start();
    // The designed size, 344 by 266, centred on the first screen, as the store has no position to
    // offer.
    EXPECT_EQ(view.bounds, CenteredIn({0, 0, 344, 266}, view.screens[0]));
    EXPECT_EQ(view.from, "TBD");
    EXPECT_EQ(view.to, "TBD");
    EXPECT_FALSE(view.held);
    EXPECT_EQ(stored.opens, 1);
}

// What a run leaves in the store is what the next run starts with; the style is not kept.
TEST_F(ConsoleWindowTest, OneRunLeavesItsStateForTheNext) {
    Start();
    Run("hold km m");
    // Stands for the user moving and sizing the window; the values stored below are read from the
    // view at the end of the run.
    view.bounds = {40, 60, 500, 300};
    dialogs.fontAnswer = [](const FontChoice&) { return FontChoice{{"DejaVu Serif", 14, FontDescription::Bold}, 255}; };
    Choose(*console, "Output1");
    console->Guarded([this] { console->FormDestroy(); });
    console->Guarded([this] { console->FormDestroy(); });  // runs once
    // One opening at the start and one at the first FormDestroy. A third would mean that the
    // second call had stored the state again, by then with the table released.
    EXPECT_EQ(stored.opens, 2);
    EXPECT_TRUE(console->engine().Table().empty()) << "the table is released";
    EXPECT_EQ(stored.sections["STATE"]["HOLD"], "1");
    EXPECT_EQ(stored.sections["STATE"]["UNIT1"], "km");
    EXPECT_EQ(stored.sections["SETUP"]["FORM_WIDTH"], "500");
    EXPECT_EQ(stored.sections["SETUP"]["OUT_FONT_NAME"], "DejaVu Serif");
    EXPECT_EQ(stored.sections["SETUP"]["OUT_FONT_SIZE"], "14");
    EXPECT_EQ(stored.sections["SETUP"]["OUT_FONT_COLOR"], "255");

    // A fresh view is assigned over the used one, so nothing drawn in the first run can satisfy
    // the checks below. `stored` keeps its contents and carries the state over.
    FakeView next;
    view = next;
    Start();
    EXPECT_TRUE(console->engine().HoldMode());
    EXPECT_EQ(view.from, "km");
    EXPECT_EQ(view.to, "m");
    EXPECT_TRUE(view.held);
    EXPECT_EQ(view.bounds, (Rect{40, 60, 500, 300}));
    ControlLook expected = DesignedLook();
    // Name and size only: the bold chosen in the first run is not stored, so the weight is the
    // default again.
    expected.font = {"DejaVu Serif", 14};
    expected.fontColor = 255;
    EXPECT_EQ(console->look(Control::output), expected);
    EXPECT_EQ(view.looks[Control::output], expected);
    EXPECT_EQ(Transcript(), Banner);
    Run("3");
    // The index counts on the length of the banner, which is all the transcript holds before this
    // command. The bare number is converted with the held pair, km to m.
    EXPECT_EQ(Transcript().at(7), "3.0000 km = 3000.0000 m");
}

TEST_F(ConsoleWindowTest, UnwritableStoreIsShownAndTheWindowStillCloses) {
    Start();
    // Set after the start, so that only the writing at the end fails.
    stored.unwritable = true;
    console->Guarded([this] { console->FormDestroy(); });
    EXPECT_EQ(dialogs.errors, Lines{"Cannot write the settings."});
}

// A stored font size no font can have keeps the one the control has.
TEST_F(ConsoleWindowTest, StoredSizeOfNoFontKeepsTheSize) {
    // Zero and a negative number are both tried, one for each control; the designed size of 10
    // points must survive either.
    stored.sections["SETUP"]["COM_FONT_SIZE"] = "0";
    stored.sections["SETUP"]["OUT_FONT_SIZE"] = "-3";
    Start();
    EXPECT_EQ(console->look(Control::Label1).font.points, 10);
    EXPECT_EQ(console->look(Control::output).font.points, 10);
}

// Where a restored window goes, on a desktop of two screens of different sizes: a stored
// position is kept while enough of the caption lies on a screen to grab it by, else the window
// is centred on the primary screen; a stored size is kept within the window's minimum and the
// whole desktop.
struct BoundsRow {
    std::string name;
    // Left, top, width and height, in that order, as the settings file would give them.
    Rect stored;
    Rect shown;
};

// Adding a width such as 344 to this position overflows an int, so the rows with extreme values
// also test the arithmetic of the placement.
constexpr int Huge = std::numeric_limits<int>::max();
constexpr int HugeNegative = std::numeric_limits<int>::min();
// The primary screen on the left; the second one, smaller, on its right and 200 pixels lower.
// The desktop around both is 1824 by 800, with a gap above the second screen.
const std::vector<Rect> TwoScreens{{0, 0, 1024, 768}, {1024, 200, 800, 600}};

// The first screen in the list is the primary one, so its order matters.
Rect CentredOnPrimary(int width, int height) {
    return CenteredIn({0, 0, width, height}, TwoScreens[0]);
}

class StoredBoundsTest : public ConsoleWindowTest, public testing::WithParamInterface<BoundsRow> {};

TEST_P(StoredBoundsTest, KeepTheWindowWithinReach) {
    const Rect& bounds = GetParam().stored;
    // Only the first element names std::pair; the bare braces after it take their type from that
    // one.
    for (auto [name, value] : {std::pair{"FORM_LEFT", bounds.left},
                               {"FORM_TOP", bounds.top},
                               {"FORM_WIDTH", bounds.width},
                               {"FORM_HEIGHT", bounds.height}})
        stored.sections["SETUP"][name] = std::to_string(value);
    // Must come before Start, which places the window on the screens the view has at that moment.
    view.screens = TwoScreens;
    Start();
    EXPECT_EQ(view.bounds, GetParam().shown);
    EXPECT_TRUE(dialogs.errors.empty());
}

// At least 48 pixels of caption must show sideways: at left 1776, 1824 - 1776 = 48 is kept, at
// 1777 only 47 remain. On the left, -296 + 344 = 48 is kept and -297 is not. One row is enough
// vertically, so top -31 stays and -32 does not. Left and top both zero mean that no position was
// ever stored, so the window is centred, while 0 and 50 are kept. Sizes are held between 160 by
// 140 and 1824 by 800.
INSTANTIATE_TEST_SUITE_P(
    Desktop, StoredBoundsTest,
    testing::Values(BoundsRow{"off_every_screen", {5000, 3000, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"on_the_primary_screen", {100, 100, 344, 266}, {100, 100, 344, 266}},
                    BoundsRow{"on_the_second_screen", {1200, 300, 344, 266}, {1200, 300, 344, 266}},
                    BoundsRow{"across_both_screens", {900, 300, 344, 266}, {900, 300, 344, 266}},
                    BoundsRow{"in_the_gap_above_the_second", {1100, 50, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"caption_48_on_the_right", {1776, 300, 344, 266}, {1776, 300, 344, 266}},
                    BoundsRow{"caption_47_on_the_right", {1777, 300, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"caption_48_on_the_left", {-296, 100, 344, 266}, {-296, 100, 344, 266}},
                    BoundsRow{"caption_47_on_the_left", {-297, 100, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"one_row_of_caption_at_the_top", {100, -31, 344, 266}, {100, -31, 344, 266}},
                    BoundsRow{"caption_above_the_top", {100, -32, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"caption_below_the_bottom", {100, 768, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"largest_size", {10, 10, Huge, Huge}, {10, 10, 1824, 800}},
                    BoundsRow{"largest_size_never_placed", {0, 0, Huge, Huge}, CentredOnPrimary(1824, 800)},
                    BoundsRow{"wider_than_the_desktop", {20, 20, 5000, 500}, {20, 20, 1824, 500}},
                    BoundsRow{"largest_position", {Huge, Huge, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"smallest_position", {HugeNegative, HugeNegative, 344, 266}, CentredOnPrimary(344, 266)},
                    BoundsRow{"never_placed", {0, 0, 400, 266}, CentredOnPrimary(400, 266)},
                    BoundsRow{"left_edge_only_zero", {0, 50, 344, 266}, {0, 50, 344, 266}},
                    BoundsRow{"too_small", {100, 100, 1, 1}, {100, 100, 160, 140}},
                    BoundsRow{"smallest_size", {100, 100, HugeNegative, HugeNegative}, {100, 100, 160, 140}}),
    CaseName());

// A value the store cannot read as text ends the restore there: what came before it stays,
// what comes after keeps its designed value, and the banner is not printed.
TEST_F(ConsoleWindowTest, UnreadableValueEndsTheRestore) {
    // The height is restored before the font name, the font size and hold mode after it. Each has
    // a stored value unlike its default, so the checks can tell where the restore stopped.
    stored.sections["SETUP"]["FORM_HEIGHT"] = "300";
    stored.sections["SETUP"]["COM_FONT_SIZE"] = "20";
    stored.sections["STATE"]["HOLD"] = "1";
    // Makes the store fail on this one key, in the middle of the restore.
    stored.notText.insert("COM_FONT_NAME");
    Start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("COM_FONT_NAME"), std::string::npos) << dialogs.errors[0];
    EXPECT_EQ(view.bounds.height, 300);
    // The stored 20 was not reached, so the designed size is still in place.
    EXPECT_EQ(console->look(Control::Label1).font.points, 10);
    EXPECT_FALSE(console->engine().HoldMode());
    // The banner is printed after the restore, so an error there leaves the transcript empty.
    EXPECT_TRUE(Transcript().empty());
}

}  // namespace
}  // namespace orvane::test
