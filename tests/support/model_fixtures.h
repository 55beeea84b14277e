// SPDX-License-Identifier: MIT
// Small catalogues and a hand-driven clock shared by the model's tests.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace vardolin::testing {

// One cell at (0, 0) with the contacts it implies: below (0, 1), left (-1, 0), right (1, 0).
PieceShape OneCellShape();

// A state whose every record is the one-cell shape, on a freshly reset well with its maps built,
// and a clock that only the test moves.
struct OneCellGame {
    OneCellGame();
    GameState g;
    double now = 100.0;
    GameClock clock = [this] { return now; };
};

// The text of one catalogue record in file order, comma separated.
std::string RecordText(const PieceShape& s);

// The shipped catalogue as text, and loaded and checked.
std::string ShippedCatalogueText();
ShapeTable ShippedShapes();

}  // namespace vardolin::testing
