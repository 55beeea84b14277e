// SPDX-License-Identifier: MIT
// A headless run's recording, written beside its name and moved into place when the run ends.
#include "headless/recording.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/output_file.h"

namespace vardolin {

RecordingOutput::~RecordingOutput() {
    if (file_) std::fclose(file_);
    if (!temp_.empty()) std::remove(temp_.c_str());
}

bool RecordingOutput::Open(std::string* fault) {
    if (path_.empty()) return true;
    struct stat status {};
    const bool direct = ::stat(path_.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
    // A new file takes the permissions the umask gives, as any file a program makes.
    const int fd = direct ? OpenOutput(path_, false, fault) : CreateBeside(path_, &temp_, fault);
    if (fd < 0) return false;
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        *fault = std::string("cannot be opened: ") + std::strerror(errno);
        ::close(fd);
        return false;
    }
    return true;
}

bool RecordingOutput::Commit() {
    if (!file_) return true;
    const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed) return false;
    if (temp_.empty()) return true;  // written directly
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) return false;
    temp_.clear();
    return true;
}

}  // namespace vardolin
