/*
 * Wraps Win32 registry calls around one owned handle and converts text between the system code
 * page and UTF-16. Opening or creating a key fills a local handle first and moves it into the
 * caller's object only on success, so a failed call leaves that object as it was. Subkey and value
 * calls work through the open handle, so they need a key that was opened before.
 */
#include "settings/registry_key.h"

#include <windows.h>

namespace orvane {
namespace {

constexpr REGSAM ReadWrite = KEY_READ | KEY_WRITE;

}  // namespace

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    // Without this test, self-assignment would close the key and leave the object empty.
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

void RegistryKey::Close() {
    if (handle_) RegCloseKey(handle_);
    // A null handle makes a second Close, such as the destructor's, do nothing.
    handle_ = nullptr;
}

long RegistryKey::CreateUnderCurrentUser(const std::wstring& path, RegistryKey& key) {
    HKEY handle = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, ReadWrite,
                                     nullptr, &handle, nullptr);
    // Settings that may only be read can still be restored.
    if (status == ERROR_ACCESS_DENIED) status = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &handle);
    // After a refused write, the status is that of the read-only open. WriteString fails on a key
    // opened that way.
    if (status == ERROR_SUCCESS) key = RegistryKey(handle);
    return status;
}

long RegistryKey::DeleteUnderCurrentUser(const std::wstring& path) {
    return RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
}

long RegistryKey::OpenSubkey(const std::wstring& name, RegistryKey& subkey) const {
    HKEY handle = nullptr;
    LSTATUS status = RegOpenKeyExW(handle_, name.c_str(), 0, KEY_READ, &handle);
    if (status == ERROR_SUCCESS) subkey = RegistryKey(handle);
    return status;
}

long RegistryKey::CreateSubkey(const std::wstring& name, RegistryKey& subkey) const {
    HKEY handle = nullptr;
    LSTATUS status = RegCreateKeyExW(handle_, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, ReadWrite, nullptr,
                                     &handle, nullptr);
    if (status == ERROR_SUCCESS) subkey = RegistryKey(handle);
    return status;
}

long RegistryKey::DeleteSubkey(const std::wstring& name) const {
    return RegDeleteTreeW(handle_, name.c_str());
}

long RegistryKey::ReadValue(const std::wstring& name, Value& value) const {
    // The value may grow between asking for its size and reading it: ask again until it fits.
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(handle_, name.c_str(), nullptr, &type, nullptr, &size);
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        // If the value grows from 10 to 14 bytes after the first query, the read returns
        // ERROR_MORE_DATA and sets size to 14, and the next round has room.
        value.bytes.resize(size);
        status = RegQueryValueExW(handle_, name.c_str(), nullptr, &type, value.bytes.data(), &size);
        if (status == ERROR_SUCCESS) {
            // The value may also have shrunk, so bytes beyond what was read are cut off.
            value.bytes.resize(size);
            value.type = type;
            return status;
        }
    }
    return status;
}

long RegistryKey::WriteString(const std::wstring& name, const std::wstring& text) const {
    // The size counts bytes, not characters: "ab" takes (2 + 1) * 2 = 6.
    const DWORD size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));  // with the closing null
    return RegSetValueExW(handle_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size);
}

std::wstring WideFromCodePage(std::string_view text) {
    // The conversion call rejects a length of zero, so empty text returns early.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // The first call only measures. With an explicit length, no closing null is counted.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string CodePageFromWide(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    std::string narrow(
        static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr)),
        '\0');
    // Characters that the code page lacks are replaced, so converting back may not restore the
    // text.
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                        nullptr);
    return narrow;
}

}  // namespace orvane
