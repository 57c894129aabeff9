#pragma once

// What the window benchmarks share: the offscreen platform, a working folder holding a unit
// table, counting paints, waiting (bounded) for a widget to be painted, and the processor time
// of this thread.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "settings/qt_settings_store.h"
#include "window/window_dialogs.h"

namespace orvane::bench {

// A benchmark shows no dialog; an error box means the figures are void.
class NoDesktop : public orvane::WindowDialogs {
public:
    void ShowError(std::string_view message) override { qFatal("error box: %s", std::string(message).c_str()); }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return {}; }
    std::optional<FontChoice> AskFont(const FontChoice&) override { return {}; }
    std::optional<std::int32_t> AskColor(std::int32_t) override { return {}; }
};

inline void UseOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A temporary working folder with the given unit.dat, current while it lives. The window's
// settings go to a folder inside it, never to the user's own.
class UnitFolder {
public:
    explicit UnitFolder(const std::string& unitTable) : previous_(QDir::currentPath()) {
        QFile file(folder_.filePath("unit.dat"));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write unit.dat");
        file.write(unitTable.data(), qint64(unitTable.size()));
        file.close();
        QDir::setCurrent(folder_.path());
        orvane::QtSettingsStore::SetUserFolder(folder_.filePath("settings"));
    }
    ~UnitFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
    QTemporaryDir folder_;
};

// Counts paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Processes events until `painted` says so; false after two seconds without.
inline bool ProcessEventsUntil(const std::function<bool()>& painted) {
    QDeadlineTimer deadline(2000);
    while (!painted()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Seconds of processor time this thread has used: what a step costs the window's thread, which
// other programs on a busy machine do not inflate as they do the elapsed time.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace orvane::bench
