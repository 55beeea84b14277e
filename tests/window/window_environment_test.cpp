// SPDX-License-Identifier: MIT
// What the window takes from the environment for measurements: the frame log, opened like every
// file the game writes (a FIFO nothing reads refused at once, the reason given, a failed write or
// a reader that goes away said once while the game plays on), and the refresh rate put in the
// place of the screen's, which must be a plain decimal number.
#include <fcntl.h>
#include <sys/stat.h>

#include "support/window_fixture.h"
#include "window/frame_log.h"
#include "window/refresh_override.h"

namespace vardolin::window_testing {
namespace {

TEST(FrameLog, WhatCannotBeOpenedIsRefusedAtOnceWithWhy) {
    QTemporaryDir dir;
    const std::string fifo = QFile::encodeName(dir.filePath("fifo")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = QFile::encodeName(dir.filePath("no/log")).toStdString();
    const std::pair<std::string, QString> cases[] = {
        {fifo, "is a FIFO that no program reads; no frames are logged"},
        {missing, "cannot be made: its folder does not exist; no frames are logged"},
        {QFile::encodeName(dir.path()).toStdString(),
         "cannot be opened: Is a directory; no frames are logged"},
    };
    for (const auto& [path, fault] : cases) {
        StderrCapture err;
        const FrameLog log(path);
        EXPECT_FALSE(log.On());
        EXPECT_EQ(err.Take(),
                  "vardolin: the frame log " + QString::fromStdString(path) + ": " + fault + "\n");
    }
}

TEST(FrameLog, AFailedWriteIsSaidOnceAndTheLogClosed) {
    QTemporaryDir dir;
    const std::string fifo = QFile::encodeName(dir.filePath("fifo")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* fault;
    } cases[] = {
        {"/dev/full", "cannot be written: No space left on device"},
        {fifo, "no program reads it any more"},
    };
    for (const auto& c : cases) {
        // The FIFO's reader reads the first line, then goes away.
        const int reader = ::open(c.path.c_str(), O_RDONLY | O_NONBLOCK);
        StderrCapture err;
        FrameLog log(c.path);
        ASSERT_TRUE(log.On()) << c.path;
        log.Frame(1);
        if (c.path == fifo) {
            char line[64] = {};
            EXPECT_GT(::read(reader, line, sizeof line), 0);
            EXPECT_TRUE(QByteArray(line).startsWith("frame ")) << line;
            ::close(reader);
            log.Key(2);
        }
        EXPECT_FALSE(log.On()) << c.path;
        log.Frame(3);
        EXPECT_EQ(err.Take(), "vardolin: the frame log " + QString::fromStdString(c.path) + ": " +
                                  c.fault + "; it is closed, and the game plays on\n");
        if (c.path != fifo && reader >= 0) ::close(reader);
    }
}

TEST(RefreshRate, OnlyAPlainDecimalNumberStandsInForTheScreen) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"60", 60.0},  {"59.94", 59.94}, {"144", 144.0}, {"abc", {}}, {"60abc", {}},
        {"0x3e8", {}}, {"1e3", {}},      {" 60", {}},    {"+60", {}}, {"-60", {}},
        {"60.", {}},   {".5", {}},       {"6.0.1", {}},  {"inf", {}}, {"nan", {}},
    };
    for (const auto& [text, rate] : cases) EXPECT_EQ(PlainDecimal(text), rate) << text;
}

// A rate that is not a plain number is said once, however many games read it, and the screen's
// own rate is used.
TEST(RefreshRate, AValueThatIsNotAPlainNumberIsSaidOnce) {
    for (const char* bad : {"abc", "60abc", "0x3e8"}) {
        RefreshRateForTest screen(bad);
        StderrCapture err;
        EXPECT_EQ(ForcedRefreshRate(), std::nullopt);
        EXPECT_EQ(ForcedRefreshRate(), std::nullopt);
        EXPECT_EQ(err.Take(), QString("vardolin: VARDOLIN_REFRESH_HZ: \"") + bad +
                                  "\" is not a plain decimal number of hertz; the screen's own "
                                  "rate is used\n");
    }
    RefreshRateForTest screen("59.94");
    StderrCapture err;
    EXPECT_EQ(ForcedRefreshRate(), 59.94);
    EXPECT_EQ(err.Take(), "");
}

}  // namespace
}  // namespace vardolin::window_testing
