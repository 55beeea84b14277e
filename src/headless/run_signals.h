// SPDX-License-Identifier: MIT
// How a headless run meets the signals and closed streams of the system around it: an interrupt,
// a terminal hung up or a polite kill ends it as its last pass would, and a reader that goes away
// is a failed write, never the end of the program.
#pragma once

#include <atomic>

namespace vardolin {

// From now on SIGINT, SIGTERM and SIGHUP set *stop (the run takes it up between two passes) and
// SIGPIPE is ignored, so that a write to a closed pipe fails and is said.
void StopOnSignals(std::atomic<bool>* stop);

// A standard stream that was closed before the program started gets a stand-in that refuses
// every write, so a write there fails as a write to a closed stream should, and no file opened
// later takes its number and receives what was meant for it.
void HoldClosedStandardStreams();

}  // namespace vardolin
