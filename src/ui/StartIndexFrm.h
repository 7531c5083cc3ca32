#pragma once

#include "ui/kvForm.h"

class QLineEdit;
class QPushButton;

// Edits the first input and output numbers of one slot, named as the plate names its module.
class TStartIndexForm : public TkvForm {
    Q_OBJECT

public:
    // True when the user confirmed; both numbers then hold the entered values (1 for a field
    // left empty).
    static bool Execute(const QString& aModule, int& aStartIndexI, int& aStartIndexO);

    explicit TStartIndexForm(QWidget* aOwner = nullptr);

private:
    QLineEdit* edSlot;
    QLineEdit* edStartI;
    QLineEdit* edStartO;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
