#pragma once

// The help window: the help document's contents (its headings) in a list on the left and the
// document on the right; choosing a heading brings its part of the document to the top. There
// is one help window: a later request for help shows the same one again.

#include <windows.h>

#include <string>
#include <vector>

#include "win32/help_file.h"

namespace orvane::win32 {

class HelpWindow {
public:
    explicit HelpWindow(int dpi);
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Shows `document` (CR LF lines) with its contents, in front, without waiting.
    void Show(const std::wstring& document);
    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Layout() const;
    void ShowTopic(int index) const;

    HWND hwnd_ = nullptr;
    HWND contents_ = nullptr;
    HWND text_ = nullptr;
    HFONT font_ = nullptr;
    int dpi_;
    std::vector<HelpTopic> topics_;
};

}  // namespace orvane::win32
