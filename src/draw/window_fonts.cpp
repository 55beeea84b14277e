// SPDX-License-Identifier: MIT
// The window's faces and their stand-ins, and fonts fitted to the boxes their texts have.
#include "draw/window_fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace vardolin {

void SubstituteWindowFonts() {
    QFont::insertSubstitutions("Tahoma", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono", "DejaVu Sans Mono"});
}

QFont FittingFont(QFont font, const QString& text, int width) {
    constexpr int kSmallest = 7;
    while (font.pixelSize() > kSmallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

}  // namespace vardolin
