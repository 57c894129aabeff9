/*
 * Builds the transcript's context menu and the text its items copy. Whether an item is enabled is
 * settled when the menu is created, while its text is produced by a stored function once the item
 * is triggered. Those functions hold a reference to the model, which must therefore outlive the
 * menu.
 */
#include "console/transcript_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <functional>

#include "console/text_bytes.h"
#include "engine/transcript_buffer.h"

namespace orvane {
namespace {

#ifdef Q_OS_WIN
constexpr QLatin1StringView LineEnd("\r\n");
#else
constexpr QLatin1StringView LineEnd("\n");
#endif

void AddCopyItem(QMenu& menu, const QString& text, bool enabled, std::function<QString()> copied) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &menu,
                     [copied = std::move(copied)] { QGuiApplication::clipboard()->setText(copied()); });
}

}  // namespace

QMenu* CreateTranscriptMenu(const TranscriptBuffer& model, std::optional<std::size_t> lineUnderPointer,
                            QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The transcript cannot change while the menu is open (it takes the keys), but a line is
    // looked up again when it is copied all the same.
    auto lineText = [&model](std::optional<std::size_t> index) {
        // An absent index, or one past the last line, gives an empty string instead of a read
        // outside the lines.
        return index && *index < model.size() ? FromBytes(model.line(*index)) : QString();
    };
    AddCopyItem(*menu, QObject::tr("&Copy"), lineUnderPointer.has_value(),
                [lineText, lineUnderPointer] { return lineText(lineUnderPointer); });
    AddCopyItem(*menu, QObject::tr("Copy &last result"), model.lastResult().has_value(),
                [lineText, &model] { return lineText(model.lastResult()); });
    AddCopyItem(*menu, QObject::tr("Copy &all"), !model.empty(), [&model] { return ClipboardText(model); });
    return menu;
}

QString ClipboardText(const TranscriptBuffer& lines) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line end goes between lines only, so a single line is copied without one.
        if (i > 0) text += LineEnd;
        text += FromBytes(lines.line(i));
    }
    return text;
}

}  // namespace orvane
