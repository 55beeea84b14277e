// SPDX-License-Identifier: MIT
// The shipped pictures are exactly what the generator draws from the shipped catalogue, in the
// file formats the game reads.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "files/catalogue_reader.h"
#include "picture_maker/picture_files.h"
#include "picture_maker/window_icon.h"

namespace vardolin {
namespace {

const QString kDataDir = QStringLiteral(VARDOLIN_DATA_DIR);

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares two picture files pixel by pixel and names the first difference.
void ExpectSamePixels(const QString& shippedPath, const QString& drawnPath) {
    const QImage shipped = QImage(shippedPath).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = QImage(drawnPath).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(shipped.isNull()) << shippedPath.toStdString();
    ASSERT_FALSE(drawn.isNull()) << drawnPath.toStdString();
    ASSERT_EQ(shipped.size(), drawn.size()) << shippedPath.toStdString();
    for (int y = 0; y < shipped.height(); ++y) {
        for (int x = 0; x < shipped.width(); ++x) {
            ASSERT_EQ(shipped.pixel(x, y), drawn.pixel(x, y))
                << shippedPath.toStdString() << " differs first at (" << x << ", " << y
                << "); draw the pictures anew with the refresh-pictures target";
        }
    }
}

ShapeTable ShippedCatalogue() {
    ShapeTable shapes{};
    LoadShapes(shapes, VARDOLIN_DATA_DIR);
    return shapes;
}

TEST(PictureFiles, TheGeneratorRedrawsEveryShippedPictureExactly) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    WritePictures(ShippedCatalogue(), out.path().toStdString());
    for (const PictureFile& file : PictureFiles()) {
        const QString name = QString::fromUtf8(file.name.data(), file.name.size());
        ExpectSamePixels(kDataDir + "/" + name, out.filePath(name));
        if (name.endsWith(".bmp")) {
            EXPECT_EQ(ReadAll(kDataDir + "/" + name), ReadAll(out.filePath(name)))
                << name.toStdString() << " has the same pixels but not the same bytes";
        }
    }
}

// The game reads plain Windows bitmaps: 24 bits a pixel, uncompressed, of the sizes it expects.
TEST(PictureFiles, BitmapsAreUncompressed24BitOfTheExpectedSize) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    const Case cases[] = {
        {"pieces.bmp", 556, 396}, {"GameOver.bmp", 250, 60}, {"form.bmp", 443, 481}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ReadAll(kDataDir + "/" + c.name);
        ASSERT_GE(bytes.size(), 54);
        const auto word = [&](int at) {
            return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                               << 8;
        };
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(word(18), c.width);
        EXPECT_EQ(word(22), c.height);
        EXPECT_EQ(word(28), 24) << "bits per pixel";
        EXPECT_EQ(word(30), 0) << "compression";
    }
}

// Every icon, the window's two and the desktop's larger ones: a picture of the size its name
// claims, of at most 16 colours, with a clear ground around its cells.
struct IconFile {
    const char* name;
    int size;
};
constexpr IconFile kIcons[] = {
    {"vardolin-16.png", 16},         {"vardolin.png", 32},
    {"icons/vardolin-48.png", 48},   {"icons/vardolin-64.png", 64},
    {"icons/vardolin-128.png", 128}, {"icons/vardolin-256.png", 256},
};

TEST(PictureFiles, IconsAreSmallPalettePicturesWithClearGround) {
    for (const IconFile& file : kIcons) {
        SCOPED_TRACE(file.name);
        const QImage icon(kDataDir + "/" + file.name);
        ASSERT_EQ(icon.size(), QSize(file.size, file.size));
        QSet<QRgb> colours;
        int clear = 0;
        for (int y = 0; y < file.size; ++y) {
            for (int x = 0; x < file.size; ++x) {
                colours.insert(icon.pixel(x, y));
                clear += qAlpha(icon.pixel(x, y)) == 0;
            }
        }
        EXPECT_LE(colours.size(), 16);
        EXPECT_GT(clear, 0);
        EXPECT_LT(clear, file.size * file.size / 2);
    }
    EXPECT_THROW(DrawWindowIcon(24), std::invalid_argument);
}

// Each size is drawn for itself: a larger icon is never a smaller one blown up pixel for pixel
// (a smooth blow-up would break the 16 colours above). Pixels are compared premultiplied, so
// that every clear pixel reads the same whatever colour a file gives it, and alone, since a
// file's colour space would make two images of the same pixels unequal.
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (left.pixel(x, y) != right.pixel(x, y)) return false;
        }
    }
    return true;
}

TEST(PictureFiles, NoIconIsABlownUpSmallerOne) {
    for (const IconFile& small : kIcons) {
        const QImage smaller(kDataDir + "/" + small.name);
        for (const IconFile& large : kIcons) {
            if (large.size <= small.size) continue;
            SCOPED_TRACE(std::string(large.name) + " against " + small.name);
            const QImage larger(kDataDir + "/" + large.name);
            ASSERT_EQ(larger.size(), QSize(large.size, large.size));
            EXPECT_FALSE(SamePixels(larger, smaller.scaled(larger.size(), Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation)));
        }
    }
}

// The program itself: it writes the same pictures, and says what went wrong when it cannot.
TEST(PictureFiles, TheGeneratorProgramWritesThePicturesOrFailsClearly) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{out.path(), kDataDir}, 0},
        {{}, 2},
        {{out.path(), out.filePath("no-catalogue-here")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess generator;
        generator.start(QStringLiteral(VARDOLIN_MAKE_PICTURES), c.arguments);
        ASSERT_TRUE(generator.waitForFinished(60000));
        EXPECT_EQ(generator.exitCode(), c.exitCode);
        if (c.exitCode != 0) {
            EXPECT_FALSE(generator.readAllStandardError().isEmpty());
        }
    }
    for (const PictureFile& file : PictureFiles()) {
        const QString name = QString::fromUtf8(file.name.data(), file.name.size());
        ExpectSamePixels(kDataDir + "/" + name, out.filePath(name));
    }
}

}  // namespace
}  // namespace vardolin
