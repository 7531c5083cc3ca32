#pragma once

#include <QApplication>

#include <functional>

// The program's application object: every exception that leaves an event handler is caught
// here and shown by the installed handler, and the program goes on.
class TkvApplication : public QApplication {
public:
    using TExceptionHandler = std::function<void(const QString& aMessage)>;

    TkvApplication(int& argc, char** argv);

    static void SetExceptionHandler(TExceptionHandler aHandler);

    bool notify(QObject* aReceiver, QEvent* aEvent) override;

    // The text shown for an exception: the model's Polish message where it has one.
    static QString MessageOf(const std::exception& aError);

private:
    static TExceptionHandler& Handler();
};
