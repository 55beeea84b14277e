// SPDX-License-Identifier: MIT
// The file a headless run records its inputs to, written beside the name asked for and moved into
// place only when the run has ended, so that a run that fails leaves an earlier recording alone.
#pragma once

#include <cstdio>
#include <string>

namespace vardolin {

// What is not a plain file (a terminal, a pipe, a device) is written to directly: nothing may
// ever be moved over it. A temporary left by a run that ended early is taken away.
class RecordingOutput {
  public:
    explicit RecordingOutput(std::string path) : path_(std::move(path)) {}
    RecordingOutput(const RecordingOutput&) = delete;
    RecordingOutput& operator=(const RecordingOutput&) = delete;
    ~RecordingOutput();

    // Opens the file to write; false, with the fault in words, when it cannot be. Nothing to do
    // without a path.
    bool Open(std::string* fault);
    std::FILE* File() const { return file_; }
    // Moves the finished recording into place; false when it could not be written whole.
    bool Commit();

  private:
    std::string path_;
    std::string temp_;
    std::FILE* file_ = nullptr;
};

}  // namespace vardolin
