// SPDX-License-Identifier: MIT
// The faces the window's texts are drawn in, and what stands in for them where they are not
// installed, so that no label or button text is clipped on a desktop with other fonts.
#pragma once

#include <QFont>
#include <QString>

namespace vardolin {

// The window asks for Tahoma and Courier New: the metric-compatible faces stand in first, then
// the plain sans and mono faces every desktop has.
void SubstituteWindowFonts();

// The font, a pixel smaller at a time (to 7 px at the least), until the text fits the width.
QFont FittingFont(QFont font, const QString& text, int width);

}  // namespace vardolin
