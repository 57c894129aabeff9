#include "console/qt_desktop.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "console/font_dialog.h"
#include "console/qt_color.h"

namespace orvane {
namespace {

// Once a modal dialog has closed, the window it belongs to takes the keys again, its menu keys
// included, also where no window manager hands the activation back.
void GiveKeysBack(QWidget* parent) {
    if (parent) parent->activateWindow();
}

}  // namespace

void QtDesktop::ShowError(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::critical(parent, title, message);
    GiveKeysBack(parent);
}

std::optional<QString> QtDesktop::AskSaveFileName(QWidget* parent, const QString& fileName, const QString& filter) {
    // An existing file is replaced without a question, as saving always did.
    QString chosen =
        QFileDialog::getSaveFileName(parent, QString(), fileName, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    GiveKeysBack(parent);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

std::optional<FontChoice> QtDesktop::AskFont(QWidget* parent, const FontChoice& offered) {
    FontDialog dialog(offered, parent);
    bool accepted = dialog.exec() == QDialog::Accepted;
    GiveKeysBack(parent);
    if (!accepted) return std::nullopt;
    return dialog.chosen();
}

std::optional<std::int32_t> QtDesktop::AskColor(QWidget* parent, std::int32_t offered) {
    QPalette palette = parent ? parent->palette() : QPalette();
    QColor chosen = QColorDialog::getColor(ToQColor(offered, palette), parent);
    GiveKeysBack(parent);
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

}  // namespace orvane
