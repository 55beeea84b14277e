// SPDX-License-Identifier: MIT
// The sound output: Qt Multimedia takes every sound the game ships as it is, and an output with
// no device to play on answers at once, says so once and goes quietly.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>

#include <unistd.h>

#include "sounds/cues.h"
#include "speaker/speaker.h"

namespace vardolin {
namespace {

QString ShippedSound(const CueFile& file) {
    return QStringLiteral(VARDOLIN_DATA_DIR "/sounds/") +
           QString::fromUtf8(file.file.data(), qsizetype(file.file.size()));
}

// Runs the event loop until the condition holds, for at most ten seconds.
bool Within10s(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(SoundOutput, TheToolkitReadsEveryShippedSound) {
    for (const CueFile& file : kCueFiles) {
        SCOPED_TRACE(std::string(file.name));
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(ShippedSound(file)));
        EXPECT_TRUE(Within10s([&effect] { return effect.status() != QSoundEffect::Loading; }));
        EXPECT_EQ(effect.status(), QSoundEffect::Ready);
    }
}

// Standard error into a file while it lives.
class StderrToFile {
  public:
    StderrToFile() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(file_.handle(), 2);
    }
    ~StderrToFile() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    QString Text() {
        std::fflush(stderr);
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

  private:
    QTemporaryFile file_;
    int saved_ = -1;
};

// The test's environment names a sound server that is not there (see tests/CMakeLists.txt).
TEST(SoundOutput, WithoutADeviceItSaysSoOnceAndEveryCallReturns) {
    StderrToFile err;
    auto speaker = std::make_unique<Speaker>(QStringLiteral(VARDOLIN_DATA_DIR "/sounds"));
    const std::string line = "vardolin: no sound device; the game plays on without sound\n";
    EXPECT_TRUE(Within10s([&err, &line] { return err.Text().toStdString() == line; }))
        << err.Text().toStdString();
    for (const CueFile& file : kCueFiles) speaker->Play(file.cue);
    speaker->SetGain(0.5);
    for (const CueFile& file : kCueFiles) speaker->Play(file.cue);
    speaker.reset();  // its thread ends with it
    EXPECT_EQ(err.Text().toStdString(), line);
}

}  // namespace
}  // namespace vardolin
