#include "settings/form_settings.h"

#include <array>
#include <string>
#include <string_view>

#include "settings/designed_look.h"
#include "settings/setting_names.h"

namespace orvane {
namespace {

using namespace setting;

// The four settings of one control's look, in the order they are read and written.
struct ControlSettings {
    Control control;
    std::string_view fontName, fontColor, fontSize, backgroundColor;
};

constexpr std::array<ControlSettings, 2> Controls{{
    {Control::Label1, COM_FONT_NAME, COM_FONT_COLOR, COM_FONT_SIZE, COM_BGCOLOR},
    {Control::output, OUT_FONT_NAME, OUT_FONT_COLOR, OUT_FONT_SIZE, OUT_BGCOLOR},
}};

void RestoreBounds(SettingsStore& store, SettingsTarget& form) {
    try {
        form.SetFormHeight(store.ReadInteger(SETUP, FORM_HEIGHT, designed::FormHeight));
        form.SetFormWidth(store.ReadInteger(SETUP, FORM_WIDTH, designed::FormWidth));
        form.SetFormLeft(store.ReadInteger(SETUP, FORM_LEFT, DefaultFormLeft));
        form.SetFormTop(store.ReadInteger(SETUP, FORM_TOP, DefaultFormTop));
    } catch (...) {
        // A value that ends the restore here keeps what came before it, but never a window
        // that nobody could see or move.
        if (!form.CaptionOnScreen()) form.CenterOnScreen();
        throw;
    }
    // A window at exactly (0, 0) has never been placed: the first start and its defaults. One
    // that nobody could see or move is placed the same way.
    bool neverPlaced = form.FormLeft() == 0 && form.FormTop() == 0;
    if (neverPlaced || !form.CaptionOnScreen()) form.CenterOnScreen();
}

void RestoreLook(SettingsStore& store, SettingsTarget& form, const ControlSettings& names) {
    form.SetFontName(names.control, store.ReadString(SETUP, names.fontName, designed::FontName));
    form.SetFontColor(names.control, store.ReadInteger(SETUP, names.fontColor, designed::FontColor));
    form.SetFontSize(names.control, store.ReadInteger(SETUP, names.fontSize, designed::FontSize));
    form.SetBackgroundColor(names.control, store.ReadInteger(SETUP, names.backgroundColor, designed::BackgroundColor));
}

void SaveLook(SettingsStore& store, const SettingsTarget& form, const ControlSettings& names) {
    store.WriteString(SETUP, names.fontName, form.FontName(names.control));
    store.WriteInteger(SETUP, names.fontColor, form.FontColor(names.control));
    store.WriteInteger(SETUP, names.fontSize, form.FontSize(names.control));
    store.WriteInteger(SETUP, names.backgroundColor, form.BackgroundColor(names.control));
}

}  // namespace

void RestoreSettings(SettingsStore& store, SettingsTarget& form) {
    RestoreBounds(store, form);
    for (const ControlSettings& names : Controls) RestoreLook(store, form, names);

    // Hold mode is taken as soon as it is read, as every other value; the pair and its look
    // follow once both names are read.
    form.SetHoldMode(store.ReadBool(STATE, HOLD, DefaultHold));
    UnitPair names;
    names.from = store.ReadString(STATE, UNIT1, DefaultUnit);
    names.to = store.ReadString(STATE, UNIT2, DefaultUnit);
    form.RestoreUnitPair(names);
    store.Close();
}

void SaveSettings(SettingsStore& store, const SettingsTarget& form) {
    // Hold mode and the pair are the user's held pair: only a pair of the table replaces them. A
    // run that had none (started where no table or another one was found) keeps them for the
    // next run, as stored.
    const UnitPair shown = form.ShownUnitPair();
    store.EraseSection(SETUP);
    if (shown.installed) store.EraseSection(STATE);

    store.WriteInteger(SETUP, FORM_HEIGHT, form.FormHeight());
    store.WriteInteger(SETUP, FORM_WIDTH, form.FormWidth());
    store.WriteInteger(SETUP, FORM_LEFT, form.FormLeft());
    store.WriteInteger(SETUP, FORM_TOP, form.FormTop());
    for (const ControlSettings& names : Controls) SaveLook(store, form, names);

    if (shown.installed) {
        store.WriteBool(STATE, HOLD, form.HoldMode());
        store.WriteString(STATE, UNIT1, shown.from);
        store.WriteString(STATE, UNIT2, shown.to);
    }
    store.Close();
}

}  // namespace orvane
