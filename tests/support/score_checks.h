// SPDX-License-Identifier: MIT
// What the score-text fuzzer and the corpus replay ask of the best scores' reader: read or refuse
// cleanly, and never accept a table the game could not have written.
#pragma once

#include <string>

#include "scores/score_text.h"

namespace vardolin::hardening {

// The first thing in an accepted table that no game could have written, or that does not read
// back as it is: more than ten rows, rows out of order, a value out of its range, a name the
// table would clean further, a text that does not give the same table again. Empty when none.
std::string ScoresOutOfRange(const ScoreData& data);

}  // namespace vardolin::hardening
