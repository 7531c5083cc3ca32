#pragma once

#include "app/server/ApiAnswer.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The worker processes that run the API's commands: this program started with "--worker", each
// answering one request at a time under a memory limit. A request waits for a free worker while
// no more than the queue limit wait; a worker over its time is killed and another takes its place.
class TWorkerPool {
public:
    struct TLimits {
        int workers = 2;
        int queue = 16;          // requests waiting for a worker at most
        int seconds = 30;        // per request
        int memoryMB = 1024;     // address space of a worker
    };

    TWorkerPool(const QString& aProgram, const TLimits& aLimits);
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // The answer of a worker to aRequest (a request frame, see WorkerFrames.h); none when every
    // worker is busy and the queue is full.
    std::optional<Api::TAnswer> Run(const QByteArray& aRequest);

    // Requests running and waiting now.
    int Busy() const;
    int Waiting() const;

private:
    struct TWorker;
    Api::TAnswer RunOn(TWorker& aWorker, const QByteArray& aRequest);

    QString FProgram;
    TLimits FLimits;
    mutable std::mutex FMutex;
    std::condition_variable FFree;
    std::vector<std::unique_ptr<TWorker>> FWorkers;
    std::vector<TWorker*> FIdle;
    int FWaiting = 0;
};
