// SPDX-License-Identifier: MIT
// A window game kept as a script of its inputs by pass, with what a replay needs to start from
// the same place: the game's seed, its pace and the key repeat it was played with. The headless
// runner replays it to the same score, level, rows and clock.
#pragma once

#include <cstdint>
#include <string>

#include "game/inputs.h"

namespace vardolin {

struct RecordSettings {
    uint32_t seed = 0;
    int rate = 0;
    int repeatDelay = 0;
    int repeatEvery = 0;
    std::string catalogue;  // the catalogue's checksum
};

class GameRecord {
  public:
    // A new game: what was kept of the last one goes.
    void Begin(const RecordSettings& settings);
    // An input taken at the start of the given pass (1 for the game's first).
    void Add(long long pass, const Input& input);
    // The whole recording, its header first, for a game that ran the given number of passes.
    std::string Text(long long passes) const;
    bool Started() const { return started_; }
    uint32_t Seed() const { return settings_.seed; }

  private:
    RecordSettings settings_;
    std::string lines_;
    bool started_ = false;
};

}  // namespace vardolin
