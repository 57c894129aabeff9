#pragma once

// A small layer over the Windows registry: one open key, closed with its object, and the few
// calls the settings store makes on it. Names and texts are UTF-16, as the registry keeps them;
// failures come back as Win32 error codes (ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ...), for the
// caller to decide what is missing and what is an error.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct HKEY__;  // what a registry handle (HKEY) points to, without all of <windows.h>

namespace orvane {

class RegistryKey {
public:
    // A value as stored: its registry type (REG_SZ, REG_DWORD, ...) and its bytes.
    struct Value {
        std::uint32_t type = 0;
        std::vector<std::uint8_t> bytes;
    };

    RegistryKey() = default;
    ~RegistryKey() { Close(); }
    RegistryKey(RegistryKey&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Opens `path` under HKEY_CURRENT_USER for reading and writing, creating the keys of the path
    // that are missing; where the user may not write there, opens an existing key for reading.
    static long CreateUnderCurrentUser(const std::wstring& path, RegistryKey& key);
    // Removes `path` under HKEY_CURRENT_USER with everything below it.
    static long DeleteUnderCurrentUser(const std::wstring& path);

    bool IsOpen() const { return handle_ != nullptr; }
    void Close();

    // Opens the subkey `name` for reading.
    long OpenSubkey(const std::wstring& name, RegistryKey& subkey) const;
    // Opens the subkey `name` for writing, creating it if it is missing.
    long CreateSubkey(const std::wstring& name, RegistryKey& subkey) const;
    // Removes the subkey `name` with its values and everything below it.
    long DeleteSubkey(const std::wstring& name) const;

    long ReadValue(const std::wstring& name, Value& value) const;
    // Stores `text` as a plain string value (REG_SZ).
    long WriteString(const std::wstring& name, const std::wstring& text) const;

private:
    explicit RegistryKey(HKEY__* handle) : handle_(handle) {}
    HKEY__* handle_ = nullptr;
};

// Between the program's 8-bit texts, in the system's code page (the one the files and the
// window use), and the registry's UTF-16.
std::wstring WideFromCodePage(std::string_view text);
std::string CodePageFromWide(std::wstring_view text);

}  // namespace orvane
