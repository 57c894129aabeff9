// The settings in the Windows registry: the store's encodings and failures, read back through
// the registry's own calls, and the restore and save of the main window over it. Each test keeps
// its settings under a key of its own below HKEY_CURRENT_USER and removes it at the end.

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "fake_form.h"
#include "held_pair_cases.h"
#include "settings/form_settings.h"
#include "settings/registry_settings_store.h"
#include "settings/settings_error.h"
#include "stored_settings.h"

using orvane::Control;
using orvane::RegistrySettingsStore;
using orvane::SettingsError;

namespace {

// "km" twice: the second record, of another category, is the one a name finds.
constexpr const char* UnitTable = "Length m 1\nLength km 1000\nLength ft 0.3048\nMass kg 1\nRoad km 1000.5\n";

// The fifteen settings in the order of the restore and the save, and a stored value for each.
std::array<const char*, 15> Order() {
    // Index i means the same setting here, in StoredSettings and in SectionOf, so the tests can
    // walk one index through names, values and sections. The array is fixed at fifteen, and
    // StoredSettings must hold at least that many entries.
    std::array<const char*, 15> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = StoredSettings[i].name;
    return names;
}
const std::array<const char*, 15> SettingOrder = Order();
std::map<std::string, std::string> Values() {
    std::map<std::string, std::string> values;
    for (const StoredSetting& setting : StoredSettings) values[setting.name] = setting.text;
    return values;
}
const std::map<std::string, std::string> StoredValues = Values();
const char* SectionOf(std::size_t index) {
    // The section follows from position alone: the first SetupSettingCount settings belong to
    // SETUP, the rest to STATE. Moving a setting across that border in StoredSettings changes
    // where the tests store it and look for it.
    return index < SetupSettingCount ? "SETUP" : "STATE";
}

std::wstring Wide(const std::string& ascii) {
    // Widens one char at a time, which is right only for ASCII. The code page test therefore hands
    // its text to the store directly and does not pass it through here.
    return std::wstring(ascii.begin(), ascii.end());
}

// What the window shows of a setting, in the setting's stored form.
std::string Shown(const FakeForm& form, const std::string& name) {
    auto look = [&](Control control) { return form.looks.at(control); };
    // Names that start with neither COM nor OUT also get the output control, but FORM_*, HOLD and
    // UNIT* are answered by their exact names and never look at it. OUT_FONT_SIZE, for example,
    // ends at the font size of output.
    const Control control = name.starts_with("COM") ? Control::Label1 : Control::output;
    if (name == "FORM_HEIGHT") return std::to_string(form.height);
    if (name == "FORM_WIDTH") return std::to_string(form.width);
    if (name == "FORM_LEFT") return std::to_string(form.left);
    if (name == "FORM_TOP") return std::to_string(form.top);
    if (name.ends_with("FONT_NAME")) return look(control).fontName;
    if (name.ends_with("FONT_COLOR")) return std::to_string(look(control).fontColor);
    if (name.ends_with("FONT_SIZE")) return std::to_string(look(control).fontSize);
    if (name.ends_with("BGCOLOR")) return std::to_string(look(control).backgroundColor);
    if (name == "HOLD") return form.HoldMode() ? "1" : "0";
    if (name == "UNIT1") return form.shownPair.from;
    if (name == "UNIT2") return form.shownPair.to;
    // An unknown name comes back as a text that names it, so a failed comparison shows which
    // setting had no branch above.
    return "no such setting " + name;
}

class RegistrySettingsTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the test program at the same time apart, and the test
        // name separates the tests within one run.
        key_ = L"Software\\Bremwald\\OrvaneTest\\" + Wide(std::to_string(GetCurrentProcessId())) + L"-" +
               Wide(test->name());
        // Googletest puts a slash into the names of parameterized tests. The separators of the
        // path are backslashes, so this loop leaves them alone.
        for (wchar_t& c : key_)
            if (c == L'/') c = L'_';
        // Clears what an interrupted run with the same process id may have left. The result is
        // ignored because the key is normally absent, and the removal in TearDown ignores it for
        // the same reason.
        RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str());
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()); }

    // A section is a subkey of the test's key. A backslash in the name reaches further down, so
    // "SETUP\\Deeper" names a key inside SETUP.
    std::wstring SectionPath(const std::string& section) const { return key_ + L"\\" + Wide(section); }

    // Stores a value by hand, as a user with the registry editor would.
    void Put(const std::string& section, const std::string& name, DWORD type, const void* data, DWORD size) const {
        // RegCreateKeyExW opens the key or creates it with its missing parents, so values can be
        // put in place before a store has been opened. A failed ASSERT_EQ leaves only this helper;
        // the calling test goes on.
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        // The size is in bytes and the data is stored exactly as given, closing null or not.
        // EXPECT_EQ rather than ASSERT_EQ lets a failed write still reach RegCloseKey.
        EXPECT_EQ(RegSetValueExW(key, Wide(name).c_str(), 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    void PutString(const std::string& section, const std::string& name, const std::wstring& text) const {
        // The size counts the closing null: "Verdana" has 7 characters, so 8 wide characters or 16
        // bytes are stored.
        Put(section, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    void PutDword(const std::string& section, const std::string& name, DWORD number) const {
        Put(section, name, REG_DWORD, &number, sizeof number);
    }

    // The values of a section as they stand in the registry: name to type and the text of a
    // string with its closing null, as the registry holds them.
    struct Stored {
        DWORD type;
        std::wstring data;
        // Lets a test compare a whole section as one map, so that a missing value, an extra one, a
        // wrong type and a wrong text all fail the same check.
        friend bool operator==(const Stored&, const Stored&) = default;
    };
    std::map<std::wstring, Stored> Section(const std::string& section) const {
        std::map<std::wstring, Stored> values;
        HKEY key = nullptr;
        // A section that cannot be opened gives an empty map, the same as a section without
        // values. Tests that need to tell the two apart ask KeyExists.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return values;
        for (DWORD i = 0;; ++i) {
            wchar_t name[256];
            // RegEnumValueW overwrites both lengths with what it found, so they must be set afresh
            // for each value. The name length counts characters, the data size bytes.
            DWORD nameLength = 256, type = 0, size = 0;
            BYTE data[4096];
            size = sizeof data;
            if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
            // Dividing the bytes by the character size keeps the closing null in the text: "266"
            // is stored as 8 bytes and becomes 4 characters.
            values[name] = {type, std::wstring(reinterpret_cast<const wchar_t*>(data), size / sizeof(wchar_t))};
        }
        RegCloseKey(key);
        return values;
    }
    bool KeyExists(const std::wstring& path) const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }

    std::wstring key_;
};

TEST_F(RegistrySettingsTest, OpeningCreatesTheEmptyKeyAndNamesIt) {
    // Shows that the key found after Close was made by the store and was not left from before.
    ASSERT_FALSE(KeyExists(key_));
    RegistrySettingsStore store(key_);
    EXPECT_EQ(store.ReadInteger("SETUP", "FORM_HEIGHT", 266), 266);
    store.Close();
    EXPECT_TRUE(KeyExists(key_));
    EXPECT_FALSE(KeyExists(SectionPath("SETUP")));  // reading creates no section
    EXPECT_EQ(store.location(), "HKEY_CURRENT_USER\\" + std::string(key_.begin(), key_.end()));
}

TEST_F(RegistrySettingsTest, WritesEveryValueAsAPlainString) {
    RegistrySettingsStore store(key_);
    store.WriteInteger("SETUP", "FORM_HEIGHT", 266);
    store.WriteInteger("SETUP", "COM_FONT_COLOR", -2147483640);
    store.WriteInteger("SETUP", "OUT_BGCOLOR", 0);
    store.WriteString("SETUP", "COM_FONT_NAME", "Courier New");
    store.WriteBool("STATE", "HOLD", true);
    store.WriteBool("STATE", "HOLD2", false);
    // An empty text is still a value: it is stored as a lone closing null, not left out.
    store.WriteString("STATE", "UNIT1", "");
    store.Close();
    // The lengths are given because a wide string built from a bare pointer would stop at the
    // first null and lose it. "266" with its null is 4 characters, "-2147483640" with its null is
    // 12.
    std::map<std::wstring, Stored> setup{
        {L"FORM_HEIGHT", {REG_SZ, std::wstring(L"266\0", 4)}},
        {L"COM_FONT_COLOR", {REG_SZ, std::wstring(L"-2147483640\0", 12)}},
        {L"OUT_BGCOLOR", {REG_SZ, std::wstring(L"0\0", 2)}},
        {L"COM_FONT_NAME", {REG_SZ, std::wstring(L"Courier New\0", 12)}},
    };
    std::map<std::wstring, Stored> state{
        {L"HOLD", {REG_SZ, std::wstring(L"1\0", 2)}},
        {L"HOLD2", {REG_SZ, std::wstring(L"0\0", 2)}},
        {L"UNIT1", {REG_SZ, std::wstring(L"\0", 1)}},
    };
    EXPECT_EQ(Section("SETUP"), setup);
    EXPECT_EQ(Section("STATE"), state);
}

TEST_F(RegistrySettingsTest, ReadsTextsAsStoredByHand) {
    PutString("SETUP", "PLAIN", L"Verdana");
    PutString("SETUP", "EMPTY", L"");
    // Without its closing null, and with text after a null: the text ends where the string does.
    Put("SETUP", "UNCLOSED", REG_SZ, L"Arial", 5 * sizeof(wchar_t));
    // Six characters are stored: a, b, the inner null, c, d and the closing null of the literal.
    // Reading must stop at the inner one and give "ab".
    Put("SETUP", "CUT", REG_SZ, L"ab\0cd", 6 * sizeof(wchar_t));
    // An expandable string is read as it stands, its variables unexpanded.
    const std::wstring expandable = L"%WINDIR%";
    Put("SETUP", "EXPANDABLE", REG_EXPAND_SZ, expandable.c_str(),
        static_cast<DWORD>((expandable.size() + 1) * sizeof(wchar_t)));
    // With its closing null this takes 10002 bytes, and it must come back whole, so a reader with
    // a small fixed buffer would fail here.
    PutString("SETUP", "LONG", std::wstring(5000, L'x'));

    RegistrySettingsStore store(key_);
    EXPECT_EQ(store.ReadString("SETUP", "PLAIN", "default"), "Verdana");
    // A stored empty text is returned as it is. The default stands in only where the value or its
    // whole section is missing, as the last two reads show.
    EXPECT_EQ(store.ReadString("SETUP", "EMPTY", "default"), "");
    EXPECT_EQ(store.ReadString("SETUP", "UNCLOSED", "default"), "Arial");
    EXPECT_EQ(store.ReadString("SETUP", "CUT", "default"), "ab");
    EXPECT_EQ(store.ReadString("SETUP", "EXPANDABLE", "default"), "%WINDIR%");
    EXPECT_EQ(store.ReadString("SETUP", "LONG", "default"), std::string(5000, 'x'));
    EXPECT_EQ(store.ReadString("SETUP", "MISSING", "default"), "default");
    EXPECT_EQ(store.ReadString("NO_SECTION", "PLAIN", "default"), "default");
}

TEST_F(RegistrySettingsTest, ReadsIntegersAndBooleansFromTheirText) {
    struct Case {
        const wchar_t* stored;
        int integer;   // read with the default 7
        bool boolean;  // read with the default true
    };
    // The whole text has to be a number that fits an int. A leading space, a plus sign or
    // 2147483648, one above the largest int, gives the default 7. For the boolean, 0 is false,
    // other numbers are true, and a text that is no number gives the default true.
    const std::array<Case, 8> cases{{
        {L"266", 266, true},
        {L"-2147483640", -2147483640, true},
        {L"0", 0, false},
        {L"2", 2, true},
        {L"abc", 7, true},
        {L" 5", 7, true},
        {L"+5", 7, true},
        {L"2147483648", 7, true},
    }};
    // Row i is stored under the name V and i, so V0 holds "266" and V7 holds "2147483648".
    for (std::size_t i = 0; i < cases.size(); ++i) PutString("SETUP", "V" + std::to_string(i), cases[i].stored);
    RegistrySettingsStore store(key_);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.ReadInteger("SETUP", "V" + std::to_string(i), 7), cases[i].integer);
        EXPECT_EQ(store.ReadBool("SETUP", "V" + std::to_string(i), true), cases[i].boolean);
    }
    EXPECT_EQ(store.ReadInteger("SETUP", "MISSING", 7), 7);
}

TEST_F(RegistrySettingsTest, ValueOfAnotherTypeCannotBeRead) {
    const DWORD number = 266;
    const unsigned long long wide = 266;
    // The literal adds a null of its own after the written one, which gives the double null that
    // ends a REG_MULTI_SZ list. sizeof counts it too.
    const wchar_t multi[] = L"a\0b\0";
    Put("SETUP", "DWORD", REG_DWORD, &number, sizeof number);
    Put("SETUP", "QWORD", REG_QWORD, &wide, sizeof wide);
    // These bytes spell a number, yet the read must fail: the stored type decides, not the
    // content.
    Put("SETUP", "BINARY", REG_BINARY, "266", 3);
    Put("SETUP", "MULTI", REG_MULTI_SZ, multi, sizeof multi);
    RegistrySettingsStore store(key_);
    for (const char* name : {"DWORD", "QWORD", "BINARY", "MULTI"}) {
        try {
            store.ReadInteger("SETUP", name, 0);
            // ADD_FAILURE records the failure and carries on, so the remaining types are still
            // tried; FAIL would leave the test at the first one.
            ADD_FAILURE() << name << " was read";
        } catch (const SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid data type for '" + std::string(name) + "'");
        }
    }
}

TEST_F(RegistrySettingsTest, ErasingASectionRemovesItWithEverythingInIt) {
    PutString("SETUP", "FORM_HEIGHT", L"300");
    // A subkey makes the erase work on a whole tree, since a plain RegDeleteKey refuses a key that
    // has subkeys.
    PutString("SETUP\\Deeper", "MINE", L"by hand");
    PutString("STATE", "HOLD", L"1");
    RegistrySettingsStore store(key_);
    store.EraseSection("SETUP");
    store.EraseSection("NO_SECTION");  // nothing to erase is no error
    store.Close();
    EXPECT_FALSE(KeyExists(SectionPath("SETUP")));
    EXPECT_EQ(Section("STATE").size(), 1u);
}

TEST_F(RegistrySettingsTest, TextsInTheSystemCodePageRoundTrip) {
    // Every byte that is a character of its own in the system's code page, so that a lost or
    // changed byte shows.
    std::string text;
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const char c = static_cast<char>(byte);
        wchar_t wide = 0;
        // MB_ERR_INVALID_CHARS makes the conversion fail for a byte that is no character alone,
        // such as the lead byte of a double-byte code page. The length of the text therefore
        // depends on the system; under UTF-8 only 0x20 to 0x7E remain.
        if (byte != 0x7F && MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &c, 1, &wide, 1) == 1) text += c;
    }
    {
        RegistrySettingsStore store(key_);
        store.WriteString("SETUP", "COM_FONT_NAME", text);
        store.Close();
    }
    // A second store reads the text, so it has to come from the registry and not from anything the
    // first one kept.
    RegistrySettingsStore store(key_);
    EXPECT_EQ(store.ReadString("SETUP", "COM_FONT_NAME", ""), text);
    // The text begins with the bytes 0x20, 0x21 and 0x22, so the registry must hold a space, an
    // exclamation mark and a quote as wide characters.
    EXPECT_EQ(Section("SETUP").at(L"COM_FONT_NAME").data.substr(0, 3), L" !\"");
}

TEST_F(RegistrySettingsTest, WriteThatCannotBeMadeThrowsNamingTheSection) {
    RegistrySettingsStore store(key_);
    // A write that succeeds first shows that the later failure comes from the removed key and not
    // from a store that never worked.
    store.WriteString("SETUP", "COM_FONT_NAME", "Arial");
    // The key goes while the store has it open: nothing can be created below it any more.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()), ERROR_SUCCESS);
    ASSERT_FALSE(KeyExists(key_));
    try {
        store.WriteString("STATE", "UNIT1", "m");
        FAIL() << "the write was reported as made";
    } catch (const SettingsError& error) {
        // The message gives the full path of the section and leaves out the name of the value,
        // here UNIT1.
        EXPECT_EQ(std::string(error.what()), "The settings cannot be saved to " + store.location() + "\\STATE");
    }
}

// The restore and the save of the main window over the registry.
class RegistryFormSettingsTest : public RegistrySettingsTest {
protected:
    void SetUp() override {
        // The base comes first: it sets key_ and clears the key that the tests of this class store
        // under.
        RegistrySettingsTest::SetUp();
        wchar_t folder[MAX_PATH];
        ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
        // GetTempPathW returns a path that ends in a backslash, so the file name is appended
        // directly.
        table_ =
            std::wstring(folder) + L"orvane-registry-test-" + Wide(std::to_string(GetCurrentProcessId())) + L".dat";
        HANDLE file = CreateFileW(table_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, UnitTable, static_cast<DWORD>(std::strlen(UnitTable)), &written, nullptr);
        // The file was opened without sharing, so it must be closed before the engine can open it.
        CloseHandle(file);
        // The table has to be loaded before a restore, because a stored pair is looked up in it by
        // name.
        ASSERT_TRUE(form_.engine.LoadUnitFile(std::string(table_.begin(), table_.end())));
    }
    void TearDown() override {
        DeleteFileW(table_.c_str());
        RegistrySettingsTest::TearDown();
    }

    void StoreAll(const std::map<std::string, std::string>& values) const {
        for (std::size_t i = 0; i < SettingOrder.size(); ++i)
            PutString(SectionOf(i), SettingOrder[i], Wide(values.at(SettingOrder[i])));
    }
    void Restore() {
        // Restore and Save each open a store of their own, as two separate runs of the program
        // would. A SettingsError from either passes on to the test.
        RegistrySettingsStore store(key_);
        orvane::RestoreSettings(store, form_);
    }
    void Save() {
        RegistrySettingsStore store(key_);
        orvane::SaveSettings(store, form_);
    }

    std::wstring table_;
    FakeForm form_;
};

TEST_F(RegistryFormSettingsTest, FirstStartUsesEveryDefaultAndSavesTheFifteenValuesOnceAPairIsHeld) {
    // None of these values is a default, so a look that the restore failed to set shows up in the
    // checks below.
    for (auto& [control, look] : form_.looks) look = {"Other", 1, 99, 2};
    Restore();
    // Without a stored position the window is centred; the next test stores one and expects no
    // centring.
    EXPECT_TRUE(form_.centred);
    EXPECT_TRUE(KeyExists(key_));
    for (const auto& [name, value] : std::map<std::string, std::string>{{"FORM_HEIGHT", "266"},
                                                                        {"FORM_WIDTH", "344"},
                                                                        {"COM_FONT_NAME", "Verdana"},
                                                                        {"OUT_FONT_COLOR", "16777215"},
                                                                        {"OUT_FONT_SIZE", "10"},
                                                                        {"COM_BGCOLOR", "0"},
                                                                        {"HOLD", "0"},
                                                                        {"UNIT1", "TBD"}})
        EXPECT_EQ(Shown(form_, name), value) << name;

    // Values and subkeys put there by hand go; other sections stay.
    form_.engine.ExecuteCommand("hold ft m");
    PutString("SETUP", "MINE", L"added by hand");
    PutString("STATE\\Deeper", "ALSO", L"mine");
    PutString("Other", "kept", L"yes");
    form_.left = 10;
    form_.top = 20;
    Save();
    std::map<std::wstring, Stored> setup, state;
    // The expected sections are built from what the form shows, divided at the same index as
    // SectionOf. The check of FORM_LEFT further down uses a literal, so it does not rest on Shown.
    for (std::size_t i = 0; i < SettingOrder.size(); ++i) {
        const std::wstring text = Wide(Shown(form_, SettingOrder[i])) + L'\0';
        (i < SetupSettingCount ? setup : state)[Wide(SettingOrder[i])] = {REG_SZ, text};
    }
    EXPECT_EQ(Section("SETUP"), setup);
    EXPECT_EQ(Section("STATE"), state);
    EXPECT_EQ(setup.at(L"FORM_LEFT").data, std::wstring(L"10\0", 3));
    EXPECT_FALSE(KeyExists(SectionPath("STATE\\Deeper")));
    EXPECT_EQ(Section("Other").size(), 1u);
}

TEST_F(RegistryFormSettingsTest, RestoresEverySettingAndSavesItBack) {
    StoreAll(StoredValues);
    Restore();
    for (const char* name : SettingOrder) EXPECT_EQ(Shown(form_, name), StoredValues.at(name)) << name;
    EXPECT_FALSE(form_.centred);
    EXPECT_TRUE(form_.lowered);
    EXPECT_TRUE(form_.lines.empty());  // a restored hold mode prints no hold line

    Save();
    // The null is appended as a character, because adding the literal L"\0" would append nothing.
    for (std::size_t i = 0; i < SettingOrder.size(); ++i)
        EXPECT_EQ(Section(SectionOf(i)).at(Wide(SettingOrder[i])).data, Wide(StoredValues.at(SettingOrder[i])) + L'\0')
            << SettingOrder[i];
}

// A number stored as a double word ends the restore at that value: what came before it is
// restored, what follows keeps the designed value.
TEST_F(RegistryFormSettingsTest, RestoreEndsAtAValueThatIsNoString) {
    for (std::size_t failing = 0; failing < SettingOrder.size(); ++failing) {
        SCOPED_TRACE(SettingOrder[failing]);
        // Each round needs a fresh form, since form_ would carry over what an earlier round
        // restored.
        FakeForm form;
        ASSERT_TRUE(form.engine.LoadUnitFile(std::string(table_.begin(), table_.end())));
        std::map<std::string, std::string> designed;
        for (const char* name : SettingOrder) designed[name] = Shown(form, name);
        // Writes every setting as a string again, which also replaces the double word left by the
        // round before. Only the one stored next is then unreadable.
        StoreAll(StoredValues);
        PutDword(SectionOf(failing), SettingOrder[failing], 300);

        RegistrySettingsStore store(key_);
        try {
            orvane::RestoreSettings(store, form);
            ADD_FAILURE() << "the restore read a value that is no string";
        } catch (const SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid data type for '" + std::string(SettingOrder[failing]) + "'");
        }
        // Counts from zero in SettingOrder, so UNIT1 and UNIT2 are 13 and 14, and a setting added
        // ahead of them moves this number. With failing at 14, UNIT1 has been read but is not
        // shown: settings 0 to 12 are restored and both names keep their designed value.
        const std::size_t firstPairSetting = 13;  // the pair is installed once both names are read
        for (std::size_t i = 0; i < SettingOrder.size(); ++i) {
            const bool restored = i < failing && i < firstPairSetting;
            EXPECT_EQ(Shown(form, SettingOrder[i]),
                      restored ? StoredValues.at(SettingOrder[i]) : designed[SettingOrder[i]])
                << SettingOrder[i];
        }
        EXPECT_FALSE(form.lowered);
    }
}

TEST_F(RegistryFormSettingsTest, PairIsRestoredByNameOnlyWhenBothAreFoundInOneCategory) {
    struct Case {
        const wchar_t *unit1, *unit2;
        const char *panel1, *panel3;
    };
    // A name finds the later record, so km is the Road one: km and kg fall into Road and Mass and
    // the panels stay at TBD, while km with itself stays within Road.
    const std::array<Case, 4> cases{{
        {L"ft", L"m", "ft", "m"},
        {L"km", L"kg", "TBD", "TBD"},  // two categories
        {L"KM", L"m", "TBD", "TBD"},   // names match with their letter case
        {L"km", L"km", "km", "km"},    // both the later km, of one category
    }};
    for (const Case& pair : cases) {
        SCOPED_TRACE(std::string(pair.panel1) + " " + pair.panel3);
        // A new form keeps a pair installed by the previous case from passing for the result of
        // this one. The stored values need no clearing, as all three are overwritten.
        FakeForm form;
        ASSERT_TRUE(form.engine.LoadUnitFile(std::string(table_.begin(), table_.end())));
        PutString("STATE", "HOLD", L"1");
        PutString("STATE", "UNIT1", pair.unit1);
        PutString("STATE", "UNIT2", pair.unit2);
        RegistrySettingsStore store(key_);
        orvane::RestoreSettings(store, form);
        EXPECT_EQ(form.shownPair.from, pair.panel1);
        EXPECT_EQ(form.shownPair.to, pair.panel3);
        // Expected in every case, even when no pair was found: the stored hold mode is restored
        // independently of the pair.
        EXPECT_TRUE(form.lowered);
    }
}

// A run restores the stored settings, types its command and closes.
TEST_F(RegistryFormSettingsTest, SaveKeepsTheHeldPairUnlessOneIsInstalled) {
    auto state = [](const std::optional<HeldState>& held) {
        std::map<std::wstring, Stored> values;
        // Nothing stored becomes an empty map, which is also what Section returns when the STATE
        // key does not exist.
        if (!held) return values;
        for (auto [name, text] : {std::pair{L"HOLD", held->hold}, {L"UNIT1", held->unit1}, {L"UNIT2", held->unit2}})
            values[name] = {REG_SZ, Wide(text) + L'\0'};
        return values;
    };
    for (const HeldPairCase& run : HeldPairCases) {
        SCOPED_TRACE(run.name);
        // SetUp runs once for the whole test, so each run clears the key itself. Otherwise the
        // case with nothing stored would find the pair of the run before it.
        RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str());
        FakeForm form;
        std::string table = "no-such-table.dat";
        if (run.table) {
            // A name of its own keeps the table written by the fixture intact.
            table = std::string(table_.begin(), table_.end()) + ".run";
            std::FILE* file = std::fopen(table.c_str(), "wb");
            ASSERT_TRUE(file);
            std::fputs(run.table, file);
            std::fclose(file);
        }
        // A run without a table expects the load to fail and still goes on to restore and save.
        EXPECT_EQ(form.engine.LoadUnitFile(table), run.table != nullptr);
        if (run.stored) {
            PutString("STATE", "HOLD", Wide(run.stored->hold));
            PutString("STATE", "UNIT1", Wide(run.stored->unit1));
            PutString("STATE", "UNIT2", Wide(run.stored->unit2));
        }
        // One stored bound, changed to 500 before the save, shows that SETUP is written even in
        // runs that leave STATE alone.
        PutString("SETUP", "FORM_WIDTH", L"400");
        {
            RegistrySettingsStore store(key_);
            orvane::RestoreSettings(store, form);
        }
        if (run.command) form.engine.ExecuteCommand(run.command);
        form.width = 500;
        // The table is released before the save, so the names to be written cannot depend on its
        // records still being loaded.
        form.engine.ReleaseUnitTable();
        {
            RegistrySettingsStore store(key_);
            orvane::SaveSettings(store, form);
        }
        if (run.table) std::remove(table.c_str());
        // With the volume table, a stored ft and m cannot be installed and "1 L mL" holds nothing,
        // so STATE keeps 1, ft, m; "hold L mL" installs a pair and STATE becomes 1, L, mL.
        EXPECT_EQ(Section("STATE"), state(run.saved));
        // Only FORM_WIDTH was stored before the run, so the full count shows that the save wrote
        // the whole section.
        EXPECT_EQ(Section("SETUP").size(), SetupSettingCount);
        EXPECT_EQ(Section("SETUP").at(L"FORM_WIDTH").data, std::wstring(L"500\0", 4));
    }
}

}  // namespace
