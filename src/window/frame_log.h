// SPDX-License-Identifier: MIT
// For measurements of the window: a line for every frame shown, every key press and every sound
// started, with the time and the pass, written to the file that VARDOLIN_FRAME_LOG names.
#pragma once

#include <string>

namespace vardolin {

// Lines, with NS the steady clock in nanoseconds:
//   frame NS PASS   the picture of the game's pass PASS went to the screen
//   key NS PASSES   a key press reached the game after PASSES passes of the game
//   sound NS PASSES NAME   the sound NAME was started after PASSES passes of the game: the pass
//                   of the settle, the clear or the level, or the passes before a turn or a pause
// Each line is written at once, so a log of a program that was killed is whole. The log is
// opened like every file the game writes: never waiting on it. A write that fails (a full disk,
// a reader that has gone or cannot keep up) is said once and the log closed; the game plays on.
class FrameLog {
  public:
    // Logs to the file named by VARDOLIN_FRAME_LOG; logs nothing when it is unset or empty, or
    // when the file cannot be opened (which is said on standard error, with why).
    static FrameLog FromEnvironment();

    FrameLog() = default;
    explicit FrameLog(const std::string& path);
    FrameLog(FrameLog&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
        other.fd_ = -1;
    }
    FrameLog& operator=(FrameLog&&) = delete;
    FrameLog(const FrameLog&) = delete;
    ~FrameLog() { Close(); }

    bool On() const { return fd_ >= 0; }
    void Frame(long long pass) { Line("frame", pass); }
    void Key(long long passes) { Line("key", passes); }
    void Sound(long long passes, const char* name) { Line("sound", passes, name); }

  private:
    void Line(const char* what, long long pass, const char* name = nullptr);
    void Close();

    int fd_ = -1;
    std::string path_;
};

}  // namespace vardolin
