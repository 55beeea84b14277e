// SPDX-License-Identifier: MIT
// Watching a recording in the window: the game played again from its seed and inputs exactly as it
// was, at 1, 2 or 4 times its pace (keys 1, 2, 4), paused with P, stopped with Escape; the player's
// keys do not steer it, and it never enters the best scores. Its last picture stays.
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

#include "window/main_window.h"

namespace vardolin {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

}  // namespace

bool MainWindow::Watch(const Recording& recording, QString* error) {
    const auto refuse = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!recording.header) return refuse(Tr("it is a script without a recording's header"));
    const RecordingHeader& header = *recording.header;
    if (header.catalogue != catalogue_)
        return refuse(Tr("it was recorded with another catalogue of pieces than this game's"));
    if (header.rate != options_.passRate)
        return refuse(Tr("it was recorded at %1 passes per second, and the game runs at %2; "
                         "start it with --rate %1 to watch it")
                          .arg(header.rate)
                          .arg(options_.passRate));
    if (game_->State().Playing) {
        WriteRecord();
        game_->Abandon();
        driver_->GameEnded();
    }
    replay_ = Replay{recording.events, 0, header.passes, 1, false};
    driver_->SetSpeed(1);
    game_->Seed(*header.seed);
    driver_->NewGame();
    record_ = GameRecord();  // a replay is no game of the player's, and keeps nothing
    Send(Input::Of(InputKind::Start));
    ShowReplayTitle();
    return true;
}

void MainWindow::WatchFile(const QString& path) {
    std::string fault;
    const std::optional<Recording> recording =
        ReadRecordingFile(QFile::encodeName(path).toStdString(), &fault);
    QString error = QString::fromStdString(fault);
    if (recording && Watch(*recording, &error)) return;
    QMessageBox::warning(this, Tr("Vardolin"), Tr("%1 cannot be watched: %2").arg(path, error));
}

void MainWindow::ReplayPass() {
    // The recording's inputs of this pass, in the order they were taken.
    const long long pass = driver_->Passes();
    while (replay_->next < replay_->events.size() && replay_->events[replay_->next].pass <= pass) {
        const ScriptEvent& event = replay_->events[replay_->next++];
        if (event.pass == pass) Send(event.input);
    }
    // A game that was cut short ends where it was: the picture of that pass stays.
    if (replay_->last && pass > *replay_->last) EndReplay();
}

bool MainWindow::ReplayKey(int qtKey) {
    if (!replay_) return false;
    if (qtKey == Qt::Key_1 || qtKey == Qt::Key_2 || qtKey == Qt::Key_4) {
        replay_->speed = qtKey - Qt::Key_0;
        driver_->SetSpeed(replay_->speed);
        UpdateTimeline();
        ShowReplayTitle();
    } else if (qtKey == Qt::Key_Escape) {
        EndReplay();
    }
    return true;  // the player's keys never steer a replay
}

void MainWindow::PauseReplay() {
    replay_->paused = !replay_->paused;
    check2_->setChecked(replay_->paused);
    UpdateTimeline();
    ShowReplayTitle();
}

void MainWindow::EndReplay() {
    if (!replay_) return;
    replay_.reset();
    if (State().Playing) {
        game_->Abandon();
        driver_->GameEnded();
    }
    driver_->SetSpeed(1);
    UpdateTimeline();
    ShowReplayTitle();
}

void MainWindow::ShowReplayTitle() {
    QString title = Tr("Vardolin - by the Vardolin developers");
    if (replay_)
        title = Tr("Vardolin - replay at %1x%2 (1, 2, 4: pace; P: pause; Esc: stop)")
                    .arg(replay_->speed)
                    .arg(replay_->paused ? Tr(", paused") : QString());
    setWindowTitle(title);
}

}  // namespace vardolin
