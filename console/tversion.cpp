#include "console/tversion.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "console/outer_bounds.h"
#include "console/program_icon.h"
#include "console/text_bytes.h"
#include "engine/messages.h"
#include "settings/designed_look.h"
#include "window/window_design.h"
#include "window/window_texts.h"

namespace orvane {
namespace {

namespace layout = design::version_dialog;

QRect ToQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

QFont PixelFont(std::string_view family, int pixels) {
    QFont font(FromUtf8(family));
    font.setPixelSize(pixels);
    return font;
}

// A one-line label whose right edge stays where it was designed, so that it grows to the left.
void PlaceRightAligned(QLabel* label, int right, int top) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->adjustSize();
    label->move(right - label->width(), top);
}

}  // namespace

TVersion::TVersion(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(FromUtf8(window_text::VersionCaption));
    setWindowIcon(ProgramIcon());
    setFont(PixelFont(window_text::DialogFontFamily, window_text::DialogFontPixels));
    setFixedSize(layout::ClientSize.width, layout::ClientSize.height);
    setModal(false);
    keepToTheCloseButton();
    createLabels();
    createButton();
}

// A fixed size takes away resizing and maximising, yet window managers such as openbox keep a
// minimise button on every dialog whatever the Motif hints say. They drop it for a window torn
// off its main window, a toolbar, which is what this dialog is to them; "dialog" follows as the
// type for managers that know no toolbars. Qt adds the type only to a window that exists.
void TVersion::keepToTheCloseButton() {
    create();
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

void TVersion::createLabels() {
    Image1 = new QLabel(this);
    Image1->setGeometry(ToQRect(layout::Icon));
    Image1->setPixmap(ProgramIcon().pixmap(layout::Icon.width, layout::Icon.height));

    Label10 = new QLabel(FromUtf8(text::VersionLine()), this);
    Label10->setFont(PixelFont(designed::FontName, window_text::VersionFontPixels));
    Label10->move(layout::VersionLine.x, layout::VersionLine.y);
    Label10->adjustSize();

    Label1 = new QLabel(FromUtf8(window_text::Credit), this);
    PlaceRightAligned(Label1, layout::CreditRight, layout::CreditTop);

    Label2 = new QLabel(FromUtf8(window_text::DateLine()), this);
    PlaceRightAligned(Label2, layout::DateRight, layout::DateTop);
}

void TVersion::createButton() {
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), FromUtf8(window_text::Ok), this);
    BitBtn1->setGeometry(ToQRect(layout::OkButton));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TVersion::BitBtn1Click);
}

void TVersion::BitBtn1Click() {
    hide();
}

// Shown, it takes the keys; hidden, it hands them back to the window it belongs to, as the
// desktop would, so that typing goes on reaching the command line.
void TVersion::setVisible(bool visible) {
    bool wasActive = isActiveWindow();
    if (visible && !isVisible()) CenterOnScreen(*this);
    QDialog::setVisible(visible);
    if (visible) activateWindow();
    if (!visible && wasActive && parentWidget()) parentWidget()->activateWindow();
}

}  // namespace orvane
