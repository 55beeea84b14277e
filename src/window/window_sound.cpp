// SPDX-License-Identifier: MIT
// The game's sounds in the window: cues, the switch, the frame log, the sound module.
#include "window/window_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibrary>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "vardolin/install_paths.h"

namespace vardolin {

namespace {

constexpr const char* kSoundModule = "vardolin-sound.so";
// How long after the first paint the sounds begin to load: the window's first frames are done by
// then, and no piece can have settled yet.
constexpr int kSoundLoadDelayMs = 250;

// Runs its work once, a while after the widget's first paint.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* widget, std::function<void()> work)
        : QObject(widget), work_(std::move(work)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(kSoundLoadDelayMs, this, [this] {
                work_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> work_;
};

// The module beside the real program, as in a build tree, else where an install puts it.
QString SoundModulePath() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(kSoundModule);
    if (QFileInfo(beside).isFile()) return beside;
    return QDir::cleanPath(programDir.filePath(QString::fromUtf8(kSoundModuleFromProgram)) + '/' +
                           kSoundModule);
}

}  // namespace

WindowSound::WindowSound(const Game& game, FrameLog& log, bool mute, QWidget* window)
    : cues_(game, switch_) {
    if (mute) switch_.MuteForThisRun();
    auto* toggle = new QShortcut(QKeySequence(kSoundToggleKey), window);
    QObject::connect(toggle, &QShortcut::activated, toggle, [this] { switch_.Toggle(); });
    switch_.started = [&game, &log](Cue cue) {
        log.Sound(game.Counts().passes, std::string(CueName(cue)).c_str());
    };
}

WindowSound::~WindowSound() {
    if (loader_.joinable()) loader_.join();
    switch_.Attach(nullptr);
}

void WindowSound::OpenAfterFirstPaint(QWidget* widget, const QString& dataDirectory) {
    new AfterFirstPaint(widget, [this, dataDirectory] { Open(dataDirectory); });
}

void WindowSound::UseOutput(std::unique_ptr<SoundOutput> output) {
    switch_.Attach(output.get());
    output_ = std::move(output);
}

void WindowSound::Open(const QString& dataDirectory) {
    if (output_ || loader_.joinable()) return;
    const QString module = SoundModulePath();
    const QString folder =
        QDir(dataDirectory)
            .filePath(QString::fromUtf8(kSoundFolder.data(), qsizetype(kSoundFolder.size())));
    // The module and Qt Multimedia's libraries load on a thread of their own, so the window goes
    // on painting and playing meanwhile; the output is then opened back on the window's thread.
    loader_ = std::thread([this, module, folder] {
        // The library stays loaded for the rest of the run: the output's code lives in it.
        QLibrary library(module);
        const auto open = reinterpret_cast<OpenSoundOutput>(library.resolve(kOpenSoundOutputName));
        const QString fault = open ? QString() : library.errorString();
        QMetaObject::invokeMethod(
            &home_,
            [this, open, folder, fault] {
                if (!open) {
                    std::fprintf(stderr,
                                 "vardolin: the sound module cannot be loaded (%s); the game "
                                 "plays on without sound\n",
                                 qPrintable(fault));
                    return;
                }
                UseOutput(std::unique_ptr<SoundOutput>(open(folder.toUtf8().constData())));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace vardolin
