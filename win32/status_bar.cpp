#include "win32/status_bar.h"

#include <commctrl.h>

#include <array>

namespace orvane::win32 {
namespace {

// Right edges of panels 0 to 4 at 96 dots per inch; panel 5 reaches to the end of the bar.
constexpr std::array<int, 5> RightEdges = {2, 42, 62, 102, 112};
constexpr int DesignedHeight = 19;

// Panel looks: the bar's own bevel is the lowered one.
constexpr int Lowered = 0;
constexpr int Raised = SBT_POPOUT;
constexpr int Flat = SBT_NOBORDERS;

// The bar aligns a panel's text after its first tab in the middle, after a second at the right.
std::wstring Centred(const std::wstring& text) {
    return L"\t" + text;
}
std::wstring RightAligned(const std::wstring& text) {
    return L"\t\t" + text;
}

}  // namespace

StatusBar::StatusBar(HWND parent, int dpi) {
    hwnd_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, parent,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    Resize(dpi);
    SetPanel(0, L"", Flat);
    SetPanel(2, Centred(L">>"), Flat);
    SetPanel(4, L"", Flat);
    SetPanel(5, L"", Lowered);
    ShowUnitPair(from_, to_, held_);
}

void StatusBar::ShowUnitPair(const std::wstring& from, const std::wstring& to, bool held) {
    from_ = from;
    to_ = to;
    held_ = held;
    SetPanel(1, RightAligned(from), held ? Lowered : Raised);
    SetPanel(3, to, held ? Lowered : Raised);
}

void StatusBar::ShowLastCommand(const std::wstring& line) {
    SetPanel(5, line, Lowered);
}

void StatusBar::Resize(int dpi) {
    SendMessageW(hwnd_, SB_SETMINHEIGHT, MulDiv(DesignedHeight, dpi, 96), 0);
    SendMessageW(hwnd_, WM_SIZE, 0, 0);
    SetPanelWidths(dpi);
}

int StatusBar::height() const {
    RECT bounds;
    GetWindowRect(hwnd_, &bounds);
    return bounds.bottom - bounds.top;
}

void StatusBar::SetPanel(int index, const std::wstring& text, int look) const {
    SendMessageW(hwnd_, SB_SETTEXTW, static_cast<WPARAM>(index | look), reinterpret_cast<LPARAM>(text.c_str()));
}

void StatusBar::SetPanelWidths(int dpi) const {
    std::array<int, RightEdges.size() + 1> edges{};
    for (std::size_t i = 0; i < RightEdges.size(); ++i) edges[i] = MulDiv(RightEdges[i], dpi, 96);
    edges.back() = -1;
    SendMessageW(hwnd_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

}  // namespace orvane::win32
