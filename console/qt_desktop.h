#pragma once

#include "window/window_dialogs.h"

class QWidget;

namespace orvane {

// The window's dialogs as Qt shows them: QMessageBox, QFileDialog, FontDialog and QColorDialog,
// each modal to the window that owns them (none for the errors before there is a window).
class QtDesktop : public WindowDialogs {
public:
    explicit QtDesktop(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    void ShowError(std::string_view message) override;
    std::optional<std::string> AskSaveFileName(const std::string& fileName) override;
    std::optional<FontChoice> AskFont(const FontChoice& offered) override;
    std::optional<std::int32_t> AskColor(std::int32_t offered) override;

private:
    QWidget* owner_;
};

}  // namespace orvane
