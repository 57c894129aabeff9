#pragma once

#include "console/desktop.h"

namespace orvane {

// The desktop as the program meets it: QMessageBox, QFileDialog and QDesktopServices.
class QtDesktop : public Desktop {
public:
    void ShowError(QWidget* parent, const QString& title, const QString& message) override;
    std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName, const QString& filter) override;
    void OpenHelpFile(const QString& fileName) override;
};

}  // namespace orvane
