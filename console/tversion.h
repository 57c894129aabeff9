#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvane {

// The version dialog (Version): the program icon, its name and version, who wrote it and when.
// It is created hidden at start and lives as long as the main window. It is not modal: the
// console goes on taking keys while it is shown. OK (the default button, so Enter too) and the
// close button only hide it.
class TVersion : public QDialog {
    Q_OBJECT

public:
    explicit TVersion(QWidget* parent = nullptr);

    void BitBtn1Click();

    QLabel* Image1 = nullptr;
    QLabel* Label10 = nullptr;  // the program's name and version
    QLabel* Label1 = nullptr;   // the credit line
    QLabel* Label2 = nullptr;   // the date line
    QPushButton* BitBtn1 = nullptr;

    // Placed in the middle of the screen each time it is shown.
    void setVisible(bool visible) override;

private:
    void keepToTheCloseButton();
    void createLabels();
    void createButton();
};

}  // namespace orvane
