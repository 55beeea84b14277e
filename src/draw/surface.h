// SPDX-License-Identifier: MIT
// A picture surface of the window: a persistent image behind a 2-px sunken border, with the
// lines, boxes, points and pictures that the playfield drawing uses.
#pragma once

#include <QImage>
#include <functional>
#include <utility>

#include "rules/geometry.h"

namespace vardolin {

// Black: what a new or cleared surface holds, and what the playfield blanks and darkens with.
constexpr QRgb kBlack = qRgb(0, 0, 0);

// The image is the drawing area only, inside a border of kSurfaceBorder px on each side
// (Format_RGB32, black when new). Lines and boxes leave out their end point, as the platform's
// line and rectangle calls always have, and whatever falls outside the drawing area is dropped.
class Surface {
  public:
    Surface(int outerWidth, int outerHeight);

    int OuterWidth() const { return outerWidth_; }
    int OuterHeight() const { return outerHeight_; }
    // The drawing area, outer size less the border on both sides.
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // Turns the whole drawing area the back colour, black.
    void Clear();
    // A 1-px line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
    void Line(int x1, int y1, int x2, int y2, QRgb colour);
    // A filled box from corner (x1, y1) to corner (x2, y2), in either order, leaving out the
    // right column and the bottom row.
    void Box(int x1, int y1, int x2, int y2, QRgb colour);
    void Point(int x, int y, QRgb colour);

    // Puts a picture at the top-left corner of a black drawing area; the surface keeps its size
    // and the picture's overhang is dropped. The game's files come here through LoadPictureFile
    // (game_files.h), which reads and checks them first.
    void PutPicture(const QImage& picture);

    // Asks whoever shows the surface to show its image now.
    void Refresh();
    void SetRefreshListener(std::function<void()> listener) { refresh_ = std::move(listener); }

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

  private:
    bool Inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < image_.width() && y < image_.height();
    }
    void HorizontalRun(int x1, int x2, int y, QRgb colour);  // x1 <= x < x2
    void VerticalRun(int x, int y1, int y2, QRgb colour);    // y1 <= y < y2
    void SlantedLine(int x1, int y1, int x2, int y2, QRgb colour);

    int outerWidth_ = 0;
    int outerHeight_ = 0;
    QImage image_;
    std::function<void()> refresh_;
};

}  // namespace vardolin
