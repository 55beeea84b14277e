// SPDX-License-Identifier: MIT
// For measurements of the window: frames shown, key presses and sounds, with times and passes.
#include "window/frame_log.h"

#include <chrono>
#include <cstdlib>

namespace vardolin {

FrameLog FrameLog::FromEnvironment() {
    const char* path = std::getenv("VARDOLIN_FRAME_LOG");
    if (!path || !*path) return {};
    return FrameLog(path);
}

FrameLog::FrameLog(const char* path) : file_(std::fopen(path, "w")) {
    if (!file_) {
        std::fprintf(stderr, "vardolin: cannot write the frame log %s\n", path);
        return;
    }
    // One write per line: at 60 frames a second that costs nothing, and a kill loses nothing.
    std::setvbuf(file_.get(), nullptr, _IOLBF, 256);
}

void FrameLog::Line(const char* what, long long pass, const char* name) {
    if (!file_) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(file_.get(), "%s %lld %lld%s%s\n", what,
                 (long long)std::chrono::nanoseconds(now).count(), pass, name ? " " : "",
                 name ? name : "");
}

}  // namespace vardolin
