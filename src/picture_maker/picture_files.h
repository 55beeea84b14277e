// SPDX-License-Identifier: MIT
// The set of picture files the game ships, and writing them all into one directory.
#pragma once

#include <QImage>

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "rules/game_state.h"

namespace vardolin {

struct PictureFile {
    std::string_view name;
    std::function<QImage(const ShapeTable&)> draw;
};

// Every picture the game ships, by its path under data/: the ones the game reads at start-up
// under the names it looks for, then the larger icons the desktop shows, in icons/.
const std::array<PictureFile, 10>& PictureFiles();

// Draws every picture from the catalogue and saves it into directory (making icons/ there): the
// sheet, the banner and the background as 24-bit BMP files, the icons as PNG. Throws
// std::runtime_error when a file cannot be written.
void WritePictures(const ShapeTable& shapes, const std::filesystem::path& directory);

}  // namespace vardolin
