#pragma once

// What the window benchmarks share: the offscreen platform, a working folder holding a unit
// table, counting paints and waiting (bounded) for a widget to be painted.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "console/desktop.h"
#include "settings/qt_settings_store.h"

namespace orvane::bench {

// A benchmark shows no dialog; an error box means the figures are void.
class NoDesktop : public orvane::Desktop {
public:
    void ShowError(QWidget*, const QString&, const QString& message) override {
        qFatal("error box: %s", qPrintable(message));
    }
    std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<DialogFont> AskFont(QWidget*, const DialogFont&) override { return {}; }
    std::optional<std::int32_t> AskColor(QWidget*, std::int32_t) override { return {}; }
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

}  // namespace orvane::bench
