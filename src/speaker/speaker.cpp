// SPDX-License-Identifier: MIT
// The game's sounds through Qt Multimedia, on a thread of their own.
#include "speaker/speaker.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>
#include <mutex>

namespace vardolin {

namespace {

// A sound file is small; anything larger is not one of the game's.
constexpr qint64 kMaxSoundBytes = 1 << 20;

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
        if (QSoundEffect* effect = effects_[size_t(cue)]) effect->play();
    });
}

void Speaker::SetGain(double gain) {
    gain_ = gain;
    OnThread(home_, [this, gain] {
        for (QSoundEffect* effect : effects_)
            if (effect) effect->setVolume(float(gain));
    });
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
    auto* effect = new QSoundEffect(home_);
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, path] {
        if (effect->status() == QSoundEffect::Error)
            Say(path + QStringLiteral(": cannot be played; the game goes without it"));
    });
    effect->setVolume(float(gain_.load()));
    effect->setSource(QUrl::fromLocalFile(path));
    effects_[size_t(cue)] = effect;
}

}  // namespace vardolin
