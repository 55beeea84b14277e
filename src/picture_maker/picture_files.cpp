// SPDX-License-Identifier: MIT
// Drawing and saving the game's picture files.
#include "picture_maker/picture_files.h"

#include <stdexcept>
#include <string>

#include "picture_maker/game_over_banner.h"
#include "picture_maker/paused_picture.h"
#include "picture_maker/sprite_sheet.h"
#include "picture_maker/window_background.h"
#include "picture_maker/window_icon.h"

namespace vardolin {

namespace {

// 96 dots per inch.
constexpr int kDotsPerMeter = 3780;

}  // namespace

const std::array<PictureFile, 10>& PictureFiles() {
    static const std::array<PictureFile, 10> kFiles{{
        {"pieces.bmp", DrawSpriteSheet},
        {"GameOver.bmp", [](const ShapeTable&) { return DrawGameOverBanner(); }},
        {"Paused.bmp", [](const ShapeTable&) { return DrawPausedPicture(); }},
        {"form.bmp", [](const ShapeTable&) { return DrawWindowBackground(); }},
        {"vardolin.png", [](const ShapeTable&) { return DrawWindowIcon(32); }},
        {"vardolin-16.png", [](const ShapeTable&) { return DrawWindowIcon(16); }},
        {"icons/vardolin-48.png", [](const ShapeTable&) { return DrawWindowIcon(48); }},
        {"icons/vardolin-64.png", [](const ShapeTable&) { return DrawWindowIcon(64); }},
        {"icons/vardolin-128.png", [](const ShapeTable&) { return DrawWindowIcon(128); }},
        {"icons/vardolin-256.png", [](const ShapeTable&) { return DrawWindowIcon(256); }},
    }};
    return kFiles;
}

void WritePictures(const ShapeTable& shapes, const std::filesystem::path& directory) {
    for (const PictureFile& file : PictureFiles()) {
        const std::filesystem::path path = directory / file.name;
        std::filesystem::create_directories(path.parent_path());
        QImage picture = file.draw(shapes);
        // A fixed resolution in the header: left alone, it would follow the screen of whatever
        // machine draws the pictures.
        picture.setDotsPerMeterX(kDotsPerMeter);
        picture.setDotsPerMeterY(kDotsPerMeter);
        // The BMP writer stores a 32-bit image as 24-bit pixels, which is what the game reads.
        if (!picture.save(QString::fromStdString(path.string()))) {
            throw std::runtime_error(path.string() + ": cannot be written");
        }
    }
}

}  // namespace vardolin
