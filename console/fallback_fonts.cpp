#include "console/fallback_fonts.h"

#include <QFont>
#include <QStringList>

#include "console/window_texts.h"

namespace orvane {

void SubstituteDialogFont() {
    const QString dialogFont =
        QString::fromUtf8(window_text::DialogFontFamily.data(), qsizetype(window_text::DialogFontFamily.size()));
    QFont::insertSubstitutions(dialogFont, {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("TakaoPGothic")});
}

}  // namespace orvane
