#include "window/console_window.h"

#include <exception>

#include "editor/line_editing.h"
#include "engine/messages.h"
#include "engine/transcript_file.h"
#include "files/data_folders.h"
#include "settings/form_settings.h"
#include "window/help_file.h"
#include "window/window_dialogs.h"
#include "window/window_texts.h"
#include "window/window_view.h"

namespace orvane {

ConsoleWindow::ConsoleWindow(WindowView& view, WindowDialogs& dialogs, StoreOpener openStore,
                             std::string decimalSeparator, double dpi)
    : view_(view),
      dialogs_(dialogs),
      openStore_(std::move(openStore)),
      engine_(*this, std::move(decimalSeparator)),
      looks_{DesignedLook(), DesignedLook()},
      settingsTarget_(view, *this, engine_),
      FontDialog1(InitialFontChoice(dpi)),
      helpFolders_(HelpSearchFolders()),
      announcer_(transcript_, commandLine_) {}

void ConsoleWindow::Open() {
    const ReaderAnnouncer::Handler opening(announcer_);
    ClearConsole();
    view_.SetCaption(text::VersionLine());
    for (Control control : {Control::Label1, Control::output}) view_.ShowLook(control, look(control));
    engine_.OpenUnitTable(DefaultUnitTable());
}

// The designed contents go: the command line shows the mark alone, the transcript no line.
void ConsoleWindow::ClearConsole() {
    SetCommandLine(std::string(text::CursorMark));
    ClearTranscript();
}

// The store is opened and closed within each of the two; a SettingsError leaves the handler.
void ConsoleWindow::FormCreate() {
    RestoreSettings(*openStore_(), settingsTarget_);
    engine_.PrintBanner();
}

void ConsoleWindow::FormDestroy() {
    if (formDestroyed_) return;
    formDestroyed_ = true;
    engine_.ReleaseUnitTable();
    SaveSettings(*openStore_(), settingsTarget_);
}

void ConsoleWindow::Guarded(const std::function<void()>& handler) {
    const ReaderAnnouncer::Handler running(announcer_);
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = window_text::ErrorBoxText(error.what());
    } catch (...) {
        message = window_text::ErrorBoxText(window_text::UnknownError);
    }
    dialogs_.ShowError(message);
}

void ConsoleWindow::FormKeyDown(int key, HeldKeys held) {
    if (IsPasteKey(key, held.control, held.shift, held.alt)) return PasteClick();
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

void ConsoleWindow::FormKeyUp(int key) {
    commandLine_.KeyUp(key);
}

void ConsoleWindow::PasteClick() {
    if (commandLine_.Paste(view_.ClipboardText())) ShowCommandLine();
}

void ConsoleWindow::Timer1Timer() {
    if (commandLine_.BlinkTick()) ShowCommandLine();
}

// The transcript never keeps the keys: they go on reaching the command line after a click.
void ConsoleWindow::outputMouseDown() {
    view_.GiveKeysToCommandLine();
}

void ConsoleWindow::AppendLine(const std::string& text) {
    announcer_.BeforeAppend();
    transcript_.Append(text);
    view_.AppendLine(transcript_.line(transcript_.size() - 1));
}

void ConsoleWindow::AppendResult(const std::string& text) {
    announcer_.BeforeAppend();
    transcript_.AppendResult(text);
    view_.AppendLine(transcript_.line(transcript_.size() - 1));
}

void ConsoleWindow::ClearTranscript() {
    announcer_.BeforeClear();
    view_.ClearTranscript();
    transcript_.Clear();
}

void ConsoleWindow::SetCommandLine(const std::string& text) {
    commandLine_.SetText(text);
    ShowCommandLine();
}

void ConsoleWindow::ShowCommandLine() {
    view_.ShowCommandLine(commandLine_.text(), commandLine_.textWithoutMark());
}

void ConsoleWindow::ShowUnitPair(const UnitPair& pair, bool held) {
    view_.ShowUnitPair(pair.from, pair.to, held);
}

void ConsoleWindow::ShowLastCommand(std::string_view line) {
    view_.ShowLastCommand(line);
}

// The window closes once the running command has finished, its closing step included.
void ConsoleWindow::Terminate() {
    view_.Close();
}

void ConsoleWindow::Minimize() {
    view_.Minimize();
}

void ConsoleWindow::SetLook(Control control, ControlLook look) {
    looks_[static_cast<std::size_t>(control)] = std::move(look);
    view_.ShowLook(control, this->look(control));
}

void ConsoleWindow::Save1Click() {
    SaveTranscript(engine_.ExtendWord2ToSaveName());
}

void ConsoleWindow::Close1Click() {
    Minimize();
}

void ConsoleWindow::exit1Click() {
    Terminate();
}

void ConsoleWindow::Command2Click() {
    ChooseFont(Control::Label1);
}

void ConsoleWindow::Output1Click() {
    ChooseFont(Control::output);
}

void ConsoleWindow::Command3Click() {
    ChooseBackColor(Control::Label1);
}

void ConsoleWindow::Output2Click() {
    ChooseBackColor(Control::output);
}

// Name, size and colours go back to the design; bold, italic and the other effects stay, and so
// does the character set.
void ConsoleWindow::Default1Click() {
    const ControlLook designed = DesignedLook();
    for (Control control : {Control::Label1, Control::output}) {
        ControlLook reset = look(control);
        reset.font.name = designed.font.name;
        reset.font.points = designed.font.points;
        reset.fontColor = designed.fontColor;
        reset.backgroundColor = designed.backgroundColor;
        SetLook(control, reset);
    }
}

void ConsoleWindow::Version1Click() {
    view_.ShowVersionDialog();
}

void ConsoleWindow::Help2Click() {
    OpenHelp();
}

void ConsoleWindow::FormActivate() {
    announcer_.KeysReturned();
}

void ConsoleWindow::MenuClosed() {
    announcer_.KeysReturned();
}

// The target takes the dialog's whole font, style and colour included. The dialog keeps the
// font accepted in it for next time, whichever target it was for.
void ConsoleWindow::ChooseFont(Control control) {
    std::optional<FontChoice> chosen = dialogs_.AskFont(FontDialog1);
    if (!chosen) return;
    FontDialog1 = *chosen;
    ControlLook changed = look(control);
    changed.font = chosen->font;
    changed.fontColor = chosen->color;
    SetLook(control, changed);
}

void ConsoleWindow::ChooseBackColor(Control control) {
    std::optional<std::int32_t> chosen = dialogs_.AskColor(ColorDialog1);
    if (!chosen) return;
    ColorDialog1 = *chosen;
    ControlLook changed = look(control);
    changed.backgroundColor = *chosen;
    SetLook(control, changed);
}

void ConsoleWindow::SaveTranscript(const std::string& proposedName) {
    if (!proposedName.empty()) saveFileName_ = proposedName;
    std::optional<std::string> chosen = dialogs_.AskSaveFileName(saveFileName_);
    if (!chosen) return;
    saveFileName_ = *chosen;
    WriteTranscriptFile(*chosen, transcript_);
    AppendLine(std::string(text::SaveCompleted));
    AppendLine("");
}

// The help window opens without waiting. A help file that cannot be found or read is reported
// in an error box, and the command that asked for help goes on to its end.
void ConsoleWindow::OpenHelp() {
    const std::optional<std::filesystem::path> path = FindHelpFile(window_text::HelpFile, helpFolders_);
    if (!path) return dialogs_.ShowError(HelpFileNotFound(window_text::HelpFile, helpFolders_));
    std::string markdown;
    try {
        markdown = ReadHelpFile(*path);
    } catch (const std::exception& error) {
        return dialogs_.ShowError(window_text::ErrorBoxText(error.what()));
    }
    view_.ShowHelp(markdown, path->parent_path());
}

}  // namespace orvane
