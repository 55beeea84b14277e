// SPDX-License-Identifier: MIT
// The game program started on broken files: each must stop start-up with a message naming the
// file and the fault, end with status 1, write nothing and not hang.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/bmp_bytes.h"

namespace vardolin {
namespace {

const QString kDataDir = VARDOLIN_DATA_DIR;
const char* const kGameFiles[] = {"form.bmp", "pieces.bmp", "GameOver.bmp", "Pieces.dat"};
const char* const kPictureFiles[] = {"form.bmp", "pieces.bmp", "GameOver.bmp"};
constexpr int kTimeoutMs = 10000;

QByteArray Shipped(const char* name) {
    QFile file(QDir(kDataDir).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray Encoded(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The same bytes on every machine: the standard generator's sequence is fixed by its seed.
QByteArray RandomBytes(int count, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes.append(char(random() & 0xff));
    return bytes;
}

// A shipped picture whose width in the header has been wiped.
QByteArray WithZeroWidth(const char* name) {
    QByteArray bytes = Shipped(name);
    for (int at = 18; at < 22; ++at) bytes[at] = 0;
    return bytes;
}

// The shipped catalogue holds one record per line; records and items count from 1.
QByteArray CatalogueWithItem(int record, int item, const QByteArray& text) {
    QList<QByteArray> lines = Shipped("Pieces.dat").split('\n');
    QList<QByteArray> items = lines[record - 1].split(',');
    items[item - 1] = text;
    lines[record - 1] = items.join(',');
    return lines.join('\n');
}

QByteArray CatalogueWithoutLastItem() {
    const QByteArray text = Shipped("Pieces.dat").trimmed();
    return text.left(text.lastIndexOf(','));
}

int ItemsInLastRecord() {
    return int(Shipped("Pieces.dat").trimmed().split('\n').last().count(',')) + 1;
}

struct BadInput {
    std::string name;  // the test's name
    const char* file;  // the one file that is spoiled; the others are the shipped ones
    std::function<std::optional<QByteArray>()> contents;  // no contents: the file is missing
    // What the message must say after "vardolin: <path>: ", in order; the first piece starts
    // right there, and the last one ends the line.
    std::vector<QString> fault;
    // What stands in the file's place, when it is not a file of those contents.
    enum class StandIn { File, Directory, Fifo, LinkToZeroes };
    StandIn standIn = StandIn::File;
};
using StandIn = BadInput::StandIn;

// Faults that each of the three pictures is given in turn.
struct PictureFault {
    const char* what;
    std::optional<QByteArray> (*contents)(const char* file);
    const char* fault;
};
const PictureFault kPictureFaults[] = {
    {"Missing", [](const char*) -> std::optional<QByteArray> { return std::nullopt; },
     "no such file"},
    {"Empty", [](const char*) -> std::optional<QByteArray> { return QByteArray(); },
     "is not a BMP picture"},
    {"CutInHalf",
     [](const char* file) -> std::optional<QByteArray> {
         return Shipped(file).left(Shipped(file).size() / 2);
     },
     "is cut off before the end of its picture"},
    {"CutOneByteShort",
     [](const char* file) -> std::optional<QByteArray> { return Shipped(file).chopped(1); },
     "is cut off before the end of its picture"},
    {"CutInsideItsHeader",
     [](const char* file) -> std::optional<QByteArray> { return Shipped(file).left(30); },
     "has a damaged BMP header"},
    {"ZeroWidthInItsHeader",
     [](const char* file) -> std::optional<QByteArray> { return WithZeroWidth(file); },
     "has a damaged BMP header"},
    {"RandomBytes", [](const char*) -> std::optional<QByteArray> { return RandomBytes(4096, 7); },
     "is not a BMP picture"},
    {"PngRenamed",
     [](const char*) -> std::optional<QByteArray> { return Encoded(556, 396, "PNG"); },
     "is not a BMP picture"},
    // Run-length pictures whose stream ends early or points outside the file, a picture of few
    // colours without its palette, and a tiny file that declares a huge picture.
    {"RunLengthsCutInHalf",
     [](const char*) -> std::optional<QByteArray> {
         const QByteArray whole = testing::Rle8Picture(556, 396);
         return whole.left(whole.size() / 2);
     },
     "is cut off before the end of its picture"},
    {"PixelsPastTheEnd",
     [](const char*) -> std::optional<QByteArray> {
         return testing::WithPixelsPastTheEnd(testing::Rle8Picture(556, 396));
     },
     "is cut off before the end of its picture"},
    {"EightBitsWithoutPalette",
     [](const char*) -> std::optional<QByteArray> {
         return testing::EightBitsWithoutPalette(556, 396);
     },
     "has no palette for its colours"},
    {"DeclaresAHugePicture",
     [](const char*) -> std::optional<QByteArray> {
         QByteArray b = testing::Rle8Picture(16, 16);
         testing::PutLe(b, 18, 5600, 4);
         testing::PutLe(b, 22, 5600, 4);
         return b;
     },
     "is 5600 x 5600 px, more than 4096 px on a side"},
};

// Pictures that are sound BMP files but too small for what the game takes from them.
struct TooSmall {
    const char* name;
    const char* file;
    int width, height;
    const char* fault;
};
const TooSmall kTooSmall[] = {
    {"pieces_FarTooSmall", "pieces.bmp", 300, 200,
     "is 300 x 200 px, too small for the sprites of shape 1"},
    // The shipped catalogue reaches x 528 with shape 1 and y 312 with shape 3.
    {"pieces_OnePixelTooNarrow", "pieces.bmp", 527, 396,
     "is 527 x 396 px, too small for the sprites of shape 1"},
    {"pieces_OnePixelTooLow", "pieces.bmp", 556, 311,
     "is 556 x 311 px, too small for the sprites of shape 3"},
    {"GameOver_OnePixelTooNarrow", "GameOver.bmp", 239, 60,
     "is 239 x 60 px, smaller than the 240 x 48 px banner"},
    {"GameOver_OnePixelTooLow", "GameOver.bmp", 250, 47,
     "is 250 x 47 px, smaller than the 240 x 48 px banner"},
};

std::vector<BadInput> PictureCases() {
    std::vector<BadInput> cases;
    for (const char* file : kPictureFiles)
        for (const PictureFault& f : kPictureFaults)
            cases.push_back({QString(file).remove(".bmp").toStdString() + "_" + f.what,
                             file,
                             [file, make = f.contents] { return make(file); },
                             {f.fault}});
    const std::pair<const char*, StandIn> standIns[] = {
        {"_DirectoryInItsPlace", StandIn::Directory},
        {"_FifoInItsPlace", StandIn::Fifo},
        {"_LinkToADevice", StandIn::LinkToZeroes},
    };
    const char* const standInFaults[] = {"is a directory, not a file", "is a FIFO, not a file",
                                         "is a device, not a file"};
    for (const char* file : kPictureFiles)
        for (int i = 0; i < 3; ++i)
            cases.push_back({QString(file).remove(".bmp").toStdString() + standIns[i].first,
                             file,
                             [] { return std::optional<QByteArray>(); },
                             {standInFaults[i]},
                             standIns[i].second});
    for (const TooSmall& t : kTooSmall)
        cases.push_back(
            {t.name,
             t.file,
             [t]() -> std::optional<QByteArray> { return Encoded(t.width, t.height, "BMP"); },
             {t.fault}});
    return cases;
}

// One item of the shipped catalogue replaced. Record 1 is the 48 x 48 square: image at (432, 0),
// mask at (480, 0), items 9..23 its contacts (left, right, bottom), items 25..32 its four cells.
struct CatalogueEdit {
    const char* name;
    int record, item;
    const char* text;
    const char* fault;
};
const CatalogueEdit kCatalogueEdits[] = {
    {"TextItem", 1, 1, "4x2", "record 1, item 1: \"4x2\" is not an integer"},
    {"FractionItem", 5, 5, " 48.5", "record 5, item 5: \"48.5\" is not an integer"},
    {"SignAfterPlus", 1, 10, " +-1", "record 1, item 10: \"+-1\" is not an integer"},
    {"EmptyItem", 1, 2, " ", "record 1, item 2: an empty item where an integer was expected"},
    {"ItemBeyond32Bits", 1, 1, "4294967296",
     "record 1, item 1: \"4294967296\" is outside the range of a 32-bit integer"},
    {"TenLeftContacts", 1, 9, "10", "record 1, item 9: a left contact count of 10 is above 9"},
    {"TenRightContacts", 1, 14, "10", "record 1, item 14: a right contact count of 10 is above 9"},
    {"FiveCells", 1, 24, "5", "record 1, item 24: a cell count of 5 is above 4"},
    {"BaseShapeAbove19", 1, 7, "20", "record 1, item 7: base shape 20 is outside 1..19"},
    {"BaseShapeNegative", 1, 7, "-1", "record 1, item 7: base shape -1 is outside 1..19"},
    {"BaseShapeZero", 1, 7, "0", "record 1: base shape 0 is outside 1..19"},
    {"RotationTargetOutside", 1, 8, "20", "record 1: rotation target 20 is outside 1..19"},
    {"BaseNotNamingItself", 1, 7, "3", "record 1: its base shape 3 does not name itself"},
    {"WidthNotWholeCells", 1, 5, "50",
     "record 1: width 50 is not a whole number of cells from 24 to 148"},
    {"HeightZero", 1, 6, "0", "record 1: height 0 is not a whole number of cells from 24 to 156"},
    {"CellOutsideItsBox", 1, 25, "2", "record 1: cell 1 (2, 0) lies outside its 48 x 48 box"},
    {"WrongLeftContact", 1, 11, "5",
     "record 1: the left contacts are not the cells left of the shape's rows"},
    {"WrongRightContact", 1, 15, "3",
     "record 1: the right contacts are not the cells right of the shape's rows"},
    {"WrongBottomContact", 1, 21, "1",
     "record 1: the bottom contacts are not the cells below the shape's columns"},
    {"ImageOffTheSheet", 1, 1, "520",
     "record 1: the image at (520, 0) does not fit the sprite sheet outside its scratch region"},
    {"MaskInTheScratchRegion", 1, 4, "300",
     "record 1: the mask at (480, 300) does not fit the sprite sheet outside its scratch region"},
};

std::vector<BadInput> CatalogueCases() {
    using Contents = std::optional<QByteArray>;
    const char* const ends = "the file ends before the last item of record 19";
    std::vector<BadInput> cases = {
        // Without the catalogue beside it the program looks in its data directory too, and
        // names both places.
        {"Missing",
         "Pieces.dat",
         [] { return Contents(); },
         {"no such file, nor /",
          "/Pieces.dat: the game's files lie neither beside the program nor in its data "
          "directory"}},
        {"Empty",
         "Pieces.dat",
         [] { return Contents(""); },
         {QString("record 1, item 1: ") + ends}},
        {"BlankLinesOnly",
         "Pieces.dat",
         [] { return Contents("\n\n  \n"); },
         {QString("record 1, item 1: ") + ends}},
        {"EndsOneItemEarly",
         "Pieces.dat",
         [] { return Contents(CatalogueWithoutLastItem()); },
         {QString("record 19, item %1: %2").arg(ItemsInLastRecord()).arg(ends)}},
        {"CutAfterNineRecords",
         "Pieces.dat",
         [] { return Contents(Shipped("Pieces.dat").split('\n').mid(0, 9).join('\n')); },
         {QString("record 10, item 1: ") + ends}},
        {"RandomBytes",
         "Pieces.dat",
         [] { return Contents(RandomBytes(4096, 7)); },
         {"record 1, item 1: \"", "\" is not an integer"}},
        {"DirectoryInItsPlace",
         "Pieces.dat",
         [] { return Contents(); },
         {"is a directory, not a file"},
         StandIn::Directory},
        {"FifoInItsPlace",
         "Pieces.dat",
         [] { return Contents(); },
         {"is a FIFO, not a file"},
         StandIn::Fifo},
        {"LinkToADevice",
         "Pieces.dat",
         [] { return Contents(); },
         {"is a device, not a file"},
         StandIn::LinkToZeroes},
        {"LargerThanACatalogueCanBe",
         "Pieces.dat",
         [] { return Contents(QByteArray(1024 * 1024 + 1, '1')); },
         {"is larger than 1 MB"}},
        // An editor's byte order mark is not part of the first item.
        {"ByteOrderMark",
         "Pieces.dat",
         [] { return Contents("\xef\xbb\xbf" + Shipped("Pieces.dat")); },
         {"record 1, item 1: \"\\xEF\\xBB\\xBF432\" is not an integer"}},
        {"BmpRenamed",
         "Pieces.dat",
         [] { return Contents(Shipped("GameOver.bmp")); },
         {"record 1, item 1: \"BM", "\" is not an integer"}},
    };
    for (const CatalogueEdit& e : kCatalogueEdits)
        cases.push_back({e.name,
                         "Pieces.dat",
                         [e] { return Contents(CatalogueWithItem(e.record, e.item, e.text)); },
                         {e.fault}});
    return cases;
}

std::vector<BadInput> AllCases() {
    std::vector<BadInput> cases = PictureCases();
    const std::vector<BadInput> catalogue = CatalogueCases();
    cases.insert(cases.end(), catalogue.begin(), catalogue.end());
    for (BadInput& c : cases)
        if (c.file == std::string("Pieces.dat")) c.name = "Pieces_" + c.name;
    return cases;
}

// Every file under a directory with its bytes, hidden ones too.
std::map<QString, QByteArray> Snapshot(const QString& directory) {
    std::map<QString, QByteArray> files;
    QDirIterator it(directory,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray& held = files[QDir(directory).relativeFilePath(path)];
        // A FIFO or a link to a device is never opened here: it would block, or never end.
        if (info.isSymLink()) {
            held = "<link to " + info.symLinkTarget().toUtf8() + ">";
        } else if (!info.isFile()) {
            held = info.isDir() ? "<directory>" : "<not a file>";
        } else {
            QFile file(path);
            held = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
    }
    return files;
}

// True when the line holds the pieces in order, the first at its start and the last at its end.
bool SaysInOrder(const QString& line, const std::vector<QString>& pieces) {
    qsizetype at = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const qsizetype found = line.indexOf(pieces[i], at);
        if (found < 0 || (i == 0 && found != 0)) return false;
        at = found + pieces[i].size();
    }
    return at == line.size();
}

// A failing case prints as its name.
void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.name;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, StopStartUpWithAClearMessageAndWriteNothing) {
    const BadInput& c = GetParam();
    QTemporaryDir gameDir;
    QTemporaryDir elsewhere;  // home, caches, settings and temporary files of the run
    ASSERT_TRUE(gameDir.isValid() && elsewhere.isValid());
    const QString exe = QDir(gameDir.path()).filePath("vardolin");
    ASSERT_TRUE(QFile::copy(VARDOLIN_EXE, exe));
    size_t placed = 1;
    for (const char* name : kGameFiles) {
        const bool spoiled = name == std::string(c.file);
        const QByteArray where = QFile::encodeName(QDir(gameDir.path()).filePath(name));
        if (spoiled && c.standIn != StandIn::File) {
            if (c.standIn == StandIn::Directory) {
                ASSERT_TRUE(QDir(gameDir.path()).mkdir(name));
            } else if (c.standIn == StandIn::Fifo) {
                ASSERT_EQ(mkfifo(where.constData(), 0600), 0);
            } else {
                ASSERT_EQ(symlink("/dev/zero", where.constData()), 0);
            }
            ++placed;
            continue;
        }
        const std::optional<QByteArray> bytes = spoiled ? c.contents() : Shipped(name);
        if (!bytes) continue;
        ASSERT_TRUE(spoiled || !bytes->isEmpty()) << name << " is not in " << VARDOLIN_DATA_DIR;
        QFile file(QDir(gameDir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(*bytes), bytes->size());
        ++placed;
    }
    const auto before = Snapshot(gameDir.path());
    ASSERT_EQ(before.size(), placed);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, elsewhere.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "C");  // the system's own fault texts, in one language
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(elsewhere.path());
    game.start(exe, {});
    ASSERT_TRUE(game.waitForStarted(kTimeoutMs));
    if (!game.waitForFinished(kTimeoutMs)) {
        game.kill();
        game.waitForFinished();
        FAIL() << "the game did not end within " << kTimeoutMs << " ms";
    }

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    const QString path = QDir(gameDir.path()).filePath(c.file);
    const QString prefix = "vardolin: " + path + ": ";
    const QStringList lines = QString::fromLocal8Bit(game.readAllStandardError()).split('\n');
    const auto message = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
        return line.startsWith(prefix) && SaysInOrder(line.mid(prefix.size()), c.fault);
    });
    EXPECT_NE(message, lines.end()) << "stderr:\n" << lines.join('\n').toStdString();
    EXPECT_EQ(game.readAllStandardOutput(), "");
    EXPECT_EQ(Snapshot(gameDir.path()), before) << "the game changed its own directory";
    EXPECT_EQ(Snapshot(elsewhere.path()).size(), 0u) << "the game wrote into its home";
}

INSTANTIATE_TEST_SUITE_P(GameFiles, BadInputs, ::testing::ValuesIn(AllCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace vardolin

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time must not need anything of Qt.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
