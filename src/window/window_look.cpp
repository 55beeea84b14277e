// SPDX-License-Identifier: MIT
// How the window's parts look: its fonts, labels, buttons, the narrow message box, and the
// style that keeps a lone Alt from taking the arrows.
#include "window/window_look.h"

#include "draw/window_fonts.h"

#include <QLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vardolin {

namespace {

// Relative luminance and the contrast of two colours, as readability guidelines measure them.
double Luminance(QColor c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

}  // namespace

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// A disabled control's text: its text faded toward the face, but never below a contrast of 3.5
// to 1, so that it still reads.
QColor FadedText(QColor text, QColor face) {
    for (double fade = 0.6; fade > 0.0; fade -= 0.05) {
        const auto mix = [fade](int t, int f) { return int(std::lround(t + fade * (f - t))); };
        const QColor faded(mix(text.red(), face.red()), mix(text.green(), face.green()),
                           mix(text.blue(), face.blue()));
        if (Contrast(faded, face) >= 3.5) return faded;
    }
    return text;
}

}  // namespace

QFont PixelFont(const char* family, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    return font;
}

// Labels draw only their text over the background.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font, QColor colour, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    // A face that runs wider than the one the box was made for is made smaller, never clipped.
    label->setFont(FittingFont(font, text, geometry.width()));
    // Top-aligned, so a label's text stands where the background picture expects it whatever
    // the height of its box.
    label->setAlignment(align | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// A button of one face colour. Down, it is on: lit brighter than its up face, sunk in, with its
// own text colour; disabled, its text fades towards the face but stays readable.
QString ButtonStyle(QColor face, QColor text, QColor downText) {
    const QColor downFace = face.lighter(125);
    return QString(
               "QPushButton { background: %1; color: %2; border: 2px outset %3; padding: 0; }"
               "QPushButton:checked, QPushButton:pressed { border: 2px inset %4;"
               " background: %5; color: %6; padding-left: 2px; padding-top: 2px; }"
               "QPushButton:disabled { color: %7; }"
               "QPushButton:checked:disabled { color: %8; }"
               "QPushButton:focus { outline: none; }")
        .arg(face.name(), text.name(), face.lighter(140).name(), downFace.darker(140).name(),
             downFace.name(), downText.name(), FadedText(text, face).name(),
             FadedText(downText, downFace).name());
}

Background::Background(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Background::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), picture_.size()), picture_);
}

}  // namespace vardolin
