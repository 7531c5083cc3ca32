#pragma once

#include "app/server/ApiAnswer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// What the service and a worker say to each other over the worker's standard input and output:
// a request frame "<length>\n<JSON>" ({"command", "lang", "body"}), an answer frame
// "<status> <length> <content type>\n<body>".
namespace WorkerFrames {

struct TRequest {
    QString command;
    QString language;
    QJsonObject body;
};

QByteArray RequestFrame(const TRequest& aRequest);
QByteArray AnswerFrame(const Api::TAnswer& aAnswer);

// Reads one frame from the file descriptor; none at its end or on a broken frame. aDeadline
// (milliseconds since the epoch, 0 for none) bounds the wait.
std::optional<TRequest> ReadRequest(int aFd);
std::optional<Api::TAnswer> ReadAnswer(int aFd, qint64 aDeadline);

// Writes all of aData; false when the other side is gone.
bool WriteAll(int aFd, const QByteArray& aData);

} // namespace WorkerFrames
