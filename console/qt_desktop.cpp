#include "console/qt_desktop.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "console/font_dialog.h"
#include "console/qt_color.h"
#include "console/qt_font.h"
#include "console/text_bytes.h"
#include "window/window_texts.h"

namespace orvane {
namespace {

// Once a modal dialog has closed, the window it belongs to takes the keys again, its menu keys
// included, also where no window manager hands the activation back.
void GiveKeysBack(QWidget* parent) {
    if (parent) parent->activateWindow();
}

}  // namespace

void QtDesktop::ShowError(std::string_view message) {
    QMessageBox::critical(owner_, FromUtf8(window_text::Title), FromBytes(message));
    GiveKeysBack(owner_);
}

std::optional<std::string> QtDesktop::AskSaveFileName(const std::string& fileName) {
    const QString filter = FromUtf8(window_text::SaveFilterName) + QStringLiteral(" (") +
                           FromUtf8(window_text::SaveFilterPattern) + QLatin1Char(')');
    // An existing file is replaced without a question, as saving always did.
    QString chosen = QFileDialog::getSaveFileName(owner_, QString(), FromBytes(fileName), filter, nullptr,
                                                  QFileDialog::DontConfirmOverwrite);
    GiveKeysBack(owner_);
    if (chosen.isEmpty()) return std::nullopt;
    return ToBytes(chosen);
}

std::optional<FontChoice> QtDesktop::AskFont(const FontChoice& offered) {
    FontDialog dialog(ToQtFontChoice(offered), owner_);
    bool accepted = dialog.exec() == QDialog::Accepted;
    GiveKeysBack(owner_);
    if (!accepted) return std::nullopt;
    return FromQtFontChoice(dialog.chosen());
}

std::optional<std::int32_t> QtDesktop::AskColor(std::int32_t offered) {
    QPalette palette = owner_ ? owner_->palette() : QPalette();
    QColor chosen = QColorDialog::getColor(ToQColor(offered, palette), owner_);
    GiveKeysBack(owner_);
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

}  // namespace orvane
