/*
 * Keeps each panel's text and look in two arrays and paints the panels from them. Every change
 * goes through SetPanel, which stores the new values and marks the panel owner-drawn; the system's
 * bar then sends WM_DRAWITEM to the parent window, which hands it to Draw. The panels' edges must
 * be set before their texts, and edges and height both follow the resolution given to Resize.
 */
#include "win32/status_bar.h"

#include <commctrl.h>

#include <array>

#include "win32/wide_text.h"
#include "window/window_design.h"

namespace orvane::win32 {
namespace {

using design::PanelAlign;
using design::PanelLook;

// The bevel of a panel's look, drawn one pixel wide.
UINT EdgeOf(PanelLook look) {
    switch (look) {
        case PanelLook::Raised:
            return BDR_RAISEDINNER;
        case PanelLook::Lowered:
            return BDR_SUNKENOUTER;
        case PanelLook::Flat:
            break;
    }
    return 0;
}

UINT AlignmentOf(PanelAlign align) {
    switch (align) {
        case PanelAlign::Centre:
            return DT_CENTER;
        case PanelAlign::Right:
            return DT_RIGHT;
        case PanelAlign::Left:
            break;
    }
    return DT_LEFT;
}

// The space between a bevel and the text, at 96 dots per inch.
constexpr int TextMargin = 2;

}  // namespace

StatusBar::StatusBar(HWND parent, int dpi) : dpi_(dpi) {
    hwnd_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, parent,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    // The bar starts with a single part, so Resize divides it first: a text set for a part that
    // does not exist yet would be refused.
    Resize(dpi);
    for (int index = 0; index < design::StatusPanelCount; ++index) {
        const design::StatusPanel& panel = design::StatusPanels[static_cast<std::size_t>(index)];
        SetPanel(index, WideFromUtf8(panel.text), panel.look);
    }
}

void StatusBar::ShowUnitPair(const std::wstring& from, const std::wstring& to, bool held) {
    const PanelLook look = held ? PanelLook::Lowered : PanelLook::Raised;
    SetPanel(design::FromUnit, from, look);
    SetPanel(design::ToUnit, to, look);
}

void StatusBar::ShowLastCommand(const std::wstring& line) {
    SetPanel(design::LastCommand, line, design::StatusPanels[design::LastCommand].look);
}

void StatusBar::Resize(int dpi) {
    dpi_ = dpi;
    SendMessageW(hwnd_, SB_SETMINHEIGHT, MulDiv(design::StatusBarHeight, dpi, 96), 0);
    // The new minimum height takes effect when the bar gets WM_SIZE; it works out its place from
    // the parent, so the zeros do not matter.
    SendMessageW(hwnd_, WM_SIZE, 0, 0);
    SetPanelWidths(dpi);
}

int StatusBar::height() const {
    RECT bounds;
    GetWindowRect(hwnd_, &bounds);
    return bounds.bottom - bounds.top;
}

RECT StatusBar::PanelRect(int index) const {
    RECT panel{};
    SendMessageW(hwnd_, SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&panel));
    return panel;
}

void StatusBar::SetPanel(int index, const std::wstring& text, PanelLook look) {
    // Stored before the message goes out, since the bar is given only the index and Draw takes
    // text and look from here.
    texts_[static_cast<std::size_t>(index)] = text;
    looks_[static_cast<std::size_t>(index)] = look;
    SendMessageW(hwnd_, SB_SETTEXTW, static_cast<WPARAM>(index | SBT_NOBORDERS | SBT_OWNERDRAW), index);
}

void StatusBar::Draw(const DRAWITEMSTRUCT& item) const {
    const auto index = static_cast<std::size_t>(item.itemID);
    if (index >= texts_.size()) return;
    RECT area = item.rcItem;
    if (const UINT edge = EdgeOf(looks_[index])) {
        RECT bevel = area;
        DrawEdge(item.hDC, &bevel, edge, BF_RECT);
        InflateRect(&area, -1, -1);
    }
    const int margin = MulDiv(TextMargin, dpi_, 96);
    InflateRect(&area, -margin, 0);
    // The clip cuts a long text off at the bevel and must not outlast this panel, so RestoreDC
    // puts the device context back.
    const int saved = SaveDC(item.hDC);
    IntersectClipRect(item.hDC, area.left, area.top, area.right, area.bottom);
    if (auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0))) SelectObject(item.hDC, font);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    const std::wstring& text = texts_[index];
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
              AlignmentOf(design::StatusPanels[index].align) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(item.hDC, saved);
}

// Each panel's right edge; the last one reaches to the end of the bar.
void StatusBar::SetPanelWidths(int dpi) const {
    std::array<int, design::StatusPanelCount> edges{};
    int right = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        right += design::StatusPanels[i].width;
        // The running sum is scaled, not each width, so rounding does not add up: three panels 21
        // wide at 120 dots per inch end at 79, where three rounded widths of 26 would end at 78.
        edges[i] = design::StatusPanels[i].width > 0 ? MulDiv(right, dpi, 96) : -1;
    }
    SendMessageW(hwnd_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

}  // namespace orvane::win32
