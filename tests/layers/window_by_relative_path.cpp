// SPDX-License-Identifier: MIT
// A file of the rules' kind that climbs to the window's header by a relative path, which the
// compiler would find beside the file: the build's include check must refuse it.
#include "../../src/window/main_window.h"

int LayerProbeWindowByRelativePath() {
    return 0;
}
