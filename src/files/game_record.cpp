// SPDX-License-Identifier: MIT
// A window game kept as a script that the headless runner replays.
#include "files/game_record.h"

#include "files/recording_header.h"
#include "files/script.h"

namespace vardolin {

void GameRecord::Begin(const RecordSettings& settings) {
    settings_ = settings;
    lines_.clear();
    started_ = true;
}

void GameRecord::Add(long long pass, const Input& input) {
    const std::string line = ScriptLine(pass, input);
    if (!line.empty()) lines_ += line + "\n";
}

std::string GameRecord::Text(long long passes) const {
    RecordingHeader header;
    header.seed = settings_.seed;
    header.rate = settings_.rate;
    // The key repeat is in the presses themselves; its settings say how the game was played.
    header.repeatDelay = settings_.repeatDelay;
    header.repeatEvery = settings_.repeatEvery;
    header.catalogue = settings_.catalogue;
    header.passes = passes;
    return "# A game of Vardolin played in the window: what it started from, then its inputs by\n"
           "# the pass that took them. Replay: vardolin-headless --script FILE, or\n"
           "# vardolin --replay FILE.\n" +
           HeaderText(header) + lines_;
}

}  // namespace vardolin
