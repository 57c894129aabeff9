#pragma once

// The help window: the help document (Markdown, read into blocks by window/help_markdown.h, as
// the Qt window reads it) drawn in a rich edit control with its headings, tables and links,
// the contents (its headings) in a list on the left, a search field and Back above. Links
// within the document ("#hold-mode") go to the section whose heading makes that anchor; a link
// to the list of units, units.md in the help file's own folder, opens it in this window; any
// other link is shown and never followed. Back (the button or Alt+Left) returns to where the
// last link or entry of the contents was followed from. F3 or Enter in the search field finds
// the next match, Shift+F3 the one before; Escape closes the window. There is one help window:
// a later request for help shows the same one again, at the top of the document.

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "win32/help_rtf.h"

namespace orvane::win32 {

class CommonDialogs;

class HelpWindow {
public:
    HelpWindow(int dpi, CommonDialogs& dialogs);
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Shows `markdown` (UTF-8), whose companion documents are in `folder`, from its top, in
    // front, without waiting.
    void Show(const std::string& markdown, const std::filesystem::path& folder);
    // Whether `message` was a key of the help window's own (Escape, Alt+Left, F3, Enter in the
    // search field, Tab) and is done.
    bool TakeKey(MSG& message);

    HWND hwnd() const { return hwnd_; }
    // The document's text as the control holds it, for checks.
    std::wstring ShownText() const;
    // The companion document on show, or empty while the main one is.
    const std::string& companionShown() const { return shown_; }
    const HelpText& document() const { return document_; }

private:
    // A place to come back to: which document, and where in it.
    struct Place {
        std::string companion;  // empty for the main document
        long firstCharacter = 0;
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TextProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    void CreateControls();
    void Layout() const;
    void Load(const std::string& markdown, const std::string& companion);
    void ScrollTo(long position) const;
    long FirstVisibleCharacter() const;
    void Remember();
    void GoTo(const Place& place);
    void Back();
    void Follow(const std::string& href);
    bool ShowSection(const std::string& anchor);
    void ShowTopic(int index);
    void Find(bool backward, bool fromSelectionStart);
    void UpdateBack() const;

    HWND hwnd_ = nullptr;
    HWND back_ = nullptr;
    HWND search_ = nullptr;
    HWND note_ = nullptr;
    HWND contents_ = nullptr;
    HWND text_ = nullptr;
    HFONT font_ = nullptr;
    int dpi_;
    int points_ = 9;
    std::wstring face_;
    CommonDialogs& dialogs_;
    std::string mainMarkdown_;
    std::filesystem::path folder_;
    std::string shown_;  // the companion on show
    HelpText document_;
    std::vector<Place> history_;
};

}  // namespace orvane::win32
