// SPDX-License-Identifier: MIT
// Adds one game to a best-scores file and prints its row: two of these started at once show
// whether games that end at the same moment both keep their place. The file "-" is the player's
// own, found from the environment as the game finds it.
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "scores/score_file.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: score_adder FILE|- NAME SCORE\n");
        return 2;
    }
    using vardolin::ScoreFile;
    const std::unique_ptr<ScoreFile> file =
        std::string(argv[1]) == "-" ? ScoreFile::OfPlayer(ScoreFile::Access::ReadWrite)
                                    : std::make_unique<ScoreFile>(QString::fromLocal8Bit(argv[1]));
    const vardolin::ScoreEntry entry{argv[2], std::atoll(argv[3]), 1, "00:42", "2026-12-13", {}};
    const int row = file->Add(entry);
    // A game that finds the lock held while another game saves tries again, as a player would
    // wait for a busy moment to pass; what is tested is that no game is lost.
    for (int tries = 0; tries < 100 && !file->SaveUnsaved(); ++tries) {
    }
    std::printf("%d\n", row);
    return 0;
}
