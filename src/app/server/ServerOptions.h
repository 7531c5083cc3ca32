#pragma once

#include "app/server/WorkerPool.h"

#include <QString>
#include <QStringList>

// The command line of vemra-server.
struct TServerOptions {
    QString host = QStringLiteral("127.0.0.1");
    int port = 8080;
    TWorkerPool::TLimits limits;
    qint64 maxBodyBytes = 8 * 1024 * 1024; // a request body larger than this is refused
    int clientSeconds = 10;                // a client that sends or reads nothing for this long is dropped
    bool help = false;
    int workerMemoryMB = 0; // set: this process is a worker with this memory limit
};

// The options of aArgs (without the program name); a wrong option raises Cli::UsageError.
TServerOptions ServerOptionsOf(const QStringList& aArgs);

// The text of --help.
QString ServerUsage();
