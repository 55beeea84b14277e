// SPDX-License-Identifier: MIT
// The window's client area drawn without a window: the background picture, the two picture boxes
// in their sunken borders, and the labels in the window's fonts and colours.
#include "headless/run_pictures.h"

#include <QDir>
#include <QFont>
#include <QPainter>

#include "draw/box_rect.h"
#include "rules/geometry.h"

namespace vardolin {

namespace {

// A picture box's border: two bands, shadow above and left, light below and right.
void SunkenBox(QPainter& p, const QRect& box) {
    const QColor outerShadow(128, 128, 128), outerLight(255, 255, 255);
    const QColor innerShadow(64, 64, 64), innerLight(212, 208, 200);
    p.setPen(outerShadow);
    p.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
    p.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
    p.setPen(outerLight);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    const QRect in = box.adjusted(1, 1, -1, -1);
    p.setPen(innerShadow);
    p.drawLine(in.topLeft(), in.topRight() - QPoint(1, 0));
    p.drawLine(in.topLeft(), in.bottomLeft() - QPoint(0, 1));
    p.setPen(innerLight);
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
}

void BoxedPicture(QPainter& p, const Box& box, const QImage& image) {
    const QRect outer = ToQRect(box);
    SunkenBox(p, outer);
    p.drawImage(QPoint(outer.x() + kSurfaceBorder, outer.y() + kSurfaceBorder), image);
}

QFont Font(const char* family, int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void Text(QPainter& p, const Box& box, const std::string& text, const QFont& font, QColor colour,
          Qt::Alignment align) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(ToQRect(box), int(align | Qt::AlignTop), QString::fromStdString(text));
}

}  // namespace

QImage RunPictures::ClientArea() const {
    QImage area(kClientWidth, kClientHeight, QImage::Format_RGB32);
    area.fill(Qt::black);
    QPainter p(&area);
    p.drawImage(QPoint(0, 0), background_);
    BoxedPicture(p, kPicture1Box, pictures_.Picture1.Image());
    BoxedPicture(p, kPicture2Box, pictures_.Picture2.Image());
    // The window's faces where its fonts are missing, as the window asks for them.
    Text(p, kLabel1Box, labels_.score, Font("Courier New", 13), Qt::black, Qt::AlignLeft);
    Text(p, kLabel2Box, labels_.clock, Font("Courier New", 12), Qt::white, Qt::AlignLeft);
    Text(p, kLabel3Box, labels_.level, Font("Tahoma", 13, true), Qt::white, Qt::AlignHCenter);
    Text(p, kLabel4Box, "Level", Font("Tahoma", 11), Qt::white, Qt::AlignLeft);
    return area;
}

bool RunPictures::Write(std::string* fault) {
    const QString name = QString("%1.png").arg(written_ + 1, 6, 10, QChar('0'));
    const QString path = QDir(directory_).filePath(name);
    if (!ClientArea().save(path, "PNG")) {
        *fault = QFile::encodeName(path).toStdString() + ": cannot be written";
        return false;
    }
    ++written_;
    return true;
}

}  // namespace vardolin
