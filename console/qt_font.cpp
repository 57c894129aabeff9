/*
 * Converts font descriptions to QFonts and back field by field; the choice versions convert their
 * font through these and pass the colour value along untouched.
 */
#include "console/qt_font.h"

#include <QFontInfo>
#include <QString>

#include "console/text_bytes.h"
#include "settings/designed_look.h"

namespace orvane {

QFont ToQFont(const FontDescription& font) {
    QFont qfont(FromUtf8(font.name));
    // Verdana is rarely installed on Linux: its stand-in is a sans-serif one.
    if (font.name == designed::FontName) qfont.setStyleHint(QFont::SansSerif);
    // A size of zero or less leaves QFont's default in place, as setPointSize takes only sizes
    // above zero.
    if (font.points > 0) qfont.setPointSize(font.points);
    if (font.weight != FontDescription::Regular) qfont.setWeight(QFont::Weight(font.weight));
    if (font.italic) qfont.setItalic(true);
    if (font.underline) qfont.setUnderline(true);
    if (font.strikeOut) qfont.setStrikeOut(true);
    return qfont;
}

FontDescription FromQFont(const QFont& qfont) {
    FontDescription font;
    font.name = ToUtf8(qfont.family()).toStdString();
    // For a font sized in pixels both calls give -1, so the next line asks QFontInfo for the point
    // size of the font actually matched.
    font.points = qfont.pointSize() > 0 ? qfont.pointSize() : qRound(qfont.pointSizeF());
    if (font.points <= 0) font.points = QFontInfo(qfont).pointSize();
    font.weight = qfont.weight();
    font.italic = qfont.italic();
    font.underline = qfont.underline();
    font.strikeOut = qfont.strikeOut();
    return font;
}

QtFontChoice ToQtFontChoice(const FontChoice& choice) {
    return {ToQFont(choice.font), choice.color};
}

FontChoice FromQtFontChoice(const QtFontChoice& choice) {
    return {FromQFont(choice.font), choice.color};
}

}  // namespace orvane
