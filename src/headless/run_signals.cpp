// SPDX-License-Identifier: MIT
// A headless run's signals and closed standard streams.
#include "headless/run_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace vardolin {

namespace {

std::atomic<bool>* stopFlag = nullptr;

extern "C" void AskToStop(int) {
    if (stopFlag) stopFlag->store(true);
}

}  // namespace

void StopOnSignals(std::atomic<bool>* stop) {
    stopFlag = stop;
    struct sigaction ending {};
    ending.sa_handler = AskToStop;
    sigemptyset(&ending.sa_mask);
    // A write under way goes on after the signal: the run ends between two passes, not inside one.
    ending.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &ending, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void HoldClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        // Open for reading only: every write to it fails with EBADF.
        const int standIn = ::open("/dev/null", O_RDONLY);
        if (standIn >= 0 && standIn != fd) {
            ::dup2(standIn, fd);
            ::close(standIn);
        }
    }
}

}  // namespace vardolin
