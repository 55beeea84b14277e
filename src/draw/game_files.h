// SPDX-License-Identifier: MIT
// Finding the catalogue and the three pictures the game reads at start-up, and loading them, with
// a clear message for every file that cannot be found or used.
#pragma once

#include <QString>
#include <optional>

#include "draw/playfield_drawing.h"
#include "files/bmp_check.h"
#include "rules/game_state.h"

namespace vardolin {

// A BMP file read whole (a plain file, opened without blocking), checked before it is decoded,
// and decoded; otherwise a message that names the file and the fault. The size is the one the
// file declares; the image holds only its top-left part of at most `keep`, all the game draws.
struct BmpPicture {
    BmpSize size;
    QImage image;
};
std::optional<BmpPicture> ReadBmpFile(const QString& path, QSize keep, QString* error);

// The window's icon: a PNG file read as carefully as the pictures, at most kMaxIconSide px on a
// side; otherwise a message that names the file and the fault.
constexpr int kMaxIconSide = 1024;
constexpr std::size_t kMaxIconBytes = 1024 * 1024;
std::optional<QImage> ReadIconFile(const QString& path, QString* error);

// Loads a BMP file of the given directory into a surface, at its top-left corner.
std::optional<BmpSize> LoadPictureFile(const QString& directory, const char* name, Surface& surface,
                                       QString* error);

// The sprite sheet must hold every image and mask rectangle of the catalogue.
bool SheetHoldsSprites(const QString& directory, BmpSize sheet, const ShapeTable& shapes,
                       QString* error);

// "GameOver.bmp" must hold a whole banner, the part copied onto the playfield (kBannerWidth x
// kBannerHeight).
bool BannerBigEnough(const QString& directory, BmpSize banner, QString* error);

// Reads "Pieces.dat" into the table; false with the catalogue's own message on any fault.
bool LoadCatalogue(const QString& directory, ShapeTable& shapes, QString* error);

// Everything the game reads at start-up, in its order: "form.bmp" into the background,
// "pieces.bmp" into BMP, "GameOver.bmp" into Picture3, then "Pieces.dat" into the shape table,
// and finally the checks that the pictures hold what the catalogue needs. False with a message
// naming the file and the fault; nothing is kept half-loaded that the caller would use.
bool LoadGameFiles(const QString& directory, ShapeTable& shapes, Surfaces& pictures,
                   QImage& background, QString* error);

// Reads "Paused.bmp", what the window's playfield shows while a game is paused: at least the
// playfield's size, of which that much is kept.
bool LoadPausedPicture(const QString& directory, QImage& picture, QString* error);

// The path of a file in the given directory.
QString FileIn(const QString& directory, const char* name);

// The directory that holds the running program, symbolic links resolved; empty when it cannot be
// known, or its name cannot be kept exactly, with the reason in *error.
QString ProgramDirectory(QString* error);

// Where a program in programDirectory reads the game's files: beside it when "Pieces.dat" lies
// there (a build tree, a copy that travels), otherwise the data directory kDataFromProgram away
// from it (an installed or unpacked package); all files from the one place, never a mix.
// Nothing, with a message naming both places, when neither holds the catalogue.
std::optional<QString> GameFilesNear(const QString& programDirectory, QString* error);

// The directory both programs read the game's files from: the --data directory when one was
// given (nothing, with the fault, when it names something that is not a directory), else the
// place found near the running program. Never the working directory.
std::optional<QString> FindGameFiles(const std::optional<QString>& dataOption, QString* error);

}  // namespace vardolin
