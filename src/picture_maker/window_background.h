// SPDX-License-Identifier: MIT
// The main window's background picture "form.bmp".
#pragma once

#include <QImage>

namespace vardolin {

// 443 x 481, the window's client area: a dark ground with the title, frames around the playfield
// and the preview, a light plate under the score, dark ground under the white labels, and a
// legend of the keys.
QImage DrawWindowBackground();

}  // namespace vardolin
