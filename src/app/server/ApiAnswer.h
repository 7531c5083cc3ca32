#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The service's API: one request of POST /api/v1/COMMAND answered by the command-line tool's own
// commands, run on parsed arguments. Nothing a request holds names a file where the service runs:
// a drawing document travels as text and lives in a private folder for the request only.
namespace Api {

// An HTTP answer: its status, content type and body.
struct TAnswer {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

// {"error": aMessage} with aStatus.
TAnswer ErrorAnswer(int aStatus, const QString& aMessage);

// Whether aCommand is one the API offers: the tool's commands, and "families" (the families and
// the code a new drawing of each starts from).
bool IsCommand(const QString& aCommand);

// The language of the answer: the request's "lang" when it has one ("pl" or "en"; any other is
// a usage error), else the first of pl and en that aAcceptLanguage names, else Polish.
QString LanguageOf(const QJsonObject& aBody, const QString& aAcceptLanguage);

// Runs aCommand on the arguments aBody names, its texts in aLanguage: the object the tool prints
// with --json (edit adds the plate and version symbol as SVG), the file of export, or the error.
TAnswer Answer(const QString& aCommand, const QJsonObject& aBody, const QString& aLanguage);

} // namespace Api
