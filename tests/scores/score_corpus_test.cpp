// SPDX-License-Identifier: MIT
// Replays every input the score-text fuzzer kept through the reader: each is read or refused
// cleanly, and every table read is one a game could have written and reads back as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/score_checks.h"

namespace vardolin::hardening {
namespace {

TEST(ScoreCorpusReplay, TablesAreReadOrRefusedAndReadOnesAreReal) {
    const QDir corpus(QString(VARDOLIN_CORPUS_DIR) + "/scores");
    int accepted = 0, refused = 0;
    for (const QString& name : corpus.entryList(QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<ScoreData> read = ParseScores(file.readAll());
        if (!read) {
            ++refused;
            continue;
        }
        ++accepted;
        EXPECT_EQ(ScoresOutOfRange(*read), "");
    }
    // A corpus that no longer reaches both outcomes is noticed.
    EXPECT_GT(accepted, 0) << "no table in the corpus is read";
    EXPECT_GT(refused, 0) << "no table in the corpus is refused";
}

// The check itself must pass a real table and catch each kind of table no game writes.
TEST(ScoreCorpusReplay, TheCheckCatchesTablesNoGameWrites) {
    const ScoreEntry good{"Ada", 9000, 2, "03:07", "2026-12-13", {}};
    ScoreData real;
    real.table = {good, {"Bo", 100, 1, "00:05", "2026-12-13", {}}};
    ASSERT_EQ(ScoresOutOfRange(real), "");
    struct Case {
        const char* fault;
        void (*spoil)(ScoreData&);
    };
    const Case cases[] = {
        {"more than ten rows", [](ScoreData& d) { d.table.resize(11, d.table[0]); }},
        {"row 2: out of order", [](ScoreData& d) { d.table[1].score = 9500; }},
        {"row 1: a game no game could have been", [](ScoreData& d) { d.table[0].time = "00:60"; }},
        {"row 1: a name that cleaning would change",
         [](ScoreData& d) {
             d.table[0].name =
                 "\xe2\x80\xae"
                 "Ada";
         }},
        {"the last name: a name that cleaning would change",
         [](ScoreData& d) { d.lastName = " Ada"; }},
    };
    for (const Case& c : cases) {
        ScoreData spoiled = real;
        c.spoil(spoiled);
        EXPECT_EQ(ScoresOutOfRange(spoiled), c.fault);
    }
}

}  // namespace
}  // namespace vardolin::hardening
