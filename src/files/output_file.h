// SPDX-License-Identifier: MIT
// Opening a file the game writes (a recording, the frame log): never waiting on it, the fault in
// words when it cannot be, and writes that a closed reader cannot end the program with.
#pragma once

#include <cstddef>
#include <string>

namespace vardolin {

// Opens path (its exact bytes) for writing, made anew when it is a plain file or missing (with
// the permissions the umask gives). Never waits: a FIFO that no program reads is refused at once.
// The descriptor stays non-blocking when asked, so that a full pipe is a failed write and not a
// wait. -1, with the fault in words, when it cannot be opened.
int OpenOutput(const std::string& path, bool nonBlocking, std::string* fault);

// Creates a new plain file beside path, named path.XXXXXX, with the permissions the umask gives;
// its name in *name. -1, with the fault in words, when it cannot be made.
int CreateBeside(const std::string& path, std::string* name, std::string* fault);

// Writes all the bytes, or fails with errno set. A reader that has gone makes the write fail
// (EPIPE) without the signal that would end the program.
bool WriteAll(int fd, const char* bytes, std::size_t size);

}  // namespace vardolin
