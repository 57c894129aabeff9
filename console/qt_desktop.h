#pragma once

#include "console/desktop.h"

namespace orvane {

// The desktop as the program meets it: QMessageBox, QFileDialog, FontDialog and QColorDialog.
class QtDesktop : public Desktop {
public:
    void ShowError(QWidget* parent, const QString& title, const QString& message) override;
    std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName, const QString& filter) override;
    std::optional<FontChoice> AskFont(QWidget* parent, const FontChoice& offered) override;
    std::optional<std::int32_t> AskColor(QWidget* parent, std::int32_t offered) override;
};

}  // namespace orvane
