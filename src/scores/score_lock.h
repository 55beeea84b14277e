// SPDX-License-Identifier: MIT
// The lock beside the best-scores file, which lets one game at a time rewrite the table. It is
// the system's own lock on an open file, so it goes with the game that held it however that game
// ended: a lock file left behind by a crash holds no one up.
#pragma once

#include <string>

namespace vardolin {

class ScoreLock {
  public:
    enum class Result {
        Taken,     // this game holds the lock until it is released
        Held,      // another game held it all the time this one waited
        NotALock,  // something that is not a plain file stands in the lock's place
        Failed,    // the lock cannot be made where it should be
    };

    explicit ScoreLock(std::string path) : path_(std::move(path)) {}
    ScoreLock(const ScoreLock&) = delete;
    ScoreLock& operator=(const ScoreLock&) = delete;
    ~ScoreLock() { Release(); }

    // Takes the lock, trying again for up to waitMs while another game holds it. Anything but
    // Taken comes with the fault in words.
    Result Take(int waitMs, std::string* fault);
    // The lock file goes first, while the lock is still held, then the lock itself.
    void Release();

  private:
    Result TryOnce(std::string* fault);

    std::string path_;
    int fd_ = -1;
};

}  // namespace vardolin
