// Orvane.exe's help window: the rich text stands where the help window says its headings and
// links are, so that the contents and the links lead where they should, and Escape closes it.

#include <gtest/gtest.h>

#include <windows.h>

#include "win32/common_dialogs.h"
#include "win32/help_window.h"
#include "win32/wide_text.h"

namespace orvane::win32 {
namespace {

// The accented word is five bytes of UTF-8 but three wide characters, so positions counted in
// bytes would land two too far for everything after it. Braces and the backslash are control
// characters in rich text and must still show as themselves. "Hold mode" stands twice so that two
// headings compete for one anchor.
const std::string Document =
    "# Guide\n\nSee [hold](#hold-mode), **bold** `code` and \xc3\xa9t\xc3\xa9 {braces} \\back.\n\n"
    "| Key | What it does |\n|---|---|\n| `a` | adds \"a\" |\n| Up, Down | recall |\n\n"
    "- one\n- two [units](units.md)\n\n    code line\n\n---\n\n## Hold mode\n\nText.\n\n## Hold mode\n";

TEST(HelpWindowTest, HeadingsAndLinksStandWhereTheTextHasThem) {
    CommonDialogs dialogs(nullptr, 96);
    HelpWindow help(96, dialogs);
    help.Show(Document, {});
    const std::wstring text = help.ShownText();
    const HelpText& document = help.document();
    // Asserted, not expected, because the next lines index the headings; the repeated title keeps
    // its anchor apart with "-1".
    ASSERT_EQ(document.headings.size(), 3u);
    EXPECT_EQ(document.headings[1].anchor, "hold-mode");
    EXPECT_EQ(document.headings[2].anchor, "hold-mode-1");
    for (const HelpText::Heading& heading : document.headings)
        EXPECT_EQ(text.substr(static_cast<std::size_t>(heading.position), heading.title.size()), heading.title)
            << Utf8FromWide(heading.title);
    ASSERT_EQ(document.links.size(), 2u);
    // A link's end is exclusive: for "hold", end minus start is 4.
    EXPECT_EQ(text.substr(static_cast<std::size_t>(document.links[0].start),
                          static_cast<std::size_t>(document.links[0].end - document.links[0].start)),
              L"hold");
    EXPECT_EQ(document.links[1].href, "units.md");
    EXPECT_EQ(text.substr(static_cast<std::size_t>(document.links[1].start), 5), L"units");
    EXPECT_NE(text.find(L"\u00e9t\u00e9 {braces} \\back."), std::wstring::npos);
    EXPECT_NE(text.find(L"Key\tWhat it does"), std::wstring::npos);

    EXPECT_TRUE(IsWindowVisible(help.hwnd()));
    // Built by hand and passed straight to TakeKey, so the test needs no message loop or keyboard
    // focus.
    MSG escape{help.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(help.TakeKey(escape));
    EXPECT_FALSE(IsWindowVisible(help.hwnd()));
}

}  // namespace
}  // namespace orvane::win32
