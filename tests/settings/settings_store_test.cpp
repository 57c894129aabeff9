// The store over QSettings on a temporary configuration folder: the text encodings, values
// that are no text, erasing, and what a save that cannot be written leaves behind.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <memory>

#include "config_folder.h"
#include "files/file_size_signal_block.h"
#include "settings/ini_file_writer.h"
#include "settings/qt_settings_store.h"
#include "settings/settings_error.h"

using orvane::QtSettingsStore;
using orvane::SettingsError;

namespace {

// Lets the process write no file past `bytes` while it lives: writing then fails as on a full
// disk, also for root, whom folder permissions do not stop. SIGXFSZ keeps its default action,
// which would end the test.
class FileSizeLimit {
public:
    // Only the soft limit is lowered and the hard one stays as it was, so the destructor may raise
    // the limit again even without root rights. The old limits have to be read first, since saved_
    // is both the basis of the new limit and what the destructor puts back.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_DFL);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    // A copy would put the limit back when it dies, while the first object still counts on it
    // being low.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

// Saves with QtSettingsStore; returns the error's message, or an empty text when it saved.
QString SaveLongFontName() {
    // Any SettingsError from opening, erasing, writing or closing ends up as the returned text, so
    // callers test for success by comparing with QString(). Close stands inside the try so that an
    // error it throws is reported too, not lost on the way out.
    try {
        QtSettingsStore store;
        // Erasing first leaves COM_FONT_NAME as the one value of SETUP. Callers rely on this: they
        // compare the whole file, or take the first entry of the section as the font name.
        store.EraseSection("SETUP");
        // The 300 characters make the file outgrow the limit of the failed-save test: "[SETUP]"
        // with its newline takes 8 bytes, the key and equals sign 14, the value 300 and the last
        // newline 1, so 323 against a limit of 256.
        store.WriteString("SETUP", "COM_FONT_NAME", std::string(300, 'x'));
        store.Close();
        return {};
    } catch (const SettingsError& error) {
        return QString::fromStdString(error.what());
    }
}

// A small well-formed file of 62 bytes. FORM_HEIGHT is 300 here while the tests pass 266 as the
// default, so the number read tells whether the file was used or passed over.
const QByteArray StoredFile = "[SETUP]\nFORM_HEIGHT=300\nCOM_FONT_NAME=Courier\n\n[STATE]\nHOLD=1\n";

}  // namespace

// QtTest runs the private slots as tests, feeding a test the rows of the slot of the same name
// with _data. A new test has to be declared among the slots to be run, while a helper such as
// runWriters has to stay out of them.
class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around every test and also around every data row, so a row
    // starts with a ConfigFolder of its own and sees nothing that the row before it wrote.
    void init() { folder_ = std::make_unique<ConfigFolder>(); }
    void cleanup() { folder_.reset(); }

    void readsIntegers_data();
    void readsIntegers();
    void readsBooleans_data();
    void readsBooleans();
    void readsTexts_data();
    void readsTexts();
    void refusesValuesThatAreNoText_data();
    void refusesValuesThatAreNoText();
    void writesEveryValueAsText_data();
    void writesEveryValueAsText();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void erasingASectionRemovesItsValuesOnly();
    void readsWhatAMalformedFileHolds();
    void replacesAFileThatCannotBeParsedWhole_data();
    void replacesAFileThatCannotBeParsedWhole();
    void refusesAStoreThatCannotBeRead();
    void nodeInPlaceOfTheFileReadsAsNoneAndStays_data();
    void nodeInPlaceOfTheFileReadsAsNoneAndStays();
    void saveFailsWhereNoFolderCanBeMade();
    void aFileLargerThanSettingsIsRefusedAndReplaced();
    void aFileWithABinaryValueIsRefusedAndReplaced();
    void aRelativeConfigHomeIsIgnored();
    void aNodeInPlaceOfTheLockFileHoldsNothingUp_data();
    void aNodeInPlaceOfTheLockFileHoldsNothingUp();
    void savesWithoutTheTemporaryFolder();
    void aSaveEndedBySignalLeavesNoCopies();
    void whatAKilledSaveLeftIsRemoved();
    void aToolkitWriteBeyondTheLimitEndsNothing();
    void writableFileInAReadOnlyFolderIsWrittenInPlace();
    void saveKeepsThePermissionBits();
    void failedSaveLeavesThePreviousFileWhole_data();
    void failedSaveLeavesThePreviousFileWhole();
    void saveKeepsALinkedFileLinked();
    void aLinkPlantedByAnotherUserIsNotFollowed();
    void lastSaveWins();
    void concurrentSavesLeaveOneWholeFile();

private:
    // Starts one writer process for each mark, which saves the settings `saves` times. With
    // `together` false a writer ends before the next starts, so the last mark in the list is the
    // last one saved.
    void runWriters(const QList<int>& marks, int saves, bool together);

    std::unique_ptr<ConfigFolder> folder_;
};

// The test passes 7 as the default, so a row that expects 7 is one whose text is refused as an
// integer. The accepted form is an optional minus sign and decimal digits that fit into 32 signed
// bits.
void SettingsStoreTest::readsIntegers_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QByteArray("266") << 266;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("negative") << QByteArray("-12") << -12;
    QTest::newRow("system colour") << QByteArray("-2147483640") << -2147483640;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("leading zeros") << QByteArray("0050") << 50;
    QTest::newRow("word") << QByteArray("abc") << 7;
    QTest::newRow("empty") << QByteArray("") << 7;
    QTest::newRow("trailing word") << QByteArray("12px") << 7;
    QTest::newRow("plus sign") << QByteArray("+5") << 7;
    // The quotes make the space part of the value; QSettings drops spaces that stand bare after
    // the equals sign.
    QTest::newRow("leading space") << QByteArray("\" 5\"") << 7;
    QTest::newRow("fraction") << QByteArray("1.5") << 7;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << 7;
    // One more than the largest int, 2147483647. It has to give the default, neither wrapping
    // round to a negative number nor stopping at the largest.
    QTest::newRow("beyond 32 bits") << QByteArray("2147483648") << 7;
    // This is 2^31 + 8, which has the same 32 bits as the -2147483640 accepted above. Written
    // without the sign it is out of range and gives the default.
    QTest::newRow("unsigned colour") << QByteArray("2147483656") << 7;
}

void SettingsStoreTest::readsIntegers() {
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    folder_->WriteFile("[SETUP]\nCOM_FONT_SIZE=" + stored + "\n");
    QtSettingsStore store;
    QCOMPARE(store.ReadInteger("SETUP", "COM_FONT_SIZE", 7), expected);
    // The next two reads cover a key missing from a section that exists and a key missing because
    // its section does not exist. Their defaults, 344 and 9, differ from 7 and from each other, so
    // a default taken from another call would show.
    QCOMPARE(store.ReadInteger("SETUP", "FORM_WIDTH", 344), 344);
    QCOMPARE(store.ReadInteger("STATE", "COM_FONT_SIZE", 9), 9);
}

// In the rows with a number the default is the opposite of the expected value, so returning the
// default cannot pass. In the others the two are equal: words such as "yes" and "no" have no
// meaning as a boolean, and an empty value counts as none.
void SettingsStoreTest::readsBooleans_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << QByteArray("1") << false << true;
    QTest::newRow("0") << QByteArray("0") << true << false;
    QTest::newRow("other non-zero") << QByteArray("-3") << false << true;
    QTest::newRow("word, default false") << QByteArray("yes") << false << false;
    QTest::newRow("word, default true") << QByteArray("no") << true << true;
    QTest::newRow("empty") << QByteArray("") << true << true;
}

void SettingsStoreTest::readsBooleans() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    folder_->WriteFile("[STATE]\nHOLD=" + stored + "\n");
    QtSettingsStore store;
    QCOMPARE(store.ReadBool("STATE", "HOLD", defaultValue), expected);
}

// The default is "TBD". An empty value is a value and comes back empty, unlike for integers and
// booleans, while a key that is absent or differs in letter case gives the default. The rows hold
// the whole line, not just the value, so that they can vary the key as well.
void SettingsStoreTest::readsTexts_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("word") << QByteArray("UNIT1=km") << "km";
    QTest::newRow("empty") << QByteArray("UNIT1=") << "";
    QTest::newRow("digits") << QByteArray("UNIT1=10") << "10";
    QTest::newRow("quoted comma") << QByteArray("UNIT1=\"a, b\"") << "a, b";
    QTest::newRow("missing") << QByteArray("UNIT2=km") << "TBD";
    QTest::newRow("other letter case") << QByteArray("unit1=km") << "TBD";
}

void SettingsStoreTest::readsTexts() {
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    folder_->WriteFile("[STATE]\n" + line + "\n");
    QtSettingsStore store;
    QCOMPARE(QString::fromStdString(store.ReadString("STATE", "UNIT1", "TBD")), expected);
}

// QSettings turns these spellings into something other than a string: an unquoted comma makes a
// list, and the @ forms make a byte array, an invalid value and a rectangle. Falling back to the
// default would hide such a value, so the store has to throw instead.
void SettingsStoreTest::refusesValuesThatAreNoText_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("list") << QByteArray("a, b");
    QTest::newRow("byte array") << QByteArray("@ByteArray(12)");
    QTest::newRow("invalid") << QByteArray("@Invalid()");
    QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)");
}

void SettingsStoreTest::refusesValuesThatAreNoText() {
    QFETCH(QByteArray, stored);
    folder_->WriteFile("[SETUP]\nFORM_WIDTH=" + stored + "\n");
    QtSettingsStore store;
    // The unary plus turns each lambda into a plain function pointer. Without it the three lambdas
    // have three different types and the braced list could not be deduced.
    for (auto read : {+[](QtSettingsStore& s) { s.ReadInteger("SETUP", "FORM_WIDTH", 1); },
                      +[](QtSettingsStore& s) { s.ReadString("SETUP", "FORM_WIDTH", ""); },
                      +[](QtSettingsStore& s) { s.ReadBool("SETUP", "FORM_WIDTH", false); }}) {
        try {
            read(store);
            QFAIL("a value that is no text was read");
        } catch (const SettingsError& error) {
            // The message is the same for the three ways of reading and names the key without its
            // section.
            QCOMPARE(QString(error.what()), "Invalid data type for 'FORM_WIDTH'");
        }
    }
}

// The kind picks the call in the test, because a row cannot hold values of differing types in one
// column. The expected column is the text found in the file: booleans become 1 and 0, and numbers
// become their decimal digits.
void SettingsStoreTest::writesEveryValueAsText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integer") << "integer"
                             << "266";
    QTest::newRow("negative integer") << "negative"
                                      << "-2147483640";
    QTest::newRow("true") << "true"
                          << "1";
    QTest::newRow("false") << "false"
                           << "0";
    QTest::newRow("text") << "text"
                          << "Courier New";
    QTest::newRow("empty text") << "empty"
                                << "";
    QTest::newRow("digits as text") << "digits"
                                    << "12";
}

void SettingsStoreTest::writesEveryValueAsText() {
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    {
        // The store lives in a scope of its own, so it is closed and destroyed before the file is
        // examined.
        QtSettingsStore store;
        if (kind == "integer") store.WriteInteger("SETUP", "V", 266);
        if (kind == "negative") store.WriteInteger("SETUP", "V", -2147483640);
        if (kind == "true") store.WriteBool("SETUP", "V", true);
        if (kind == "false") store.WriteBool("SETUP", "V", false);
        if (kind == "text") store.WriteString("SETUP", "V", "Courier New");
        if (kind == "empty") store.WriteString("SETUP", "V", "");
        if (kind == "digits") store.WriteString("SETUP", "V", "12");
        store.Close();
    }
    // The whole section is compared, not just V, so a value written twice or under a second key
    // would fail too.
    QList<QPair<QString, QString>> expectedSection{{"V", expected}};
    QCOMPARE(folder_->Section("SETUP"), expectedSection);
}

// These texts hold characters that the ini format or QSettings gives a meaning: the comma
// separates list items, a leading @ starts a typed value, quotes and backslashes escape, a
// semicolon starts a comment, and bare outer spaces are dropped. The non-ASCII rows are UTF-8
// bytes.
void SettingsStoreTest::textsRoundTrip_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("list-like") << QByteArray("a, b");
    QTest::newRow("at sign") << QByteArray("@Variant(x)");
    QTest::newRow("quotes and backslash") << QByteArray("\"x\\y\"");
    QTest::newRow("semicolon") << QByteArray("a;b");
    QTest::newRow("spaces around") << QByteArray("  km  ");
    QTest::newRow("non-ASCII") << QByteArray("\xc2\xb5m");
    QTest::newRow("Japanese font") << QByteArray(
        "\xef\xbc\xad\xef\xbc\xb3 \xef\xbc\xb0\xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf");
}

void SettingsStoreTest::textsRoundTrip() {
    QFETCH(QByteArray, text);
    {
        QtSettingsStore store;
        store.WriteString("STATE", "UNIT1", text.toStdString());
        store.Close();
    }
    // A second store has to do the reading, so that the text really passes through the file. The
    // result is compared as bytes, which would show a change of encoding.
    QtSettingsStore store;
    QCOMPARE(QByteArray::fromStdString(store.ReadString("STATE", "UNIT1", "TBD")), text);
}

void SettingsStoreTest::erasingASectionRemovesItsValuesOnly() {
    // MINE stands for a key that the program does not write itself: erasing SETUP removes it as
    // well. STATE and the unrelated section Other must come through the same save untouched.
    folder_->WriteFile("[SETUP]\nFORM_HEIGHT=300\nMINE=by hand\n\n[STATE]\nHOLD=1\n\n[Other]\nk=v\n");
    {
        QtSettingsStore store;
        store.EraseSection("SETUP");
        store.WriteInteger("SETUP", "FORM_WIDTH", 400);
        store.Close();
    }
    QList<QPair<QString, QString>> setup{{"FORM_WIDTH", "400"}};
    QList<QPair<QString, QString>> state{{"HOLD", "1"}};
    QList<QPair<QString, QString>> other{{"k", "v"}};
    QCOMPARE(folder_->Section("SETUP"), setup);
    QCOMPARE(folder_->Section("STATE"), state);
    QCOMPARE(folder_->Section("Other"), other);
}

void SettingsStoreTest::readsWhatAMalformedFileHolds() {
    // The file has two defects, a line without an equals sign and a section header without its
    // closing bracket. The good value in front of them must still be read as 300, and a key that
    // is absent must still give its default.
    folder_->WriteFile("[SETUP]\nFORM_HEIGHT=300\nthis line has no equals sign\n[STATE\nHOLD=1\n");
    QtSettingsStore store;
    QCOMPARE(store.ReadInteger("SETUP", "FORM_HEIGHT", 266), 300);
    QCOMPARE(store.ReadInteger("SETUP", "FORM_WIDTH", 344), 344);
    store.WriteInteger("SETUP", "FORM_WIDTH", 400);
    store.Close();
    QtSettingsStore reopened;
    QCOMPARE(reopened.ReadInteger("SETUP", "FORM_WIDTH", 344), 400);
    // The word occurs only in the broken line, so its absence shows that the save wrote the file
    // anew and did not carry the broken line along.
    QVERIFY(!folder_->ReadFile().contains("equals"));
}

void SettingsStoreTest::replacesAFileThatCannotBeParsedWhole_data() {
    QTest::addColumn<QByteArray>("stored");
    // QSettings reads the values of a section without a name as "/HOLD" and writes them back
    // as "HOLD": the file could never be written as it was read.
    QTest::newRow("section without a name") << QByteArray("[]\nHOLD=1\n[Other]\nk=v\n");
    QTest::newRow("line without an equals sign") << QByteArray("[SETUP]\nno equals sign\n[Other]\nk=v\n");
}

void SettingsStoreTest::replacesAFileThatCannotBeParsedWhole() {
    QFETCH(QByteArray, stored);
    folder_->WriteFile(stored);
    QCOMPARE(SaveLongFontName(), QString());
    // The comparison takes in the whole file, so the section Other must be gone too. That differs
    // from a file that parses cleanly, where erasing one section keeps the others.
    QCOMPARE(folder_->ReadFile(), "[SETUP]\nCOM_FONT_NAME=" + QByteArray(300, 'x') + "\n");
    QCOMPARE(SaveLongFontName(), QString());  // and the next save as well
}

void SettingsStoreTest::refusesAStoreThatCannotBeRead() {
    if (geteuid() == 0) QSKIP("file permissions do not stop root");
    folder_->WriteFile(StoredFile);
    // The owner may now write but not read. A file that exists and cannot be read is an error
    // already in the constructor, unlike a missing file, which reads as no settings; otherwise the
    // next save could replace settings that nobody had seen.
    QFile::setPermissions(folder_->settingsFile(), QFile::WriteOwner);
    QVERIFY_THROWS_EXCEPTION(SettingsError, QtSettingsStore());
}

enum class Node { Fifo, Device, Folder };

void SettingsStoreTest::nodeInPlaceOfTheFileReadsAsNoneAndStays_data() {
    QTest::addColumn<Node>("node");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("FIFO") << Node::Fifo << false;
    QTest::newRow("link to a FIFO") << Node::Fifo << true;
    QTest::newRow("device") << Node::Device << false;
    QTest::newRow("link to a device") << Node::Device << true;
    QTest::newRow("folder") << Node::Folder << false;
}

// Nodes of the test's own: a FIFO, a device node like /dev/null where the test may make one.
void SettingsStoreTest::nodeInPlaceOfTheFileReadsAsNoneAndStays() {
    QFETCH(Node, node);
    QFETCH(bool, throughLink);
    // The folder has to be made here because WriteFile, which the other tests use to put a file in
    // place, is not called.
    QVERIFY(QDir().mkpath(folder_->path() + "/Bremwald"));
    // `path` is where the node itself stands: at the settings file's own name, or at "node"
    // outside the Bremwald folder with the settings file linking to it. The later lstat calls
    // therefore look at the node and not at the link.
    const QByteArray path = QFile::encodeName(throughLink ? folder_->path() + "/node" : folder_->settingsFile());
    bool made = node == Node::Fifo     ? mkfifo(path.constData(), 0600) == 0
                : node == Node::Device ? mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0
                                       : QDir().mkdir(QFile::decodeName(path));
    if (!made) QSKIP("this node cannot be made here");
    if (throughLink) QVERIFY(QFile::link(QFile::decodeName(path), folder_->settingsFile()));
    struct stat before {};
    QCOMPARE(lstat(path.constData(), &before), 0);
    // Taken before the store is used and compared at the end, so a temporary file, staging folder
    // or lock file that the refused save left behind would show.
    const QStringList names = folder_->FilesBeside();

    {
        // Opening a FIFO for reading blocks until somebody opens it for writing, which nobody does
        // here. The alarm's default action ends the process, so such a wait becomes a failure and
        // not a hang; alarm(0) calls it off once the constructor has returned.
        alarm(10);  // a store that waits for a writer is ended here
        QtSettingsStore store;
        alarm(0);
        QCOMPARE(store.ReadInteger("SETUP", "FORM_HEIGHT", 266), 266);
    }
    QString message = SaveLongFontName();
    QVERIFY2(message.startsWith("The settings cannot be saved to "), qPrintable(message));
    struct stat after {};
    QCOMPARE(lstat(path.constData(), &after), 0);
    // Only the type bits are compared: a FIFO must still be a FIFO, and not a regular file that
    // was renamed over it.
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(QFileInfo(folder_->settingsFile()).isSymLink(), throughLink);
    QCOMPARE(folder_->FilesBeside(), names);
}

void SettingsStoreTest::saveFailsWhereNoFolderCanBeMade() {
    // A regular file as a parent in the path makes it impossible to create the folder, also for
    // root, so this test needs no skip as those based on permissions do.
    QFile blocker(folder_->path() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    folder_->Redirect(folder_->path() + "/blocker/config");
    {
        QtSettingsStore store;  // nothing to read is no error
        QCOMPARE(store.ReadInteger("SETUP", "FORM_HEIGHT", 266), 266);
    }
    QString message = SaveLongFontName();
    QVERIFY2(message.startsWith("The settings cannot be saved to "), qPrintable(message));
    QVERIFY2(message.endsWith("/blocker/config/Bremwald/Orvane.conf: its folder cannot be made"), qPrintable(message));
}

// 100 GB that take no room: read as no settings, as a FIFO is, without a byte of it read, and
// the next save writes the file afresh.
void SettingsStoreTest::aFileLargerThanSettingsIsRefusedAndReplaced() {
    folder_->WriteFile(StoredFile);
    // The shift needs 64 bits: 100 * 2^30 is 107374182400, which an int cannot hold. The file
    // still begins with StoredFile, so a store that read just the start would find 300 and not the
    // default 266.
    QVERIFY(QFile::resize(folder_->settingsFile(), qint64(100) << 30));
    {
        QtSettingsStore store;
        QCOMPARE(store.ReadInteger("SETUP", "FORM_HEIGHT", 266), 266);
    }
    QCOMPARE(SaveLongFontName(), QString());
    QCOMPARE(folder_->ReadFile(), "[SETUP]\nCOM_FONT_NAME=" + QByteArray(300, 'x') + "\n");
}

// QSettings would decode the value from binary as it parses the file, a list of 2^31 texts
// from its count: gigabytes asked for. No file of Orvane's holds such a value.
void SettingsStoreTest::aFileWithABinaryValueIsRefusedAndReplaced() {
    // The at sign is written as the ini escape \x40, so the plain text "@Variant" does not occur
    // in the file and appears only once the escape is resolved. FORM_HEIGHT in front of it is
    // sound, yet it reads as the default, since the file is refused as a whole.
    folder_->WriteFile("[SETUP]\nFORM_HEIGHT=300\nCOM_FONT_NAME=\\x40Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
    {
        QtSettingsStore store;
        QCOMPARE(store.ReadInteger("SETUP", "FORM_HEIGHT", 266), 266);
    }
    QCOMPARE(SaveLongFontName(), QString());
    QCOMPARE(folder_->ReadFile(), "[SETUP]\nCOM_FONT_NAME=" + QByteArray(300, 'x') + "\n");
}

// The XDG rules ignore a relative XDG_CONFIG_HOME: the settings stay in ~/.config, not in
// whatever folder the program was started in.
void SettingsStoreTest::aRelativeConfigHomeIsIgnored() {
    const QByteArray home = qgetenv("HOME"), configHome = qgetenv("XDG_CONFIG_HOME");
    // The user folder is emptied so that the location comes from HOME and XDG_CONFIG_HOME, which
    // the next lines set. Both locations are only collected here and compared further down.
    QtSettingsStore::SetUserFolder(QString());
    qputenv("HOME", QFile::encodeName(folder_->path()));
    qputenv("XDG_CONFIG_HOME", "relative/config");
    const QString location = QtSettingsStore().location();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_->path() + "/absolute"));
    const QString absolute = QtSettingsStore().location();
    // The environment and the redirection are put back before the first comparison. QCOMPARE
    // leaves the function when it fails, and the tests after it would otherwise run with the
    // changed variables.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", configHome);
    folder_->Redirect(folder_->path());
    QCOMPARE(location, folder_->path() + "/.config/Bremwald/Orvane.conf");
    QCOMPARE(absolute, folder_->path() + "/absolute/Bremwald/Orvane.conf");
}

// A FIFO, a folder or a dangling link named Orvane.conf.lock: the save neither waits nor
// retries, the settings are saved all the same, and the node stays as it was.
void SettingsStoreTest::aNodeInPlaceOfTheLockFileHoldsNothingUp_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("FIFO") << 0;
    QTest::newRow("folder") << 1;
    QTest::newRow("dangling link") << 2;
}

void SettingsStoreTest::aNodeInPlaceOfTheLockFileHoldsNothingUp() {
    QFETCH(int, kind);
    folder_->WriteFile(StoredFile);
    const QString lock = folder_->settingsFile() + ".lock";
    const QByteArray encoded = QFile::encodeName(lock);
    QVERIFY(kind == 0   ? mkfifo(encoded.constData(), 0600) == 0
            : kind == 1 ? QDir().mkdir(lock)
                        : QFile::link(folder_->path() + "/nowhere", lock));
    QElapsedTimer timer;
    timer.start();
    // Two bounds work together: the alarm ends a save that blocks, and the check on the elapsed
    // time catches one that does finish but only after retrying for five seconds or more.
    alarm(20);  // a save that waits for ever is ended here
    QCOMPARE(SaveLongFontName(), QString());
    alarm(0);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // value(0) gives an empty pair when the section has no entries, so a lost save shows as a
    // failed comparison and not as an access beyond the end of the list.
    QCOMPARE(folder_->Section("SETUP").value(0).second, QString(300, 'x'));
    // QFileInfo::exists follows links and is false for a dangling one, so the link is tested for
    // by itself.
    QVERIFY(QFileInfo(lock).isSymLink() || QFileInfo::exists(lock));
    // Opening a dangling link with the wish to create the file would make its target. The target
    // must still be missing after the save.
    QVERIFY(!QFileInfo::exists(folder_->path() + "/nowhere"));
}

// The copies that QSettings needs stand beside the file: a temporary folder that takes nothing
// (here a file in its place, as a full one refuses too) does not stop the save.
void SettingsStoreTest::savesWithoutTheTemporaryFolder() {
    const QByteArray tmpdir = qgetenv("TMPDIR");
    QFile blocker(folder_->path() + "/not-a-folder");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TMPDIR", QFile::encodeName(blocker.fileName()));
    const QString message = SaveLongFontName();
    // TMPDIR is put back before the first check, since a failing check leaves the function at
    // once.
    qputenv("TMPDIR", tmpdir);
    QCOMPARE(message, QString());
    QCOMPARE(folder_->Section("SETUP").value(0).second, QString(300, 'x'));
    QCOMPARE(folder_->FilesBeside(), QStringList{"Orvane.conf"});
}

// SIGTERM, SIGINT or SIGHUP while the settings are saved: the program ends by the signal, the
// old file is whole, and no copy of it is left anywhere.
void SettingsStoreTest::aSaveEndedBySignalLeavesNoCopies() {
    folder_->WriteFile(StoredFile);
    const QString bremwald = folder_->path() + "/Bremwald";
    // The same stored file serves for the three signals: a round passes only if the file is
    // unchanged, which is also what the next round starts from.
    for (int ending : {SIGTERM, SIGINT, SIGHUP}) {
        pid_t pid = fork();
        if (pid == 0) {
            for (int reset : {SIGTERM, SIGINT, SIGHUP}) std::signal(reset, SIG_DFL);  // QtTest's own handlers go
            // The signal is raised inside the function that changes the values, while Update is
            // still running. The changed FORM_HEIGHT must therefore never reach the file.
            orvane::IniFileWriter(folder_->settingsFile()).Update([ending](QVariantMap& values) {
                values.insert("SETUP/FORM_HEIGHT", "1");
                raise(ending);
            });
            // Reached only if the signal did not end the child; the exit is then a normal one and
            // the WIFSIGNALED check fails. _exit also keeps the child from running the destructors
            // and exit handlers that belong to the parent.
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == ending, qPrintable(QString::number(ending)));
        QCOMPARE(folder_->ReadFile(), StoredFile);
        // QDir::Hidden is needed because the names of temporary files and staging folders begin
        // with a dot and would otherwise not be listed.
        QCOMPARE(QDir(bremwald).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Orvane.conf"});
    }
}

// What a save killed by SIGKILL left beside the file (its staging folder, a temporary file an
// hour old) goes with the next save; a temporary file of a save that may still run, and every
// other name, stay.
void SettingsStoreTest::whatAKilledSaveLeftIsRemoved() {
    folder_->WriteFile(StoredFile);
    const QString bremwald = folder_->path() + "/Bremwald";
    // The staging folder is given a file, so removing it takes more than deleting an empty folder.
    // It is freshly made and must go all the same: the age counts only for temporary files.
    QVERIFY(QDir().mkpath(bremwald + "/.orvane-staging-AbC123"));
    QFile copy(bremwald + "/.orvane-staging-AbC123/stored.conf");
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.close();
    // In this order: an old temporary file, which goes; one that keeps its present time, as if its
    // save were still running; an old one whose name has the prefix but seven characters after it,
    // not ten; and an unrelated old file. The last three must stay.
    const QStringList files{".orvane-0123456789", ".orvane-abcdefghij", ".orvane-notours", "notes.txt"};
    for (const QString& name : files) {
        QFile file(bremwald + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (name != ".orvane-abcdefghij")
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    QCOMPARE(SaveLongFontName(), QString());
    QStringList left = QDir(bremwald).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The plain sort goes by character code, which puts the dot before capitals and capitals
    // before small letters. This is why Orvane.conf stands before notes.txt in the expected list.
    left.sort();
    QCOMPARE(left, (QStringList{".orvane-abcdefghij", ".orvane-notours", "Orvane.conf", "notes.txt"}));
}

// The toolkit writes files of its own outside our saves (the file dialog's QtProject.conf):
// with the file size signal ignored, as both programs do first thing, such a write beyond the
// limit fails instead of ending the program.
void SettingsStoreTest::aToolkitWriteBeyondTheLimitEndsNothing() {
    const QString file = folder_->path() + "/QtProject.conf";
    // The limit is set in a child process, so neither it nor the ignored signal carries over to
    // the tests that follow.
    pid_t pid = fork();
    if (pid == 0) {
        orvane::IgnoreFileSizeSignal();
        rlimit limit{64, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        QSettings toolkit(file, QSettings::IniFormat);
        toolkit.setValue("FileDialog/history", QString(10000, 'x'));
        // setValue changes only the memory; sync does the writing and sets the status. The 10000
        // characters go far beyond the limit of 64 bytes.
        toolkit.sync();
        // The exit code is turned round: 0 means that the write failed, as it should under the
        // limit, and 3 that QSettings claims to have saved. A child ended by the signal has no
        // exit code and is caught by WIFEXITED.
        _exit(toolkit.status() == QSettings::NoError ? 3 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY2(WIFEXITED(status), "ended by a signal");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void SettingsStoreTest::writableFileInAReadOnlyFolderIsWrittenInPlace() {
    if (geteuid() == 0) QSKIP("folder permissions do not stop root");
    folder_->WriteFile(StoredFile);
    // Without write permission no new file can be made in the folder, so a replacement cannot be
    // written beside the old file and renamed over it. The file itself stays writable, which
    // leaves writing in place.
    QFile::setPermissions(folder_->path() + "/Bremwald", QFile::ReadOwner | QFile::ExeOwner);
    QString message = SaveLongFontName();
    // Write permission returns before any check can leave the function, so that the folder can be
    // cleaned up afterwards.
    QFile::setPermissions(folder_->path() + "/Bremwald", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(message, QString());
    QCOMPARE(folder_->Section("SETUP").value(0).second, QString(300, 'x'));
    QCOMPARE(folder_->FilesBeside(), QStringList{"Orvane.conf"});
}

void SettingsStoreTest::saveKeepsThePermissionBits() {
    // These are the modes 0600 and 0640. With two of them, a save that gave its new file one fixed
    // mode would fail in one of the rounds.
    for (QFile::Permissions bits :
         {QFile::ReadOwner | QFile::WriteOwner, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup}) {
        folder_->WriteFile(StoredFile);
        QVERIFY(QFile::setPermissions(folder_->settingsFile(), bits));
        QCOMPARE(SaveLongFontName(), QString());
        // On Unix, QFile::permissions also reports what the current user may do, as the User bits.
        // They were not part of what was set and are masked out.
        QCOMPARE(QFile::permissions(folder_->settingsFile()) & ~(QFile::ReadUser | QFile::WriteUser), bits);
    }
}

void SettingsStoreTest::failedSaveLeavesThePreviousFileWhole_data() {
    QTest::addColumn<QByteArray>("previous");
    QTest::newRow("well-formed") << StoredFile;
    // QSettings remembers only its first error; the parse error must not hide the failed save.
    QTest::newRow("malformed") << QByteArray("[SETUP]\nFORM_HEIGHT=300\nno equals sign here\n");
}

void SettingsStoreTest::failedSaveLeavesThePreviousFileWhole() {
    QFETCH(QByteArray, previous);
    folder_->WriteFile(previous);
    QString message;
    {
        // The limit holds only within this scope. It has to be gone before the retry at the end,
        // which writes more than 256 bytes.
        FileSizeLimit fullDisk(256);  // room for the lock file, not for the new settings
        message = SaveLongFontName();
    }
    QVERIFY2(message.startsWith("The settings cannot be saved to "), qPrintable(message));
    // Even a malformed file must stay byte for byte as it was: it is replaced only once the new
    // one has been written.
    QCOMPARE(folder_->ReadFile(), previous);
    QCOMPARE(folder_->FilesBeside(), QStringList{"Orvane.conf"});
    // With room again, the same save goes through.
    QCOMPARE(SaveLongFontName(), QString());
    QCOMPARE(folder_->Section("SETUP").value(0).second, QString(300, 'x'));
}

void SettingsStoreTest::saveKeepsALinkedFileLinked() {
    const QString kept = folder_->path() + "/dotfiles/orvane.conf";
    QVERIFY(QDir().mkpath(folder_->path() + "/dotfiles"));
    QVERIFY(QDir().mkpath(folder_->path() + "/Bremwald"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(StoredFile);
    file.close();
    // The first argument is the target and the second the name of the link. A save that renamed a
    // new file onto the settings path would turn the link into a regular file and leave the kept
    // file old, and the checks below look for both.
    QVERIFY(QFile::link(kept, folder_->settingsFile()));

    QCOMPARE(SaveLongFontName(), QString());
    QVERIFY(QFileInfo(folder_->settingsFile()).isSymLink());
    QFile saved(kept);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains(QByteArray(300, 'x')));
    QCOMPARE(folder_->FilesBeside(), QStringList{"Orvane.conf"});
}

// Root with a configuration folder that another user may write (sudo -E, a shared home): a link
// Orvane.conf that they plant, played here with setpriv, leads to a root-owned copy of passwd.
// The save fails, naming the file, and the copy stays as it was.
void SettingsStoreTest::aLinkPlantedByAnotherUserIsNotFollowed() {
    if (geteuid() != 0) QSKIP("the test takes the part of two users, which needs root");
    const QString bremwald = folder_->path() + "/Bremwald", passwd = folder_->path() + "/passwd";
    QVERIFY(QDir().mkpath(bremwald));
    QVERIFY(chmod(folder_->path().toLocal8Bit().constData(), 0755) == 0);  // they may reach their folder
    // The folder belongs to user 65534, under whom the link is made below. The file it leads to
    // stays with root, so a save that followed the link would have the rights to overwrite it.
    QVERIFY(chown(bremwald.toLocal8Bit().constData(), 65534, 65534) == 0);
    const QByteArray rootsFile = "root:x:0:0:root:/root:/bin/bash\n";
    QFile copy(passwd);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(rootsFile);
    copy.close();
    const int planted = QProcess::execute(
        "setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "ln", "-s", passwd, folder_->settingsFile()});
    // QProcess::execute gives a negative number when the program cannot be started or crashes, and
    // otherwise its exit code. A missing setpriv thus skips the test, while a failing ln fails it.
    if (planted < 0) QSKIP("setpriv cannot be run here");
    QCOMPARE(planted, 0);
    QVERIFY(QFileInfo(folder_->settingsFile()).isSymLink());

    QVERIFY(SaveLongFontName().contains("Permission denied"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), rootsFile);
    QVERIFY(QFileInfo(folder_->settingsFile()).isSymLink());
}

void SettingsStoreTest::runWriters(const QList<int>& marks, int saves, bool together) {
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int mark : marks) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(SETTINGS_WRITER, {folder_->path(), QString::number(mark), QString::number(saves)});
        QVERIFY2(writer->waitForStarted(), qPrintable(writer->errorString()));
        // Waiting here, before the loop starts the next writer, is what puts the saves in order.
        // With `together` set, the processes overlap and are waited for only in the second loop.
        if (!together) QVERIFY(writer->waitForFinished(60000));
        writers.push_back(std::move(writer));
    }
    for (auto& writer : writers) {
        // waitForFinished returns false for a process that has already ended, as those run one by
        // one have, so the state is asked first.
        if (writer->state() != QProcess::NotRunning) QVERIFY(writer->waitForFinished(60000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }
}

// The writer saves the fifteen settings, each carrying its mark (see settings_writer.cpp).
static void VerifyOneWritersFile(const ConfigFolder& folder, int mark) {
    QString m = QString::number(mark);
    QString name = "writer " + m;
    // The lists are compared in order, so the keys stand here sorted by name. Because every value
    // derives from the one mark, a file that mixes the saves of two writers cannot match.
    QList<QPair<QString, QString>> setup{
        {"COM_BGCOLOR", m}, {"COM_FONT_COLOR", m}, {"COM_FONT_NAME", name}, {"COM_FONT_SIZE", m},
        {"FORM_HEIGHT", m}, {"FORM_LEFT", m},      {"FORM_TOP", m},         {"FORM_WIDTH", m},
        {"OUT_BGCOLOR", m}, {"OUT_FONT_COLOR", m}, {"OUT_FONT_NAME", name}, {"OUT_FONT_SIZE", m},
    };
    // HOLD can carry only whether the mark is odd: marks 1 and 3 give "1", mark 2 gives "0".
    QList<QPair<QString, QString>> state{{"HOLD", mark % 2 ? "1" : "0"}, {"UNIT1", name}, {"UNIT2", name}};
    QCOMPARE(folder.Section("SETUP"), setup);
    QCOMPARE(folder.Section("STATE"), state);
}

void SettingsStoreTest::lastSaveWins() {
    runWriters({1, 2}, 1, false);
    VerifyOneWritersFile(*folder_, 2);
    // The third writer starts from a file that already holds the values of mark 2, so this round
    // shows that existing values are overwritten as well.
    runWriters({3}, 1, false);
    VerifyOneWritersFile(*folder_, 3);
}

void SettingsStoreTest::concurrentSavesLeaveOneWholeFile() {
    // Three processes with 15 saves each make 45 saves that compete for the file. Which of them
    // comes last is left open, so the test reads the mark from the file and then requires the
    // other values to agree with it.
    runWriters({1, 2, 3}, 15, true);
    QList<QPair<QString, QString>> setup = folder_->Section("SETUP");
    QVERIFY(!setup.isEmpty());
    // The first entry of SETUP is COM_BGCOLOR, whose value is the bare mark. toInt gives 0 for a
    // text that is no number, which the range check then refuses.
    int mark = setup.first().second.toInt();
    QVERIFY2(mark >= 1 && mark <= 3, qPrintable(setup.first().second));
    VerifyOneWritersFile(*folder_, mark);
    QCOMPARE(folder_->FilesBeside(), QStringList{"Orvane.conf"});
}

// The guiless main makes a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
