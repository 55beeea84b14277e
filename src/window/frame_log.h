// SPDX-License-Identifier: MIT
// For measurements of the window: a line for every frame shown, every key press and every sound
// started, with the time and the pass, written to the file that VARDOLIN_FRAME_LOG names.
#pragma once

#include <cstdio>
#include <memory>

namespace vardolin {

// Lines, with NS the steady clock in nanoseconds:
//   frame NS PASS   the picture of the game's pass PASS went to the screen
//   key NS PASSES   a key press reached the game after PASSES passes of the game
//   sound NS PASSES NAME   the sound NAME was started after PASSES passes of the game: the pass
//                   of the settle, the clear or the level, or the passes before a turn or a pause
// Each line is written at once, so a log of a program that was killed is whole.
class FrameLog {
  public:
    // Logs to the file named by VARDOLIN_FRAME_LOG; logs nothing when it is unset or empty, or
    // when the file cannot be opened (which is said on standard error).
    static FrameLog FromEnvironment();

    FrameLog() = default;
    explicit FrameLog(const char* path);

    bool On() const { return file_ != nullptr; }
    void Frame(long long pass) { Line("frame", pass); }
    void Key(long long passes) { Line("key", passes); }
    void Sound(long long passes, const char* name) { Line("sound", passes, name); }

  private:
    void Line(const char* what, long long pass, const char* name = nullptr);

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace vardolin
