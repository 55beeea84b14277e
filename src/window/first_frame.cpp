// SPDX-License-Identifier: MIT
// For start-up measurements: reports the wall-clock moment a window is first painted.
#include "window/first_frame.h"

#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vardolin {

namespace {

class FirstPaintWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint has not happened yet: report once it has been handled.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const auto now = std::chrono::system_clock::now().time_since_epoch();
                    std::fprintf(stderr, "first-frame-ns %lld\n",
                                 (long long)std::chrono::nanoseconds(now).count());
                    std::fflush(stderr);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void ReportFirstFrame(QWidget* widget) {
    if (!std::getenv("VARDOLIN_FIRST_FRAME")) return;
    widget->installEventFilter(new FirstPaintWatch(widget));
}

}  // namespace vardolin
