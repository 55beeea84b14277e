// SPDX-License-Identifier: MIT
// Recordings replayed without a screen: their header says how the game started, an option that
// says otherwise is refused, and a recording made with another catalogue is not played.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/headless_runs.h"

namespace {

using namespace vardolin::headless_testing;

TEST(HeadlessRecording, TheHeaderStandsInForTheOptionsAndIsHeldToThem) {
    QTemporaryDir dir;
    const QString record = dir.filePath("run.rec");
    const RunResult played = Headless({"--autoplay", "--seed", "9", "--rate", "300", "--passes",
                                       "4000", "--trace", "--record", record});
    ASSERT_EQ(played.status, 0) << played.err.toStdString();
    // The header's seed and rate, with only the length given: the very same run.
    const RunResult replayed = Headless({"--script", record, "--passes", "4000", "--trace"});
    EXPECT_EQ(replayed.status, 0) << replayed.err.toStdString();
    EXPECT_EQ(replayed.out, played.out);
    struct Case {
        QStringList args;
        QString said;
    };
    const Case refused[] = {
        {{"--seed", "8"}, "--seed 8: the recording's seed is 9"},
        {{"--rate", "240"}, "--rate 240: the recording's rate is 300"},
    };
    for (const Case& c : refused) {
        const RunResult r = Headless(c.args + QStringList{"--script", record});
        EXPECT_EQ(r.status, 2) << c.said.toStdString();
        EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
    }
}

TEST(HeadlessRecording, AnotherCatalogueIsRefused) {
    QTemporaryDir dir;
    const QString record = dir.filePath("run.rec");
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "vardolin-recording 1\nseed 1\nrate 240\ncatalogue 0123456789abcdef\n10 press Left\n");
    file.close();
    const RunResult r = Headless({"--script", record});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("recorded with another catalogue of pieces (0123456789abcdef)"))
        << r.err.toStdString();
}

TEST(HeadlessPictures, AFailedPictureStopsTheRunLikeATrace) {
    const RunResult r = Headless({"--autoplay", "--passes", "100", "--pictures", "/dev/full"});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains(
        "the pictures could not be written (/dev/full/000001.png: cannot be written)"))
        << r.err.toStdString();
}

}  // namespace
