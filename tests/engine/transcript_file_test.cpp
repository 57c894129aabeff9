/*
 * Checks WriteTranscriptFile against a real file system: the bytes written, the state left after a
 * failure, and the treatment of links, special files and permissions. The fixture gives each test
 * a temporary folder of its own, so listing that folder reveals a leftover temporary file.
 * Failures arrive as SaveError, and several tests compare the whole message, which must name the
 * path the caller gave. Some of the POSIX tests need rights that not every user has and skip
 * themselves without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/transcript_file.h"
#include "tests/support/temp_path.h"

#include "tests/support/case_name.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;

class TranscriptFileTest : public testing::Test {
protected:
    // Only a path until SetUp creates the folder; TearDown removes it with everything a test put
    // there.
    fs::path folder = testing_support::UniqueTempPath("orvane-save");
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    static std::string Read(const fs::path& path) {
        // Binary mode, so that CR LF reaches the comparison untranslated on every platform.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The error's message, or an empty text when the save went through.
    static std::string SaveMessage(const std::string& path, const std::vector<std::string>& lines) {
        // Only SaveError becomes a message; an exception of another type escapes and fails the
        // test.
        try {
            WriteTranscriptFile(path, lines);
            return {};
        } catch (const orvane::SaveError& error) {
            return error.what();
        }
    }
};

TEST_F(TranscriptFileTest, WritesEveryLineWithCrLf) {
    std::string path = (folder / "t.txt").string();
    // An empty line, a lone space and bytes that are not valid UTF-8 must all come out unchanged.
    WriteTranscriptFile(path, {"10.0000 km = 10000.0000 m", "", " ", "\xe9\xff"});
    EXPECT_EQ(Read(path), "10.0000 km = 10000.0000 m\r\n\r\n \r\n\xe9\xff\r\n");
    WriteTranscriptFile(path, std::vector<std::string>{});
    EXPECT_EQ(Read(path), "") << "an empty transcript replaces the file with an empty one";
}

#ifndef _WIN32
// Lets the process write no file past `bytes` while it lives: writing then fails as on a full
// disk, also for root. SIGXFSZ keeps its default action, which ends the process.
class FileSizeLimit {
public:
    // With the default action in place, the test survives only if the save itself keeps SIGXFSZ
    // from ending the process.
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_DFL)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

struct FullDiskCase {
    const char* name;
    bool hardLinked;  // a file with two names is written in place
};

class TranscriptFullDiskTest : public TranscriptFileTest, public testing::WithParamInterface<FullDiskCase> {};

TEST_P(TranscriptFullDiskTest, FailureNamesTheFileAndKeepsTheOldOne) {
    std::string path = (folder / "keep.txt").string();
    WriteTranscriptFile(path, {"old"});
    // The second name makes the save write into the existing file, so the old text must survive
    // there without a replacement file to discard.
    if (GetParam().hardLinked) fs::create_hard_link(path, folder / "other name.txt");
    std::vector<std::string> names = Names();
    // Each line takes 102 bytes with its CR LF, 102000 in all, far beyond the limit of 4096.
    std::vector<std::string> lines(1000, std::string(100, 'x'));

    std::string message;
    {
        // The limit ends with this block, so the second save below has room again.
        FileSizeLimit fullDisk(4096);
        message = SaveMessage(path, lines);
    }
    EXPECT_EQ(message, "Cannot create file \"" + path + "\". File too large");
    EXPECT_EQ(Read(path), "old\r\n");
    EXPECT_EQ(Names(), names) << "no temporary left";
    WriteTranscriptFile(path, lines);
    EXPECT_EQ(Read(path).size(), 102000u) << "with room again the save goes through";
}

INSTANTIATE_TEST_SUITE_P(Targets, TranscriptFullDiskTest,
                         testing::Values(FullDiskCase{"Replaced", false}, FullDiskCase{"InPlace", true}),
                         testing_support::CaseName());

TEST_F(TranscriptFileTest, SavingThroughASymbolicLinkKeepsTheLink) {
    fs::path target = folder / "target.txt";
    fs::path link = folder / "link.txt";
    WriteTranscriptFile(target.string(), {"old"});
    fs::create_symlink(target, link);
    WriteTranscriptFile(link.string(), {"new"});
    // Renaming a new file over the link would have left a regular file here and the old text in
    // the target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), "new\r\n");
}
#endif

TEST_F(TranscriptFileTest, ExistingTemporaryNamesAreLeftAlone) {
    std::string path = (folder / "t.txt").string();
    // Occupies a name of the kind the save uses for its temporary file; the save must neither
    // overwrite nor remove it.
    std::ofstream(path + ".orvane-save-0.tmp") << "someone else's";
    WriteTranscriptFile(path, {"line"});
    EXPECT_EQ(Read(path), "line\r\n");
    EXPECT_EQ(Read(path + ".orvane-save-0.tmp"), "someone else's");
}

TEST_F(TranscriptFileTest, NameWithANulByteIsAnError) {
    // As a C string this path ends after "a", so a save that passed it on unchecked would create
    // that file. The empty folder at the end shows that it did not.
    std::string path = (folder / "a").string() + std::string(1, '\0') + "b.txt";
    EXPECT_EQ(SaveMessage(path, {"x"}),
              "Cannot create file \"" + (folder / "a").string() + "\\0b.txt\". Invalid argument")
        << "the name is shown whole, its NUL written visibly";
    EXPECT_THROW(WriteTranscriptFile("", {"x"}), orvane::SaveError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

TEST_F(TranscriptFileTest, MissingFolderAndFolderAsTargetAreErrors) {
    EXPECT_THROW(WriteTranscriptFile((folder / "no" / "such.txt").string(), {"x"}), orvane::SaveError);
    EXPECT_THROW(WriteTranscriptFile(folder.string(), {"x"}), orvane::SaveError);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0) << "no temporary left";
}

TEST_F(TranscriptFileTest, NamesAsLongAsTheFileSystemAllowsCanBeSaved) {
    // 251 + 4 = 255 bytes, the usual limit for one name. A temporary name made by adding a suffix
    // to it would be too long.
    std::string path = (folder / (std::string(251, 'n') + ".txt")).string();
    WriteTranscriptFile(path, {"line"});
    EXPECT_EQ(Read(path), "line\r\n");
    EXPECT_EQ(Names().size(), 1u);
}

#ifndef _WIN32
enum class Node { Fifo, Device, Socket, Folder };

struct NodeCase {
    const char* name;
    Node node;
    bool throughLink;
    // The end of the expected message, after the quoted path.
    const char* reason;
};

class TranscriptNodeTest : public TranscriptFileTest, public testing::WithParamInterface<NodeCase> {
protected:
    // Makes the node; false where the test may not (a device node needs the right to make one).
    bool Make(const fs::path& path, Node node) {
        switch (node) {
            case Node::Fifo:
                return mkfifo(path.c_str(), 0600) == 0;
            case Node::Device:
                // Making a device node usually needs root; the failure returns false and the test
                // is skipped.
                return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            case Node::Folder:
                return fs::create_directory(path);
            case Node::Socket: {
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                // sun_path is a short fixed array and strcpy checks no length, so this test must
                // come first. Using >= keeps room for the closing NUL.
                if (path.string().size() >= sizeof address.sun_path) return false;
                std::strcpy(address.sun_path, path.c_str());
                // Kept in the member so that TearDown closes it, also when bind fails.
                socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
                return bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            }
        }
        return false;
    }
    void TearDown() override {
        if (socket_ >= 0) close(socket_);
        // The override replaces the base version, which removes the folder, so it has to be called
        // here.
        TranscriptFileTest::TearDown();
    }
    static mode_t TypeOf(const fs::path& path) {
        struct stat info {};
        // lstat looks at the node itself and not through a link. If the node is gone, info stays
        // zero and the type no longer matches the one taken before the save.
        lstat(path.c_str(), &info);
        return info.st_mode & S_IFMT;
    }
    int socket_ = -1;
};

// The node stays what it was and nothing is added beside it; the error names the name saved to.
TEST_P(TranscriptNodeTest, SaveToANodeIsRefusedAndChangesNothing) {
    fs::path node = folder / "node";
    if (!Make(node, GetParam().node)) GTEST_SKIP() << "this node cannot be made here";
    fs::path saved = node;
    if (GetParam().throughLink) {
        // The message must name this link and not the node behind it.
        saved = folder / "n.txt";
        fs::create_symlink(node, saved);
    }
    mode_t type = TypeOf(node);
    // Taken after the link is made, so that only the save can change the list.
    std::vector<std::string> names = Names();

    EXPECT_EQ(SaveMessage(saved.string(), {"1.0000 km = 1000.0000 m"}),
              "Cannot create file \"" + saved.string() + "\". " + GetParam().reason);
    EXPECT_EQ(TypeOf(node), type);
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(fs::is_symlink(saved), GetParam().throughLink);
}

// Opening a FIFO for writing normally waits for a reader, so a save that opened the target before
// checking its type could hang here.
INSTANTIATE_TEST_SUITE_P(Nodes, TranscriptNodeTest,
                         testing::Values(NodeCase{"Fifo", Node::Fifo, false, "Not a regular file"},
                                         NodeCase{"LinkToFifo", Node::Fifo, true, "Not a regular file"},
                                         NodeCase{"Device", Node::Device, false, "Not a regular file"},
                                         NodeCase{"LinkToDevice", Node::Device, true, "Not a regular file"},
                                         NodeCase{"LinkToSocket", Node::Socket, true, "Not a regular file"},
                                         NodeCase{"LinkToFolder", Node::Folder, true, "Is a directory"}),
                         testing_support::CaseName());

TEST_F(TranscriptFileTest, ReplacedFileKeepsItsPermissionBits) {
    std::string path = (folder / "private.txt").string();
    // Two different sets of bits: a new file's default permissions can equal one of them at most,
    // so a save that did not carry the bits over would fail at least once.
    for (fs::perms bits : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        WriteTranscriptFile(path, {"old"});
        fs::permissions(path, bits);
        WriteTranscriptFile(path, {"new"});
        EXPECT_EQ(fs::status(path).permissions(), bits);
        EXPECT_EQ(Read(path), "new\r\n");
    }
}

TEST_F(TranscriptFileTest, FileWithSeveralNamesIsWrittenInPlace) {
    fs::path path = folder / "t.txt", other = folder / "other name.txt";
    // Longer than the new text, so a file that was not cut to its new length would show the old
    // tail.
    WriteTranscriptFile(path.string(), {"old text that is longer than the new"});
    fs::create_hard_link(path, other);
    WriteTranscriptFile(path.string(), {"new"});
    EXPECT_EQ(Read(other), "new\r\n") << "both names still name one file";
    EXPECT_EQ(Read(path), "new\r\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"other name.txt", "t.txt"}));
}

TEST_F(TranscriptFileTest, WritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not stop root";
    fs::path path = folder / "t.txt";
    WriteTranscriptFile(path.string(), {"old"});
    // Without the write bit no name can be added or removed in the folder, but the file in it can
    // still be opened and written.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string message = SaveMessage(path.string(), {"new"});
    // Restored before the checks, so that TearDown can empty the folder whatever they find.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(message, "");
    EXPECT_EQ(Read(path), "new\r\n");
}

// A link in a sticky folder that everyone may write to (/tmp) is followed only when it belongs
// to the user or to the folder's owner, as the kernel's fs.protected_symlinks has it.
TEST_F(TranscriptFileTest, LinkOfAnotherUserInASharedFolderIsNotFollowed) {
    fs::path shared = folder / "shared", target = folder / "victim.txt", link = shared / "n.txt";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    WriteTranscriptFile(target.string(), {"kept"});
    fs::create_symlink(target, link);
    // Any id other than the user's own will do; it need not belong to an account.
    uid_t stranger = geteuid() + 4242;
    // lchown changes the link and not its target. Giving a link away usually needs root, so
    // ordinary users skip the rest.
    if (lchown(link.c_str(), stranger, stranger) != 0) GTEST_SKIP() << "no link of another user can be made here";

    EXPECT_EQ(SaveMessage(link.string(), {"x"}), "Cannot create file \"" + link.string() + "\". Permission denied");
    EXPECT_EQ(Read(target), "kept\r\n");
    EXPECT_TRUE(fs::is_symlink(link));
    // With the link back in the user's hands the same save must succeed, which shows that the
    // owner alone caused the refusal.
    ASSERT_EQ(lchown(link.c_str(), geteuid(), getegid()), 0);
    WriteTranscriptFile(link.string(), {"mine"});
    EXPECT_EQ(Read(target), "mine\r\n") << "the user's own link is followed";
}
#endif

}  // namespace
}  // namespace orvane
