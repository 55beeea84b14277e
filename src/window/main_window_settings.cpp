// SPDX-License-Identifier: MIT
// The main window's settings: the Settings command, the keys of the game's actions, the key
// repeat, the automatic pause, and the View menu's zoom with the window placed on the screen.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "window/key_codes.h"
#include "window/main_window.h"
#include "window/settings_dialog.h"

namespace vardolin {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

}  // namespace

void MainWindow::SettingsCommand() {
    // The game stands still while the dialog is open.
    SetHeld(settingsOpen_, true);
    const auto chosen = [this](const std::optional<Settings>& picked) {
        SetHeld(settingsOpen_, false);
        if (!picked) return;
        settingsFile_.Write(*picked);
        ApplySettings(*picked);
    };
    if (askSettings) return chosen(askSettings(settings_));
    EditSettings(this, settings_, options_.passRate, chosen);
}

void MainWindow::ApplySettings(const Settings& settings) {
    settings_ = settings;
    // Options of the command line win over the file for this run.
    keys_.SetRepeat(RepeatDelay(), RepeatEvery());
    options_.autoPause = settings.autoPause;
    GameAction("Game_Pause")
        ->setShortcuts(
            {QKeySequence(settings.KeyOf(KeyAction::Pause)), QKeySequence(Qt::Key_Pause)});
    for (QAction* zoom : zooms_) zoom->setChecked(zoom->data().toInt() == settings.zoom);
#ifdef VARDOLIN_SOUND
    if (sound_) sound_->Switch().Apply({settings.soundOn, settings.volume});
#endif
}

int MainWindow::GameCodeOf(int qtKey) const {
    // The keys the player gave the actions reach the game as the arrows always have, so that
    // scripts, recordings and traces keep one set of codes.
    constexpr std::pair<KeyAction, int> kArrowOf[] = {{KeyAction::Left, Qt::Key_Left},
                                                      {KeyAction::Right, Qt::Key_Right},
                                                      {KeyAction::Down, Qt::Key_Down},
                                                      {KeyAction::Turn, Qt::Key_Up}};
    for (const auto& [action, arrow] : kArrowOf)
        if (settings_.KeyOf(action) == qtKey) return GameKeyCode(arrow);
    // An arrow given to no action is a key like any other.
    for (const auto& [action, arrow] : kArrowOf)
        if (arrow == qtKey) return 0;
    return GameKeyCode(qtKey);
}

void MainWindow::CreateViewMenu() {
    QMenu* view = menuBar()->addMenu(Tr("&View"));
    view->setObjectName("View");
    // The toolkit scales a window only as it starts: a zoom chosen here is kept for the next.
    auto* note = view->addAction(Tr("Zoom (from the next start)"));
    note->setEnabled(false);
    auto* group = new QActionGroup(this);
    for (const int zoom : kZooms) {
        QAction* action = view->addAction(QString("%1 %").arg(zoom));
        action->setObjectName(QString("View_Zoom_%1").arg(zoom));
        action->setCheckable(true);
        action->setData(zoom);
        action->setActionGroup(group);
        if (zoom == 100) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
        connect(action, &QAction::triggered, this, [this, zoom] { ChooseZoom(zoom); });
        zooms_.push_back(action);
    }
    view->addSeparator();
    const auto step = [this](int by) {
        const auto* at = std::find(kZooms.begin(), kZooms.end(), settings_.zoom);
        const long index = std::clamp(long(at - kZooms.begin()) + by, 0L, long(kZooms.size()) - 1);
        if (ZoomFits(kZooms[size_t(index)])) ChooseZoom(kZooms[size_t(index)]);
    };
    QAction* larger = view->addAction(Tr("Zoom &In"));
    larger->setObjectName("View_Zoom_In");
    larger->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, [step] { step(+1); });
    QAction* smaller = view->addAction(Tr("Zoom &Out"));
    smaller->setObjectName("View_Zoom_Out");
    smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(smaller, &QAction::triggered, this, [step] { step(-1); });
    // A zoom the screen cannot hold is offered, but not to be chosen.
    connect(view, &QMenu::aboutToShow, this, [this] {
        for (QAction* zoom : zooms_) zoom->setEnabled(ZoomFits(zoom->data().toInt()));
    });
    connect(view, &QMenu::aboutToShow, this, [this] { SetHeld(menuOpen_, true); });
    connect(view, &QMenu::aboutToHide, this, [this] { SetHeld(menuOpen_, false); });
}

void MainWindow::ChooseZoom(int zoom) {
    Settings changed = settings_;
    changed.zoom = zoom;
    if (changed == settings_) return;
    settingsFile_.Write(changed);
    ApplySettings(changed);
}

bool MainWindow::ZoomFits(int zoom) const {
    // The window's frame at that zoom, against the screen's free area, both at today's scale.
    const QScreen* display = screen();
    if (!display) return zoom == 100;
    const QSize frame = frameGeometry().size();
    const QSize room = display->availableGeometry().size();
    const double grow = double(zoom) / options_.zoomInEffect;
    return frame.width() * grow <= room.width() && frame.height() * grow <= room.height();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    PlaceOnScreen();
}

void MainWindow::PlaceOnScreen() {
    // The window opens where it always has, moved only as far as it takes to be wholly seen.
    const QScreen* display = screen();
    if (!display) return;
    const QRect room = display->availableGeometry();
    const QRect frame = frameGeometry();
    const int x =
        std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() - frame.width() + 1));
    const int y =
        std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1));
    if (x != frame.x() || y != frame.y()) move(pos() + QPoint(x - frame.x(), y - frame.y()));
}

}  // namespace vardolin
