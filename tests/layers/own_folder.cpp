// SPDX-License-Identifier: MIT
// A file of the rules' kind that names a header of its own folder: it builds.
#include "rules/game_state.h"

int LayerProbeOwnFolder() {
    return vardolin::kCellSize;
}
