// SPDX-License-Identifier: MIT
// Replays every input the fuzzers kept through the readers: each is read or refused cleanly, and
// nothing accepted would take the game outside its tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "files/bmp_check.h"
#include "support/reader_checks.h"

namespace vardolin::hardening {
namespace {

namespace fs = std::filesystem;

// Both roots come from macros the build defines; each reader's kept inputs sit in a subfolder of
// kCorpusDir named after that reader, and the shipped data files sit in kDataDir.
const fs::path kCorpusDir = VARDOLIN_CORPUS_DIR;
const fs::path kDataDir = VARDOLIN_DATA_DIR;

// The whole file is read in binary mode, so every byte, CR and NUL included, reaches the reader
// exactly as stored.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only regular files are taken, in whatever order the directory iterator yields them; a missing
// reader folder makes the iterator throw, which fails the test.
std::vector<fs::path> CorpusFiles(const std::string& reader) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kCorpusDir / reader))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

// Tallies of a replay, so a corpus that no longer reaches both outcomes is noticed.
struct Outcomes {
    int accepted = 0;
    int refused = 0;
};

// Each file gets a fresh ShapeTable, so nothing accepted from one input can carry into the range
// check of the next.
TEST(CorpusReplay, CataloguesAreReadOrRefusedAndAcceptedOnesStayInRange) {
    Outcomes outcomes;
    for (const fs::path& file : CorpusFiles("catalogue")) {
        SCOPED_TRACE(file.filename().string());
        ShapeTable shapes;
        // Refused is only a starting value, because the assignment happens inside the assertion
        // macro.
        Verdict verdict = Verdict::Refused;
        // The first file that makes the reader throw ends the whole test, and SCOPED_TRACE puts
        // that file's name in the report.
        ASSERT_NO_THROW(verdict = ReadCatalogueBytes(Bytes(file), shapes));
        if (verdict == Verdict::Refused) {
            ++outcomes.refused;
            continue;
        }
        ++outcomes.accepted;
        // CatalogueOutOfRange gives an empty string for a table in range, and otherwise a message
        // naming the fault.
        EXPECT_EQ(CatalogueOutOfRange(shapes), "");
    }
    // Both tallies must be non-zero, so a corpus that lost all its accepted or all its refused
    // inputs fails here.
    EXPECT_GT(outcomes.accepted, 0) << "no catalogue in the corpus is accepted";
    EXPECT_GT(outcomes.refused, 0) << "no catalogue in the corpus is refused";
}

TEST(CorpusReplay, ScriptsAreReadOrRefusedAndAcceptedOnesComeInPassOrder) {
    Outcomes outcomes;
    for (const fs::path& file : CorpusFiles("script")) {
        SCOPED_TRACE(file.filename().string());
        std::vector<ScriptEvent> events;
        Verdict verdict = Verdict::Refused;
        // A fresh event vector per file, as with catalogues, so events from different inputs never
        // mix.
        ASSERT_NO_THROW(verdict = ReadScriptBytes(Bytes(file), events));
        if (verdict == Verdict::Refused) {
            ++outcomes.refused;
            continue;
        }
        ++outcomes.accepted;
        // ScriptOutOfOrder returns an empty string when passes never go backwards and every key
        // code is in range, as the ScriptOrder cases show.
        EXPECT_EQ(ScriptOutOfOrder(events), "");
    }
    EXPECT_GT(outcomes.accepted, 0) << "no script in the corpus is accepted";
    EXPECT_GT(outcomes.refused, 0) << "no script in the corpus is refused";
}

TEST(CorpusReplay, PicturesAreCheckedAndAcceptedOnesHaveASizeTheGameAffords) {
    Outcomes outcomes;
    int decoded = 0;
    for (const fs::path& file : CorpusFiles("picture")) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = Bytes(file);
        // CheckBmpBytes returns a variant: a BmpSize alternative means accepted, and any other
        // alternative counts as refused.
        const auto checked = CheckBmpBytes(bytes);
        const auto* size = std::get_if<BmpSize>(&checked);
        if (!size) {
            ++outcomes.refused;
            continue;
        }
        ++outcomes.accepted;
        EXPECT_GT(size->width, 0);
        EXPECT_GT(size->height, 0);
        // Sides are checked against kMaxPictureSide on both axes, so an accepted header can never
        // ask for a picture larger than that square.
        EXPECT_LE(size->width, kMaxPictureSide);
        EXPECT_LE(size->height, kMaxPictureSide);
        // The decoder walks a run-length stream as the check did: an accepted one decodes whole.
        if (const auto runs = DecodeRunLengths(bytes)) {
            ++decoded;
            // When the decoder returns a picture, its size must match the header check exactly.
            EXPECT_EQ(runs->width, size->width);
            EXPECT_EQ(runs->height, size->height);
            // Both sides are widened to size_t before multiplying, so the expected pixel count
            // cannot overflow int.
            EXPECT_EQ(runs->pixels.size(), size_t(size->width) * size_t(size->height));
        }
    }
    // Without this count the three checks above could pass without a single picture ever being
    // decoded.
    EXPECT_GT(decoded, 0) << "no run-length picture in the corpus is accepted";
    EXPECT_GT(outcomes.accepted, 0) << "no picture in the corpus is accepted";
    EXPECT_GT(outcomes.refused, 0) << "no picture in the corpus is refused";
}

// The range check itself must pass the shipped catalogue and catch each kind of stray value.
TEST(CatalogueRange, PassesTheShippedCatalogueAndCatchesStrayValues) {
    ShapeTable shipped;
    // ASSERT rather than EXPECT: every spoiled case below is a copy of this table, so a shipped
    // table that fails to read or check would make every case meaningless.
    ASSERT_EQ(ReadCatalogueBytes(Bytes(kDataDir / "Pieces.dat"), shipped), Verdict::Accepted);
    ASSERT_EQ(CatalogueOutOfRange(shipped), "");

    struct Case {
        const char* fault;
        // The spoilers are captureless lambdas, so they convert to a plain function pointer.
        void (*spoil)(ShapeTable&);
    };
    // Each case changes a single field of one record and expects exactly one message. This relies
    // on the check reporting the fault it meets and on the shipped table having no other fault.
    const Case cases[] = {
        {"record 0 is not all zero", [](ShapeTable& t) { t[0].Width = 24; }},
        {"record 3: base shape outside the table", [](ShapeTable& t) { t[3].BaseShape = 20; }},
        {"record 3: rotation target outside the table", [](ShapeTable& t) { t[3].RotateTo = 0; }},
        {"record 3: a contact count outside 0..9", [](ShapeTable& t) { t[3].DownCount = 10; }},
        {"record 3: a cell count outside 1..4", [](ShapeTable& t) { t[3].CellCount = 0; }},
        {"record 3: a width the well or the scratch region cannot hold",
         [](ShapeTable& t) { t[3].Width = 168; }},
        {"record 3: a height the well or the scratch region cannot hold",
         [](ShapeTable& t) { t[3].Height = 95; }},
        {"record 3: an occupied cell outside the box", [](ShapeTable& t) { t[3].CellRow[1] = 4; }},
        {"record 3: a bottom contact not just below the box",
         [](ShapeTable& t) { t[3].DownRow[1] = 0; }},
        {"record 3: a left contact not just left of the shape",
         [](ShapeTable& t) { t[3].LeftCol[1] = -2; }},
        {"record 3: a right contact not just right of the shape",
         [](ShapeTable& t) { t[3].RightCol[1] = 2; }},
        {"record 3: the image outside the sheet or in its scratch region",
         [](ShapeTable& t) { t[3].ImageX = 540; }},
        {"record 3: the mask outside the sheet or in its scratch region",
         [](ShapeTable& t) { t[3].MaskX = 400; }},
        {"record 2: a new piece of this kind would start outside the well",
         [](ShapeTable& t) { t[2].SpawnX = 150; }},
    };
    for (const Case& c : cases) {
        // Each case starts from its own copy, so a spoil never carries over into the next case.
        ShapeTable spoiled = shipped;
        c.spoil(spoiled);
        // Comparing a std::string with a const char* compares contents, so the message must match
        // the expected text exactly.
        EXPECT_EQ(CatalogueOutOfRange(spoiled), c.fault);
    }
}

TEST(ScriptOrder, CatchesEventsOutOfPassOrder) {
    const Input pause = Input::Of(InputKind::Pause);
    const Input skip = Input::Of(InputKind::SkipLevel);
    struct Case {
        std::vector<ScriptEvent> events;
        const char* fault;
    };
    // Equal passes in a row are allowed, as in the first case. Pass 0 is refused, a pass lower
    // than the one before it is refused, and key codes stop at 65535. Events are numbered from 1
    // in the messages.
    const Case cases[] = {
        {{{1, Input::Press(37)}, {1, Input::Release()}, {4, skip}}, ""},
        {{{0, pause}}, "event 1: before the first pass"},
        {{{5, pause}, {4, skip}}, "event 2: comes before an earlier pass"},
        {{{5, Input::Press(65536)}}, "event 1: a key code outside 0..65535"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptOutOfOrder(c.events), c.fault);
}

}  // namespace
}  // namespace vardolin::hardening
