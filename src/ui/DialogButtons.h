#pragma once

class QDialog;
class QPushButton;

// The OK and Cancel buttons of the edit dialogs: OK is the default button and accepts,
// Cancel rejects.
struct TOkCancelButtons {
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

TOkCancelButtons MakeOkCancelButtons(QDialog* aDialog);
