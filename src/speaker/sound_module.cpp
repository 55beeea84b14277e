// SPDX-License-Identifier: MIT
// The game's sound module, vardolin-sound.so: the one door through which the window, which is
// built without Qt Multimedia, opens the sound output once its first frame is on the screen.
#include <QString>
#include <type_traits>

#include "speaker/speaker.h"

extern "C" vardolin::SoundOutput* VardolinOpenSoundOutput(const char* soundFolder) {
    static_assert(std::is_same_v<decltype(&VardolinOpenSoundOutput), vardolin::OpenSoundOutput>);
    return new vardolin::Speaker(QString::fromUtf8(soundFolder));
}
