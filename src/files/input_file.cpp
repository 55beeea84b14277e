// SPDX-License-Identifier: MIT
// Opening a file the game reads from outside: non-blocking, plain files only, reads bounded.
#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vardolin {

namespace {

// What a file that is not a plain file is, in words.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a plain file";
}

}  // namespace

std::optional<InputFile> InputFile::Open(const std::string& path, std::string* fault) {
    // Non-blocking, so that a FIFO or a device cannot hold the program at its opening.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *fault = errno == ENOENT ? "no such file"
                                 : std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    InputFile file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        *fault = std::string("cannot be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        *fault = NotAFile(status.st_mode);
        return std::nullopt;
    }
    return file;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> InputFile::ReadAll(std::size_t limit, std::string* fault) {
    struct stat status {};
    if (::fstat(fd_, &status) == 0 && std::size_t(status.st_size) > limit) {
        *fault = "is larger than " + SizeInWords(limit);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            *fault = std::string("cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) return bytes;
        // A file may grow while it is read; it is held to the limit all the same.
        if (bytes.size() + std::size_t(got) > limit) {
            *fault = "is larger than " + SizeInWords(limit);
            return std::nullopt;
        }
        bytes.append(buffer, std::size_t(got));
    }
}

InputFileBuffer::int_type InputFileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t got = 0;
    do {
        got = ::read(fd_, buffer_, sizeof buffer_);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(*gptr());
}

std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit,
                                         std::string* fault) {
    std::optional<InputFile> file = InputFile::Open(path, fault);
    if (!file) return std::nullopt;
    return file->ReadAll(limit, fault);
}

std::string SizeInWords(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace vardolin
