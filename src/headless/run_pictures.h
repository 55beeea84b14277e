// SPDX-License-Identifier: MIT
// Pictures of a run without a screen, for a video: the window's client area as it would look
// (the background, the playfield, the preview and the labels), written as numbered PNG files, one
// every few passes and one after every lock.
#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "draw/playfield_drawing.h"
#include "game/unattended.h"

namespace vardolin {

// Controls that show nothing but keep the labels' texts, for the pictures.
class LabelledControls : public UnattendedControls {
  public:
    void SetScoreText(const std::string& text) override { score = text; }
    void SetClockText(const std::string& text) override { clock = text; }
    void SetLevelText(const std::string& text) override { level = text; }
    std::string score, clock, level;
};

class RunPictures {
  public:
    RunPictures(QString directory, const QImage& background, const Surfaces& pictures,
                const LabelledControls& labels)
        : directory_(std::move(directory)),
          background_(background),
          pictures_(pictures),
          labels_(labels) {}

    // The client area as the window would show it now.
    QImage ClientArea() const;
    // Writes the next numbered picture; false, with the reason, when it cannot be written.
    bool Write(std::string* fault);
    long long Written() const { return written_; }

  private:
    QString directory_;
    const QImage& background_;
    const Surfaces& pictures_;
    const LabelledControls& labels_;
    long long written_ = 0;
};

}  // namespace vardolin
