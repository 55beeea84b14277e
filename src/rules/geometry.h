// SPDX-License-Identifier: MIT
// Where everything of the game sits and how large it is: the well, the window and its controls,
// the picture surfaces, the game-over banner and the sprite sheet's save area.
#pragma once

namespace vardolin {

// A rectangle in pixels: its top-left corner and its size.
struct Box {
    int x, y, width, height;

    constexpr bool operator==(const Box&) const = default;
};

// The well. One cell is 24 px square; ten columns by seventeen rows of playing area fill
// x 0..239 and y 0..407, and the grid's bottom line lies on y 408.
constexpr int kCellSize = 24;
constexpr int kWellColumns = 10;
constexpr int kWellRows = 17;
constexpr int kWellWidth = kWellColumns * kCellSize;  // 240
constexpr int kWellHeight = kWellRows * kCellSize;    // 408

// The rules keep the well inside a solid frame: a wall column on each side and a floor row below,
// so that a piece's way out of the playing area is always blocked.
constexpr int kLeftWallColumn = 0;
constexpr int kRightWallColumn = kWellColumns + 1;  // 11
constexpr int kFloorRow = kWellRows + 1;            // 18

// The pixel in the middle of well column or row n (from 1), counted from the well's top-left.
constexpr int CellMiddle(int n) {
    return kCellSize * (n - 1) + kCellSize / 2;
}

// A new piece comes in with its top edge 1 px below the top of the well, at the x its catalogue
// record centres it on (SpawnX).
constexpr float kSpawnY = 1.0f;

// The window: its client area, and where the window opens on the screen.
constexpr int kClientWidth = 443;
constexpr int kClientHeight = 481;
constexpr int kWindowLeft = 183;
constexpr int kWindowTop = 71;

// The controls in the client area. The picture boxes are given at their outer sizes, border
// included, as they are set when the game starts.
constexpr Box kPicture1Box{10, 52, 244, 414};  // the playfield
constexpr Box kPicture2Box{321, 35, 110, 64};  // the next-piece preview
constexpr Box kCheck1Box{329, 8, 96, 24};      // the Show Next Piece toggle
constexpr Box kCheck2Box{264, 147, 96, 24};    // the Pause toggle
constexpr Box kCommand1Box{285, 400, 64, 17};  // the Exit button
constexpr Box kLabel1Box{293, 110, 61, 17};    // the score
constexpr Box kLabel2Box{270, 190, 37, 15};    // the clock
constexpr Box kLabel3Box{369, 185, 14, 22};    // the level number
constexpr Box kLabel4Box{334, 187, 25, 13};    // the word "Level"
// The two hidden surfaces are never shown, so only their size counts; they sit at the corner.
constexpr Box kPicture3Box{0, 0, 254, 64};  // holds the game-over banner
constexpr Box kBmpBox{0, 0, 560, 400};      // holds the sprite sheet and its save area

// Every surface draws inside a sunken border of 2 px on each side.
constexpr int kSurfaceBorder = 2;

// The drawing area inside a surface of the given outer size.
constexpr int DrawingWidth(const Box& outer) {
    return outer.width - 2 * kSurfaceBorder;
}
constexpr int DrawingHeight(const Box& outer) {
    return outer.height - 2 * kSurfaceBorder;
}

constexpr int kPlayfieldWidth = DrawingWidth(kPicture1Box);     // 240
constexpr int kPlayfieldHeight = DrawingHeight(kPicture1Box);   // 410
constexpr int kPreviewWidth = DrawingWidth(kPicture2Box);       // 106
constexpr int kPreviewHeight = DrawingHeight(kPicture2Box);     // 60
constexpr int kBannerFileWidth = DrawingWidth(kPicture3Box);    // 250
constexpr int kBannerFileHeight = DrawingHeight(kPicture3Box);  // 60
constexpr int kSheetWidth = DrawingWidth(kBmpBox);              // 556
constexpr int kSheetHeight = DrawingHeight(kBmpBox);            // 396

// The playfield shows the whole well and the grid's bottom line below it.
static_assert(kPlayfieldWidth == kWellWidth);
static_assert(kPlayfieldHeight > kWellHeight);

// The game-over banner: the top-left part of the banner picture, as wide as the well and two
// cells high, laid across the playfield from half-way down row 7.
constexpr int kBannerWidth = kWellWidth;      // 240
constexpr int kBannerHeight = 2 * kCellSize;  // 48
constexpr int kBannerY = 156;
static_assert(kBannerWidth <= kBannerFileWidth && kBannerHeight <= kBannerFileHeight);
static_assert(kBannerY + kBannerHeight <= kWellHeight);

// The sheet's scratch region, where the playfield keeps the background under the falling piece;
// no sprite may use it, and it must hold the largest piece's box.
constexpr int kSaveAreaX = 408;
constexpr int kSaveAreaY = 240;
constexpr int kSaveAreaWidth = kSheetWidth - kSaveAreaX;    // 148
constexpr int kSaveAreaHeight = kSheetHeight - kSaveAreaY;  // 156

}  // namespace vardolin
