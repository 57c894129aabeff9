/*
 * Checks how the program finds its unit table and sets up the user's own copy. PrepareUserFolder
 * makes the folder and copies the shipped table into it, UserDataFolder works out the folder from
 * the environment, and FindUnitTable picks the table to load from three places; DefaultUnitTable
 * joins the last two. The tests work on real files under unique temporary folders. Some also
 * change the environment or the current folder, which belong to the whole process, so they save
 * the old state and put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "files/data_folders.h"
#include "tests/support/temp_path.h"

namespace fs = std::filesystem;

namespace orvane {
namespace {

// Binary mode gives the bytes as stored. A file that cannot be opened reads as an empty string,
// not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The order of a directory listing is unspecified, so these names can be compared directly only
// while at most one is expected.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class PrepareUserFolderTest : public testing::Test {
protected:
    // Makes only the root. Neither data nor data/orvane exists yet, so a test that needs them
    // either has PrepareUserFolder make them or creates them itself.
    void SetUp() override {
        fs::create_directories(root_);
        WriteFile(shipped_, "Length m 1\nLength km 1000\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Must be declared before the two paths below, which are built from it in order of
    // declaration.
    const fs::path root_ = testing_support::UniqueTempPath("orvane-folders");
    const fs::path shipped_ = root_ / "shipped.dat";
    const fs::path folder_ = root_ / "data" / "orvane";
};

TEST_F(PrepareUserFolderTest, CreatesThePrivateFolderAndCopiesTheShippedTable) {
    PrepareUserFolder(folder_, shipped_);
    EXPECT_EQ(ReadFile(folder_ / "unit.dat"), ReadFile(shipped_));
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"unit.dat"});  // no temporary left
#ifndef _WIN32
    // Both levels were missing and both must be open to their owner alone (mode 0700). The mask
    // drops bits outside the nine permission bits, such as a set-group-ID bit taken over from the
    // parent.
    for (const fs::path& made : {folder_, folder_.parent_path()})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    // A read-only shipped file still gives the user a table they can edit.
    fs::remove(folder_ / "unit.dat");
    // Takes the write permission from the shipped file; a copy that took over its mode as it is
    // would be read-only for the user too.
    fs::permissions(shipped_, fs::perms::owner_read | fs::perms::others_read);
    PrepareUserFolder(folder_, shipped_);
    EXPECT_TRUE((fs::status(folder_ / "unit.dat").permissions() & fs::perms::owner_write) != fs::perms::none);
#endif
}

TEST_F(PrepareUserFolderTest, NeverTouchesATablePresent) {
    fs::create_directories(folder_);
    WriteFile(folder_ / "unit.dat", "Mass g 1\n");
    PrepareUserFolder(folder_, shipped_);
    EXPECT_EQ(ReadFile(folder_ / "unit.dat"), "Mass g 1\n");
#ifndef _WIN32
    // Even a link to a table not there yet is the user's choice.
    fs::remove(folder_ / "unit.dat");
    // The target does not exist. A check that follows links would report no table and copy one
    // over the link or through it; the two expectations below rule out both.
    fs::create_symlink(root_ / "elsewhere.dat", folder_ / "unit.dat");
    PrepareUserFolder(folder_, shipped_);
    EXPECT_TRUE(fs::is_symlink(folder_ / "unit.dat"));
    EXPECT_FALSE(fs::exists(root_ / "elsewhere.dat"));
#endif
}

TEST_F(PrepareUserFolderTest, WithoutAShippedTableOnlyTheFolderIsMade) {
    // A missing shipped table is no error: the call returns normally and the folder stays empty.
    PrepareUserFolder(folder_, root_ / "missing.dat");
    EXPECT_TRUE(fs::is_directory(folder_));
    EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(PrepareUserFolderTest, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    // A plain file at data makes it impossible to create data/orvane below it, whatever rights the
    // test runs with.
    WriteFile(root_ / "data", "a file where the folder should be");
    try {
        PrepareUserFolder(folder_, shipped_);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((root_ / "data").string()), std::string::npos) << error.what();
    }
    // An empty path, which is what UserDataFolder gives when there is no home, is refused with an
    // error as well.
    EXPECT_THROW(PrepareUserFolder(fs::path(), shipped_), std::runtime_error);
}

#ifndef _WIN32
// Several copies of the program starting at once: the table that ends up there is one of the
// shipped ones, whole, and nothing else is left in the folder. (Only the Linux window prepares
// a folder; Windows file systems may lack the hard links this relies on.)
TEST_F(PrepareUserFolderTest, CopiesStartedAtOnceLeaveOneWholeTable) {
    std::vector<std::string> tables;
    for (int i = 0; i < 8; ++i) {
        // Each table is 200000 bytes of a single letter, so a result mixed from two copies, or cut
        // short, equals none of them.
        tables.push_back(std::string(200000, static_cast<char>('a' + i)));
        WriteFile(root_ / ("shipped" + std::to_string(i)), tables.back());
    }
    // Made beforehand, so the threads compete only for the table and not for the folder.
    fs::create_directories(folder_);
    std::vector<std::thread> starts;
    // The index is captured by value because the loop changes it while the threads run; the rest
    // is captured by reference and outlives them, as they are joined below. An exception leaving
    // one of these threads would end the program.
    for (int i = 0; i < 8; ++i)
        starts.emplace_back([&, i] { PrepareUserFolder(folder_, root_ / ("shipped" + std::to_string(i))); });
    for (auto& start : starts) start.join();
    // Which thread wins is open, so any one of the eight tables is accepted.
    EXPECT_NE(std::find(tables.begin(), tables.end(), ReadFile(folder_ / "unit.dat")), tables.end());
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"unit.dat"});
}

struct FolderCase {
    const char* name;
    // No value means the variable is unset, while an empty string means it is set but empty; the
    // cases need both.
    std::optional<std::string> xdgDataHome, home;
    std::string expected;
};

class UserDataFolderTest : public testing::TestWithParam<FolderCase> {
protected:
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Copies the values, since the pointers from getenv may no longer be valid after setenv.
    // Variables that are not set are not stored.
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    void TearDown() override {
        // Comes before the restoring loop: if the variable was unset at the start, saved_ has no
        // entry for it and the test's value would stay behind.
        unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(UserDataFolderTest, FollowsTheBaseDirectoryRules) {
    Set("XDG_DATA_HOME", GetParam().xdgDataHome);
    Set("HOME", GetParam().home);
    EXPECT_EQ(UserDataFolder(), fs::path(GetParam().expected));
}

// Only absolute paths count. A relative or empty XDG_DATA_HOME falls back to .local/share under
// HOME, and if HOME is missing or relative too, the result is an empty path.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserDataFolderTest,
    testing::Values(FolderCase{"XdgDataHome", "/x/data", "/home/u", "/x/data/orvane"},
                    FolderCase{"HomeWithoutXdg", std::nullopt, "/home/u", "/home/u/.local/share/orvane"},
                    FolderCase{"EmptyXdgMeansUnset", "", "/home/u", "/home/u/.local/share/orvane"},
                    FolderCase{"RelativeXdgIsIgnored", "data", "/home/u", "/home/u/.local/share/orvane"},
                    FolderCase{"NoHomeAtAll", std::nullopt, std::nullopt, ""},
                    FolderCase{"RelativeHomeIsNoHome", std::nullopt, "home", ""}),
    [](const testing::TestParamInfo<FolderCase>& row) { return std::string(row.param.name); });
#endif

// What a folder holds under the name unit.dat; NoFolder: the folder is unknown (an empty path).
enum class Held { Nothing, Table, Folder, NoFolder };

struct LookupCase {
    const char* name;
    Held working, user, installed;
    const char* expected;  // "unit.dat" (of the working folder), "user" or "installed"
};

// The table is looked for in the working folder, then the user's folder, then the installed one.
class FindUnitTableTest : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        for (const fs::path& folder : {working_, user_, installed_}) fs::create_directories(folder);
        fs::current_path(working_);
    }
    void TearDown() override {
        // Leaves the working folder before deleting it, as it lies under root_ and Windows does
        // not remove a folder that is in use as the current one.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    // A folder called unit.dat plays the table that is there but cannot be read. The path returned
    // is what the test passes on to the lookup, empty for an unknown folder.
    fs::path Put(const fs::path& folder, Held held) {
        if (held == Held::NoFolder) return {};
        if (held == Held::Table) WriteFile(folder / "unit.dat", "Length m 1\n");
        if (held == Held::Folder) fs::create_directory(folder / "unit.dat");
        return folder;
    }

    // Read while the fixture is constructed, before SetUp changes the current folder.
    const fs::path previous_ = fs::current_path();
    const fs::path root_ = testing_support::UniqueTempPath("orvane-lookup");
    const fs::path working_ = root_ / "working", user_ = root_ / "user", installed_ = root_ / "installed";
};

TEST_P(FindUnitTableTest, TakesTheFirstTableInTheOrder) {
    const LookupCase& c = GetParam();
    Put(working_, c.working);
    const fs::path user = Put(user_, c.user);
    const fs::path installed = Put(installed_, c.installed);
    // A table in the working folder is expected as the bare relative name, the other two with
    // their full paths.
    const std::string expected = std::string(c.expected) == "user"        ? (user_ / "unit.dat").string()
                                 : std::string(c.expected) == "installed" ? (installed_ / "unit.dat").string()
                                                                          : "unit.dat";
    EXPECT_EQ(FindUnitTable({user, installed}), expected);
}

using H = Held;
// An unreadable entry counts differently by place: in the working folder it still wins, in the
// user's folder it is passed over. If neither of the other folders gives a usable table, the
// answer is "unit.dat" again, even though no such file exists, so the caller gets a name in each
// case.
INSTANTIATE_TEST_SUITE_P(
    Places, FindUnitTableTest,
    testing::Values(LookupCase{"OnlyInstalled", H::Nothing, H::Nothing, H::Table, "installed"},
                    LookupCase{"OnlyTheUsers", H::Nothing, H::Table, H::Nothing, "user"},
                    LookupCase{"UsersBeforeInstalled", H::Nothing, H::Table, H::Table, "user"},
                    LookupCase{"WorkingBeforeAll", H::Table, H::Table, H::Table, "unit.dat"},
                    LookupCase{"UnreadableWorkingStillWins", H::Folder, H::Table, H::Table, "unit.dat"},
                    LookupCase{"UnreadableUsersPassedOver", H::Nothing, H::Folder, H::Table, "installed"},
                    LookupCase{"NoHomeFolder", H::Nothing, H::NoFolder, H::Table, "installed"},
                    LookupCase{"UnreadableInstalled", H::Nothing, H::Nothing, H::Folder, "unit.dat"},
                    LookupCase{"NoneAnywhere", H::Nothing, H::Nothing, H::Nothing, "unit.dat"}),
    [](const testing::TestParamInfo<LookupCase>& row) { return std::string(row.param.name); });

#ifndef _WIN32
// The programs' own lookup finds the user's table by the environment, as UserDataFolder says.
TEST_F(FindUnitTableTest, DefaultUnitTableFindsTheUsersTable) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied into a string before setenv below, which may invalidate the pointer. No value records
    // that the variable was unset, so it can be unset again.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    const fs::path data = root_ / "data";
    fs::create_directories(data / "orvane");
    WriteFile(data / "orvane" / "unit.dat", "Length m 1\n");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // The working folder is empty in this test, so no table there can come before the user's.
    const std::string found = DefaultUnitTable();
    if (previous)
        setenv("XDG_DATA_HOME", previous->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(found, (data / "orvane" / "unit.dat").string());
}
#endif

}  // namespace
}  // namespace orvane
