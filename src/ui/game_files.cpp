// SPDX-License-Identifier: MIT
// Finding the catalogue and the three pictures the game reads at start-up, and loading them, with
// a clear message for every file that cannot be found or used.
#include "game_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstring>

#include "model/geometry.h"
#include "model/shape_catalogue.h"
#include "ui/option_reader.h"
#include "vardolin/install_paths.h"

#include <unistd.h>

namespace vardolin {

namespace {

// Reads bytes at..at+3 as a little-endian number, so bytes 36 00 00 00 give 54. The caller must
// make sure all four bytes are there.
uint32_t Le32(const QByteArray& b, int at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t Le16(const QByteArray& b, int at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Always returns false, so that callers can write return Fail(...). The message is written only
// when error is not null.
bool Fail(QString* error, const QString& path, const QString& fault) {
    if (error) *error = path + ": " + fault;
    return false;
}

// Bytes of pixel data that an uncompressed picture of this size and depth needs.
qint64 PixelBytes(qint64 width, qint64 height, int bitsPerPixel) {
    // Rows are padded to a multiple of 4 bytes. For a width of 10 at 24 bits: (240 + 31) / 32 * 4
    // = 32 bytes per row.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return rowBytes * height;
}

// The running program's own path from the kernel, symbolic links resolved, as bytes; empty where
// there is no /proc.
std::string ProgramPathBytes() {
    char path[PATH_MAX];
    // readlink writes no terminator. A result that fills the whole buffer may have been cut short,
    // so it counts as no path.
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path);
    if (size <= 0 || size_t(size) >= sizeof path) return {};
    return std::string(path, size_t(size));
}

}  // namespace

QString FileIn(const QString& directory, const char* name) {
    return QDir(directory).filePath(QString::fromLatin1(name));
}

std::optional<BmpSize> CheckBmpFile(const QString& path, QString* error) {
    QFile file(path);
    // Testing isFile first means a directory or a missing path is reported as "no such file"
    // rather than as a failed read.
    if (!QFileInfo(path).isFile()) return Fail(error, path, "no such file"), std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, path, "cannot be read: " + file.errorString()), std::nullopt;
    // Up to 54 header bytes are read, but a shorter read is allowed. The checks below ask for 26
    // bytes before reading the offset and size, and 34 before reading the depth and compression.
    const QByteArray header = file.read(54);
    const qint64 size = file.size();
    if (header.size() < 26 || header[0] != 'B' || header[1] != 'M')
        return Fail(error, path, "is not a BMP picture"), std::nullopt;
    const uint32_t offset = Le32(header, 10);
    const int32_t width = int32_t(Le32(header, 18));
    const int32_t height = int32_t(Le32(header, 22));
    // A negative height counts as well; only its magnitude is used from here on. The width must be
    // positive, and each side may be at most 32768.
    if (header.size() < 34 || width <= 0 || height == 0 || width > 32768 || height > 32768 ||
        height < -32768)
        return Fail(error, path, "has a damaged BMP header"), std::nullopt;
    const int bits = Le16(header, 28);
    const uint32_t compression = Le32(header, 30);
    // An uncompressed picture must hold all its rows; a shorter file has been cut off.
    if ((compression == 0 || compression == 3) &&
        qint64(offset) + PixelBytes(width, std::abs(height), bits) > size)
        return Fail(error, path, "is cut off before the end of its picture"), std::nullopt;
    return BmpSize{width, std::abs(height)};
}

std::optional<BmpSize> LoadPictureFile(const QString& directory, const char* name, Surface& surface,
                                       QString* error) {
    const QString path = FileIn(directory, name);
    const std::optional<BmpSize> size = CheckBmpFile(path, error);
    // The header is checked before the surface loads the file, so a bad file is reported by the
    // check's message rather than by the loader.
    if (!size || !surface.LoadPicture(path, error)) return std::nullopt;
    return size;
}

bool SheetHoldsSprites(const QString& directory, BmpSize sheet, const ShapeTable& shapes,
                       QString* error) {
    // Shapes 1 to kShapeCount are checked. For each one, the image or mask sprite that reaches
    // farther right and farther down must lie inside the sheet.
    for (int i = 1; i <= kShapeCount; ++i) {
        const PieceShape& s = shapes[i];
        const int right = std::max(s.ImageX, s.MaskX) + s.Width;
        const int bottom = std::max(s.ImageY, s.MaskY) + s.Height;
        if (right > sheet.width || bottom > sheet.height)
            return Fail(error, FileIn(directory, "pieces.bmp"),
                        QString("is %1 x %2 px, too small for the sprites of shape %3")
                            .arg(sheet.width)
                            .arg(sheet.height)
                            .arg(i));
    }
    return true;
}

bool BannerBigEnough(const QString& directory, BmpSize banner, QString* error) {
    if (banner.width >= kBannerWidth && banner.height >= kBannerHeight) return true;
    return Fail(error, FileIn(directory, "GameOver.bmp"),
                QString("is %1 x %2 px, smaller than the %3 x %4 px banner")
                    .arg(banner.width)
                    .arg(banner.height)
                    .arg(kBannerWidth)
                    .arg(kBannerHeight));
}

bool LoadCatalogue(const QString& directory, ShapeTable& shapes, QString* error) {
    try {
        // A catalogue fault arrives as a CatalogueError and becomes the error text; any other
        // exception passes on to the caller.
        LoadShapes(shapes, QDir(directory).path().toStdString());
        return true;
    } catch (const CatalogueError& e) {
        if (error) *error = QString::fromStdString(e.what());
        return false;
    }
}

bool LoadGameFiles(const QString& directory, ShapeTable& shapes, Surfaces& pictures,
                   QImage& background, QString* error) {
    // Files are checked in order: form, pieces, banner, catalogue, then the sprite and banner
    // sizes, and the first failure stops the load. The surfaces in pictures are loaded along the
    // way, so a later failure leaves them changed; shapes and background are set only at the end.
    const QString formPath = FileIn(directory, "form.bmp");
    if (!CheckBmpFile(formPath, error)) return false;
    QImage form(formPath, "BMP");
    if (form.isNull()) return Fail(error, formPath, "cannot be read as a BMP picture");
    const std::optional<BmpSize> sheet =
        LoadPictureFile(directory, "pieces.bmp", pictures.BMP, error);
    if (!sheet) return false;
    const std::optional<BmpSize> banner =
        LoadPictureFile(directory, "GameOver.bmp", pictures.Picture3, error);
    if (!banner) return false;
    // The catalogue goes into a local table so that shapes keeps its old contents until every
    // check has passed.
    ShapeTable loaded{};
    if (!LoadCatalogue(directory, loaded, error)) return false;
    if (!SheetHoldsSprites(directory, *sheet, loaded, error)) return false;
    if (!BannerBigEnough(directory, *banner, error)) return false;
    background = form.convertToFormat(QImage::Format_RGB32);
    shapes = loaded;
    return true;
}

QString ProgramDirectory(QString* error) {
    // The kernel's path is tried first. Without /proc, the toolkit's own path is used, resolved to
    // its canonical form.
    const std::string bytes = ProgramPathBytes();
    if (bytes.empty()) {
        const QString path = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        if (path.isEmpty() && error) *error = "the program's own directory cannot be found";
        return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    }
    // Cuts at the last '/', keeping at least one byte: "/usr/bin/vardolin" gives "/usr/bin", and
    // "/vardolin" gives "/".
    const std::string directory = bytes.substr(0, std::max<size_t>(bytes.rfind('/'), 1));
    // An empty result is reported as a directory name that is not valid UTF-8.
    const std::optional<QString> name = ExactFileName(directory);
    if (!name && error)
        *error = QString::fromStdString("the program's own directory \"" + ShownBytes(directory) +
                                        "\" is not valid UTF-8, so its files cannot be opened");
    return name.value_or(QString());
}

std::optional<QString> GameFilesNear(const QString& programDirectory, QString* error) {
    // Anything named so counts, even a directory: its fault is then reported where it lies.
    if (QFileInfo::exists(FileIn(programDirectory, "Pieces.dat"))) return programDirectory;
    const QString installed =
        QDir::cleanPath(QDir(programDirectory).filePath(QString::fromUtf8(kDataFromProgram)));
    if (QFileInfo::exists(FileIn(installed, "Pieces.dat"))) return installed;
    Fail(error, FileIn(programDirectory, "Pieces.dat"),
         "no such file, nor " + FileIn(installed, "Pieces.dat") +
             ": the game's files lie neither beside the program nor in its data directory");
    return std::nullopt;
}

std::optional<QString> FindGameFiles(const std::optional<QString>& dataOption, QString* error) {
    // A directory given as an option is used as it stands, without looking for Pieces.dat.
    if (dataOption) return dataOption;
    const QString programDirectory = ProgramDirectory(error);
    // ProgramDirectory has already filled in error when it could not find the directory.
    if (programDirectory.isEmpty()) return std::nullopt;
    return GameFilesNear(programDirectory, error);
}

}  // namespace vardolin
