// SPDX-License-Identifier: MIT
// The lock beside the best-scores file: the system's lock on an open file, which no crash leaves
// held.
#include "scores/score_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace vardolin {

namespace {

// How long to wait between two tries while another game holds the lock.
constexpr int kRetryMs = 10;

std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISLNK(mode)) return "is a symbolic link, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a plain file";
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

ScoreLock::Result ScoreLock::TryOnce(std::string* fault) {
    // Never through a link, never waiting on a FIFO: only a plain file can be the lock.
    const int fd = ::open(path_.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        const int error = errno;
        struct stat standing {};
        const bool stands = ::lstat(path_.c_str(), &standing) == 0;
        if (stands && !S_ISREG(standing.st_mode)) {
            *fault = NotAFile(standing.st_mode);
            return Result::NotALock;
        }
        *fault =
            std::string(stands ? "cannot be opened: " : "cannot be made: ") + std::strerror(error);
        return Result::Failed;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        *fault = NotAFile(opened.st_mode);
        ::close(fd);
        return Result::NotALock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR) return Result::Held;
        *fault = std::string("cannot be locked: ") + std::strerror(error);
        return Result::Failed;
    }
    // The game that held the lock before takes its file away as it lets go; a lock on the file
    // it took away would be a lock on nothing, so the name must still lead to this very file.
    struct stat named {};
    if (::lstat(path_.c_str(), &named) != 0 || !SameFile(named, opened)) {
        ::close(fd);
        return Result::Held;
    }
    // Whose lock it is, for a person who finds it.
    const std::string owner = std::to_string(::getpid()) + "\n";
    const bool noted =
        ::ftruncate(fd, 0) == 0 && ::write(fd, owner.data(), owner.size()) == ssize_t(owner.size());
    (void)noted;  // the lock holds without its note
    fd_ = fd;
    return Result::Taken;
}

ScoreLock::Result ScoreLock::Take(int waitMs, std::string* fault) {
    Release();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const Result result = TryOnce(fault);
        if (result != Result::Held) return result;
        if (std::chrono::steady_clock::now() >= until) {
            *fault = "is held by another game that is saving its best scores";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
}

void ScoreLock::Release() {
    if (fd_ < 0) return;
    struct stat opened {
    }, named{};
    if (::fstat(fd_, &opened) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
        SameFile(opened, named))
        ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace vardolin
