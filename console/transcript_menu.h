#pragma once

#include <QString>
#include <cstddef>
#include <optional>

class QMenu;
class QWidget;

namespace orvane {

class TranscriptBuffer;

// The transcript's context menu: "Copy" (the line under the pointer), "Copy last result" and
// "Copy all", each putting plain text on the clipboard; an item with nothing to copy is
// disabled. The items read the model when they are chosen. The menu deletes itself once closed.
QMenu* CreateTranscriptMenu(const TranscriptBuffer& model, std::optional<std::size_t> lineUnderPointer,
                            QWidget* parent);

// Lines as one plain text for the clipboard, joined by the platform's line end.
QString ClipboardText(const TranscriptBuffer& lines);

}  // namespace orvane
