// What both windows take on their command line.

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "window/window_options.h"

namespace orvane {
namespace {

using Request = WindowOptions::Request;

// The arguments are views of string literals, which last for the whole program, so the rows may
// outlive the list that builds them.
struct OptionsRow {
    std::string name;
    std::vector<std::string_view> args;
    Request request;
    bool userFolder;
    std::string error;
};

class WindowOptionsTest : public testing::TestWithParam<OptionsRow> {};

// A toolkit that takes "-style NAME", "-style=NAME" and "-reverse".
bool ToolkitTakes(std::string_view arg, bool& valueFollows) {
    // Set on every call, since it is an output: "-style" takes the next argument as its value,
    // while "-style=Fusion" carries its own.
    valueFollows = arg == "-style";
    return arg == "-style" || arg.starts_with("-style=") || arg == "-reverse";
}

TEST_P(WindowOptionsTest, AreRead) {
    const WindowOptions options = ParseWindowOptions(GetParam().args, ToolkitTakes);
    // All three results are compared even in error rows: "--user-folder --bogus" must give
    // Request::Error and still keep userFolder true.
    EXPECT_EQ(options.request, GetParam().request);
    EXPECT_EQ(options.userFolder, GetParam().userFolder);
    EXPECT_EQ(options.error, GetParam().error);
}

// The order of the arguments matters. "--help --bogus" is a help request with no error; in "-style
// Fusion -reverse --version" the word Fusion is taken as the value of -style, where a word on its
// own, such as unit.dat, is an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowOptionsTest,
    testing::Values(
        OptionsRow{"none", {}, Request::Run, false, ""},
        OptionsRow{"user_folder", {"--user-folder"}, Request::Run, true, ""},
        OptionsRow{"help", {"-h"}, Request::ShowHelp, false, ""},
        OptionsRow{"help_before_an_unknown_option", {"--help", "--bogus"}, Request::ShowHelp, false, ""},
        OptionsRow{"version", {"--user-folder", "-V"}, Request::ShowVersion, true, ""},
        OptionsRow{"toolkit_options", {"-style", "Fusion", "-reverse", "--version"}, Request::ShowVersion, false, ""},
        OptionsRow{
            "toolkit_option_without_its_value", {"-style"}, Request::Error, false, "option [-style] needs an argument"},
        OptionsRow{"unknown_after_a_known_one",
                   {"--user-folder", "--bogus"},
                   Request::Error,
                   true,
                   "unknown option [--bogus]"},
        OptionsRow{"a_word", {"unit.dat"}, Request::Error, false, "unknown option [unit.dat]"}),
    testing_support::CaseName());

TEST(WindowOptionsText, NamesTheProgramAndItsOptions) {
    EXPECT_EQ(WindowUsage("Orvane"), "usage: Orvane [--user-folder]\n");
    // The program name is printed as it is passed in, here in lower case, once before the error
    // and once in the usage line.
    EXPECT_EQ(WindowUsageError("orvane", "unknown option [-x]"),
              "orvane: unknown option [-x]\nusage: orvane [--user-folder]\n");
    const std::string help = WindowHelpText("Orvane", "%APPDATA%\\orvane", "");
    EXPECT_TRUE(help.starts_with("usage: Orvane [--user-folder]\n")) << help;
    EXPECT_NE(help.find("(%APPDATA%\\orvane)"), std::string::npos) << help;
    EXPECT_NE(help.find("-V, --version"), std::string::npos) << help;
    EXPECT_EQ(WindowVersionText("Orvane"), "Orvane (Orvane) 1.7a\n");
}

}  // namespace
}  // namespace orvane
