/*
 * Registers four substitute families for the dialog font's name; Qt tries them in the order
 * listed, so the first one installed draws the text.
 */
#include "console/fallback_fonts.h"

#include <QFont>
#include <QStringList>

#include "console/text_bytes.h"
#include "window/window_texts.h"

namespace orvane {

void SubstituteDialogFont() {
    const QString dialogFont = FromUtf8(window_text::DialogFontFamily);
    QFont::insertSubstitutions(dialogFont, {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("TakaoPGothic")});
}

}  // namespace orvane
