#pragma once

// Steps a person takes in the font dialog, shared by the dialog's own tests and the menu tests.

#include <QAbstractItemModel>
#include <QFontDialog>
#include <QListView>
#include <QTest>

#include "console/font_dialog.h"

namespace orvane::test {

// Clicks a name in whichever of the chooser's lists (family, style, size) shows it. The
// dialog must be shown. Returns false when no list shows the name.
inline bool ClickInChooser(FontDialog& dialog, const QString& name) {
    for (QListView* list : dialog.chooser()->findChildren<QListView*>()) {
        QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QModelIndex index = model->index(row, 0);
            if (index.data().toString() != name) continue;
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return list->currentIndex() == index;
        }
    }
    return false;
}

}  // namespace orvane::test
