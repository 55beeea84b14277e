// SPDX-License-Identifier: MIT
// The shape catalogue "Pieces.dat": its reader and its convention check.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>

#include "rules/game_state.h"

namespace vardolin {

// A catalogue that cannot be used; the message names the file, the record and item where known,
// and the fault.
class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads 19 records into shapes[1..19] and works out each record's derived fields right after
// its last item. Stops with CatalogueError on a file that ends early, an item that is not an
// integer, or a list too long for its record. fileName only labels the messages.
void ReadShapes(std::istream& in, ShapeTable& shapes, const std::string& fileName);

// Refuses a catalogue whose records would take the game outside its tables or its sprite sheet.
void CheckShapes(const ShapeTable& shapes, const std::string& fileName);

// The catalogue is a few kilobytes; a file far larger is not one, and is not read.
constexpr std::size_t kMaxCatalogueBytes = 1024 * 1024;

// Reads and checks "Pieces.dat" from the given directory (the program's own): a plain file of
// at most kMaxCatalogueBytes, opened without blocking.
void LoadShapes(ShapeTable& shapes, const std::filesystem::path& directory);

// The checksum of the catalogue in the given directory, as a recording keeps it; nothing when it
// cannot be read (the game would not have started with it).
std::optional<std::string> CatalogueChecksumIn(const std::filesystem::path& directory);

}  // namespace vardolin
