// SPDX-License-Identifier: MIT
// A file of the rules' kind that names the window's header from its folder: the rules' include
// root does not hold the window, so it must not build.
#include "window/main_window.h"

int LayerProbeWindowByRoot() {
    return 0;
}
