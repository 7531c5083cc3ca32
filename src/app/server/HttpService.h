#pragma once

#include "app/server/ServerOptions.h"
#include "app/server/WorkerPool.h"

#include <QString>
#include <memory>

namespace httplib {
class Server;
}

// The HTTP side of vemra-server: the API's requests checked and handed to the worker pool, the
// web page's static files from the program's own folder, /healthz, and a log line per request
// on stderr. It keeps nothing between requests.
class THttpService {
public:
    THttpService(const TServerOptions& aOptions, const QString& aWebFolder, TWorkerPool& aPool);
    ~THttpService();
    THttpService(const THttpService&) = delete;
    THttpService& operator=(const THttpService&) = delete;

    // Binds the address; the port bound (the one asked for, or a free one for port 0), or -1.
    int Bind();
    // Serves until Stop(); false when serving failed.
    bool Serve();
    void Stop();

private:
    void Route();

    TServerOptions FOptions;
    QString FWebFolder;
    TWorkerPool& FPool;
    std::unique_ptr<httplib::Server> FServer;
};
