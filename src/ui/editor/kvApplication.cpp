/*
 * Routes C++ exceptions thrown during event delivery to one process-wide handler, or to the
 * warning log when none is set. MessageOf prefers the message of the model and SVG error types and
 * falls back to what().
 */
#include "ui/editor/kvApplication.h"

#include "model/Errors.h"

#include "SvgError.h"

#include <QDebug>

TkvApplication::TkvApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TkvApplication::TExceptionHandler& TkvApplication::Handler()
{
    // This function-local static is built on first use. An empty function means no handler is
    // installed.
    static TExceptionHandler handler;
    return handler;
}

void TkvApplication::SetExceptionHandler(TExceptionHandler aHandler)
{
    Handler() = std::move(aHandler);
}

QString TkvApplication::MessageOf(const std::exception& aError)
{
    if (const auto* model = dynamic_cast<const EkVORError*>(&aError))
        return model->Message();
    if (const auto* svg = dynamic_cast<const kvor::svg::SvgError*>(&aError))
        return svg->message();
    return QString::fromUtf8(aError.what());
}

bool TkvApplication::notify(QObject* aReceiver, QEvent* aEvent)
{
    // Only std::exception is caught. After a catch, the event is reported as not handled.
    try {
        return QApplication::notify(aReceiver, aEvent);
    } catch (const std::exception& error) {
        const QString message = MessageOf(error);
        if (Handler())
            Handler()(message);
        else
            qWarning().noquote() << message;
    }
    return false;
}
