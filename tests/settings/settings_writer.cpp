// A copy of the program ending, many times over: saves the fifteen settings `saves` times into
// the given configuration folder, every value carrying the writer's mark. The store test runs
// several of these at once to see that saves of different processes do not mix.
//
// Usage: settings_writer FOLDER MARK SAVES

#include <QCoreApplication>
#include <QSettings>
#include <cstdio>
#include <string>

#include "settings/form_settings.h"
#include "settings/qt_settings_store.h"
#include "settings/settings_error.h"

namespace {

class MarkedForm : public orvane::SettingsTarget {
public:
    explicit MarkedForm(int mark) : mark_(mark), name_("writer " + std::to_string(mark)) {
        pair_.from = pair_.to = name_;
        pair_.installed = true;
    }

    void SetFormHeight(int) override {}
    void SetFormWidth(int) override {}
    void SetFormLeft(int) override {}
    void SetFormTop(int) override {}
    int FormHeight() const override { return mark_; }
    int FormWidth() const override { return mark_; }
    int FormLeft() const override { return mark_; }
    int FormTop() const override { return mark_; }
    void CenterOnScreen() override {}
    bool CaptionOnScreen() const override { return true; }
    void SetFontName(orvane::Control, const std::string&) override {}
    void SetFontColor(orvane::Control, std::int32_t) override {}
    void SetFontSize(orvane::Control, int) override {}
    void SetBackgroundColor(orvane::Control, std::int32_t) override {}
    std::string FontName(orvane::Control) const override { return name_; }
    std::int32_t FontColor(orvane::Control) const override { return mark_; }
    int FontSize(orvane::Control) const override { return mark_; }
    std::int32_t BackgroundColor(orvane::Control) const override { return mark_; }
    void SetHoldMode(bool) override {}
    void RestoreUnitPair(const orvane::UnitPair&) override {}
    bool HoldMode() const override { return mark_ % 2 != 0; }
    orvane::UnitPair ShownUnitPair() const override { return pair_; }

private:
    int mark_;
    std::string name_;
    orvane::UnitPair pair_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: settings_writer FOLDER MARK SAVES\n");
        return 2;
    }
    orvane::QtSettingsStore::SetUserFolder(QString::fromLocal8Bit(argv[1]));
    int mark = std::stoi(argv[2]);
    int saves = std::stoi(argv[3]);
    MarkedForm form(mark);
    try {
        for (int i = 0; i < saves; ++i) {
            orvane::QtSettingsStore store;
            orvane::SaveSettings(store, form);
        }
    } catch (const orvane::SettingsError& error) {
        std::fprintf(stderr, "settings_writer %d: %s\n", mark, error.what());
        return 1;
    }
    return 0;
}
