// SPDX-License-Identifier: MIT
// For measurements of the window: a line for every frame shown and every key press, with the
// time and the pass, written to the file that VARDOLIN_FRAME_LOG names.
#pragma once

#include <cstdio>
#include <memory>

namespace vardolin {

// Lines, with NS the steady clock in nanoseconds:
//   frame NS PASS   the picture of the game's pass PASS went to the screen
//   key NS PASSES   a key press reached the game after PASSES passes of the game
// Each line is written at once, so a log of a program that was killed is whole.
class FrameLog {
  public:
    // Logs to the file named by VARDOLIN_FRAME_LOG; logs nothing when it is unset or empty, or
    // when the file cannot be opened (which is said on standard error).
    static FrameLog FromEnvironment();

    FrameLog() = default;
    explicit FrameLog(const char* path);

    void Frame(long long pass) { Line("frame", pass); }
    void Key(long long passes) { Line("key", passes); }

  private:
    void Line(const char* what, long long pass);

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace vardolin
