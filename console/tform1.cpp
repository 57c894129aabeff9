#include "console/tform1.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "console/accessible_factory.h"
#include "console/command_display.h"
#include "console/console_announcer.h"
#include "console/help_window.h"
#include "console/main_menu.h"
#include "console/outer_bounds.h"
#include "console/program_icon.h"
#include "console/qt_color.h"
#include "console/qt_desktop.h"
#include "console/qt_font.h"
#include "console/status_bar.h"
#include "console/text_bytes.h"
#include "console/transcript_view.h"
#include "console/tversion.h"
#include "settings/designed_look.h"
#include "settings/qt_settings_store.h"
#include "window/window_design.h"

namespace orvane {
namespace {

// The screen's resolution, for the dialogs' font whose height is given in pixels.
double ScreenDpi() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// The user's decimal separator, in the bytes the engine prints with.
std::string DecimalSeparatorOf(const QLocale& locale) {
    std::string bytes = ToBytes(QString(locale.decimalPoint()));
    return bytes.empty() ? std::string(".") : bytes;
}

Rect ToRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

TForm1::TForm1(WindowDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDesktop>(this)),
      console_(
          *this, dialogs ? *dialogs : *ownDialogs_, [] { return std::make_unique<QtSettingsStore>(); },
          DecimalSeparatorOf(QLocale::system()), ScreenDpi()),
      keySource_(KeySourceForPlatform(QGuiApplication::platformName().toStdString())) {
    CreateWidgets();
    CreateMenus();
    CreateStatusBar();
    CreateTimer();
    console_.Open();
    console_.Guarded([this] { console_.FormCreate(); });
    Version = new TVersion(this);
}

// Shut-down has run in closeEvent; what is left is to free.
TForm1::~TForm1() {
    console_.setReaderView(nullptr);
}

void TForm1::CreateWidgets() {
    InstallAccessibleInterfaces();
    setWindowIcon(ProgramIcon());
    setFocusPolicy(Qt::StrongFocus);
    SetOuterBounds({design::FormLeft, design::FormTop, designed::FormWidth, designed::FormHeight});

    Label1 = new CommandDisplay;
    setFocusProxy(Label1);
    connect(Label1, &CommandDisplay::pasteChosen, this,
            [this] { console_.Guarded([this] { console_.PasteClick(); }); });
    Panel1 = CreatePanel(Label1);
    Panel1->setFixedHeight(design::Panel1Height);

    output = new TranscriptView(console_.transcript());
    connect(output, &TranscriptView::mousePressed, this,
            [this] { console_.Guarded([this] { console_.outputMouseDown(); }); });
    Panel2 = CreatePanel(output);
    Label1->setTranscript(output);
    announcer_ = std::make_unique<ConsoleAnnouncer>(console_, *Label1, *output);
    console_.setReaderView(announcer_.get());

    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2, 1);
    setCentralWidget(client);
}

// A panel with a lowered one-pixel bevel that its content fills.
QFrame* TForm1::CreatePanel(QWidget* content) {
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);  // the frame's own width keeps the content inside the bevel
    layout->addWidget(content);
    return panel;
}

// The menu bar is part of the window's designed size: it takes its height from the client area.
void TForm1::CreateMenus() {
    CreateMainMenu(*menuBar(),
                   [this](MenuHandler handler) { console_.Guarded([this, handler] { (console_.*handler)(); }); });
}

void TForm1::CreateStatusBar() {
    StatusBar1 = new StatusBar;
    centralWidget()->layout()->addWidget(StatusBar1);
}

void TForm1::CreateTimer() {
    Timer1 = new QTimer(this);
    Timer1->setInterval(design::BlinkInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { console_.Guarded([this] { console_.Timer1Timer(); }); });
    Timer1->start();
}

// The window goes whatever the save did: a failure is shown, not a reason to stay open.
void TForm1::closeEvent(QCloseEvent* event) {
    console_.Guarded([this] { console_.FormDestroy(); });
    event->accept();
}

int TForm1::VirtualKeyOf(const QKeyEvent& event) const {
    KeyStroke stroke{event.key(), event.modifiers().testFlag(Qt::KeypadModifier), event.nativeScanCode(),
                     event.nativeVirtualKey()};
    return orvane::VirtualKeyOf(stroke, keySource_);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const int key = VirtualKeyOf(*event);
    const Qt::KeyboardModifiers held = event->modifiers();
    const HeldKeys keys{held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
                        held.testFlag(Qt::AltModifier)};
    console_.Guarded([this, key, keys] { console_.FormKeyDown(key, keys); });
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // X11 reports a held key as repeated releases and presses; Shift is still down then.
    if (event->isAutoRepeat()) return;
    const int key = VirtualKeyOf(*event);
    console_.Guarded([this, key] { console_.FormKeyUp(key); });
}

// Tab and Backtab are keys like any other here; there is nothing to move the focus to.
bool TForm1::focusNextPrevChild(bool) {
    return false;
}

void TForm1::ShowCommandLine(const std::string& text, const std::string& spoken) {
    Label1->setText(FromBytes(text), FromBytes(spoken));
}

void TForm1::AppendLine(std::string_view) {
    output->lineAppended();
}

void TForm1::ClearTranscript() {
    output->clear();
}

void TForm1::ShowUnitPair(const std::string& from, const std::string& to, bool held) {
    StatusBar1->showUnitPair(FromBytes(from), FromBytes(to), held);
}

void TForm1::ShowLastCommand(std::string_view line) {
    StatusBar1->showLastCommand(FromBytes(line));
}

// The widgets paint with what the colour values stand for in the window's palette.
void TForm1::ShowLook(Control control, const ControlLook& look) {
    const QColor text = ToQColor(look.fontColor, palette()), background = ToQColor(look.backgroundColor, palette());
    if (control == Control::Label1) {
        Label1->setFont(ToQFont(look.font));
        Label1->setTextColor(text);
        Label1->setBackgroundColor(background);
    } else {
        output->setFont(ToQFont(look.font));
        output->setTextColor(text);
        output->setBackgroundColor(background);
    }
}

void TForm1::SetCaption(std::string_view caption) {
    setWindowTitle(FromUtf8(caption));
}

// Queued, so that the running command finishes (its closing step included) before the window
// closes and the program ends.
void TForm1::Close() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::Minimize() {
    showMinimized();
}

// Shown without waiting; a dialog already shown is left where it is.
void TForm1::ShowVersionDialog() {
    if (!Version->isVisible()) Version->show();
}

void TForm1::ShowHelp(const std::string& markdown, const std::filesystem::path& folder) {
    if (!helpWindow_) helpWindow_ = new HelpWindow(this);
    helpWindow_->setMarkdown(FromUtf8(markdown), QString::fromStdU16String(folder.u16string()));
    helpWindow_->showFromTop();
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// The transcript never takes the focus; this gives it back to the window (its command display)
// should anything else have taken it, so that the keys typed after the click reach the command
// line.
void TForm1::GiveKeysToCommandLine() {
    setFocus(Qt::MouseFocusReason);
}

std::string TForm1::ClipboardText() const {
    return ToBytes(QGuiApplication::clipboard()->text());
}

Rect TForm1::OuterBounds() const {
    return ToRect(orvane::OuterBounds(*this));
}

void TForm1::SetOuterBounds(const Rect& outer) {
    orvane::SetOuterBounds(*this, QRect(outer.left, outer.top, outer.width, outer.height));
}

Size TForm1::MinimumOuterSize() const {
    const QSize minimum = orvane::MinimumOuterSize(*this);
    return {minimum.width(), minimum.height()};
}

std::vector<Rect> TForm1::ScreenAreas() const {
    std::vector<Rect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(ToRect(primary->availableGeometry()));
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(ToRect(screen->availableGeometry()));
    return areas;
}

}  // namespace orvane
