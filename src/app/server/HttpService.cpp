/*
 * Runs vemra-server's HTTP side on cpp-httplib. The constructor sizes the thread pool and sets the
 * body limit and timeouts from the options. Route then installs a per-request timer, a log line,
 * JSON error bodies, /healthz, the POST API route and the static files. An API request is checked
 * here for a known command, a JSON object body and a valid language, and only then handed to the
 * worker pool as a frame. Bind must be called before Serve, which blocks until Stop.
 */
#include "app/server/HttpService.h"

#include "app/cli/Cli.h"
#include "app/cli/Json.h"
#include "app/server/ApiAnswer.h"
#include "app/server/WorkerFrames.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <httplib.h>

#include <algorithm>
#include <cstdio>

namespace {

void SetAnswer(httplib::Response& aResponse, const Api::TAnswer& aAnswer)
{
    aResponse.status = aAnswer.status;
    aResponse.set_content(aAnswer.body.constData(), size_t(aAnswer.body.size()), aAnswer.contentType.constData());
}

// Per thread, because one pool thread carries a request from the pre-routing handler to the
// logger.
thread_local QElapsedTimer RequestTimer;

} // namespace

THttpService::THttpService(const TServerOptions& aOptions, const QString& aWebFolder, TWorkerPool& aPool)
    : FOptions(aOptions), FWebFolder(aWebFolder), FPool(aPool), FServer(std::make_unique<httplib::Server>())
{
    // Enough threads that a request past the busy workers and the full queue is answered at once.
    const size_t threads = size_t(aOptions.limits.workers + aOptions.limits.queue + 16);
    FServer->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    FServer->set_payload_max_length(size_t(aOptions.maxBodyBytes));
    FServer->set_read_timeout(aOptions.clientSeconds, 0);
    FServer->set_write_timeout(aOptions.clientSeconds, 0);
    FServer->set_keep_alive_timeout(5);
    FServer->set_keep_alive_max_count(1000);
    Route();
}

THttpService::~THttpService() = default;

void THttpService::Route()
{
    FServer->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        RequestTimer.start();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    FServer->set_logger([](const httplib::Request& aRequest, const httplib::Response& aResponse) {
        // A timer that was not started logs 0.0 ms. The path is cut to 200 characters so that a
        // long path cannot swell the log line.
        const double ms = RequestTimer.isValid() ? double(RequestTimer.nsecsElapsed()) / 1e6 : 0.0;
        std::fprintf(stderr, "%s %s %s %d %zu %.1f ms\n", aRequest.remote_addr.c_str(), aRequest.method.c_str(),
                     aRequest.path.substr(0, 200).c_str(), aResponse.status, aResponse.body.size(), ms);
        // Invalidated so that a later log line on this thread without a fresh start shows 0.0
        // rather than a stale time.
        RequestTimer.invalidate();
    });
    // Answers the library makes itself (a body too large, a malformed request, a file not found)
    // carry their reason as JSON too.
    FServer->set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& aResponse) {
        // A response that already has a body keeps it; only bodiless refusals get the JSON reason.
        if (!aResponse.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        QString reason = QStringLiteral("the request was refused (HTTP %1)").arg(aResponse.status);
        if (aResponse.status == 404)
            reason = QStringLiteral("not found");
        else if (aResponse.status == 413)
            reason = QStringLiteral("the request body is larger than %1 bytes").arg(FOptions.maxBodyBytes);
        SetAnswer(aResponse, Api::ErrorAnswer(aResponse.status, reason));
        return httplib::Server::HandlerResponse::Handled;
    }));

    // Reads the pool's counters directly, so the health check is answered even when every worker
    // is busy.
    FServer->Get("/healthz", [this](const httplib::Request&, httplib::Response& aResponse) {
        const QString body = Json::Object()
                                 .Add(QStringLiteral("status"), Json::Str(QStringLiteral("ok")))
                                 .Add(QStringLiteral("workers"), Json::Int(FOptions.limits.workers))
                                 .Add(QStringLiteral("busy"), Json::Int(FPool.Busy()))
                                 .Add(QStringLiteral("waiting"), Json::Int(FPool.Waiting()))
                                 .ToString();
        SetAnswer(aResponse, {200, QByteArrayLiteral("application/json"), body.toUtf8() + '\n'});
    });

    // Only letters match the command part; any other path under /api/v1 gets the library's own
    // 404.
    FServer->Post(R"(/api/v1/([A-Za-z]+))", [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
        const QString command = QString::fromStdString(aRequest.matches[1]);
        if (!Api::IsCommand(command)) {
            SetAnswer(aResponse, Api::ErrorAnswer(404, QStringLiteral("unknown command '%1'").arg(command)));
            return;
        }
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(aRequest.body), &error);
        if (error.error != QJsonParseError::NoError || !json.isObject()) {
            const QString reason = error.error != QJsonParseError::NoError
                                       ? QStringLiteral("the body is not JSON: %1 at %2").arg(error.errorString()).arg(error.offset)
                                       : QStringLiteral("the body is not a JSON object");
            SetAnswer(aResponse, Api::ErrorAnswer(400, reason));
            return;
        }
        WorkerFrames::TRequest request{command, {}, json.object()};
        try {
            // A bad "lang" is refused with 400 before any worker is used.
            request.language = Api::LanguageOf(request.body, QString::fromStdString(aRequest.get_header_value("Accept-Language")));
        } catch (const Cli::UsageError& usage) {
            SetAnswer(aResponse, Api::ErrorAnswer(400, usage.Message()));
            return;
        }
        const std::optional<Api::TAnswer> answer = FPool.Run(WorkerFrames::RequestFrame(request));
        // No answer means the pool had neither a free worker nor room in its queue.
        if (!answer) {
            aResponse.set_header("Retry-After", "1");
            SetAnswer(aResponse, Api::ErrorAnswer(503, QStringLiteral("every worker is busy; try again shortly")));
            return;
        }
        SetAnswer(aResponse, *answer);
    });

    // Static files come from the web folder under /. The mappings add a UTF-8 charset to the text
    // types.
    FServer->set_mount_point("/", FWebFolder.toStdString());
    FServer->set_file_extension_and_mimetype_mapping("js", "text/javascript; charset=utf-8");
    FServer->set_file_extension_and_mimetype_mapping("html", "text/html; charset=utf-8");
    FServer->set_file_extension_and_mimetype_mapping("css", "text/css; charset=utf-8");
    FServer->set_file_extension_and_mimetype_mapping("json", "application/json");
}

int THttpService::Bind()
{
    const std::string host = FOptions.host.toStdString();
    // Port 0 lets the system choose, and bind_to_any_port returns the port it got.
    if (FOptions.port == 0)
        return FServer->bind_to_any_port(host);
    return FServer->bind_to_port(host, FOptions.port) ? FOptions.port : -1;
}

bool THttpService::Serve()
{
    return FServer->listen_after_bind();
}

void THttpService::Stop()
{
    FServer->stop();
}
