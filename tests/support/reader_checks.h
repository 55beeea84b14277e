// SPDX-License-Identifier: MIT
// What the fuzzers and the corpus replay ask of the two readers of outside text: read or refuse
// cleanly, and never accept something the game cannot play with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/script.h"
#include "rules/game_state.h"

namespace vardolin::hardening {

enum class Verdict { Accepted, Refused };

// Reads the bytes as "Pieces.dat" and checks the table as the game does at start-up. Refused
// means a CatalogueError; any other exception escapes to the caller as a fault.
Verdict ReadCatalogueBytes(std::string_view bytes, ShapeTable& shapes);

// The first thing in an accepted table that would send the game outside its well, its contact
// maps, its shape table or its sprite sheet; empty when there is none.
std::string CatalogueOutOfRange(const ShapeTable& shapes);

// Reads the bytes as a script of input events. Refused means a ScriptError; any other exception
// escapes to the caller as a fault.
Verdict ReadScriptBytes(std::string_view bytes, std::vector<ScriptEvent>& events);

// The first event of an accepted script that the game loop could not deliver as read: out of
// pass order, before the first pass, or a key code outside 0..65535; empty when there is none.
std::string ScriptOutOfOrder(const std::vector<ScriptEvent>& events);

}  // namespace vardolin::hardening
