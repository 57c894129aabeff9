/*
 * Converts text between UTF-8 and the Windows ANSI code page, with Recode serving both directions
 * through UTF-16. Elsewhere the two public functions return a plain copy.
 */
#include "window/system_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {
namespace {

#ifdef _WIN32
std::string Recode(std::string_view text, UINT from, UINT to) {
    // The Windows conversion calls fail on a length of zero, so empty text never reaches them.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Each conversion runs twice: a call without a buffer measures, the next one fills. The
    // explicit length means no terminator is needed or counted.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(from, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    const int wideSize = static_cast<int>(wide.size());
    std::string recoded(
        static_cast<std::size_t>(WideCharToMultiByte(to, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(to, 0, wide.data(), wideSize, recoded.data(), static_cast<int>(recoded.size()), nullptr,
                        nullptr);
    return recoded;
}
#endif

}  // namespace

std::string SystemTextFromUtf8(std::string_view utf8) {
#ifdef _WIN32
    return Recode(utf8, CP_UTF8, CP_ACP);
#else
    return std::string(utf8);
#endif
}

std::string Utf8FromSystemText(std::string_view text) {
#ifdef _WIN32
    return Recode(text, CP_ACP, CP_UTF8);
#else
    return std::string(text);
#endif
}

}  // namespace orvane
