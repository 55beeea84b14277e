// SPDX-License-Identifier: MIT
// The game's sound cues: one short sound for each moment of a game worth hearing, and the file
// in the data directory's sounds/ folder that holds it.
#pragma once

#include <array>
#include <string_view>

namespace vardolin {

enum class Cue { Settle, Turn, Clear1, Clear2, Clear3, Clear4, Level, GameOver, Pause, Resume };

struct CueFile {
    Cue cue;
    std::string_view name;  // as the frame log writes it
    std::string_view file;  // in the sounds/ folder of the data directory
};

inline constexpr std::array<CueFile, 10> kCueFiles{{
    {Cue::Settle, "settle", "settle.wav"},
    {Cue::Turn, "turn", "turn.wav"},
    {Cue::Clear1, "clear1", "clear1.wav"},
    {Cue::Clear2, "clear2", "clear2.wav"},
    {Cue::Clear3, "clear3", "clear3.wav"},
    {Cue::Clear4, "clear4", "clear4.wav"},
    {Cue::Level, "level", "level.wav"},
    {Cue::GameOver, "game-over", "game-over.wav"},
    {Cue::Pause, "pause", "pause.wav"},
    {Cue::Resume, "resume", "resume.wav"},
}};

// The folder of the data directory that holds the sounds.
inline constexpr std::string_view kSoundFolder = "sounds";

// The table's entry for a cue; the table lists the cues in their order, so the cue is its index.
constexpr const CueFile& CueEntry(Cue cue) {
    return kCueFiles[static_cast<size_t>(cue)];
}
constexpr std::string_view CueName(Cue cue) {
    return CueEntry(cue).name;
}

// The cue of a lock that cleared rows (1 to 4; a lock clears at most four).
constexpr Cue ClearCue(int rows) {
    return static_cast<Cue>(static_cast<int>(Cue::Clear1) + rows - 1);
}

static_assert(
    [] {
        for (size_t i = 0; i < kCueFiles.size(); ++i)
            if (static_cast<size_t>(kCueFiles[i].cue) != i) return false;
        return true;
    }(),
    "kCueFiles lists the cues in their order");

}  // namespace vardolin
