// SPDX-License-Identifier: MIT
// The player's keys on their way to the game: desktop repeats folded into one held key, and the
// game's own repeat of a held arrow.
#include "game/key_input.h"

namespace vardolin {

void KeyInput::Pressed(int code) {
    if (release_ && release_->code == code) {
        // The desktop repeats a held key as a release and a press: the key never went up.
        release_.reset();
        return;
    }
    Flush();  // another key: the release before it was a real one
    repeat_.Pressed(code);
    send_(Input::Press(code));
}

void KeyInput::Released(int code, double now) {
    Flush();
    release_ = HeldRelease{code, now};
}

void KeyInput::PassStarting(double now) {
    if (release_) {
        if (now - release_->at < kReleaseHoldSeconds) return;  // nor does a let-go key repeat
        Flush();
    }
    if (const int code = repeat_.Due()) send_(Input::Press(code));
}

void KeyInput::Flush() {
    if (!release_) return;
    release_.reset();
    repeat_.Stop();
    send_(Input::Release());
}

}  // namespace vardolin
