// SPDX-License-Identifier: MIT
// Opening a file the game writes without waiting on it, and writing it without SIGPIPE.
#include "files/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

namespace vardolin {

namespace {

// Works out why an open failed by looking at what stands at path now, because one errno can mean
// different things. ENXIO from a non-blocking open for writing means a FIFO with no reader or a
// socket, and ENOENT despite O_CREAT means a missing folder.
std::string OpenFault(const std::string& path, int error) {
    struct stat status {};
    const bool standing = ::stat(path.c_str(), &status) == 0;
    // A FIFO opened for writing without waiting fails so when nothing reads it.
    if (error == ENXIO && standing && S_ISFIFO(status.st_mode))
        return "is a FIFO that no program reads";
    if (error == ENXIO && standing && S_ISSOCK(status.st_mode)) return "is a socket, not a file";
    if (error == ENOENT) return "cannot be made: its folder does not exist";
    return std::string("cannot be opened: ") + std::strerror(error);
}

// SIGPIPE held back on this thread while a write runs; one it brought is taken away unseen.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // Notes whether a SIGPIPE was already waiting before the write, so that the destructor
        // takes away only one the write itself raised.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~PipeSignalHeld() {
        const int error = errno;  // the write's, which the caller reads
        if (!wasPending_) {
            const timespec none{0, 0};
            // Polls with a zero timeout so that this never waits; it only clears signals that are
            // already pending.
            while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
        // Puts back the write's errno, which sigtimedwait may have changed (EAGAIN when nothing
        // was pending).
        errno = error;
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

  private:
    sigset_t pipe_{};
    sigset_t old_{};
    bool wasPending_ = false;
};

}  // namespace

int OpenOutput(const std::string& path, bool nonBlocking, std::string* fault) {
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        *fault = OpenFault(path, errno);
        return -1;
    }
    // O_NONBLOCK is always used for the open, so a reader-less FIFO fails at once instead of
    // waiting; it is cleared afterwards unless the caller wants non-blocking writes.
    if (!nonBlocking) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int CreateBeside(const std::string& path, std::string* name, std::string* fault) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 pick(std::random_device{}() ^ unsigned(::getpid()) ^ unsigned(std::time(nullptr)));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = path + ".";
        // Six picks from the 62 letters; the minus one leaves out the string's closing NUL.
        for (int i = 0; i < 6; ++i) candidate += kLetters[pick() % (sizeof kLetters - 1)];
        // O_EXCL never takes over an existing file; EEXIST means try another name, up to 100
        // times.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            *fault = OpenFault(candidate, errno);
            return -1;
        }
    }
    *fault = "cannot be made: every name beside it is taken";
    return -1;
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
    PipeSignalHeld held;
    while (size > 0) {
        const ssize_t wrote = ::write(fd, bytes, size);
        if (wrote < 0 && errno == EINTR) continue;
        // A write of zero bytes would loop forever, so it is treated as failure with an errno the
        // caller can read.
        if (wrote == 0) errno = EIO;
        if (wrote <= 0) return false;
        bytes += wrote;
        size -= std::size_t(wrote);
    }
    return true;
}

}  // namespace vardolin
