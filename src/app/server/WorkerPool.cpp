/*
 * Keeps a fixed set of worker processes, each a copy of this program that reads request frames
 * from one pipe and answers on another. Run hands a caller an idle worker, or makes it wait on the
 * condition variable while fewer callers than the queue limit are already waiting. The idle list
 * and the waiting count are shared under one mutex, and the exchange with a worker runs outside
 * it. A worker that misses its deadline, dies or breaks a frame is killed and restarted, and its
 * caller gets an error answer.
 */
#include "app/server/WorkerPool.h"

#include "app/server/WorkerFrames.h"

#include <QDateTime>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The service's own environment, passed on to each spawned worker.
extern char** environ;

// One worker process and the two ends of the pipes to it; none while it is not started.
struct TWorkerPool::TWorker {
    pid_t process = 0;
    int input = -1;  // its standard input
    int output = -1; // its standard output

    bool Running() const { return process > 0; }

    void Start(const QString& aProgram, int aMemoryMB)
    {
        // Both pipes are close-on-exec so that no worker inherits another worker's ends; the dup2
        // actions give the child its standard input and output without that flag.
        int toWorker[2], fromWorker[2];
        if (pipe2(toWorker, O_CLOEXEC) != 0)
            return;
        if (pipe2(fromWorker, O_CLOEXEC) != 0) {
            close(toWorker[0]);
            close(toWorker[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toWorker[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromWorker[1], STDOUT_FILENO);
        const QByteArray program = aProgram.toLocal8Bit();
        const QByteArray memory = QByteArray::number(aMemoryMB);
        char* const argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("--worker"),
                              const_cast<char*>(memory.constData()), nullptr};
        // The service blocks its stop signals and ignores broken pipes; a worker starts with neither.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.constData(), &actions, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops the child's ends at once. Only then does the worker see end of input
        // when input is closed, and the service see end of output when the worker dies.
        close(toWorker[0]);
        close(fromWorker[1]);
        // A failed spawn leaves process at 0, so RunOn tries again to start the worker on its next
        // request.
        if (spawned != 0) {
            close(toWorker[1]);
            close(fromWorker[0]);
            return;
        }
        process = child;
        input = toWorker[1];
        output = fromWorker[0];
    }

    // Ends the process (unless it has ended already) and closes the pipes; returns whether it
    // had ended by itself (crashed, or killed for its memory).
    bool Stop()
    {
        if (!Running())
            return false;
        close(input);
        close(output);
        // If the worker can already be reaped here, it had ended on its own. Otherwise it is
        // killed and waited for, so that no zombie remains.
        const bool ended = waitpid(process, nullptr, WNOHANG) == process;
        if (!ended) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
        process = 0;
        input = output = -1;
        return ended;
    }
};

TWorkerPool::TWorkerPool(const QString& aProgram, const TLimits& aLimits)
    : FProgram(aProgram), FLimits(aLimits)
{
    for (int i = 0; i < aLimits.workers; ++i) {
        FWorkers.push_back(std::make_unique<TWorker>());
        FWorkers.back()->Start(FProgram, FLimits.memoryMB);
        FIdle.push_back(FWorkers.back().get());
    }
}

TWorkerPool::~TWorkerPool()
{
    for (const auto& worker : FWorkers)
        worker->Stop();
}

std::optional<Api::TAnswer> TWorkerPool::Run(const QByteArray& aRequest)
{
    TWorker* worker = nullptr;
    {
        std::unique_lock lock(FMutex);
        if (FIdle.empty()) {
            // With a queue of 16 and 16 callers already waiting, the 17th gets no answer at once.
            // A queue of 0 refuses a caller whenever every worker is busy.
            if (FWaiting >= FLimits.queue)
                return std::nullopt;
            ++FWaiting;
            // The predicate covers spurious wakeups and another caller taking the freed worker
            // first.
            FFree.wait(lock, [this] { return !FIdle.empty(); });
            --FWaiting;
        }
        worker = FIdle.back();
        FIdle.pop_back();
    }
    // The mutex is not held here, so other callers can queue, and Busy and Waiting can answer,
    // while a request runs.
    const Api::TAnswer answer = RunOn(*worker, aRequest);
    {
        std::lock_guard lock(FMutex);
        FIdle.push_back(worker);
    }
    FFree.notify_one();
    return answer;
}

Api::TAnswer TWorkerPool::RunOn(TWorker& aWorker, const QByteArray& aRequest)
{
    if (!aWorker.Running())
        aWorker.Start(FProgram, FLimits.memoryMB);
    if (!aWorker.Running())
        return Api::ErrorAnswer(503, QStringLiteral("no worker could be started"));
    // With seconds at 30, the deadline lies 30000 ms from now and bounds the wait for the whole
    // answer frame.
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + qint64(FLimits.seconds) * 1000;
    std::optional<Api::TAnswer> answer;
    if (WorkerFrames::WriteAll(aWorker.input, aRequest))
        answer = WorkerFrames::ReadAnswer(aWorker.output, deadline);
    if (answer)
        return *answer;
    // Over its time, over its memory or crashed: the worker is replaced for the next request.
    const bool ended = aWorker.Stop();
    aWorker.Start(FProgram, FLimits.memoryMB);
    // A 504 is given only when the worker was still alive at the deadline. One that had exited,
    // even late, is reported as a 500.
    if (!ended && QDateTime::currentMSecsSinceEpoch() >= deadline)
        return Api::ErrorAnswer(504, QStringLiteral("the request took longer than %1 s and was stopped").arg(FLimits.seconds));
    return Api::ErrorAnswer(500, QStringLiteral("the request could not be finished (over the memory limit of %1 MB or a fault)")
                                     .arg(FLimits.memoryMB));
}

int TWorkerPool::Busy() const
{
    std::lock_guard lock(FMutex);
    // Counts the workers taken out of the idle list, whether or not their process is running.
    return int(FWorkers.size() - FIdle.size());
}

int TWorkerPool::Waiting() const
{
    std::lock_guard lock(FMutex);
    return FWaiting;
}
