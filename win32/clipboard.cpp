/*
 * Copies the text out while the clipboard is open and locked.
 */
#include "win32/clipboard.h"

#include "win32/wide_text.h"

namespace orvane::win32 {

std::string ClipboardBytes(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return {};
    std::string text;
    // The handle remains the clipboard's property: it is unlocked after the copy, not freed.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = BytesFromWide(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace orvane::win32
