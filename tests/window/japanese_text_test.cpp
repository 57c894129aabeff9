// The error texts in Japanese draw with real glyphs, not empty boxes, in the error box's font
// and in the transcript's; the dialogs' own font draws with a Japanese Gothic. Both need a
// Japanese font installed (scripts/install-deps.sh installs fonts-ipafont-gothic).

#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include "console/fallback_fonts.h"
#include "engine/messages.h"
#include "settings/designed_look.h"
#include "window/window_texts.h"
#include "window_test_fixture.h"

namespace {

// The characters of `text` that `font`, with the fallbacks of the desktop, has no glyph for.
QString MissingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes()) missing += glyph == 0;
    return missing == 0 ? QString() : QStringLiteral("%1 of [%2] in %3").arg(missing).arg(text, font.family());
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

class JapaneseTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { orvane::SubstituteDialogFont(); }
    void errorTextsHaveGlyphs_data();
    void errorTextsHaveGlyphs();
    void dialogFontIsAJapaneseGothic();
};

void JapaneseTextTest::errorTextsHaveGlyphs_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("not a number") << Text(orvane::text::NotAFloatFormat).replace("%s", "$10");
    QTest::newRow("division by zero") << Text(orvane::text::DivisionByZero);
    QTest::newRow("invalid operation") << Text(orvane::text::InvalidOperation);
    QTest::newRow("overflow") << Text(orvane::text::Overflow);
}

void JapaneseTextTest::errorTextsHaveGlyphs() {
    QFETCH(QString, text);
    QFont transcript(Text(orvane::designed::FontName), orvane::designed::FontSize);
    for (const QFont& font : {QApplication::font(), transcript}) {
        QString missing = MissingGlyphs(text, font);
        QVERIFY2(missing.isEmpty(), qPrintable("no glyph for " + missing));
    }
}

void JapaneseTextTest::dialogFontIsAJapaneseGothic() {
    QFont dialog(Text(orvane::window_text::DialogFontFamily));
    QString drawnWith = QFontInfo(dialog).family();
    QVERIFY2(drawnWith.contains("Gothic") || drawnWith.contains("CJK"), qPrintable(drawnWith));
    QVERIFY(MissingGlyphs(Text(orvane::text::Overflow), dialog).isEmpty());
}

ORVANE_WINDOW_TEST_MAIN(JapaneseTextTest)
#include "japanese_text_test.moc"
