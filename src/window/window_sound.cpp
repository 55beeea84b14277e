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

// Runs its work once, in the event loop's turn after the widget's first paint.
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
            QTimer::singleShot(0, this, [this] {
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
    if (output_) return;
    // The library stays loaded for the rest of the run: the output's code lives in it.
    QLibrary module(SoundModulePath());
    const auto open = reinterpret_cast<OpenSoundOutput>(module.resolve(kOpenSoundOutputName));
    if (!open) {
        std::fprintf(stderr,
                     "vardolin: the sound module cannot be loaded (%s); the game plays on "
                     "without sound\n",
                     qPrintable(module.errorString()));
        return;
    }
    const QString folder =
        QDir(dataDirectory)
            .filePath(QString::fromUtf8(kSoundFolder.data(), qsizetype(kSoundFolder.size())));
    UseOutput(std::unique_ptr<SoundOutput>(open(folder.toUtf8().constData())));
}

}  // namespace vardolin
