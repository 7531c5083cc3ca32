/*
 * Encodes and decodes the frames that pass between the service and a worker over pipes. Each
 * reader first takes a newline-ended text header one byte at a time, then exactly the body length
 * that the header names. Reading byte by byte consumes nothing past the newline, so the body stays
 * on the descriptor. ReadRequest waits without a limit, as a worker does on its input, while
 * ReadAnswer bounds every wait by the service's deadline. WriteAll is the writer for both
 * directions.
 */
#include "app/server/WorkerFrames.h"

#include <QDateTime>
#include <QJsonDocument>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace WorkerFrames {

namespace {

// A header line must end within this size: a line still without its newline after 512 bytes breaks
// the frame.
constexpr qsizetype MaxHeader = 512;

// Reads exactly aCount bytes; false at the end, on an error or past the deadline.
bool ReadExactly(int aFd, char* aData, qsizetype aCount, qint64 aDeadline)
{
    while (aCount > 0) {
        // With a deadline, each read first polls for the time still left, which is recomputed
        // after an interrupted poll. A deadline of 0 skips polling, so the read blocks until data
        // or end of input.
        if (aDeadline > 0) {
            const qint64 left = aDeadline - QDateTime::currentMSecsSinceEpoch();
            if (left <= 0)
                return false;
            pollfd ready{aFd, POLLIN, 0};
            const int polled = poll(&ready, 1, int(left));
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled <= 0)
                return false;
        }
        const ssize_t got = read(aFd, aData, size_t(aCount));
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 bytes is end of input, for example from a worker that exited, and it fails
        // the frame.
        if (got <= 0)
            return false;
        aData += got;
        aCount -= got;
    }
    return true;
}

std::optional<QByteArray> ReadHeader(int aFd, qint64 aDeadline)
{
    QByteArray header;
    char c = 0;
    while (header.size() < MaxHeader) {
        if (!ReadExactly(aFd, &c, 1, aDeadline))
            return std::nullopt;
        if (c == '\n')
            return header;
        header.append(c);
    }
    return std::nullopt;
}

std::optional<QByteArray> ReadBody(int aFd, const QByteArray& aLength, qint64 aDeadline)
{
    bool ok = false;
    const qint64 length = aLength.toLongLong(&ok);
    // The length must be a plain number from 0 to 2^31. For example "12x" or "-1" breaks the frame
    // before any body byte is read.
    if (!ok || length < 0 || length > (qint64(1) << 31))
        return std::nullopt;
    QByteArray body(length, Qt::Uninitialized);
    if (!ReadExactly(aFd, body.data(), length, aDeadline))
        return std::nullopt;
    return body;
}

} // namespace

QByteArray RequestFrame(const TRequest& aRequest)
{
    const QJsonObject frame{{QStringLiteral("command"), aRequest.command},
                            {QStringLiteral("lang"), aRequest.language},
                            {QStringLiteral("body"), aRequest.body}};
    const QByteArray json = QJsonDocument(frame).toJson(QJsonDocument::Compact);
    // For example, compact JSON of 40 bytes is sent as the text 40, a newline, then the JSON.
    return QByteArray::number(json.size()) + '\n' + json;
}

QByteArray AnswerFrame(const Api::TAnswer& aAnswer)
{
    return QByteArray::number(aAnswer.status) + ' ' + QByteArray::number(aAnswer.body.size()) + ' ' + aAnswer.contentType
           + '\n' + aAnswer.body;
}

std::optional<TRequest> ReadRequest(int aFd)
{
    const std::optional<QByteArray> header = ReadHeader(aFd, 0);
    if (!header)
        return std::nullopt;
    const std::optional<QByteArray> json = ReadBody(aFd, *header, 0);
    if (!json)
        return std::nullopt;
    // JSON that does not parse, or is not an object, gives an empty object, so the request comes
    // back with empty fields instead of ending the worker's loop.
    const QJsonObject frame = QJsonDocument::fromJson(*json).object();
    return TRequest{frame.value(QStringLiteral("command")).toString(), frame.value(QStringLiteral("lang")).toString(),
                    frame.value(QStringLiteral("body")).toObject()};
}

std::optional<Api::TAnswer> ReadAnswer(int aFd, qint64 aDeadline)
{
    const std::optional<QByteArray> header = ReadHeader(aFd, aDeadline);
    if (!header)
        return std::nullopt;
    // The content type comes last: it may hold spaces ("text/csv; charset=utf-8").
    const qsizetype statusEnd = header->indexOf(' ');
    // For the header "200 5 text/csv; charset=utf-8", statusEnd is 3 and lengthEnd is 5, so the
    // length is "5" and the content type is everything after the second space.
    const qsizetype lengthEnd = header->indexOf(' ', statusEnd + 1);
    if (statusEnd <= 0 || lengthEnd <= statusEnd)
        return std::nullopt;
    const std::optional<QByteArray> body = ReadBody(aFd, header->mid(statusEnd + 1, lengthEnd - statusEnd - 1), aDeadline);
    if (!body)
        return std::nullopt;
    return Api::TAnswer{header->left(statusEnd).toInt(), header->mid(lengthEnd + 1), *body};
}

bool WriteAll(int aFd, const QByteArray& aData)
{
    const char* data = aData.constData();
    qsizetype left = aData.size();
    while (left > 0) {
        const ssize_t written = write(aFd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace WorkerFrames
