#include "app/server/Worker.h"

#include "app/server/ApiAnswer.h"
#include "app/server/WorkerFrames.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

int RunServerWorker(int aMemoryMB)
{
#ifdef Q_OS_LINUX
    // A worker ends with its service.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    // A request that needs more memory fails alone (its worker is replaced), not the machine.
    const rlim_t bytes = rlim_t(aMemoryMB) * 1024 * 1024;
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
    while (const std::optional<WorkerFrames::TRequest> request = WorkerFrames::ReadRequest(STDIN_FILENO)) {
        const Api::TAnswer answer = Api::Answer(request->command, request->body, request->language);
        if (!WorkerFrames::WriteAll(STDOUT_FILENO, WorkerFrames::AnswerFrame(answer)))
            break;
    }
    return 0;
}
