// SPDX-License-Identifier: MIT
// The opener of the files the game writes: what it refuses at once, and a write to a pipe whose
// reader has gone, which fails instead of ending the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/output_file.h"

namespace vardolin {
namespace {

namespace fs = std::filesystem;

TEST(OutputFile, RefusesAtOnceWhatCannotBeWrittenAndSaysWhy) {
    std::string folder = (fs::temp_directory_path() / "vardolin-output-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "is a FIFO that no program reads"},
        {folder + "/missing/log", "cannot be made: its folder does not exist"},
        {folder, "cannot be opened: Is a directory"},
    };
    for (const auto& [path, fault] : cases) {
        std::string said;
        EXPECT_EQ(OpenOutput(path, true, &said), -1) << path;
        EXPECT_EQ(said, fault) << path;
    }
    // With a reader the FIFO opens, and without waiting for the reader to read.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string said;
    const int writer = OpenOutput(fifo, true, &said);
    EXPECT_GE(writer, 0) << said;
    ::close(writer);
    ::close(reader);
    fs::remove_all(folder);
}

TEST(OutputFile, AWriteToAPipeWhoseReaderHasGoneFailsAndTheProgramGoesOn) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    errno = 0;
    EXPECT_FALSE(WriteAll(ends[1], "frame 1 2\n", 10));
    EXPECT_EQ(errno, EPIPE);
    // No SIGPIPE is left waiting for this thread either.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    ::close(ends[1]);
}

}  // namespace
}  // namespace vardolin
