// SPDX-License-Identifier: MIT
// Exact drawing on QImage without antialiasing: the few strokes every picture of the game is made
// of.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace vardolin {

// Blends two colours channel by channel in whole numbers: part / whole of the way from `from` to
// `to`. Integer steps keep the pictures identical on every machine.
QRgb Mix(QRgb from, QRgb to, int part, int whole);

// A colour made lighter (towards white) or darker (towards black) by percent.
QRgb Lighter(QRgb colour, int percent);
QRgb Darker(QRgb colour, int percent);

void Fill(QImage& image, const QRect& rect, QRgb colour);

// Fills with a top-to-bottom blend, one colour per pixel row.
void FillVertical(QImage& image, const QRect& rect, QRgb top, QRgb bottom);

// The four tones of a bevelled block: a thin outline, a lit top-left band, the face and a shaded
// bottom-right band.
struct BevelTones {
    QRgb edge;
    QRgb light;
    QRgb face;
    QRgb dark;
};

// Tones of a block whose face is the given colour.
BevelTones TonesOf(QRgb face);

// A raised block: a one-pixel outline, then `band` pixels of light and shade, then the face.
void DrawBlock(QImage& image, const QRect& rect, const BevelTones& tones, int band);

// A ring `band` pixels wide just inside rect: `topLeft` on the upper and left sides and
// `bottomRight` on the others (swap them for a sunken look). The inside is left alone.
void DrawRing(QImage& image, const QRect& rect, int band, QRgb topLeft, QRgb bottomRight);

}  // namespace vardolin
