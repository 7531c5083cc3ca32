#pragma once

#include "ui/kvForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Edits the text of one drawing element. "Domyślnie" resets the element through the caller's
// procedure at once and closes the dialog as cancelled.
class TEditTextForm : public TkvForm {
    Q_OBJECT

public:
    // True when the user confirmed; aText then holds the edited text. aCaption names the text
    // as the plate does (its module and default name).
    static bool Execute(const QString& aCaption, QString& aText, const std::function<void()>& aDefault);

    explicit TEditTextForm(QWidget* aOwner = nullptr);

protected:
    void showEvent(QShowEvent* aEvent) override;

private:
    void btnDefaultClick();

    QLabel* lblText;
    QLineEdit* edText;
    QPushButton* btnDefault;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    std::function<void()> FDefault;
};
