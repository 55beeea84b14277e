// SPDX-License-Identifier: MIT
// The picture generator: draws every picture the game ships from the shape catalogue.
//
//   vardolin-make-pictures OUTPUT_DIR [CATALOGUE_DIR]
//
// The pictures the game reads go straight into OUTPUT_DIR, the desktop's larger icons into
// OUTPUT_DIR/icons. The catalogue "Pieces.dat" is read from CATALOGUE_DIR, by default the directory
// that holds this program (where the build puts a copy of it). The pictures come out the same on
// every machine: they are drawn pixel by pixel, with no fonts and no antialiasing.
#include <QCoreApplication>

#include <exception>
#include <filesystem>
#include <iostream>

#include "files/catalogue_reader.h"
#include "picture_maker/picture_files.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: vardolin-make-pictures OUTPUT_DIR [CATALOGUE_DIR]\n";
        return 2;
    }
    try {
        const std::filesystem::path catalogue =
            argc == 3 ? std::filesystem::path(argv[2])
                      : std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
        vardolin::ShapeTable shapes{};
        vardolin::LoadShapes(shapes, catalogue);
        std::filesystem::create_directories(argv[1]);
        vardolin::WritePictures(shapes, argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "vardolin-make-pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
