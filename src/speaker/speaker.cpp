// SPDX-License-Identifier: MIT
// The game's sounds through Qt Multimedia, on a thread of their own.
#include "speaker/speaker.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <mutex>

namespace vardolin {

namespace {

// A sound file is small; anything larger is not one of the game's.
constexpr qint64 kMaxSoundBytes = 1 << 20;
// No sound lasts half a second; an effect still held after this long is let go all the same.
constexpr int kLetGoAfterMs = 2000;

void Say(const QString& line) {
    std::fprintf(stderr, "vardolin: %s\n", qPrintable(line));
}

QtMessageHandler previousHandler = nullptr;

// The sound system's own words for a server it cannot reach, which would come on top of the
// game's one line about it; every other message goes on as before.
void QuietAboutTheServer(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QStringLiteral("PulseAudioService:"))) return;
    if (previousHandler) previousHandler(type, context, text);
}

// Whatever runs on the sound thread, queued behind what came before it.
template <typename Work>
void OnThread(QObject* home, Work work) {
    QMetaObject::invokeMethod(home, std::move(work), Qt::QueuedConnection);
}

}  // namespace

Speaker::Speaker(const QString& soundFolder) : home_(new QObject) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { previousHandler = qInstallMessageHandler(QuietAboutTheServer); });
    thread_.setObjectName("vardolin-sound");
    home_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, home_, &QObject::deleteLater);
    thread_.start(QThread::HighPriority);
    OnThread(home_, [this, soundFolder] { Load(soundFolder); });
}

Speaker::~Speaker() {
    thread_.quit();
    thread_.wait();
}

void Speaker::Play(Cue cue) {
    OnThread(home_, [this, cue] {
        const QSoundEffect* loaded = effects_[size_t(cue)];
        if (!loaded || loaded->status() != QSoundEffect::Ready) return;
        // Every sound is a fresh effect over the loaded sample, which the toolkit's cache shares:
        // one effect played again and again falls silent after a few plays on PulseAudio (Qt
        // 6.4), a fresh one plays every time, and two of the same cue may overlap.
        auto* effect = new QSoundEffect(home_);
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying()) effect->deleteLater();
        });
        QTimer::singleShot(kLetGoAfterMs, effect, [effect] { effect->deleteLater(); });
        effect->setVolume(float(gain_.load()));
        effect->setSource(loaded->source());
        effect->play();
    });
}

void Speaker::SetGain(double gain) {
    gain_ = gain;  // for the sounds to come; those under way are short
}

void Speaker::Load(const QString& soundFolder) {
    // Without a device there is nothing to load: the game plays on in silence.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        Say(QStringLiteral("no sound device; the game plays on without sound"));
        return;
    }
    for (const CueFile& file : kCueFiles)
        LoadEffect(file.cue, soundFolder + '/' +
                                 QString::fromUtf8(file.file.data(), qsizetype(file.file.size())));
}

void Speaker::LoadEffect(Cue cue, const QString& path) {
    // Only a plain file of a sound's size is handed on: a FIFO or a device would hang the loader.
    const QFileInfo info(path);
    if (!info.exists())
        return Say(path + QStringLiteral(": no such file; the game goes without it"));
    if (!info.isFile() || info.size() > kMaxSoundBytes)
        return Say(path + QStringLiteral(": is not a sound file; the game goes without it"));
    // Loaded once and never played itself: it keeps the sample in the toolkit's cache.
    auto* effect = new QSoundEffect(home_);
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, path] {
        if (effect->status() == QSoundEffect::Error)
            Say(path + QStringLiteral(": cannot be played; the game goes without it"));
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effects_[size_t(cue)] = effect;
}

}  // namespace vardolin
