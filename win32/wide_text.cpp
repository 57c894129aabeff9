/*
 * Converts text between UTF-16 and either the system code page or UTF-8, through one shared
 * routine for each direction. Both routines call the Windows API twice, first to measure and then
 * to fill a string of exactly that length.
 */
#include "win32/wide_text.h"

#include <windows.h>

namespace orvane::win32 {
namespace {

// Empty when `bytes` is not valid in `codePage` and `flags` asks to be told.
std::wstring Decode(UINT codePage, DWORD flags, std::string_view bytes) {
    // The API fails on a zero length, so empty input returns early.
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    // Passing the size means no terminator is needed or counted.
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    if (length > 0) MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), length);
    return text;
}

std::string Encode(UINT codePage, std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (length > 0) WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::wstring WideFromBytes(std::string_view bytes) {
    return Decode(CP_ACP, 0, bytes);
}

std::string BytesFromWide(std::wstring_view text) {
    return Encode(CP_ACP, text);
}

std::wstring WideFromMessage(std::string_view message) {
    std::wstring text = Decode(CP_UTF8, MB_ERR_INVALID_CHARS, message);
    // A lone byte 0xFF is not valid UTF-8, so Decode returns empty and the code page is used; an
    // empty message stays empty either way.
    return text.empty() ? WideFromBytes(message) : text;
}

std::wstring WideFromUtf8(std::string_view text) {
    return Decode(CP_UTF8, 0, text);
}

std::string Utf8FromWide(std::wstring_view text) {
    return Encode(CP_UTF8, text);
}

}  // namespace orvane::win32
