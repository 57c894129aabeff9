#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace orvane {

// The few things the window asks of the desktop that stop or leave the program: error boxes,
// the save dialog, the help viewer. The program uses QtDesktop; tests put a recorder in its
// place so that nothing blocks or starts another program.
class Desktop {
public:
    virtual ~Desktop() = default;

    // An error box with the given title and message; returns when the user has closed it.
    virtual void ShowError(QWidget* parent, const QString& title, const QString& message) = 0;
    // The save-file dialog, opened on `fileName`. The name accepted, or nothing when cancelled.
    virtual std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName, const QString& filter) = 0;
    // Opens a help file in the desktop's viewer without waiting for it.
    virtual void OpenHelpFile(const QString& fileName) = 0;
};

}  // namespace orvane
