// SPDX-License-Identifier: MIT
// For measurements of the window: frames shown, key presses and sounds, with times and passes.
#include "window/frame_log.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/output_file.h"
#include "files/safe_text.h"

namespace vardolin {

namespace {

std::string WriteFault(int error) {
    if (error == EPIPE) return "no program reads it any more";
    if (error == EAGAIN) return "the program that reads it does not keep up";
    return std::string("cannot be written: ") + std::strerror(error);
}

void Say(const std::string& path, const std::string& fault, const char* outcome) {
    std::fprintf(stderr, "vardolin: the frame log %s: %s; %s\n",
                 SafeText(path, path.size()).c_str(), fault.c_str(), outcome);
}

}  // namespace

FrameLog FrameLog::FromEnvironment() {
    const char* path = std::getenv("VARDOLIN_FRAME_LOG");
    if (!path || !*path) return {};
    return FrameLog(path);
}

FrameLog::FrameLog(const std::string& path) : path_(path) {
    // A FIFO that nothing reads would hold the window before it ever showed.
    std::string fault;
    fd_ = OpenOutput(path, true, &fault);
    if (fd_ < 0) Say(path, fault, "no frames are logged");
}

void FrameLog::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void FrameLog::Line(const char* what, long long pass, const char* name) {
    if (fd_ < 0) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    char line[160];
    const int length = std::snprintf(line, sizeof line, "%s %lld %lld%s%.60s\n", what,
                                     (long long)std::chrono::nanoseconds(now).count(), pass,
                                     name ? " " : "", name ? name : "");
    // One write per line: at 60 frames a second that costs nothing, and a kill loses nothing.
    if (WriteAll(fd_, line, std::size_t(length))) return;
    Say(path_, WriteFault(errno), "it is closed, and the game plays on");
    Close();
}

}  // namespace vardolin
