#include "console/qt_desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace orvane {

void QtDesktop::ShowError(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::critical(parent, title, message);
}

std::optional<QString> QtDesktop::AskSaveFileName(QWidget* parent, const QString& fileName, const QString& filter) {
    // An existing file is replaced without a question, as saving always did.
    QString chosen =
        QFileDialog::getSaveFileName(parent, QString(), fileName, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

void QtDesktop::OpenHelpFile(const QString& fileName) {
    // The viewer is found by the desktop's own rules and runs on its own; its outcome is not awaited.
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

}  // namespace orvane
