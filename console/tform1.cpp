#include "console/tform1.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "console/accessible_factory.h"
#include "console/command_display.h"
#include "console/console_announcer.h"
#include "console/control_looks.h"
#include "console/desktop.h"
#include "console/form_settings_target.h"
#include "console/help_file.h"
#include "console/help_window.h"
#include "console/main_menu.h"
#include "console/outer_bounds.h"
#include "console/program_icon.h"
#include "console/status_bar.h"
#include "console/text_bytes.h"
#include "console/transcript_view.h"
#include "console/tversion.h"
#include "console/window_texts.h"
#include "editor/line_editing.h"
#include "engine/messages.h"
#include "engine/transcript_file.h"
#include "files/data_folders.h"
#include "settings/designed_look.h"
#include "settings/form_settings.h"
#include "settings/qt_settings_store.h"

namespace orvane {
namespace {

constexpr QRect DesignedBounds(281, 467, designed::FormWidth, designed::FormHeight);
constexpr int Panel1Height = 32;
constexpr int BlinkInterval = 350;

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

QFont DesignedFont() {
    QFont font(FromUtf8(designed::FontName), designed::FontSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

TForm1::TForm1(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      engine_(*this, DecimalSeparatorOf(QLocale::system())),
      keySource_(KeySourceForPlatform(QGuiApplication::platformName().toStdString())),
      FontDialog1(InitialFontChoice(ScreenDpi())),
      helpFolders_(HelpSearchFolders()) {
    CreateWidgets();
    CreateMenus();
    CreateStatusBar();
    CreateTimer();
    looks_ = std::make_unique<ControlLooks>(*this, *Label1, *output);
    settingsTarget_ = std::make_unique<FormSettingsTarget>(*this, *looks_, engine_);
    ClearConsoleAndLoadUnitTable();
    Guarded([this] { FormCreate(); });
    Version = new TVersion(this);
}

// Shut-down has run in closeEvent; what is left is to free.
TForm1::~TForm1() = default;

void TForm1::CreateWidgets() {
    InstallAccessibleInterfaces();
    setWindowIcon(ProgramIcon());
    setFocusPolicy(Qt::StrongFocus);
    setWindowBounds(DesignedBounds);

    Label1 = new CommandDisplay;
    Label1->setFont(DesignedFont());
    setFocusProxy(Label1);
    connect(Label1, &CommandDisplay::pasteChosen, this, [this] { Guarded([this] { PasteClick(); }); });
    Panel1 = CreatePanel(Label1);
    Panel1->setFixedHeight(Panel1Height);

    output = new TranscriptView;
    output->setFont(DesignedFont());
    output->appendLine("output");
    connect(output, &TranscriptView::mousePressed, this, [this] { Guarded([this] { outputMouseDown(); }); });
    Panel2 = CreatePanel(output);
    Label1->setTranscript(output);
    announcer_ = std::make_unique<ConsoleAnnouncer>(*Label1, *output);
    // Told before the display changes, readers compare the line as drawn with the line after.
    commandLine_.SetChangeListener([this](const std::string&) { announcer_->BeforeChange(); });
    ShowCommandLine();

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
    CreateMainMenu(*menuBar(), [this](MenuHandler handler) { Guarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::CreateStatusBar() {
    StatusBar1 = new StatusBar;
    centralWidget()->layout()->addWidget(StatusBar1);
}

void TForm1::CreateTimer() {
    Timer1 = new QTimer(this);
    Timer1->setInterval(BlinkInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    Timer1->start();
}

// Hold mode and ShiftDown start false with the engine and the window, whatever the table did.
void TForm1::ClearConsoleAndLoadUnitTable() {
    SetCommandLine(std::string(text::CursorMark));
    ClearTranscript();
    setWindowTitle(FromBytes(text::VersionLine()));
    engine_.OpenUnitTable(DefaultUnitTable());
}

void TForm1::FormCreate() {
    RestoreSettings();
    engine_.PrintBanner();
}

void TForm1::FormDestroy() {
    if (formDestroyed_) return;
    formDestroyed_ = true;
    engine_.ReleaseUnitTable();
    SaveSettings();
}

// The store is opened and closed within each of the two; a SettingsError leaves the handler.
void TForm1::RestoreSettings() {
    QtSettingsStore store;
    orvane::RestoreSettings(store, *settingsTarget_);
}

void TForm1::SaveSettings() {
    QtSettingsStore store;
    orvane::SaveSettings(store, *settingsTarget_);
}

// The window goes whatever the save did: a failure is shown, not a reason to stay open.
void TForm1::closeEvent(QCloseEvent* event) {
    Guarded([this] { FormDestroy(); });
    event->accept();
}

void TForm1::Guarded(const std::function<void()>& handler) {
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = ErrorBoxText(error.what());
    } catch (...) {
        message = ErrorBoxText("Unknown error");
    }
    desktop_.ShowError(this, FromUtf8(window_text::Title), message);
}

void TForm1::FormKeyDown(int key) {
    KeyOutcome outcome = commandLine_.KeyDown(key);
    switch (outcome.kind) {
        case KeyOutcome::Kind::Edited:
            ShowCommandLine();
            break;
        case KeyOutcome::Kind::Execute:
            engine_.ExecuteCommand(outcome.line);
            break;
        case KeyOutcome::Kind::Nothing:
            break;
    }
}

void TForm1::PasteClick() {
    if (commandLine_.Paste(ToBytes(QGuiApplication::clipboard()->text()))) ShowCommandLine();
}

void TForm1::FormKeyUp(int key) {
    commandLine_.KeyUp(key);
}

void TForm1::Timer1Timer() {
    if (commandLine_.BlinkTick()) ShowCommandLine();
}

void TForm1::outputMouseDown() {
    // The transcript never takes the focus; this gives it back to the window (its command
    // display) should anything else have taken it, so that the keys typed after the click reach
    // the command line.
    setFocus(Qt::MouseFocusReason);
}

int TForm1::VirtualKeyOf(const QKeyEvent& event) const {
    KeyStroke stroke{event.key(), event.modifiers().testFlag(Qt::KeypadModifier), event.nativeScanCode(),
                     event.nativeVirtualKey()};
    return orvane::VirtualKeyOf(stroke, keySource_);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    event->accept();
    int key = VirtualKeyOf(*event);
    Qt::KeyboardModifiers held = event->modifiers();
    if (IsPasteKey(key, held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
                   held.testFlag(Qt::AltModifier)))
        return Guarded([this] { PasteClick(); });
    Guarded([this, key] { FormKeyDown(key); });
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // X11 reports a held key as repeated releases and presses; Shift is still down then.
    if (event->isAutoRepeat()) return;
    int key = VirtualKeyOf(*event);
    Guarded([this, key] { FormKeyUp(key); });
}

// Tab and Backtab are keys like any other here; there is nothing to move the focus to.
bool TForm1::focusNextPrevChild(bool) {
    return false;
}

void TForm1::AppendLine(const std::string& text) {
    announcer_->BeforeChange();
    output->appendLine(text);
}

void TForm1::AppendResult(const std::string& text) {
    announcer_->BeforeChange();
    output->appendResult(text);
}

void TForm1::ClearTranscript() {
    announcer_->BeforeClear();
    output->clear();
}

void TForm1::SetCommandLine(const std::string& text) {
    commandLine_.SetText(text);
    ShowCommandLine();
}

void TForm1::ShowCommandLine() {
    Label1->setText(FromBytes(commandLine_.text()), FromBytes(commandLine_.textWithoutMark()));
}

void TForm1::ShowUnitPair(const UnitPair& pair, bool held) {
    StatusBar1->showUnitPair(FromBytes(pair.from), FromBytes(pair.to), held);
}

void TForm1::ShowLastCommand(std::string_view line) {
    StatusBar1->showLastCommand(FromBytes(line));
}

void TForm1::Terminate() {
    // Queued, so that the running command finishes (its closing step included) before the
    // window closes and the program ends.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::Minimize() {
    showMinimized();
}

void TForm1::Save1Click() {
    SaveTranscript(engine_.ExtendWord2ToSaveName());
}

void TForm1::Close1Click() {
    Minimize();
}

void TForm1::exit1Click() {
    Terminate();
}

void TForm1::Command2Click() {
    ChooseFont(Control::Label1);
}

void TForm1::Output1Click() {
    ChooseFont(Control::output);
}

void TForm1::Command3Click() {
    ChooseBackColor(Control::Label1);
}

void TForm1::Output2Click() {
    ChooseBackColor(Control::output);
}

// Name, size and colours go back to the design; bold, italic and the other effects stay.
void TForm1::Default1Click() {
    for (Control control : {Control::Label1, Control::output}) {
        QFont font = looks_->Font(control);
        // A style name ("Book", "Oblique") belongs to its family; the weight and slant it
        // stands for are kept for the designed family instead.
        font.setStyleName(QString());
        font.setFamily(FromUtf8(designed::FontName));
        font.setPointSize(designed::FontSize);
        looks_->SetFont(control, font);
        looks_->SetFontColor(control, designed::FontColor);
        looks_->SetBackgroundColor(control, designed::BackgroundColor);
    }
}

// Shown without waiting; a dialog already shown is left where it is.
void TForm1::Version1Click() {
    if (!Version->isVisible()) Version->show();
}

void TForm1::Help2Click() {
    OpenHelp();
}

// The target takes the dialog's whole font, style and colour included. The dialog keeps the
// font accepted in it for next time, whichever target it was for.
void TForm1::ChooseFont(Control control) {
    std::optional<FontChoice> chosen = desktop_.AskFont(this, FontDialog1);
    if (!chosen) return;
    FontDialog1 = *chosen;
    looks_->SetFont(control, chosen->font);
    looks_->SetFontColor(control, chosen->color);
}

void TForm1::ChooseBackColor(Control control) {
    std::optional<std::int32_t> chosen = desktop_.AskColor(this, ColorDialog1);
    if (!chosen) return;
    ColorDialog1 = *chosen;
    looks_->SetBackgroundColor(control, *chosen);
}

void TForm1::SaveTranscript(const std::string& proposedName) {
    if (!proposedName.empty()) saveFileName_ = FromBytes(proposedName);
    std::optional<QString> chosen = desktop_.AskSaveFileName(this, saveFileName_, FromUtf8(window_text::SaveFilter));
    if (!chosen) return;
    saveFileName_ = *chosen;
    WriteTranscriptFile(ToBytes(*chosen), output->model().lines());
    AppendLine(std::string(text::SaveCompleted));
    AppendLine("");
}

// The help window opens without waiting. A help file that cannot be found or read is reported
// in an error box, and the command that asked for help goes on to its end.
void TForm1::OpenHelp() {
    const QString name = FromUtf8(window_text::HelpFile);
    std::optional<QString> path = FindHelpFile(name, helpFolders_);
    if (!path) return ShowHelpError(HelpFileNotFound(name, helpFolders_));
    QString markdown;
    try {
        markdown = ReadHelpFile(*path);
    } catch (const std::exception& error) {
        return ShowHelpError(ErrorBoxText(error.what()));
    }
    if (!helpWindow_) helpWindow_ = new HelpWindow(this);
    helpWindow_->setMarkdown(markdown, QFileInfo(*path).absolutePath());
    helpWindow_->showFromTop();
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TForm1::ShowHelpError(const QString& message) {
    desktop_.ShowError(this, FromUtf8(window_text::Title), message);
}

QRect TForm1::windowBounds() const {
    return OuterBounds(*this);
}

void TForm1::setWindowBounds(const QRect& outer) {
    SetOuterBounds(*this, outer);
}

}  // namespace orvane
