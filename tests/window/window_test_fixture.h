#pragma once

// What every window test program shares: the offscreen platform, settings and the user's data
// folder kept in temporary folders that the program throws away, dialogs that record instead of
// showing, and a working folder with or without "unit.dat".

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/qt_font.h"
#include "console/transcript_view.h"
#include "engine/transcript_buffer.h"
#include "settings/qt_settings_store.h"
#include "window/window_dialogs.h"

namespace orvane::test {

// Must run before the QApplication exists.
inline void PrepareWindowTestEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir configFolder;
    qputenv("XDG_CONFIG_HOME", configFolder.path().toLocal8Bit());
    // No unit table of the user's: a window started without unit.dat finds none.
    static QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

// Error boxes and dialogs, recorded. The save dialog answers with `saveAnswer`, the font dialog
// with what `fontAnswer` makes of the font offered, the colour dialog with `colorAnswer`
// (nothing: cancelled).
class RecordingDesktop : public WindowDialogs {
public:
    void ShowError(std::string_view message) override { errors.push_back(QString::fromUtf8(message)); }
    std::optional<std::string> AskSaveFileName(const std::string& fileName) override {
        offeredNames.push_back(QString::fromStdString(fileName));
        if (!saveAnswer) return std::nullopt;
        return saveAnswer->toStdString();
    }
    std::optional<FontChoice> AskFont(const FontChoice& offered) override {
        offeredFonts.push_back(ToQtFontChoice(offered));
        if (!fontAnswer) return std::nullopt;
        std::optional<QtFontChoice> chosen = fontAnswer(offeredFonts.back());
        if (!chosen) return std::nullopt;
        return FromQtFontChoice(*chosen);
    }
    std::optional<std::int32_t> AskColor(std::int32_t offered) override {
        offeredColors.push_back(offered);
        return colorAnswer;
    }

    QStringList errors;
    QStringList offeredNames;
    std::optional<QString> saveAnswer;
    std::vector<QtFontChoice> offeredFonts;
    std::function<std::optional<QtFontChoice>(const QtFontChoice&)> fontAnswer;
    std::vector<std::int32_t> offeredColors;
    std::optional<std::int32_t> colorAnswer;
};

// The console's transcript as lines.
inline std::vector<std::string> LinesOf(const TranscriptBuffer& transcript) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < transcript.size(); ++i) lines.emplace_back(transcript.line(i));
    return lines;
}

// A transcript view over lines of its own, told of each line as the console tells the window's.
struct ShownTranscript {
    TranscriptBuffer lines;
    TranscriptView view{lines};

    void appendLine(std::string_view line) {
        lines.Append(line);
        view.lineAppended();
    }
    void clear() {
        view.clear();
        lines.Clear();
    }
};

// A small unit table for the window tests.
inline constexpr const char* TestUnitTable =
    "Length m 1\nLength km 1000\nLength ft 0.3048\nLength in 0.0254\nMass kg 1\nMass g 0.001\n";

// A temporary working folder for the duration of a test, holding "unit.dat" when asked to, with
// a settings folder of its own, so that no window starts with what another test's window saved.
class WorkingFolder {
public:
    explicit WorkingFolder(std::optional<QByteArray> unitFile = QByteArray(TestUnitTable))
        : previous_(QDir::currentPath()) {
        if (unitFile) {
            QFile file(folder_.filePath("unit.dat"));
            if (!file.open(QIODevice::WriteOnly) || file.write(*unitFile) != unitFile->size())
                qFatal("cannot write unit.dat");
        }
        QDir::setCurrent(folder_.path());
        QtSettingsStore::SetUserFolder(settingsFolder());
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString filePath(const QString& name) const { return folder_.filePath(name); }
    QString settingsFolder() const { return folder_.filePath("settings"); }

private:
    QString previous_;
    QTemporaryDir folder_;
};

}  // namespace orvane::test

// The main function of a window test program.
#define ORVANE_WINDOW_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {                 \
        orvane::test::PrepareWindowTestEnvironment(); \
        QApplication app(argc, argv);                 \
        TestClass test;                               \
        return QTest::qExec(&test, argc, argv);       \
    }
