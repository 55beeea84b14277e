// SPDX-License-Identifier: MIT
// The sound generator: synthesises every sound the game plays into a folder.
//
//   vardolin-make-sounds OUTPUT_DIR
//
// The files come out the same, byte for byte, on every run: nothing in them is recorded, every
// one is computed from its recipe.
#include <exception>
#include <filesystem>
#include <iostream>

#include "sound_maker/sound_effects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vardolin-make-sounds OUTPUT_DIR\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        vardolin::WriteSounds(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "vardolin-make-sounds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
