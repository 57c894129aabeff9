// The font dialog: what it offers, what it returns, and its colour button.

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "console/font_dialog.h"
#include "console/qt_font.h"
#include "font_dialog_steps.h"
#include "window_test_fixture.h"

using orvane::FontDialog;
using orvane::QtFontChoice;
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
    void familyKeepsTheStyle_data();
    void familyKeepsTheStyle();
    void colorButton_data();
    void colorButton();
    void keysCloseTheDialog_data();
    void keysCloseTheDialog();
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
    QtFontChoice initial = orvane::ToQtFontChoice(orvane::InitialFontChoice(dpi));
    QCOMPARE(initial.font.family(), Gothic);
    QCOMPARE(initial.font.pointSize(), points);
    QVERIFY(!initial.font.bold() && !initial.font.italic() && !initial.font.underline());
    QCOMPARE(initial.color, color::clWindowText);
}

// No font of that name is installed here: Qt's chooser shows a substitute, yet accepting what
// was offered returns the offered font, name and all.
void FontDialogTest::acceptedAsOfferedKeepsTheFont() {
    QtFontChoice offered = orvane::ToQtFontChoice(orvane::InitialFontChoice(96));
    FontDialog dialog(offered);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QtFontChoice chosen = dialog.chosen();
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

void FontDialogTest::familyKeepsTheStyle_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("picked");  // a style picked before the family; empty for none
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    // The installed files name their styles so (fc-list): DejaVu's regular one is "Book", the
    // IPA Gothic that draws the dialogs' Japanese font has only "Regular".
    QTest::newRow("Gothic to Sans") << "IPAPGothic"
                                    << ""
                                    << "DejaVu Sans"
                                    << "Book";
    QTest::newRow("Gothic to Sans Mono") << "IPAPGothic"
                                         << ""
                                         << "DejaVu Sans Mono"
                                         << "Book";
    QTest::newRow("Serif to Sans") << "DejaVu Serif"
                                   << ""
                                   << "DejaVu Sans"
                                   << "Book";
    QTest::newRow("bold") << "DejaVu Sans"
                          << "Bold"
                          << "DejaVu Sans Mono"
                          << "Bold";
    QTest::newRow("italic to oblique") << "DejaVu Serif"
                                       << "Italic"
                                       << "DejaVu Sans"
                                       << "Oblique";
    QTest::newRow("bold oblique to bold italic") << "DejaVu Sans Mono"
                                                 << "Bold Oblique"
                                                 << "DejaVu Serif"
                                                 << "Bold Italic";
}

// The dialog opens on the regular style of a regular font, and clicking a family in the list
// keeps the weight and slant shown before, and the effects.
void FontDialogTest::familyKeepsTheStyle() {
    QFETCH(QString, offered);
    QFETCH(QString, picked);
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFont font(offered, 9);
    font.setUnderline(true);
    FontDialog dialog({font, color::clWhite});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QFontInfo opened(dialog.chooser()->currentFont());
    QCOMPARE(opened.family(), offered);
    QCOMPARE(opened.style(), QFont::StyleNormal);
    QCOMPARE(opened.weight(), int(QFont::Normal));
    if (!picked.isEmpty()) {
        QVERIFY(orvane::test::ClickInChooser(dialog, picked));
        QCOMPARE(dialog.chosen().font.styleName(), picked);
    }
    QVERIFY(orvane::test::ClickInChooser(dialog, family));
    QFont chosen = dialog.chosen().font;
    QCOMPARE(chosen.family(), family);
    QCOMPARE(chosen.styleName(), style);
    QCOMPARE(QFontInfo(chosen).styleName(), style);  // what draws the text
    QVERIFY(chosen.underline());
    QCOMPARE(chosen.pointSize(), 9);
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
    QtFontChoice offered = orvane::ToQtFontChoice(orvane::InitialFontChoice(96));
    FontDialog dialog(offered);
    AnswerColorDialog(picked);
    dialog.colorButton()->click();
    QCOMPARE(dialog.chosen().color, color);
    QCOMPARE(dialog.chosen().font, offered.font);
}

void FontDialogTest::keysCloseTheDialog_data() {
    QTest::addColumn<bool>("inNameField");  // else in the list that has the focus at first
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << false << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << false << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape") << false << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Enter in the name field") << true << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Escape in the name field") << true << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

// Keys typed inside Qt's chooser close the whole dialog, not the chooser within it.
void FontDialogTest::keysCloseTheDialog() {
    QFETCH(bool, inNameField);
    QFETCH(int, key);
    QFETCH(int, result);
    FontDialog dialog(orvane::ToQtFontChoice(orvane::InitialFontChoice(96)));
    QTimer::singleShot(0, [&dialog, inNameField, key] {
        dialog.activateWindow();
        QWidget* target = inNameField ? dialog.chooser()->findChild<QLineEdit*>() : nullptr;
        if (QTest::qWaitForWindowActive(&dialog) && !inNameField) target = dialog.focusWidget();
        if (target) QTest::keyClick(target, Qt::Key(key));
        if (dialog.isVisible()) dialog.done(-1);  // the key did nothing: end the test
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(dialog.chooser()->isVisibleTo(&dialog));
}

ORVANE_WINDOW_TEST_MAIN(FontDialogTest)
#include "font_dialog_test.moc"
