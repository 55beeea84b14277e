// SPDX-License-Identifier: MIT
// The player's settings: the file written whole, read back and refused where damaged, the
// command line over the file, keys given to other actions reaching the game as its usual codes,
// the Settings dialog holding the game, and the zoom chosen for the next start.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "support/window_fixture.h"
#include "window/settings.h"
#include "window/settings_dialog.h"

namespace vardolin::window_testing {
namespace {

Settings Changed() {
    Settings s;
    s.keys = {Qt::Key_A, Qt::Key_D, Qt::Key_S, Qt::Key_W, Qt::Key_Space};
    s.repeatDelay = 60;
    s.repeatEvery = 4;
    s.zoom = 200;
    s.autoPause = false;
    s.showNextAtStart = false;
    s.soundOn = false;
    s.volume = 30;
    return s;
}

TEST(SettingsText, ReadsBackWhatItWrites) {
    QStringList faults, missing;
    EXPECT_EQ(ParseSettings(FormatSettings(Changed()), &faults, &missing), Changed());
    EXPECT_EQ(ParseSettings(FormatSettings(Settings{}), &faults, &missing), Settings{});
    EXPECT_TRUE(faults.isEmpty()) << faults.join("; ").toStdString();
    EXPECT_TRUE(missing.isEmpty());
}

// Each damaged line gives its setting's default and a fault that names it.
TEST(SettingsText, ADamagedValueTakesItsDefault) {
    struct Case {
        const char* line;
        const char* named;
    };
    const Case cases[] = {
        {"[Play]\nRepeatDelay=0", "RepeatDelay"},
        {"[Play]\nRepeatDelay=2001", "RepeatDelay"},
        {"[Play]\nRepeatEvery=abc", "RepeatEvery"},
        {"[Play]\nAutoPause=yes", "AutoPause"},
        {"[View]\nZoom=125", "Zoom"},
        {"[Keys]\nLeft=Alt", "Left"},
        {"[Keys]\nTurn=Ctrl+X", "Turn"},
        {"[Keys]\nPause=F2", "Pause"},
        {"[Keys]\nLeft=Right", "share a key"},
        {"not a setting", "line 1"},
        {"[Sound]\nVolume=101", "Volume"},
        {"[Sound]\nOn=loud", "On"},
    };
    for (const Case& c : cases) {
        QStringList faults;
        EXPECT_EQ(ParseSettings(c.line, &faults), Settings{}) << c.line;
        ASSERT_EQ(faults.size(), 1) << c.line;
        EXPECT_TRUE(faults[0].contains(c.named)) << faults[0].toStdString();
    }
}

TEST(SettingsFileOnDisk, ADamagedFileIsReportedOnceAndKeptAside) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vardolin/settings.ini");
    QStringList reports;
    const auto report = [&](const QString& r) { reports << r; };
    SettingsFile written(path, report);
    ASSERT_TRUE(written.Write(Changed()));
    EXPECT_EQ(SettingsFile(path, report).Read(), Changed());
    EXPECT_TRUE(reports.isEmpty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[View]\nZoom=999\n");
    file.close();
    SettingsFile damaged(path, report);
    Settings expected = Changed();
    expected.zoom = 100;
    EXPECT_EQ(damaged.Read(), expected);
    damaged.Read();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("Zoom")) << reports[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));  // kept aside for the player to look at
    EXPECT_EQ(QDir(dir.filePath("vardolin")).entryList({"settings.ini.damaged-*"}).size(), 1);
    EXPECT_EQ(StoredZoom(path), 100);
}

TEST_F(Window, KeysGivenToOtherActionsReachTheGameAsItsOwn) {
    window.askSettings = [](const Settings&) { return Changed(); };
    float pushedLeft = 0, arrowLeft = 1;
    bool paused = false;
    PlayGame({{20, [&] {
                   window.GameAction("Game_Settings")->trigger();
                   Arrange([](GameState& s) { s.PieceY = 50.5f; });  // in open space
                   Key(Qt::Key_A);
                   pushedLeft = g().SpeedX;
                   Key(Qt::Key_A, false);
                   Arrange([](GameState& s) { s.SpeedX = 0; });
                   Key(Qt::Key_Left);  // no action's key any more
                   arrowLeft = g().SpeedX;
                   Key(Qt::Key_Left, false);
                   QTest::keyClick(window.Picture1(), Qt::Key_Space);  // now the Pause key
                   paused = window.PauseDown();
                   window.close();
               }}});
    EXPECT_EQ(pushedLeft, -0.100000001f);
    EXPECT_EQ(arrowLeft, 0.0f);
    EXPECT_TRUE(paused);
    EXPECT_EQ(SettingsFile(DefaultSettingsPath()).Read(), Changed());  // and they are kept
}

TEST_F(Window, TheCommandLineWinsOverTheFileForOneRun) {
    SettingsFile(DefaultSettingsPath()).Write(Changed());
    WindowOptions options = TestOptions(clock);
    options.repeatDelay = 30;
    MainWindow overridden(options);
    QString error;
    ASSERT_TRUE(overridden.StartUp(kDataDir, &error));
    EXPECT_EQ(overridden.CurrentSettings(), Changed());
    overridden.GameAction("Game_Start")->trigger();
    const std::string record = overridden.Record().Text(0);
    EXPECT_NE(record.find("\nrepeat 30 4\n"), std::string::npos) << record;
    overridden.close();
    // Nothing of the command line is saved.
    EXPECT_EQ(SettingsFile(DefaultSettingsPath()).Read().repeatDelay, 60);
}

TEST_F(Window, TheSettingsDialogHoldsTheGameAndRefusesASharedKey) {
    window.askSettings = nullptr;
    int passesOpen = -1, passesLater = -1;
    QString refusal;
    PlayGame({{20, [&] {
                   window.GameAction("Game_Settings")->trigger();
                   passesOpen = steps.Passes();
                   clock.After(1.0, [&] {
                       passesLater = steps.Passes();
                       auto* dialog = window.findChild<QDialog*>("Settings");
                       ASSERT_NE(dialog, nullptr);
                       auto* left = dialog->findChild<QPushButton*>("KeyLeft");
                       auto* right = dialog->findChild<QPushButton*>("KeyRight");
                       left->click();
                       QTest::keyClick(left, Qt::Key_A);
                       right->click();
                       QTest::keyClick(right, Qt::Key_A);  // Left has it now
                       refusal = right->toolTip();
                       right->click();
                       QTest::keyClick(right, Qt::Key_Escape);  // the window's own key
                       dialog->findChild<QComboBox*>("Zoom")->setCurrentIndex(2);
                       dialog->accept();
                       steps.Add(steps.Passes() + 10, [&] { window.close(); });
                   });
               }}});
    EXPECT_EQ(passesLater, passesOpen);
    EXPECT_TRUE(refusal.contains("Left")) << refusal.toStdString();
    const Settings saved = SettingsFile(DefaultSettingsPath()).Read();
    EXPECT_EQ(saved.KeyOf(KeyAction::Left), Qt::Key_A);
    EXPECT_EQ(saved.KeyOf(KeyAction::Right), Qt::Key_Right);
    EXPECT_EQ(saved.zoom, 200);
}

TEST(SettingsDialog, TheRepeatIsShownInMillisecondsAndKeptInPasses) {
    EXPECT_EQ(RepeatMilliseconds(120, 240), 500);
    EXPECT_EQ(RepeatMilliseconds(8, 240), 33);
    EXPECT_EQ(RepeatPasses(33, 240), 8);
    EXPECT_EQ(RepeatPasses(500, 240), 120);
    EXPECT_EQ(RepeatPasses(1, 240), 1);  // never less than a pass
    EXPECT_EQ(RepeatPasses(100000, 240), kMaxRepeatPasses);
}

// The zoom is chosen for the next start and remembered; one the screen cannot hold is offered
// disabled. Run on the default offscreen screen of 800 x 800, and by ctest again on 1280 x 1024.
TEST_F(Window, AZoomIsKeptForTheNextStartAndOneThatDoesNotFitIsDisabled) {
    QMenu* view = window.menuBar()->actions()[1]->menu();
    ASSERT_NE(view, nullptr);
    emit view->aboutToShow();
    emit view->aboutToHide();
    const auto zoom = [&](int z) {
        return window.findChild<QAction*>(QString("View_Zoom_%1").arg(z));
    };
    // The window is 443 x 502 at 100 %: 1004 px high at 200 %, 1506 at 300 %.
    const bool large = window.screen()->availableGeometry().height() >= 1004;
    EXPECT_TRUE(zoom(100)->isEnabled());
    EXPECT_TRUE(zoom(150)->isEnabled());
    EXPECT_EQ(zoom(200)->isEnabled(), large);
    EXPECT_FALSE(zoom(300)->isEnabled());
    EXPECT_TRUE(zoom(100)->isChecked());
    zoom(150)->trigger();
    EXPECT_EQ(StoredZoom(DefaultSettingsPath()), 150);
    EXPECT_EQ(window.CurrentSettings().zoom, 150);
    EXPECT_TRUE(zoom(150)->isChecked());
    EXPECT_EQ(zoom(100)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

#ifdef VARDOLIN_SOUND
// The sound as the player left it: M turns it off at once and that is remembered; the dialog's
// sound and volume reach the sound's switch.
TEST_F(Window, TheSoundSettingIsRememberedAndApplied) {
    QTest::keyClick(window.Picture1(), Qt::Key_M);
    EXPECT_FALSE(window.Sound()->Switch().Audible());
    EXPECT_FALSE(SettingsFile(DefaultSettingsPath()).Read().soundOn);
    window.askSettings = [](const Settings& before) {
        Settings s = before;
        s.soundOn = true;
        s.volume = 25;
        return s;
    };
    window.GameAction("Game_Settings")->trigger();
    EXPECT_TRUE(window.Sound()->Switch().Audible());
    EXPECT_EQ(window.Sound()->Switch().Settings().volume, 25);
    EXPECT_EQ(SettingsFile(DefaultSettingsPath()).Read().volume, 25);
}
#endif

}  // namespace
}  // namespace vardolin::window_testing
