// The font dialog: what it offers, what it returns, and its colour button.

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QTimer>

#include "console/dialog_font.h"
#include "console/font_dialog.h"
#include "window_test_fixture.h"

using orvane::DialogFont;
using orvane::FontDialog;
namespace color = orvane::color;

namespace {

const QString Gothic = QString::fromUtf8("ＭＳ Ｐゴシック");

// Answers the colour dialog that the next event loop opens: with `colour`, or cancels it.
void AnswerColorDialog(std::optional<QColor> colour) {
    QTimer::singleShot(0, [colour] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (!colour) return dialog->reject();
        dialog->setCurrentColor(*colour);
        dialog->accept();
    });
}

QCheckBox* EffectBox(QFontDialog* chooser, const QString& name) {
    for (QCheckBox* box : chooser->findChildren<QCheckBox*>())
        if (box->text().remove(QLatin1Char('&')) == name) return box;
    return nullptr;
}

}  // namespace

class FontDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initialFont_data();
    void initialFont();
    void acceptedAsOfferedKeepsTheFont();
    void choicesAreTaken_data();
    void choicesAreTaken();
    void colorButton_data();
    void colorButton();
};

void FontDialogTest::initialFont_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("points");
    QTest::newRow("96 dpi") << 96.0 << 9;
    QTest::newRow("120 dpi") << 120.0 << 7;
    QTest::newRow("144 dpi") << 144.0 << 6;
    QTest::newRow("tiny screen") << 2000.0 << 1;
}

// 12 pixels high, in whole points.
void FontDialogTest::initialFont() {
    QFETCH(double, dpi);
    QFETCH(int, points);
    DialogFont initial = orvane::InitialDialogFont(dpi);
    QCOMPARE(initial.font.family(), Gothic);
    QCOMPARE(initial.font.pointSize(), points);
    QVERIFY(!initial.font.bold() && !initial.font.italic() && !initial.font.underline());
    QCOMPARE(initial.color, color::clWindowText);
}

// No font of that name is installed here: Qt's chooser shows a substitute, yet accepting what
// was offered returns the offered font, name and all.
void FontDialogTest::acceptedAsOfferedKeepsTheFont() {
    DialogFont offered = orvane::InitialDialogFont(96);
    FontDialog dialog(offered);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DialogFont chosen = dialog.chosen();
    QCOMPARE(chosen.font, offered.font);
    QCOMPARE(chosen.font.family(), Gothic);
    QCOMPARE(chosen.color, color::clWindowText);
}

void FontDialogTest::choicesAreTaken_data() {
    QTest::addColumn<QString>("effect");
    QTest::newRow("underline") << "Underline";
    QTest::newRow("strike-out") << "Strikeout";
}

void FontDialogTest::choicesAreTaken() {
    QFETCH(QString, effect);
    FontDialog dialog({QFont("DejaVu Sans", 14), color::clWhite});
    QCheckBox* box = EffectBox(dialog.chooser(), effect);
    QVERIFY(box);
    box->click();
    QFont chosen = dialog.chosen().font;
    QCOMPARE(chosen.family(), "DejaVu Sans");
    QCOMPARE(chosen.pointSize(), 14);
    QCOMPARE(effect == "Underline" ? chosen.underline() : chosen.strikeOut(), true);
    QCOMPARE(dialog.chosen().color, color::clWhite);

    dialog.chooser()->setCurrentFont(QFont("DejaVu Serif", 20, QFont::Bold));
    QCOMPARE(dialog.chosen().font.family(), "DejaVu Serif");
    QCOMPARE(dialog.chosen().font.pointSize(), 20);
    QVERIFY(dialog.chosen().font.bold());
}

void FontDialogTest::colorButton_data() {
    QTest::addColumn<std::optional<QColor>>("picked");
    QTest::addColumn<int>("color");
    QTest::newRow("picked") << std::optional<QColor>(QColor(0x12, 0x34, 0x56)) << 0x563412;
    QTest::newRow("cancelled") << std::optional<QColor>() << color::clWindowText;
}

// Picking a colour gives a plain colour value; cancelling keeps the system colour reference.
void FontDialogTest::colorButton() {
    QFETCH(std::optional<QColor>, picked);
    QFETCH(int, color);
    DialogFont offered = orvane::InitialDialogFont(96);
    FontDialog dialog(offered);
    AnswerColorDialog(picked);
    dialog.colorButton()->click();
    QCOMPARE(dialog.chosen().color, color);
    QCOMPARE(dialog.chosen().font, offered.font);
}

ORVANE_WINDOW_TEST_MAIN(FontDialogTest)
#include "font_dialog_test.moc"
