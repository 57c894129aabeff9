#pragma once

#include <QDialog>
#include <QFont>
#include <cstdint>

#include "console/qt_font.h"

class QFontDialog;
class QPushButton;

namespace orvane {

// The font dialog: Qt's font chooser (family, style, size, strike-out and underline) with a
// colour button beside it, since Qt's chooser has no colour of its own.
//
// It opens on the font it is given and returns exactly that font when nothing was changed in
// it, even a font whose name is not installed: Qt's chooser would otherwise hand back the
// installed family it put in the name's place. The colour changes only when one is picked.
// Choosing another family keeps the style nearest to the one shown (its weight and slant):
// Qt's chooser would take the family's first style, which may be "Oblique".
class FontDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontDialog(const QtFontChoice& offered, QWidget* parent = nullptr);

    // The font as the dialog shows it now.
    QtFontChoice chosen() const;

    QFontDialog* chooser() const { return chooser_; }
    QPushButton* colorButton() const { return colorButton_; }

private:
    void keepStyleAcrossFamilies(const QFont& current);
    void pickColor();
    void setColor(std::int32_t color);

    QtFontChoice offered_;
    QFont shown_;  // the offered font as the chooser took it
    QFont last_;   // the font the chooser showed before its latest change
    bool restyling_ = false;
    std::int32_t color_;
    QFontDialog* chooser_ = nullptr;
    QPushButton* colorButton_ = nullptr;
};

}  // namespace orvane
