// SPDX-License-Identifier: MIT
// For start-up measurements: reports the wall-clock moment a window is first painted.
#pragma once

class QWidget;

namespace vardolin {

// When the environment holds VARDOLIN_FIRST_FRAME, prints "first-frame-ns N" on standard error
// right after the widget's first paint, N being the wall clock in nanoseconds since the epoch.
void ReportFirstFrame(QWidget* widget);

}  // namespace vardolin
