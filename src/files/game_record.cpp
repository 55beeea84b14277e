// SPDX-License-Identifier: MIT
// A window game kept as a script that the headless runner replays.
#include "files/game_record.h"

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
    const auto number = [](long long n) { return std::to_string(n); };
    // The key repeat is in the presses themselves; its settings are kept to say how it was played.
    return "# A game of Vardolin played in the window: its inputs, by the pass that took them.\n"
           "# Played at " +
           number(settings_.rate) + " passes per second, the key repeat after " +
           number(settings_.repeatDelay) + " and then every " + number(settings_.repeatEvery) +
           " passes, over " + number(passes) +
           " passes.\n"
           "# Replay: vardolin-headless --seed " +
           number(settings_.seed) + " --rate " + number(settings_.rate) + " --passes " +
           number(passes) + " --script FILE\n" + lines_;
}

}  // namespace vardolin
