// SPDX-License-Identifier: MIT
// The main window's Game menu and its commands: About, Start (a new game at any time), Skip Level,
// Pause, Best Scores and Exit, and the demo that starts games by itself.
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

#include "vardolin/version.h"
#include "window/main_window.h"
#include "window/window_look.h"

namespace vardolin {

void MainWindow::CreateMenu() {
    QMenu* game = menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Game"));
    game->setObjectName("Game");
    struct Item {
        const char* name;
        const char* caption;
        std::function<void()> command;
        QList<QKeySequence> keys;  // the first is the one the menu shows
    };
    const Item items[] = {
        {"Game_About", QT_TRANSLATE_NOOP("MainWindow", "&About"), [this] { AboutCommand(); }, {}},
        {"Game_Start",
         QT_TRANSLATE_NOOP("MainWindow", "&Start"),
         [this] { StartCommand(); },
         {QKeySequence(Qt::Key_F2)}},
        {"Game_Skip_Level",
         QT_TRANSLATE_NOOP("MainWindow", "Skip &Level"),
         [this] { SkipLevelCommand(); },
         {}},
        {"Game_Pause",
         QT_TRANSLATE_NOOP("MainWindow", "&Pause"),
         [this] { PauseMenuCommand(); },
         {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
        {"Game_Settings",
         QT_TRANSLATE_NOOP("MainWindow", "Se&ttings..."),
         [this] { SettingsCommand(); },
         {}},
        {"Game_Best_Scores",
         QT_TRANSLATE_NOOP("MainWindow", "&Best Scores"),
         [this] { BestScoresCommand(); },
         {}},
        {"Game_Exit", QT_TRANSLATE_NOOP("MainWindow", "E&xit"), [this] { ExitCommand(); }, {}},
    };
    for (const Item& item : items) {
        QAction* action = game->addAction(QCoreApplication::translate("MainWindow", item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcuts(item.keys);
        connect(action, &QAction::triggered, this, item.command);
    }
    // The game stands still while its menu is open, as it does under the About box.
    connect(game, &QMenu::aboutToShow, this, [this] { SetHeld(menuOpen_, true); });
    connect(game, &QMenu::aboutToHide, this, [this] { SetHeld(menuOpen_, false); });
    auto* style = new NoAltNavigationStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
}

void MainWindow::StartCommand() {
    if (!game_) return;
    if (State().Playing)
        AskAbandon();
    else
        StartNewGame();
}

void MainWindow::AskAbandon() {
    // The game stands still while the question is open; the default keeps it.
    SetHeld(askOpen_, true);
    const auto answered = [this](bool abandon) {
        SetHeld(askOpen_, false);
        if (!abandon || !State().Playing) return;
        // The game ends where it stands: no game-over, no best score; its recording is kept.
        WriteRecord();
        game_->Abandon();
        driver_->GameEnded();
        UpdateTimeline();
        StartNewGame();
    };
    if (askAbandon) return answered(askAbandon());
    auto* box = new NarrowMessageBox(
        QMessageBox::Question, QCoreApplication::translate("MainWindow", "Vardolin"),
        QCoreApplication::translate("MainWindow", "Abandon this game and start a new one?"),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QDialog::finished, this, [box, answered] {
        answered(box->standardButton(box->clickedButton()) == QMessageBox::Yes);
    });
    box->open();
}

void MainWindow::StartNewGame() {
    EndReplay();
    demoRestartAt_.reset();
    // Every game starts from a seed of its own, so that its inputs alone play it again.
    const uint32_t seed = nextSeed_;
    nextSeed_ = uint32_t(seeds_());
    game_->Seed(seed);
    driver_->NewGame();
    record_.Begin({seed, options_.passRate, RepeatDelay(), RepeatEvery(), catalogue_});
    Send(Input::Of(InputKind::Start));
}

void MainWindow::EnableDemo() {
    demo_ = std::make_unique<DemoPlayer>();
    if (game_) game_->SetAutoplay(DemoAutoplay(*demo_));
    QTimer::singleShot(0, this, [this] { StartCommand(); });
}

void MainWindow::AboutCommand() {
    auto* box = new NarrowMessageBox(
        QMessageBox::NoIcon, QCoreApplication::translate("MainWindow", "Vardolin About"),
        QCoreApplication::translate("MainWindow",
                                    "Vardolin... a falling-block game designed by the Vardolin "
                                    "developers.\n\nVersion %1, under the MIT licence.\n%2")
            .arg(QString::fromLatin1(kVersion), QString::fromLatin1(kHomePage)),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The game stands still while the box is open, and so does its clock.
    SetHeld(aboutOpen_, true);
    connect(box, &QDialog::finished, this, [this] { SetHeld(aboutOpen_, false); });
    box->open();
}

void MainWindow::SkipLevelCommand() {
    Send(Input::Of(InputKind::SkipLevel));
}

void MainWindow::PauseMenuCommand() {
    if (replay_) return PauseReplay();
    Send(Input::Of(InputKind::Pause));
}

void MainWindow::ExitCommand() {
    Send(Input::Of(InputKind::Exit));
    close();
}

}  // namespace vardolin
