// SPDX-License-Identifier: MIT
// What both programs do before a game: finding the game's files near the program, and reading
// option values from the command line byte for byte.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "draw/game_files.h"
#include "options/option_reader.h"
#include "support/bmp_bytes.h"
#include "support/window_fixture.h"
#include "vardolin/install_paths.h"

namespace vardolin {
namespace {

// A package unpacked under a temporary root: the program's directory, and the data directory at
// its installed place relative to it.
struct Layout {
    // The temporary root is removed with its contents when each Layout is destroyed, so every loop
    // pass below starts from empty directories; it is declared first because program and data are
    // built from its path in member order.
    QTemporaryDir root;
    QString program = QDir(root.path()).filePath("games");
    // cleanPath folds away any ".." segments and doubled separators that joining made, since the
    // tests compare this string exactly with what the lookup returns.
    QString data = QDir::cleanPath(program + "/" + QString::fromUtf8(kDataFromProgram));

    // Both directories are made up front, so a case with no installed files still has an empty
    // data directory rather than none at all.
    Layout() {
        QDir().mkpath(program);
        QDir().mkpath(data);
    }
    // Opening for writing creates an empty file, and the QFile closes it at scope end; the lookup
    // tests only need the name to exist.
    void Put(const QString& directory, const char* name) {
        QFile file(FileIn(directory, name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

// Each case fills a fresh layout and checks which single directory the lookup picks; the last case
// shows that only "Pieces.dat" decides the choice, since pictures beside the program do not.
TEST(GameFiles, AreReadBesideTheProgramElseFromItsDataDirectoryNeverBoth) {
    struct Case {
        const char* what;
        std::vector<const char*> beside, installed;
        bool expectBeside;
    };
    const Case cases[] = {
        {"a build tree or a copy that travels", {"Pieces.dat", "pieces.bmp"}, {}, true},
        {"an unpacked package", {}, {"Pieces.dat", "pieces.bmp"}, false},
        {"both: the program's own copy wins", {"Pieces.dat"}, {"Pieces.dat"}, true},
        // Pictures beside the program without the catalogue do not pull the lookup there.
        {"stray pictures beside an installed program",
         {"pieces.bmp", "form.bmp"},
         {"Pieces.dat"},
         false},
    };
    for (const Case& c : cases) {
        Layout layout;
        for (const char* name : c.beside) layout.Put(layout.program, name);
        for (const char* name : c.installed) layout.Put(layout.data, name);
        QString error;
        // The error text is only printed when the lookup fails, to say why that case found
        // nothing.
        const std::optional<QString> found = GameFilesNear(layout.program, &error);
        ASSERT_TRUE(found) << c.what << ": " << error.toStdString();
        EXPECT_EQ(*found, c.expectBeside ? layout.program : layout.data) << c.what;
    }
}

// A picture beside the program without the catalogue is not enough, so the lookup fails; the
// message must start with the program-side catalogue path and "no such file" and also name the
// data-side path.
TEST(GameFiles, NeitherPlaceGivesAMessageNamingBoth) {
    Layout layout;
    layout.Put(layout.program, "form.bmp");
    QString error;
    EXPECT_FALSE(GameFilesNear(layout.program, &error));
    EXPECT_TRUE(error.startsWith(FileIn(layout.program, "Pieces.dat") + ": no such file"))
        << error.toStdString();
    EXPECT_TRUE(error.contains(FileIn(layout.data, "Pieces.dat"))) << error.toStdString();
}

// A directory given by option comes back unchanged and unchecked, with no error, even though this
// one does not exist.
TEST(GameFiles, DataOptionSkipsTheLookup) {
    QString error;
    const QString given = "/nowhere/at/all";
    EXPECT_EQ(FindGameFiles(given, &error), given);
    EXPECT_TRUE(error.isEmpty());
}

// canonicalPath resolves symbolic links, so ProgramDirectory must give the resolved directory of
// the running test binary.
TEST(GameFiles, ProgramDirectoryIsTheRunningProgramsOwn) {
    QString error;
    EXPECT_EQ(ProgramDirectory(&error),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath())
        << error.toStdString();
}

// The arguments mix "--name=value" and "--name value", a value that starts with "--", repeated
// options, and bytes that are not UTF-8.
TEST(OptionReader, TakesPathsAtTheirPlaceAndByteForByte) {
    OptionReader reader;
    for (const char* name : {"data", "script", "record"}) reader.AddValue(name);
    // "--script --data" gives --script the value "--data", as the parser reads it.
    ASSERT_TRUE(reader.Read({"prog", "--record=caf\xe9/run", "--script", "--data", "--data",
                             "caf\xc3\xa9", "--record", "last\xff"}))
        << reader.Error();
    // Because --script took "--data" as its value, only the second "--data" sets the data option,
    // whose value is "caf\xc3\xa9".
    EXPECT_EQ(reader.PathBytes("script"), "--data");
    EXPECT_EQ(reader.PathBytes("record"), "last\xff");  // the last one counts, as with the parser
    // This value is valid UTF-8 and converts; the invalid "caf\xe9/run" went to --record, was
    // replaced by the later one, and is only ever read as bytes.
    EXPECT_EQ(reader.ToolkitPath("data"), QString::fromUtf8("caf\xc3\xa9"));
    // Non-UTF-8 bytes read through PathBytes leave no error behind.
    EXPECT_EQ(reader.Error(), "");
}

// Each case reads one argument list into a fresh reader and compares the whole recorded message;
// the invalid byte is written escaped as \xE9 in the text.
TEST(OptionReader, RefusesWhatItCannotKeepOrRead) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"prog", "--data", "caf\xe9"},
         "--data: \"caf\\xE9\" is not valid UTF-8, and such a name cannot be kept exactly"},
        {{"prog", "--data="}, "--data: an empty path names no file"},
        {{"prog", "--rate=5"}, "--rate: \"5\" is not a number from 30 to 2000"},
        {{"prog", "--rate", "1e3"}, "--rate: \"1e3\" is not a number from 30 to 2000"},
        {{"prog", "--rate"}, "--rate: needs a value"},
        {{"prog", "--quiet=yes"}, "--quiet: takes no value"},
        {{"prog", "--loud"}, "--loud: no such option"},
        {{"prog", "stray"}, "\"stray\" is not an option"},
        {{"prog", "--", "--quiet"}, "\"--quiet\" is not an option"},
    };
    for (const Case& c : cases) {
        OptionReader reader;
        reader.AddValue("data");
        reader.AddValue("rate");
        reader.AddSwitch({"quiet"});
        // The value checks run only when Read succeeded; an option that was not given must leave
        // no error from either call, or cases like "--rate=5" would get the wrong message.
        if (reader.Read(c.args)) {
            reader.Number("rate", 30, 2000);
            reader.ToolkitPath("data");
        }
        // The last argument labels the failing case in the output.
        EXPECT_EQ(reader.Error(), c.error) << c.args.back();
    }
}

// Pictures in forms a toolkit reads but seldom writes are taken as they are; only the part the
// game draws is kept, whatever size the file declares.
TEST(Pictures, TheOldHeaderAndRunLengthsAreRead) {
    // The largest allowed side on both axes, so nothing is cropped.
    const QSize whole(kMaxPictureSide, kMaxPictureSide);
    QTemporaryDir dir;
    // A failed open is reported but not fatal; the returned path is what the reads below use.
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    // VARDOLIN_DATA_DIR comes from the build and names the directory holding the shipped files.
    QFile shipped(QDir(VARDOLIN_DATA_DIR).filePath("form.bmp"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray form = shipped.readAll();
    QString error;
    const QString oldPath = write("old.bmp", testing::WithOldHeader(form));
    const auto old = ReadBmpFile(oldPath, whole, &error);
    ASSERT_TRUE(old) << error.toStdString();
    // The reference is Qt's own decode of the unchanged bytes; both sides are taken to RGB32 so
    // that only pixels, not storage formats, are compared.
    const QImage expected = QImage::fromData(form, "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(old->image.convertToFormat(QImage::Format_RGB32), expected);
    // Asking for 100 by 60 keeps only the top-left corner, while size still reports the file's
    // full width.
    const auto part = ReadBmpFile(oldPath, QSize(100, 60), &error);
    ASSERT_TRUE(part) << error.toStdString();
    EXPECT_EQ(part->size.width, expected.width());
    EXPECT_EQ(part->image.convertToFormat(QImage::Format_RGB32), expected.copy(0, 0, 100, 60));

    // The run-length picture is expected to decode as 300 by 70, every pixel qRgb(192, 32, 32).
    const auto runs = ReadBmpFile(write("runs.bmp", testing::Rle8Picture(300, 70)), whole, &error);
    ASSERT_TRUE(runs) << error.toStdString();
    EXPECT_EQ(runs->size.width, 300);
    EXPECT_EQ(runs->size.height, 70);
    const QImage rgb = runs->image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(rgb.pixel(x, y), qRgb(192, 32, 32)) << x << "," << y;

    // Pixels a stream skips take the palette's first colour; none is left unset.
    const auto gaps =
        ReadBmpFile(write("gaps.bmp", testing::Rle8Picture(300, 70, 100)), QSize(150, 50), &error);
    // With the third argument 100, the check below expects colour in only the first 100 columns of
    // each row; columns 100 to 149 of the kept part come out black.
    ASSERT_TRUE(gaps) << error.toStdString();
    EXPECT_EQ(gaps->size.width, 300);
    EXPECT_EQ(gaps->size.height, 70);
    const QImage shown = gaps->image.convertToFormat(QImage::Format_RGB32);
    // The image is cut to the requested 150 by 50 while size still gives 300 by 70.
    ASSERT_EQ(shown.size(), QSize(150, 50));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 150; ++x)
            ASSERT_EQ(shown.pixel(x, y), x < 100 ? qRgb(192, 32, 32) : qRgb(0, 0, 0))
                << x << "," << y;
}

// Every kind of BMP picture that a paint program may write is taken, and shows as it should.
TEST(Pictures, EveryCommonFormIsAccepted) {
    QTemporaryDir dir;
    // The pattern changes along both axes, so a flipped, shifted or mirrored read would not match
    // it.
    QImage source(37, 11, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, (x + y) % 3 ? qRgb(200, 30, 40) : qRgb(10, 220, 90));
    // Qt's own BMP writer encodes into memory; the other forms come from the helpers in the
    // testing namespace.
    const auto encoded = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    };
    QImage twoColours = source.convertToFormat(QImage::Format_Mono);
    // Reducing to two colours may change pixels, so the 1-bit case expects this converted picture
    // rather than the source.
    const QImage mono = twoColours.convertToFormat(QImage::Format_RGB32);
    QImage redGreen(37, 11, QImage::Format_RGB32);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 37; ++x)
            redGreen.setPixel(x, y, x % 2 ? qRgb(32, 192, 32) : qRgb(192, 32, 32));
    QImage plainRed(37, 11, QImage::Format_RGB32);
    plainRed.fill(qRgb(0xf8, 0, 0));
    const struct {
        const char* form;
        QByteArray bytes;
        QImage shows;
    } cases[] = {
        {"1 bit", encoded(twoColours), mono},
        {"8 bits with a palette", encoded(source.convertToFormat(QImage::Format_Indexed8)), source},
        {"24 bits", encoded(source), source},
        {"32 bits", encoded(source.convertToFormat(QImage::Format_ARGB32)), source},
        {"24 bits, top row first", testing::TopDown(encoded(source)), source},
        {"16 bits in bit fields", testing::SixteenBitPicture(37, 11, 0xf800), plainRed},
        {"4-bit run lengths", testing::Rle4Picture(37, 11), redGreen},
        {"the old 12-byte header", testing::WithOldHeader(encoded(source)), source},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath("picture.bmp");
        QFile file(path);
        // Every case rewrites the same path; all bytes must be written, and closing flushes them
        // before the read.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
        file.close();
        QString error;
        // Every form must come back at 37 by 11 and, in RGB32, equal the image listed for it.
        const auto read = ReadBmpFile(path, QSize(kMaxPictureSide, kMaxPictureSide), &error);
        ASSERT_TRUE(read) << c.form << ": " << error.toStdString();
        EXPECT_EQ(read->size.width, 37) << c.form;
        EXPECT_EQ(read->size.height, 11) << c.form;
        EXPECT_EQ(read->image.convertToFormat(QImage::Format_RGB32), c.shows) << c.form;
    }
}

// The icon is read as carefully as the pictures: nothing in its place can hold the game or make
// it decode a huge picture.
TEST(Icons, AreReadOnlyFromPlainFilesOfSaneSize) {
    QTemporaryDir dir;
    const QString shipped = QDir(VARDOLIN_DATA_DIR).filePath("vardolin.png");
    QString error;
    const std::optional<QImage> good = ReadIconFile(shipped, &error);
    ASSERT_TRUE(good) << error.toStdString();
    // The shipped icon is the one good case and must decode at 32 by 32.
    EXPECT_EQ(good->size(), QSize(32, 32));

    const QString fifo = dir.filePath("fifo.png");
    // Opening a FIFO for reading blocks until a writer appears, so this case only finishes if the
    // reader turns it away with the FIFO message.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The file is small on disk, but its 2000 px width exceeds the 1024 px side named in the
    // expected message.
    QImage huge(2000, 10, QImage::Format_RGB32);
    huge.fill(Qt::red);
    ASSERT_TRUE(huge.save(dir.filePath("huge.png")));
    QFile text(dir.filePath("text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("not a picture\n") > 0);
    text.close();
    const std::pair<const char*, const char*> cases[] = {
        {"missing.png", "no such file"},
        {"fifo.png", "is a FIFO, not a file"},
        {"huge.png", "is 2000 x 10 px, more than 1024 px on a side"},
        {"text.png", "cannot be read as a PNG picture"},
    };
    // One error string serves every case, so each failure must replace it with the path, ": " and
    // the fault.
    for (const auto& [name, fault] : cases) {
        const QString path = dir.filePath(name);
        EXPECT_FALSE(ReadIconFile(path, &error)) << name;
        EXPECT_EQ(error, path + ": " + fault);
    }
}

// A damaged icon is said in the game's one line: the decoder's own words never reach standard
// error on their own.
TEST(Icons, ADamagedIconIsSaidWithoutTheDecodersWords) {
    QTemporaryDir dir;
    QFile shipped(QDir(VARDOLIN_DATA_DIR).filePath("vardolin.png"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    bytes.truncate(bytes.size() / 2);  // the header whole, the picture cut off
    const QString path = dir.filePath("cut.png");
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly) && cut.write(bytes) == bytes.size());
    cut.close();
    // From here standard error is captured, so whatever the decoder writes during the read can be
    // checked afterwards.
    window_testing::StderrCapture err;
    QString error;
    EXPECT_FALSE(ReadIconFile(path, &error));
    EXPECT_EQ(error, path + ": cannot be read as a PNG picture");
    const QString said = err.Take();
    // If the decoding library's own warning reached standard error, its name would show up in the
    // captured text.
    EXPECT_FALSE(said.contains("libpng")) << said.toStdString();
}

}  // namespace
}  // namespace vardolin
