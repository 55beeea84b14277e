// SPDX-License-Identifier: MIT
// The opener of every file the game reads from outside: where its limit on the size lies.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "files/input_file.h"

namespace vardolin {
namespace {

namespace fs = std::filesystem;

// A folder of its own for a test's files, gone with it.
class TestFolder {
  public:
    TestFolder() {
        std::string name = (fs::temp_directory_path() / "vardolin-input-XXXXXX").string();
        if (mkdtemp(name.data())) path_ = name;
    }
    ~TestFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

std::string Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(InputFile, ReadsAFileOfExactlyItsLimitAndRefusesOneByteMore) {
    TestFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string full(100, 'x');
    std::string fault;
    EXPECT_EQ(ReadPlainFile(Put(folder.Path() / "full", full), 100, &fault), full) << fault;
    EXPECT_FALSE(ReadPlainFile(Put(folder.Path() / "over", full + "x"), 100, &fault));
    EXPECT_EQ(fault, "is larger than 100 bytes");
}

// A file of the system's own says it is empty and holds more: the limit holds as it is read.
TEST(InputFile, HoldsTheLimitOnAFileLargerThanItSaysItIs) {
    ASSERT_EQ(fs::file_size("/proc/version"), 0u);
    std::string fault;
    EXPECT_FALSE(ReadPlainFile("/proc/version", 16, &fault));
    EXPECT_EQ(fault, "is larger than 16 bytes");
    EXPECT_TRUE(ReadPlainFile("/proc/version", 4096, &fault)) << fault;
}

}  // namespace
}  // namespace vardolin
