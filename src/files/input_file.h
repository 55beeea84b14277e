// SPDX-License-Identifier: MIT
// Opening a file the game reads from outside: never blocking on it, only when it is a plain
// file, and reading no more than the file may sensibly hold.
#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

namespace vardolin {

class InputFile {
  public:
    // Opens path (its exact bytes) for reading; empty, with the fault in words ("no such file",
    // "is a FIFO, not a file", ...), when it cannot be read as a plain file.
    static std::optional<InputFile> Open(const std::string& path, std::string* fault);

    InputFile(InputFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    InputFile& operator=(InputFile&&) = delete;
    InputFile(const InputFile&) = delete;
    ~InputFile();

    int Descriptor() const { return fd_; }
    // The whole file, or empty with the fault when it holds more than limit bytes or a read fails.
    std::optional<std::string> ReadAll(std::size_t limit, std::string* fault);

  private:
    explicit InputFile(int fd) : fd_(fd) {}
    int fd_;
};

// Reads an open file as a stream, a buffer at a time, for what is read line by line.
class InputFileBuffer : public std::streambuf {
  public:
    explicit InputFileBuffer(const InputFile& file) : fd_(file.Descriptor()) {}

  protected:
    int_type underflow() override;

  private:
    int fd_;
    char buffer_[65536];
};

// The whole of a plain file of at most limit bytes, opened as above; empty with the fault in
// words otherwise.
std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit,
                                         std::string* fault);

// "1 MB", "64 MB": a limit in words.
std::string SizeInWords(std::size_t bytes);

}  // namespace vardolin
