// SPDX-License-Identifier: MIT
// Checks the loading of a picture file of the game into a surface: what a good file puts there,
// and that a file that cannot be used leaves the surface as it was, with a message naming it.
#include "draw/game_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vardolin {
namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);

class LoadPictureFileTest : public ::testing::Test {
  protected:
    QString Path(const char* name) const { return FileIn(dir_.path(), name); }

    void WriteText(const char* name, const char* text) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir_;
};

TEST_F(LoadPictureFileTest, PutsThePictureAtTheTopLeftOfABlackSurfaceOfTheSameSize) {
    // Wider than the surface's 16 x 10 drawing area and lower than it, a colour in every pixel.
    QImage picture(30, 6, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, 99));
    }
    ASSERT_TRUE(picture.save(Path("banner.bmp"), "BMP"));
    Surface s(20, 14);
    s.Box(0, 0, 16, 10, kRed);

    QString error;
    const std::optional<BmpSize> size = LoadPictureFile(dir_.path(), "banner.bmp", s, &error);
    ASSERT_TRUE(size) << error.toStdString();
    EXPECT_EQ(size->width, 30);  // the size the file declares, not what the surface keeps
    EXPECT_EQ(size->height, 6);
    ASSERT_EQ(s.Width(), 16);
    ASSERT_EQ(s.Height(), 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb expected = y < 6 ? qRgb(x, y, 99) : qRgb(0, 0, 0);
            EXPECT_EQ(s.Image().pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(LoadPictureFileTest, RefusesAMissingFileOneThatIsNoPictureOrADirectory) {
    WriteText("notes.bmp", "this is not a picture\n");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.bmp"));
    for (const char* name : {"missing.bmp", "notes.bmp", "folder.bmp"}) {
        Surface s(20, 14);
        s.Box(0, 0, 3, 3, kRed);
        const QImage before = s.Image();
        QString error;
        EXPECT_FALSE(LoadPictureFile(dir_.path(), name, s, &error)) << name;
        EXPECT_TRUE(error.startsWith(Path(name) + ": ")) << error.toStdString();
        EXPECT_EQ(s.Image(), before) << name;
        EXPECT_FALSE(LoadPictureFile(dir_.path(), name, s, nullptr)) << name;
    }
}

}  // namespace
}  // namespace vardolin
