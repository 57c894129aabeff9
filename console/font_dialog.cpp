#include "console/font_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "console/qt_color.h"

namespace orvane {
namespace {

constexpr QSize SwatchSize{32, 14};

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(SwatchSize);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The font with the name of the style that draws it, where its family lists that style: Qt's
// chooser matches styles by name alone, and "Normal" names none of DejaVu's "Book", "Oblique".
QFont WithNamedStyle(QFont font) {
    QString style = QFontInfo(font).styleName();
    if (QFontDatabase::styles(font.family()).contains(style)) font.setStyleName(style);
    return font;
}

// Qt's chooser is a dialog of its own. Inside this one, whatever would close it closes this
// dialog instead: Enter in its lists or fields accepts, Escape cancels.
class EmbeddedChooser : public QFontDialog {
public:
    explicit EmbeddedChooser(QDialog* outer) : QFontDialog(outer), outer_(outer) {}
    void done(int result) override { outer_->done(result); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return outer_->accept();
        QFontDialog::keyPressEvent(event);
    }

private:
    QDialog* outer_;
};

}  // namespace

FontDialog::FontDialog(const QtFontChoice& offered, QWidget* parent)
    : QDialog(parent), offered_(offered), color_(offered.color) {
    setWindowTitle(tr("Font"));

    // Qt's own chooser, as a widget inside this dialog.
    chooser_ = new EmbeddedChooser(this);
    chooser_->setWindowFlags(Qt::Widget);
    chooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A name that is not installed is shown as the font that draws it.
    QFont shown = offered.font;
    if (!QFontDatabase::hasFamily(shown.family())) shown.setFamily(QFontInfo(offered.font).family());
    chooser_->setCurrentFont(WithNamedStyle(shown));
    shown_ = chooser_->currentFont();
    last_ = shown_;
    connect(chooser_, &QFontDialog::currentFontChanged, this, &FontDialog::keepStyleAcrossFamilies);

    auto* colorLabel = new QLabel(tr("&Color:"));
    colorButton_ = new QPushButton;
    colorButton_->setIconSize(SwatchSize);
    colorButton_->setAutoDefault(false);  // Enter accepts the dialog, whatever has the focus
    colorLabel->setBuddy(colorButton_);
    connect(colorButton_, &QPushButton::clicked, this, &FontDialog::pickColor);
    setColor(color_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorButton_);
    colorRow->addStretch(1);
    colorRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser_, 1);
    layout->addLayout(colorRow);
}

QtFontChoice FontDialog::chosen() const {
    QFont current = chooser_->currentFont();
    return {current == shown_ ? offered_.font : current, color_};
}

// Qt's chooser keeps the style's name when the new family has a style of that name; otherwise
// it takes the family's first style, which may be "Oblique". Then the font system's own match
// for the old weight and slant in the new family is the nearest style.
void FontDialog::keepStyleAcrossFamilies(const QFont& current) {
    if (restyling_) return;
    QFont previous = std::exchange(last_, current);
    if (current.family() == previous.family() || QFontDatabase::styles(current.family()).contains(previous.styleName()))
        return;
    QFont wanted = current;
    wanted.setStyleName(QString());
    wanted.setWeight(previous.weight());
    wanted.setStyle(previous.style());
    QFont restyled = WithNamedStyle(wanted);
    if (restyled.styleName() == current.styleName()) return;
    restyling_ = true;
    chooser_->setCurrentFont(restyled);
    restyling_ = false;
    last_ = chooser_->currentFont();
}

void FontDialog::pickColor() {
    QColor picked = QColorDialog::getColor(ToQColor(color_, palette()), this);
    // The keys come back to this dialog, so that Enter accepts it, also where no window manager
    // hands the activation back to it.
    activateWindow();
    if (picked.isValid()) setColor(FromQColor(picked));
}

void FontDialog::setColor(std::int32_t color) {
    color_ = color;
    colorButton_->setIcon(Swatch(ToQColor(color, palette())));
}

}  // namespace orvane
