#include "console/font_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "console/qt_color.h"

namespace orvane {
namespace {

constexpr QSize SwatchSize{32, 14};

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(SwatchSize);
    pixmap.fill(color);
    return QIcon(pixmap);
}

}  // namespace

FontDialog::FontDialog(const DialogFont& offered, QWidget* parent)
    : QDialog(parent), offered_(offered), color_(offered.color) {
    setWindowTitle(tr("Font"));

    // Qt's own chooser, as a widget inside this dialog.
    chooser_ = new QFontDialog(this);
    chooser_->setWindowFlags(Qt::Widget);
    chooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    chooser_->setCurrentFont(offered.font);
    shown_ = chooser_->currentFont();

    auto* colorLabel = new QLabel(tr("&Color:"));
    colorButton_ = new QPushButton;
    colorButton_->setIconSize(SwatchSize);
    colorLabel->setBuddy(colorButton_);
    connect(colorButton_, &QPushButton::clicked, this, &FontDialog::pickColor);
    setColor(color_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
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

DialogFont FontDialog::chosen() const {
    QFont current = chooser_->currentFont();
    return {current == shown_ ? offered_.font : current, color_};
}

void FontDialog::pickColor() {
    QColor picked = QColorDialog::getColor(ToQColor(color_, palette()), this);
    if (picked.isValid()) setColor(FromQColor(picked));
}

void FontDialog::setColor(std::int32_t color) {
    color_ = color;
    colorButton_->setIcon(Swatch(ToQColor(color, palette())));
}

}  // namespace orvane
