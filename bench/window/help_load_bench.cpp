// Loading help documents into the help window, the shipped one and the hostile ones a help
// file in the working folder could be, each near the largest size the window shows. For each:
// - parse: reading the Markdown into blocks;
// - loaded: from setMarkdown to the complete document on show, contents built;
// - longest stall: the longest time the event loop waited meanwhile (what a user feels as the
//   window not answering);
// - to the end: laying out the rest and scrolling to the last line.
// Run on the offscreen platform; the figures are wall-clock milliseconds, best of three.

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/window/bench_support.h"
#include "console/help_window.h"
#include "window/help_file.h"
#include "window/help_markdown.h"

namespace {

struct Figures {
    double parse = 1e9;
    double loaded = 1e9;
    double stall = 1e9;
    double toEnd = 1e9;
};

const int Limit = int(orvane::HelpFileMaxBytes) - 64;

// Repeats `piece(i)` up to the size limit.
QString UpToLimit(const std::function<QString(int)>& piece) {
    QString text;
    for (int i = 0; text.size() + piece(i).size() < Limit; ++i) text += piece(i);
    return text;
}

Figures Measure(orvane::HelpWindow& help, const QString& markdown) {
    Figures figures;
    QElapsedTimer clock;
    clock.start();
    orvane::ParseHelpMarkdown(markdown.toUtf8().toStdString());
    figures.parse = double(clock.nsecsElapsed()) / 1e6;

    help.setMarkdown(QStringLiteral("# Before\n"));
    while (help.isLoading()) QCoreApplication::processEvents();
    // A timer that should fire at once, all the time: the gaps between its shots are stalls.
    qint64 lastShot = 0, stall = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        qint64 now = clock.nsecsElapsed();
        stall = std::max(stall, now - lastShot);
        lastShot = now;
    });
    clock.restart();
    lastShot = 0;
    ticker.start();
    help.setMarkdown(markdown);
    stall = std::max(stall, clock.nsecsElapsed());  // setMarkdown itself, before the first shot
    while (help.isLoading()) QCoreApplication::processEvents();
    help.browser()->viewport()->repaint();
    figures.loaded = double(clock.nsecsElapsed()) / 1e6;
    ticker.stop();
    figures.stall = double(stall) / 1e6;

    clock.restart();
    help.browser()->document()->documentLayout()->documentSize();
    help.browser()->verticalScrollBar()->setValue(help.browser()->verticalScrollBar()->maximum());
    help.browser()->viewport()->repaint();
    figures.toEnd = double(clock.nsecsElapsed()) / 1e6;
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    orvane::bench::UseOffscreenPlatform();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    orvane::HelpWindow help;
    help.show();

    QFile shipped(QStringLiteral(ORVANE_SHIPPED_HELP));
    shipped.open(QIODevice::ReadOnly);
    const std::vector<std::pair<const char*, QString>> documents{
        {"the shipped help", QString::fromUtf8(shipped.readAll())},
        {"1 MB of prose", UpToLimit([](int i) {
             return QStringLiteral("Paragraph %1 of plain prose, with *some* `code` and a [link](#x).\n\n").arg(i);
         })},
        {"1 MB of equal headings", UpToLimit([](int) { return QStringLiteral("## Converting\n\n"); })},
        {"a 1,000-row table",
         "| Key | What it does |\n|---|---|\n" +
             QStringLiteral("| key | a row of the table, with some words in it |\n").repeated(1000)},
        {"1 MB of table rows", "| Key | What it does |\n|---|---|\n" +
                                   UpToLimit([](int i) { return QStringLiteral("| %1 | a row |\n").arg(i); })},
        {"30 nested HTML tables",
         QStringLiteral("<table><tr><td>").repeated(30) + "x" + QStringLiteral("</td></tr></table>").repeated(30)},
        {"1 MB of nested HTML", UpToLimit([](int) { return QStringLiteral("<div><table><tr><td>"); })},
        {"3,000 nested quotes", QString(3000, QLatin1Char('>')) + " deep\n"},
        {"1 MB of nested lists",
         UpToLimit([](int i) { return QString(2 * (i % 500), QLatin1Char(' ')) + "- item\n"; })},
        {"1 MB in one line", QString(Limit, QLatin1Char('a'))},
    };

    std::printf("%-24s %10s %10s %10s %10s %10s\n", "document", "KB", "parse ms", "loaded ms", "stall ms", "to end ms");
    for (const auto& [name, markdown] : documents) {
        Figures best;
        for (int run = 0; run < 3; ++run) {
            Figures f = Measure(help, markdown);
            best = {std::min(best.parse, f.parse), std::min(best.loaded, f.loaded), std::min(best.stall, f.stall),
                    std::min(best.toEnd, f.toEnd)};
        }
        std::printf("%-24s %10.0f %10.1f %10.1f %10.1f %10.1f\n", name, double(markdown.toUtf8().size()) / 1024,
                    best.parse, best.loaded, best.stall, best.toEnd);
    }
    return 0;
}
