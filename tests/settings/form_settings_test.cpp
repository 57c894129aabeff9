// The restore and the save of the main window's settings, with a real store on a temporary
// configuration folder and a real engine on a small unit table.

#include <QFile>
#include <QMap>
#include <QTest>
#include <memory>
#include <optional>

#include "config_folder.h"
#include "fake_form.h"
#include "held_pair_cases.h"
#include "settings/form_settings.h"
#include "settings/qt_settings_store.h"
#include "settings/settings_error.h"
#include "stored_settings.h"

using orvane::Control;

namespace {

// "km" twice: the second record, of another category, is the one a name finds.
const QByteArray UnitTable = "Length m 1\nLength km 1000\nLength ft 0.3048\nMass kg 1\nRoad km 1000.5\n";

// The fifteen settings in the order of the restore and the save, and a stored value for each.
QStringList Order() {
    QStringList names;
    for (const StoredSetting& setting : StoredSettings) names.append(setting.name);
    return names;
}
// The same table keyed by name. QMap sorts by key, so whatever needs the settings in order goes
// through SettingOrder instead.
QMap<QString, QString> Values() {
    QMap<QString, QString> values;
    for (const StoredSetting& setting : StoredSettings) values.insert(setting.name, setting.text);
    return values;
}
const QStringList SettingOrder = Order();
const QMap<QString, QString> StoredValues = Values();

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// What the window shows of a setting, in the setting's stored form.
QString Shown(const FakeForm& form, const QString& name) {
    auto look = [&](Control control) { return form.looks.at(control); };
    if (name == "FORM_HEIGHT") return QString::number(form.height);
    if (name == "FORM_WIDTH") return QString::number(form.width);
    if (name == "FORM_LEFT") return QString::number(form.left);
    if (name == "FORM_TOP") return QString::number(form.top);
    if (name == "COM_FONT_NAME") return Text(look(Control::Label1).fontName);
    if (name == "COM_FONT_COLOR") return QString::number(look(Control::Label1).fontColor);
    if (name == "COM_FONT_SIZE") return QString::number(look(Control::Label1).fontSize);
    if (name == "COM_BGCOLOR") return QString::number(look(Control::Label1).backgroundColor);
    if (name == "OUT_FONT_NAME") return Text(look(Control::output).fontName);
    if (name == "OUT_FONT_COLOR") return QString::number(look(Control::output).fontColor);
    if (name == "OUT_FONT_SIZE") return QString::number(look(Control::output).fontSize);
    if (name == "OUT_BGCOLOR") return QString::number(look(Control::output).backgroundColor);
    if (name == "HOLD") return form.HoldMode() ? "1" : "0";
    if (name == "UNIT1") return Text(form.shownPair.from);
    if (name == "UNIT2") return Text(form.shownPair.to);
    return "no such setting " + name;
}

// Builds the file's text in the order of SettingOrder, whatever the order of the map: the first
// SetupSettingCount names go under [SETUP], the others under [STATE]. Both headers are written
// even when no name falls under them.
QByteArray SettingsFile(const QMap<QString, QString>& values) {
    QByteArray setup = "[SETUP]\n", state = "\n[STATE]\n";
    for (const QString& name : SettingOrder) {
        // A name missing from the map gives no line at all, which differs from an empty text:
        // {"FORM_HEIGHT", ""} gives the line "FORM_HEIGHT=".
        if (!values.contains(name)) continue;
        QByteArray line = (name + '=' + values[name] + '\n').toUtf8();
        (SettingOrder.indexOf(name) < qsizetype(SetupSettingCount) ? setup : state) += line;
    }
    return setup + state;
}

QMap<QString, QString> AsMap(const QList<QPair<QString, QString>>& section) {
    QMap<QString, QString> map;
    for (const auto& [name, value] : section) map.insert(name, value);
    return map;
}

// A store that keeps nothing and records what is done to it, as text.
class RecordingStore : public orvane::SettingsStore {
public:
    void EraseSection(std::string_view section) override { ops.append("erase " + Text(std::string(section))); }
    void Close() override { ops.append("close"); }
    QStringList ops;

protected:
    std::optional<std::string> ReadText(std::string_view, std::string_view) override { return std::nullopt; }
    void WriteText(std::string_view section, std::string_view name, std::string_view text) override {
        // Gives "SETUP FORM_WIDTH=344", section, name and text in one string, so that one list
        // comparison checks both the contents and the order of the calls.
        ops.append(Text(std::string(section)) + ' ' + Text(std::string(name)) + '=' + Text(std::string(text)));
    }
};

}  // namespace

// QTest calls init before and cleanup after each test function, and again for each data row, so
// every case starts with no settings file, the designed window and the unit table loaded. Slots
// ending in _data fill the rows for the slot of the same name.
class FormSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartUsesEveryDefault();
    void positionIsUsedOrCentred_data();
    void positionIsUsedOrCentred();
    void restoreEndedInTheBoundsLeavesTheWindowReachable_data();
    void restoreEndedInTheBoundsLeavesTheWindowReachable();
    void restoresEverySetting();
    void restoresThePairByName_data();
    void restoresThePairByName();
    void nameFoundTwiceTakesTheLaterRecord();
    void withoutUnitTableThePairIsNotInstalled();
    void textThatIsNoIntegerGivesTheDefault_data();
    void textThatIsNoIntegerGivesTheDefault();
    void restoreEndsAtAValueThatIsNoText_data();
    void restoreEndsAtAValueThatIsNoText();

    void saveWritesInOrder();
    void saveWritesTheWindowAsItIs();
    void saveDropsValuesAddedByHand();
    void restoreThenSaveKeepsEveryValue();
    void saveThatCannotBeWrittenThrows();
    void saveKeepsTheHeldPairUnlessOneIsInstalled_data();
    void saveKeepsTheHeldPairUnlessOneIsInstalled();

private:
    void WriteSettings(const QMap<QString, QString>& values) { folder_->WriteFile(SettingsFile(values)); }
    void Restore();
    void Save();
    // The leading :: is needed: inside the class the name Shown means this member, which hides the
    // function above.
    QString Shown(const QString& name) const { return ::Shown(*form_, name); }

    std::unique_ptr<ConfigFolder> folder_;
    std::unique_ptr<FakeForm> form_;
};

void FormSettingsTest::init() {
    folder_ = std::make_unique<ConfigFolder>();
    form_ = std::make_unique<FakeForm>();
    QFile table(folder_->path() + "/unit.dat");
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write(UnitTable);
    // Closing writes out what the file object still buffers; the engine opens the file by name and
    // could otherwise miss it.
    table.close();
    QVERIFY(form_->engine.LoadUnitFile(table.fileName().toStdString()));
}

void FormSettingsTest::cleanup() {
    form_.reset();
    folder_.reset();
}

// Opens a store for this call alone, after the test has written the settings file. An exception
// from the restore passes through to the test.
void FormSettingsTest::Restore() {
    orvane::QtSettingsStore store;
    orvane::RestoreSettings(store, *form_);
}

void FormSettingsTest::Save() {
    orvane::QtSettingsStore store;
    orvane::SaveSettings(store, *form_);
}

void FormSettingsTest::firstStartUsesEveryDefault() {
    // Start from another look than the defaults, so that setting them can be seen.
    for (auto& [control, look] : form_->looks) look = {"Other", 1, 99, 2};
    Restore();
    QCOMPARE(form_->height, 266);
    QCOMPARE(form_->width, 344);
    // The window started at (281, 467), so the zeros show that the default position was set; 0, 0
    // in turn asks for centring.
    QCOMPARE(form_->left, 0);
    QCOMPARE(form_->top, 0);
    QVERIFY(form_->centred);
    for (Control control : {Control::Label1, Control::output}) {
        QCOMPARE(Text(form_->looks[control].fontName), "Verdana");
        QCOMPARE(form_->looks[control].fontColor, 16777215);
        QCOMPARE(form_->looks[control].fontSize, 10);
        QCOMPARE(form_->looks[control].backgroundColor, 0);
    }
    QVERIFY(!form_->engine.HoldMode());
    QCOMPARE(Text(form_->shownPair.from), "TBD");
    QCOMPARE(Text(form_->shownPair.to), "TBD");
    QVERIFY(!form_->lowered);
    QVERIFY(form_->lines.empty());
}

// The window is centred in two cases: left and top are both 0, or the caption is on no screen. One
// zero is not enough, as "0, 50" and "50, 0" show, and a negative position such as -8 is used as
// it stands while the caption can be seen.
void FormSettingsTest::positionIsUsedOrCentred_data() {
    QTest::addColumn<QString>("storedLeft");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("centred");
    QTest::newRow("0, 0") << "0" << 0 << 0 << true << true;
    QTest::newRow("0, 50") << "0" << 0 << 50 << true << false;
    QTest::newRow("50, 0") << "50" << 50 << 0 << true << false;
    QTest::newRow("left of the screen") << "-8" << -8 << 0 << true << false;
    QTest::newRow("unreadable, so 0, 0") << "x" << 0 << 0 << true << true;
    QTest::newRow("caption on no screen") << "5000" << 5000 << 3000 << false << true;
}

void FormSettingsTest::positionIsUsedOrCentred() {
    QFETCH(QString, storedLeft);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, onScreen);
    QFETCH(bool, centred);
    WriteSettings(
        {{"FORM_HEIGHT", "300"}, {"FORM_WIDTH", "400"}, {"FORM_LEFT", storedLeft}, {"FORM_TOP", QString::number(top)}});
    // The fake does not work out whether the caption can be seen; it gives this answer for
    // whatever bounds the restore sets.
    form_->captionOnScreen = onScreen;
    Restore();
    QCOMPARE(form_->centred, centred);
    // CenterOnScreen only raises a flag in the fake, so left and top still hold the position that
    // the restore set, also in the centred cases: 5000 and 3000 in the last row.
    QCOMPARE(form_->left, left);
    QCOMPARE(form_->top, top);
    QCOMPARE(form_->height, 300);
    QCOMPARE(form_->width, 400);
}

void FormSettingsTest::restoreEndedInTheBoundsLeavesTheWindowReachable_data() {
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("centred");
    QTest::newRow("caption on no screen") << false << true;
    QTest::newRow("caption on a screen") << true << false;
}

// The restore ends at FORM_TOP, after FORM_LEFT put the window far to the right.
void FormSettingsTest::restoreEndedInTheBoundsLeavesTheWindowReachable() {
    QFETCH(bool, onScreen);
    QFETCH(bool, centred);
    // FORM_LEFT is applied before FORM_TOP is read, and "a, b" is a list to QSettings, so the
    // restore throws with the window already at 5000.
    WriteSettings({{"FORM_LEFT", "5000"}, {"FORM_TOP", "a, b"}});
    form_->captionOnScreen = onScreen;
    QVERIFY_THROWS_EXCEPTION(orvane::SettingsError, Restore());
    QCOMPARE(form_->left, 5000);
    // The check of the caption has to run on the way out of the failed restore too, or a window at
    // 5000 could stay out of reach.
    QCOMPARE(form_->centred, centred);
}

void FormSettingsTest::restoresEverySetting() {
    WriteSettings(StoredValues);
    Restore();
    for (const QString& name : SettingOrder) QCOMPARE(Shown(name), StoredValues[name]);
    QVERIFY(!form_->centred);
    QVERIFY(form_->lowered);
    QVERIFY(form_->lines.empty());  // a restored hold mode prints no hold line
}

// panel1 and panel3 are the names the window shows; found1 and found2 tell whether the engine has
// a current unit on that side. The two can differ: the panels change only when the whole pair is
// installed, while a single unit may be found on its own.
void FormSettingsTest::restoresThePairByName_data() {
    QTest::addColumn<QString>("hold");
    QTest::addColumn<QString>("unit1");
    QTest::addColumn<QString>("unit2");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel3");
    QTest::addColumn<bool>("found1");
    QTest::addColumn<bool>("found2");
    QTest::newRow("held pair") << "1"
                               << "ft"
                               << "m"
                               << "ft"
                               << "m" << true << true;
    QTest::newRow("pair, hold off") << "0"
                                    << "ft"
                                    << "m"
                                    << "ft"
                                    << "m" << true << true;
    // kg is a Mass and m a Length, so both names exist, yet neither becomes a current unit.
    QTest::newRow("two categories") << "0"
                                    << "kg"
                                    << "m"
                                    << "TBD"
                                    << "TBD" << false << false;
    // km finds the later record, of category Road, which does not fit kg of category Mass.
    QTest::newRow("two categories, held") << "1"
                                          << "km"
                                          << "kg"
                                          << "TBD"
                                          << "TBD" << false << false;
    // parsec is not in the table but m is: the second unit is current although the panels keep
    // TBD.
    QTest::newRow("first unit gone, held") << "1"
                                           << "parsec"
                                           << "m"
                                           << "TBD"
                                           << "TBD" << false << true;
    QTest::newRow("second unit gone") << "0"
                                      << "ft"
                                      << "parsec"
                                      << "TBD"
                                      << "TBD" << true << false;
    // Names are matched with their letter case: KM does not find km.
    QTest::newRow("other letter case") << "0"
                                       << "KM"
                                       << "m"
                                       << "TBD"
                                       << "TBD" << false << true;
    QTest::newRow("stored TBD") << "1"
                                << "TBD"
                                << "TBD"
                                << "TBD"
                                << "TBD" << false << false;
    QTest::newRow("empty names") << "0"
                                 << ""
                                 << ""
                                 << "TBD"
                                 << "TBD" << false << false;
}

void FormSettingsTest::restoresThePairByName() {
    QFETCH(QString, hold);
    QFETCH(QString, unit1);
    QFETCH(QString, unit2);
    QFETCH(QString, panel1);
    QFETCH(QString, panel3);
    QFETCH(bool, found1);
    QFETCH(bool, found2);
    WriteSettings({{"HOLD", hold}, {"UNIT1", unit1}, {"UNIT2", unit2}});
    Restore();
    QCOMPARE(Text(form_->shownPair.from), panel1);
    QCOMPARE(Text(form_->shownPair.to), panel3);
    QCOMPARE(form_->lowered, hold == "1");
    QCOMPARE(form_->engine.HoldMode(), hold == "1");
    QCOMPARE(form_->engine.CurUnit1() != nullptr, found1);
    QCOMPARE(form_->engine.CurUnit2() != nullptr, found2);
    // The current unit is null when nothing was found, so its name may be read only in the found
    // case.
    if (found1) QCOMPARE(Text(std::string(form_->engine.CurUnit1()->name)), unit1);
    if (found2) QCOMPARE(Text(std::string(form_->engine.CurUnit2()->name)), unit2);
}

void FormSettingsTest::nameFoundTwiceTakesTheLaterRecord() {
    // Both names are the later km, so the pair is of one category (Road) and is installed.
    WriteSettings({{"HOLD", "1"}, {"UNIT1", "km"}, {"UNIT2", "km"}});
    Restore();
    QVERIFY(form_->engine.CurUnit1());
    // The table has km under Length with 1000 and under Road with 1000.5; category and factor
    // together show which record was taken.
    QCOMPARE(Text(std::string(form_->engine.CurUnit1()->category)), "Road");
    QCOMPARE(form_->engine.CurUnit1()->factor, 1000.5f);
    QCOMPARE(Text(form_->shownPair.from), "km");
}

void FormSettingsTest::withoutUnitTableThePairIsNotInstalled() {
    // init has already loaded a table holding ft and m. The failed load has to drop it, or the
    // pair would be found and installed below.
    QVERIFY(!form_->engine.LoadUnitFile((folder_->path() + "/no-such-unit.dat").toStdString()));
    WriteSettings({{"HOLD", "1"}, {"UNIT1", "ft"}, {"UNIT2", "m"}});
    Restore();
    QCOMPARE(Text(form_->shownPair.from), "TBD");
    QCOMPARE(Text(form_->shownPair.to), "TBD");
    QVERIFY(!form_->shownPair.installed);
    QVERIFY(form_->lowered);
}

// Each expected text is the default of the setting, not a partial reading: "400px" gives 344
// rather than 400, "0xFF" gives 16777215 rather than 255, and "on" leaves hold mode off.
void FormSettingsTest::textThatIsNoIntegerGivesTheDefault_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("font size abc") << "COM_FONT_SIZE"
                                   << "abc"
                                   << "10";
    QTest::newRow("height empty") << "FORM_HEIGHT"
                                  << ""
                                  << "266";
    QTest::newRow("width with unit") << "FORM_WIDTH"
                                     << "400px"
                                     << "344";
    QTest::newRow("colour in hexadecimal") << "OUT_FONT_COLOR"
                                           << "0xFF"
                                           << "16777215";
    QTest::newRow("background by name") << "OUT_BGCOLOR"
                                        << "black"
                                        << "0";
    QTest::newRow("hold as a word") << "HOLD"
                                    << "on"
                                    << "0";
}

void FormSettingsTest::textThatIsNoIntegerGivesTheDefault() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QMap<QString, QString> values = StoredValues;
    values[name] = stored;
    WriteSettings(values);
    Restore();
    QCOMPARE(Shown(name), expected);
    QCOMPARE(Shown("UNIT2"), "m");  // the restore went on to the end
}

void FormSettingsTest::restoreEndsAtAValueThatIsNoText_data() {
    QTest::addColumn<int>("failing");
    // One row for each setting, named after it, so that every place where the restore can stop is
    // tried.
    for (int i = 0; i < SettingOrder.size(); ++i) QTest::newRow(qPrintable(SettingOrder[i])) << i;
}

void FormSettingsTest::restoreEndsAtAValueThatIsNoText() {
    QFETCH(int, failing);
    const QString failingName = SettingOrder[failing];
    QMap<QString, QString> designed;
    // Taken before the restore, since the settings from the failing one on must still show these
    // values afterwards.
    for (const QString& name : SettingOrder) designed[name] = Shown(name);
    QMap<QString, QString> values = StoredValues;
    values[failingName] = "a, b";  // QSettings reads this as a list, not as text
    WriteSettings(values);

    try {
        Restore();
        // Reached only if Restore returns; QFAIL then records the failure and leaves the test
        // function.
        QFAIL("the restore read a value that is no text");
    } catch (const orvane::SettingsError& error) {
        QCOMPARE(QString(error.what()), "Invalid data type for '" + failingName + "'");
    }
    // Settings take effect one by one as they are read, but the two names only together. UNIT1 is
    // at index 13 and UNIT2 at 14, so when UNIT2 fails, UNIT1 was read, yet must not show. When
    // COM_FONT_NAME at index 4 fails, the four bounds are restored and the later settings keep
    // their designed values.
    const int firstPairSetting = SettingOrder.indexOf("UNIT1");
    for (int i = 0; i < SettingOrder.size(); ++i) {
        // The pair is installed once both names are read.
        bool restored = i < failing && i < firstPairSetting;
        const QString& name = SettingOrder[i];
        QCOMPARE(Shown(name), restored ? StoredValues[name] : designed[name]);
    }
    // FakeForm changes lowered only in ShowUnitPair. With UNIT1 or UNIT2 failing, hold mode is
    // already on in the engine, but the panels have not been shown lowered, as that comes with the
    // pair.
    QVERIFY(!form_->lowered);
    QVERIFY(!form_->engine.CurUnit1());
}

void FormSettingsTest::saveWritesInOrder() {
    // The third value marks the pair as installed, which makes the save write [STATE] afresh.
    form_->shownPair = {"ft", "m", true};
    form_->SetHoldMode(true);
    RecordingStore store;
    orvane::SaveSettings(store, *form_);
    // Both sections are erased before the first write, so no old name survives and no new one is
    // lost, and the store is closed last, once. The texts are decimal: the colour 0x00FFFFFF is
    // written as 16777215.
    const QStringList expected{
        "erase SETUP",
        "erase STATE",
        "SETUP FORM_HEIGHT=266",
        "SETUP FORM_WIDTH=344",
        "SETUP FORM_LEFT=281",
        "SETUP FORM_TOP=467",
        "SETUP COM_FONT_NAME=Verdana",
        "SETUP COM_FONT_COLOR=16777215",
        "SETUP COM_FONT_SIZE=10",
        "SETUP COM_BGCOLOR=0",
        "SETUP OUT_FONT_NAME=Verdana",
        "SETUP OUT_FONT_COLOR=16777215",
        "SETUP OUT_FONT_SIZE=10",
        "SETUP OUT_BGCOLOR=0",
        "STATE HOLD=1",
        "STATE UNIT1=ft",
        "STATE UNIT2=m",
        "close",
    };
    QCOMPARE(store.ops, expected);
}

void FormSettingsTest::saveWritesTheWindowAsItIs() {
    form_->height = 1050;
    form_->width = 1690;
    form_->left = -8;  // a maximised window lies partly off the screen
    form_->top = -8;
    // Colours are saved as signed 32-bit decimals: 0x00FF8000 gives 16744448, and 0x8000000F, with
    // its top bit set, gives 2147483663 - 4294967296 = -2147483633. The cast is needed because
    // that literal is unsigned and braces do not allow the narrowing.
    form_->looks[Control::Label1] = {"Courier New", 0x00FF8000, 12, static_cast<std::int32_t>(0x8000000F)};
    form_->looks[Control::output] = {"Arial", static_cast<std::int32_t>(0x80000008), 8, 0x00123456};
    form_->shownPair = {"ft", "TBD", true};  // a table may name a unit TBD
    Save();
    QMap<QString, QString> setup{
        {"FORM_HEIGHT", "1050"},
        {"FORM_WIDTH", "1690"},
        {"FORM_LEFT", "-8"},
        {"FORM_TOP", "-8"},
        {"COM_FONT_NAME", "Courier New"},
        {"COM_FONT_COLOR", "16744448"},
        {"COM_FONT_SIZE", "12"},
        {"COM_BGCOLOR", "-2147483633"},
        {"OUT_FONT_NAME", "Arial"},
        {"OUT_FONT_COLOR", "-2147483640"},
        {"OUT_FONT_SIZE", "8"},
        {"OUT_BGCOLOR", "1193046"},
    };
    QMap<QString, QString> state{{"HOLD", "0"}, {"UNIT1", "ft"}, {"UNIT2", "TBD"}};
    QCOMPARE(AsMap(folder_->Section("SETUP")), setup);
    QCOMPARE(AsMap(folder_->Section("STATE")), state);
}

void FormSettingsTest::saveDropsValuesAddedByHand() {
    QByteArray file = SettingsFile(StoredValues) + "\n[Other]\nkept=yes\n";
    file.replace("[SETUP]\n", "[SETUP]\nMINE=added by hand\n");
    file.replace("[STATE]\n", "[STATE]\nALSO=mine\n");
    folder_->WriteFile(file);
    Restore();  // installs the stored pair, so that the save writes the state afresh too
    Save();
    QCOMPARE(folder_->Section("SETUP").size(), 12);
    QCOMPARE(folder_->Section("STATE").size(), 3);
    QVERIFY(!folder_->ReadFile().contains("MINE"));
    QVERIFY(!folder_->ReadFile().contains("ALSO"));
    // Sections other than the two are none of the program's business.
    QCOMPARE(folder_->Section("Other").size(), 1);
}

void FormSettingsTest::restoreThenSaveKeepsEveryValue() {
    WriteSettings(StoredValues);
    Restore();
    Save();
    QMap<QString, QString> saved = AsMap(folder_->Section("SETUP"));
    // Merges the two sections into one map; no name occurs in both, so nothing is overwritten and
    // all fifteen settings are compared with what was stored.
    saved.insert(AsMap(folder_->Section("STATE")));
    QCOMPARE(saved, StoredValues);
}

void FormSettingsTest::saveThatCannotBeWrittenThrows() {
    // A plain file stands where a folder would be needed, so nothing can be created below it, even
    // by a user whom permissions do not hold back.
    QFile blocker(folder_->path() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    folder_->Redirect(blocker.fileName() + "/config");
    QVERIFY_THROWS_EXCEPTION(orvane::SettingsError, Save());
}

void FormSettingsTest::saveKeepsTheHeldPairUnlessOneIsInstalled_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < HeldPairCases.size(); ++row)
        QTest::newRow(HeldPairCases[row].name) << static_cast<int>(row);
}

// A run restores the stored settings, types its command and closes.
void FormSettingsTest::saveKeepsTheHeldPairUnlessOneIsInstalled() {
    QFETCH(int, row);
    const HeldPairCase& run = HeldPairCases[static_cast<std::size_t>(row)];
    // No state gives an empty map, which on the saved side equals a [STATE] section that is
    // missing or has no values.
    auto asMap = [](const std::optional<HeldState>& state) {
        if (!state) return QMap<QString, QString>{};
        return QMap<QString, QString>{{"HOLD", state->hold}, {"UNIT1", state->unit1}, {"UNIT2", state->unit2}};
    };
    const QString table = folder_->path() + "/run.dat";
    // A null table means a run without a unit table: the file is not written, and the load below
    // must fail. Otherwise the file object is local to this block, so it is closed and flushed
    // before the engine opens the file.
    if (run.table) {
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(run.table);
    }
    QCOMPARE(form_->engine.LoadUnitFile(table.toStdString()), run.table != nullptr);
    QMap<QString, QString> stored = asMap(run.stored);
    // The width is stored in every run and changed below, so 500 at the end shows that the save
    // rewrote [SETUP] even when it left [STATE] alone.
    stored.insert("FORM_WIDTH", "400");
    WriteSettings(stored);

    Restore();
    if (run.command) form_->engine.ExecuteCommand(run.command);
    form_->width = 500;
    // The table goes before the save, so the names have to come from the pair the window shows and
    // not from unit records.
    form_->engine.ReleaseUnitTable();
    Save();
    QCOMPARE(AsMap(folder_->Section("STATE")), asMap(run.saved));
    QCOMPARE(folder_->Section("SETUP").size(), 12);
    QCOMPARE(AsMap(folder_->Section("SETUP"))["FORM_WIDTH"], "500");
}

// This main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(FormSettingsTest)
#include "form_settings_test.moc"
