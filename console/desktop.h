#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "console/font_choice.h"

class QWidget;

namespace orvane {

// The few things the window asks of the desktop that wait for the user: error boxes and the
// modal dialogs. The program uses QtDesktop; tests put a recorder in its place so that nothing
// blocks.
class Desktop {
public:
    virtual ~Desktop() = default;

    // An error box with the given title and message; returns when the user has closed it.
    virtual void ShowError(QWidget* parent, const QString& title, const QString& message) = 0;
    // The save-file dialog, opened on `fileName`. The name accepted, or nothing when cancelled.
    virtual std::optional<QString> AskSaveFileName(QWidget* parent, const QString& fileName, const QString& filter) = 0;
    // The font dialog, opened on `offered`. The font accepted, or nothing when cancelled.
    virtual std::optional<FontChoice> AskFont(QWidget* parent, const FontChoice& offered) = 0;
    // The colour dialog, opened on the colour value `offered`. The plain colour value accepted,
    // or nothing when cancelled.
    virtual std::optional<std::int32_t> AskColor(QWidget* parent, std::int32_t offered) = 0;
};

}  // namespace orvane
