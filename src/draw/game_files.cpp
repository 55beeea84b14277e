// SPDX-License-Identifier: MIT
// Finding the catalogue and the three pictures the game reads at start-up, and loading them, with
// a clear message for every file that cannot be found or used.
#include "draw/game_files.h"

#include <cstdio>

#include <fcntl.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <climits>
#include <cstring>

#include "files/catalogue_reader.h"
#include "files/input_file.h"
#include "options/option_reader.h"
#include "rules/geometry.h"
#include "vardolin/install_paths.h"

#include <sys/stat.h>
#include <unistd.h>

namespace vardolin {

namespace {

// Stores "path: fault" in error when the caller passed one, and always returns false, so callers
// can end with a comma expression that fails in one statement.
bool Fail(QString* error, const QString& path, const QString& fault) {
    if (error) *error = path + ": " + fault;
    return false;
}

// The running program's own path from the kernel, symbolic links resolved, as bytes; empty where
// there is no /proc.
std::string ProgramPathBytes() {
    char path[PATH_MAX];
    // readlink does not add a terminating null, so the length it returns is used to build the
    // string.
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path);
    // A length that fills the whole buffer may be a cut-off path, so it is treated like a failed
    // read and gives the empty result.
    if (size <= 0 || size_t(size) >= sizeof path) return {};
    return std::string(path, size_t(size));
}

// The picture's top-left part that the game uses (keep), decoded from checked bytes. Run-length
// pictures are decoded here, so that pixels their stream skips are set too. Only the kept part is
// held, so a small file that declares a large picture costs memory only while it is decoded.
QImage DecodedPicture(const std::string& bytes, QSize keep) {
    const std::optional<IndexedPicture> runs = DecodeRunLengths(bytes);
    // When DecodeRunLengths yields nothing, the bytes go to the toolkit's own BMP decoder and are
    // cropped afterwards.
    if (!runs) {
        QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                        int(bytes.size()), "BMP");
        // Crops only when the decoded picture is larger than keep on some side, always from the
        // top-left corner.
        if (image.width() > keep.width() || image.height() > keep.height())
            image = image.copy(0, 0, std::min(image.width(), keep.width()),
                               std::min(image.height(), keep.height()));
        return image;
    }
    // For example, a 640 x 480 picture with keep 200 x 100 gives a 200 x 100 image, and a 150 x 80
    // one stays 150 x 80.
    const int width = std::min(runs->width, keep.width());
    const int height = std::min(runs->height, keep.height());
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(runs->palette.begin(), runs->palette.end()));
    // Rows are runs->width bytes apart in the decoded pixels, one byte per pixel; only the first
    // width bytes of each are copied. The offset is worked in size_t so that large pictures cannot
    // overflow int.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), runs->pixels.data() + size_t(y) * size_t(runs->width),
                    size_t(width));
    return image;
}

// What stands where a directory was named, in words.
QString NotADirectory(mode_t mode) {
    // The file types are tested in turn, and any other kind gets the general wording.
    if (S_ISREG(mode)) return "is a file, not a directory";
    if (S_ISFIFO(mode)) return "is a FIFO, not a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a directory";
    if (S_ISSOCK(mode)) return "is a socket, not a directory";
    return "is not a directory";
}

}  // namespace

QString FileIn(const QString& directory, const char* name) {
    // The name is taken as Latin-1 and joined to the directory with the platform's separator.
    return QDir(directory).filePath(QString::fromLatin1(name));
}

std::optional<BmpPicture> ReadBmpFile(const QString& path, QSize keep, QString* error) {
    std::string fault;
    const std::optional<std::string> bytes =
        ReadPlainFile(QFile::encodeName(path).toStdString(), kMaxPictureBytes, &fault);
    if (!bytes) return Fail(error, path, QString::fromStdString(fault)), std::nullopt;
    const auto checked = CheckBmpBytes(*bytes);
    // The header is checked before any decoding; the variant holds either a problem in words or
    // the picture's declared size.
    if (const auto* problem = std::get_if<std::string>(&checked))
        return Fail(error, path, QString::fromStdString(*problem)), std::nullopt;
    BmpPicture picture{std::get<BmpSize>(checked), {}};
    picture.image = DecodedPicture(*bytes, keep);
    // The image must match the declared size clamped to keep. For example, a header of 300 x 50
    // with keep 200 x 100 requires exactly 200 x 50, so a decoder that read fewer rows or columns
    // is caught here.
    if (picture.image.isNull() ||
        picture.image.width() != std::min(picture.size.width, keep.width()) ||
        picture.image.height() != std::min(picture.size.height, keep.height()))
        return Fail(error, path, "cannot be read as a BMP picture"), std::nullopt;
    return picture;
}

namespace {

// The PNG decoder prints its own complaints ("libpng error: ...") straight to standard error,
// without the program's name; the caller says what is wrong in one line of its own instead. Icons
// are read at start-up, before any other thread of the game could write there.
bool ReadQuietly(QImageReader& reader, QImage& image) {
    // Flushing before the redirect sends earlier buffered output to the real standard error; the
    // flush after the read sends the decoder's output to /dev/null before the stream is restored.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // If either descriptor could not be had, standard error is left as it is and the picture is
    // still read.
    if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    const bool read = reader.read(&image);
    std::fflush(stderr);
    if (saved >= 0) dup2(saved, STDERR_FILENO);
    // Both spare descriptors are closed once the original standard error is back in place.
    for (const int fd : {saved, nowhere})
        if (fd >= 0) close(fd);
    return read;
}

}  // namespace

std::optional<QImage> ReadIconFile(const QString& path, QString* error) {
    std::string fault;
    const std::optional<std::string> bytes =
        ReadPlainFile(QFile::encodeName(path).toStdString(), kMaxIconBytes, &fault);
    if (!bytes) return Fail(error, path, QString::fromStdString(fault)), std::nullopt;
    QByteArray data(bytes->data(), qsizetype(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "PNG");
    // The size from the header, before anything is decoded.
    const QSize size = reader.size();
    // Oversized icons are turned away from the header alone, before any pixels are decoded; an
    // unreadable header gives an invalid size and the generic message below.
    if (size.isValid() && (size.width() > kMaxIconSide || size.height() > kMaxIconSide))
        return Fail(error, path,
                    QString("is %1 x %2 px, more than %3 px on a side")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMaxIconSide)),
               std::nullopt;
    QImage image;
    // ReadQuietly is not called when the size is invalid.
    if (!size.isValid() || !ReadQuietly(reader, image))
        return Fail(error, path, "cannot be read as a PNG picture"), std::nullopt;
    return image;
}

std::optional<BmpSize> LoadPictureFile(const QString& directory, const char* name, Surface& surface,
                                       QString* error) {
    // Keep is the surface's outer size, so nothing beyond what the surface holds is decoded. The
    // declared size is returned, not the cropped one, so later checks see the file's real
    // dimensions.
    const std::optional<BmpPicture> picture = ReadBmpFile(
        FileIn(directory, name), QSize(surface.OuterWidth(), surface.OuterHeight()), error);
    if (!picture) return std::nullopt;
    surface.PutPicture(picture->image);
    return picture->size;
}

bool SheetHoldsSprites(const QString& directory, BmpSize sheet, const ShapeTable& shapes,
                       QString* error) {
    // Each sprite has an image and a mask of the same size on the sheet; the one farther right or
    // down sets the extent. For example, ImageX 40, MaskX 60 and Width 20 need a sheet at least 80
    // px wide.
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
    // LoadShapes reports faults by throwing CatalogueError, whose text is passed on as it is,
    // without the path prefix Fail adds.
    try {
        LoadShapes(shapes, QDir(directory).path().toStdString());
        return true;
    } catch (const CatalogueError& e) {
        if (error) *error = QString::fromStdString(e.what());
        return false;
    }
}

bool LoadPausedPicture(const QString& directory, QImage& picture, QString* error) {
    const QString path = FileIn(directory, "Paused.bmp");
    const QSize playfield(kPlayfieldWidth, kPlayfieldHeight);
    // Keep equals the playfield, so any file at least that big gives exactly a playfield-sized
    // image, and a smaller file fails the size test below.
    std::optional<BmpPicture> read = ReadBmpFile(path, playfield, error);
    if (!read) return false;
    if (read->image.size() != playfield)
        return Fail(error, path,
                    QString("is %1 x %2 px, smaller than the %3 x %4 px playfield")
                        .arg(read->size.width)
                        .arg(read->size.height)
                        .arg(kPlayfieldWidth)
                        .arg(kPlayfieldHeight));
    // The pause picture and the background are converted to 32-bit RGB.
    picture = read->image.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool LoadGameFiles(const QString& directory, ShapeTable& shapes, Surfaces& pictures,
                   QImage& background, QString* error) {
    // The order matters: the three pictures are read first, then the catalogue, and only then the
    // two size checks, which need both the sheet's size and the loaded shapes.
    const std::optional<BmpPicture> form =
        ReadBmpFile(FileIn(directory, "form.bmp"), QSize(kClientWidth, kClientHeight), error);
    if (!form) return false;
    const std::optional<BmpSize> sheet =
        LoadPictureFile(directory, "pieces.bmp", pictures.BMP, error);
    if (!sheet) return false;
    const std::optional<BmpSize> banner =
        LoadPictureFile(directory, "GameOver.bmp", pictures.Picture3, error);
    if (!banner) return false;
    // Shapes go into a local table and are copied out only after every check passes, so on failure
    // the caller's shapes and background stay as they were; the two surfaces, however, are filled
    // as they load.
    ShapeTable loaded{};
    if (!LoadCatalogue(directory, loaded, error)) return false;
    if (!SheetHoldsSprites(directory, *sheet, loaded, error)) return false;
    if (!BannerBigEnough(directory, *banner, error)) return false;
    background = form->image.convertToFormat(QImage::Format_RGB32);
    shapes = loaded;
    return true;
}

QString ProgramDirectory(QString* error) {
    const std::string bytes = ProgramPathBytes();
    // Without /proc, the toolkit's own idea of the program's path is used, resolved to its
    // canonical form.
    if (bytes.empty()) {
        const QString path = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        if (path.isEmpty() && error) *error = "the program's own directory cannot be found";
        return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    }
    // Cuts at the last slash but keeps at least one byte, so "/usr/bin/game" gives "/usr/bin" and
    // "/game" gives "/".
    const std::string directory = bytes.substr(0, std::max<size_t>(bytes.rfind('/'), 1));
    const std::optional<QString> name = ExactFileName(directory);
    // ExactFileName yields nothing for directory bytes that cannot be turned into a name, and the
    // error then shows those bytes.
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
    // Fail's result is not needed here; the message names both paths that were tried.
    Fail(error, FileIn(programDirectory, "Pieces.dat"),
         "no such file, nor " + FileIn(installed, "Pieces.dat") +
             ": the game's files lie neither beside the program nor in its data directory");
    return std::nullopt;
}

std::optional<QString> FindGameFiles(const std::optional<QString>& dataOption, QString* error) {
    if (dataOption) {
        // The fault is the directory's, not that of the first file looked for in it.
        struct stat status {};
        // A path given as an option is returned without checks when it names a directory or cannot
        // be examined at all, so a missing directory is first reported by the file read that fails
        // in it.
        if (::stat(QFile::encodeName(*dataOption).constData(), &status) == 0 &&
            !S_ISDIR(status.st_mode)) {
            *error = *dataOption + ": " + NotADirectory(status.st_mode);
            return std::nullopt;
        }
        return dataOption;
    }
    const QString programDirectory = ProgramDirectory(error);
    // An empty directory means ProgramDirectory failed, and it has already set the message where
    // it could.
    if (programDirectory.isEmpty()) return std::nullopt;
    return GameFilesNear(programDirectory, error);
}

}  // namespace vardolin
