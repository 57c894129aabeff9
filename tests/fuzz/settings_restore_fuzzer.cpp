// Restores the window's settings from an arbitrary settings file and checks what must hold
// whatever the file holds:
//
// - the restore ends normally or with a SettingsError, the one error it documents (a value that
//   is no text); anything else ends the run as a crash;
// - the window is no larger than the desktop, and enough of its caption to grab it by lies on
//   a screen, also when the restore ended early.
//
// The window is the real one, on Qt's offscreen platform with a desktop of two screens of
// different sizes; each input is restored into it as at a start, from its designed bounds.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageLogContext>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "console/tform1.h"
#include "settings/qt_settings_store.h"
#include "settings/settings_error.h"
#include "tests/fuzz/fuzz_check.h"
#include "window/window_dialogs.h"
#include "window/window_placement.h"

namespace {

// The primary screen on the left; a smaller one on its right, 200 pixels lower.
constexpr const char* TwoScreens = R"({"screens": [
    {"name": "primary", "x": 0, "y": 0, "width": 1024, "height": 768},
    {"name": "second", "x": 1024, "y": 200, "width": 800, "height": 600}]})";

// Shows nothing and answers every dialog with Cancel.
class SilentDesktop : public orvane::WindowDialogs {
public:
    void ShowError(std::string_view) override {}
    std::optional<std::string> AskSaveFileName(const std::string&) override { return {}; }
    std::optional<orvane::FontChoice> AskFont(const orvane::FontChoice&) override { return {}; }
    std::optional<std::int32_t> AskColor(std::int32_t) override { return {}; }
};

struct Window {
    QTemporaryDir folder;
    SilentDesktop desktop;
    std::unique_ptr<orvane::TForm1> form;
    orvane::Rect designed;
    QString settingsFile;
};

Window* window = nullptr;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ORVANE_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                      "cannot write " << path.toStdString());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    window = new Window;
    QString screens = window->folder.filePath("screens.json");
    WriteFile(screens, TwoScreens);
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    // Qt's warnings about what the files hold ("Empty key passed") say nothing the checks do not.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Qt gets no options of the fuzzer's to read or to take away.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static QApplication application(qtArgc, qtArgv);

    WriteFile(window->folder.filePath("unit.dat"), "Length m 1\nLength km 1000\nMass kg 1\nMass g 0.001\n");
    QDir::setCurrent(window->folder.path());
    orvane::QtSettingsStore::SetUserFolder(window->folder.filePath("settings"));
    QDir().mkpath(window->folder.filePath("settings/Bremwald"));
    window->settingsFile = window->folder.filePath("settings/Bremwald/Orvane.conf");
    window->form = std::make_unique<orvane::TForm1>(&window->desktop);
    window->designed = window->form->OuterBounds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::TForm1& form = *window->form;
    WriteFile(window->settingsFile, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    form.SetOuterBounds(window->designed);
    form.console().ClearTranscript();
    try {
        form.console().FormCreate();
    } catch (const orvane::SettingsError&) {
        // The documented error: the restore ends at a value that is no text.
    }

    const orvane::Rect outer = form.OuterBounds();
    const std::vector<orvane::Rect> areas = form.ScreenAreas();
    const orvane::Size desktop = orvane::DesktopSize(areas);
    auto text = [](const orvane::Rect& r) {
        return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.left) + "," +
               std::to_string(r.top);
    };
    ORVANE_FUZZ_CHECK(outer.width <= desktop.width && outer.height <= desktop.height,
                      "window " << text(outer) << " is larger than the desktop");
    ORVANE_FUZZ_CHECK(orvane::CaptionReachable(outer, areas), "window " << text(outer) << " cannot be reached");
    return 0;
}
