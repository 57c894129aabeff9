// Orvane: the unit converter console as a window. Takes no arguments; reads "unit.dat" from the
// working folder. The exit code is 0 whatever happens.

#include <QApplication>
#include <exception>

#include "console/fallback_fonts.h"
#include "console/qt_desktop.h"
#include "console/text_bytes.h"
#include "console/tform1.h"
#include "console/window_texts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orvane::SubstituteDialogFont();
    const QString title = QString::fromUtf8(orvane::window_text::Title.data());
    orvane::QtDesktop desktop;
    // The handlers show their own errors; this catches what escapes start-up or the event loop.
    try {
        // Taskbar entries and error boxes carry this name; the window caption is the form's own.
        QApplication::setApplicationName(title);
        orvane::TForm1 form(desktop);
        form.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        desktop.ShowError(nullptr, title, orvane::ErrorBoxText(error.what()));
    } catch (...) {
        desktop.ShowError(nullptr, title, orvane::ErrorBoxText("Unknown error"));
    }
    return 0;
}
