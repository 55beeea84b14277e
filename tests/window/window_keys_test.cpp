// SPDX-License-Identifier: MIT
// The keys in the window: a held arrow repeats at the game's own pace whatever the system does,
// the menu holds the game, a lone Alt and the P key leave the arrows to it.
#include "support/window_fixture.h"

namespace vardolin::window_testing {
namespace {

// The passes, counted from the real press, at which a held arrow's presses reached the game.
std::vector<int> SincePress(const std::vector<int>& pressedAt, size_t from) {
    std::vector<int> out;
    for (size_t i = from; i < pressedAt.size(); ++i) out.push_back(pressedAt[i] - pressedAt[from]);
    return out;
}

// How the desktop repeats a held key: not at all, as release and press pairs that the toolkit
// marked as a repeat, pairs it did not mark (they came apart), and unmarked pairs whose press
// comes only after a pass has run (a busy machine).
enum class DesktopRepeat { None, Marked, Unmarked, Straddling };

class WindowKeys : public Window {
  protected:
    // A key event with the X server's timestamp, as the toolkit delivers it.
    void TimedKey(int qtKey, bool press, bool autoRepeat, unsigned long timestamp) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier,
                        QString(), autoRepeat);
        event.setTimestamp(timestamp);
        QCoreApplication::sendEvent(window.Picture1(), &event);
    }
    // Holds Right from pass 20 for 150 passes; the passes, counted from the real press, at which
    // its presses reached the game.
    std::vector<int> HoldRight(DesktopRepeat desktop, int loseFocusAt = 0) {
        size_t from = 0;
        // The desktop's repeat, a pair every ten passes: never a press of the game's.
        for (int pass = 25; desktop != DesktopRepeat::None && pass < 170; pass += 10) {
            const unsigned long stamp = 1000 + pass;
            const bool marked = desktop == DesktopRepeat::Marked;
            steps.Add(pass, [=, this] {
                TimedKey(Qt::Key_Right, false, marked, stamp);
                if (desktop != DesktopRepeat::Straddling)
                    TimedKey(Qt::Key_Right, true, marked, stamp);
            });
            if (desktop == DesktopRepeat::Straddling)
                steps.Add(pass + 1, [=, this] { TimedKey(Qt::Key_Right, true, false, stamp); });
        }
        if (loseFocusAt > 0) steps.Add(20 + loseFocusAt, [this] { window.Check1()->setFocus(); });
        PlayGame({{20,
                   [&] {
                       from = steps.PressedAt().size();
                       Key(Qt::Key_Right);
                   }},
                  {20 + 150, [&] { Key(Qt::Key_Right, false); }},
                  {20 + 300, [&] { window.close(); }}});
        return SincePress(steps.PressedAt(), from);
    }
};

TEST_F(WindowKeys, AHeldArrowRepeatsAtTheGamesOwnPace) {
    EXPECT_EQ(HoldRight(DesktopRepeat::None), (std::vector<int>{0, 120, 128, 136, 144}));
}

class DesktopRepeats : public WindowKeys, public ::testing::WithParamInterface<DesktopRepeat> {};

TEST_P(DesktopRepeats, NeverReachTheGame) {
    EXPECT_EQ(HoldRight(GetParam()), (std::vector<int>{0, 120, 128, 136, 144}));
    EXPECT_FALSE(g().HoldRight);  // and the last, real release did reach it
}

INSTANTIATE_TEST_SUITE_P(Window, DesktopRepeats,
                         ::testing::Values(DesktopRepeat::Marked, DesktopRepeat::Unmarked,
                                           DesktopRepeat::Straddling));

TEST_F(WindowKeys, TheRepeatStopsWhenThePlayfieldLosesTheKeys) {
    EXPECT_EQ(HoldRight(DesktopRepeat::None, 124), (std::vector<int>{0, 120}));
}

TEST_F(WindowKeys, TheGameStandsStillWhileItsMenuIsOpen) {
    QMenu* menu = window.menuBar()->actions().front()->menu();
    int passesOpen = 0, passesLater = -1;
    QString clockOpen, clockLater;
    PlayGame({{20, [&] {
                   menu->popup(window.mapToGlobal(QPoint(0, 0)));
                   passesOpen = steps.Passes();
                   clockOpen = window.Label2()->text();
                   // A tenth of a second would hold 24 passes.
                   clock.After(0.1, [&] {
                       passesLater = steps.Passes();
                       clockLater = window.Label2()->text();
                       menu->hide();  // the game goes on at once
                       steps.Add(steps.Passes() + 20, [&] { window.close(); });
                   });
               }}});
    EXPECT_EQ(passesLater, passesOpen);
    EXPECT_EQ(clockLater, clockOpen);
    EXPECT_GE(steps.Passes(), passesOpen + 20);
}

TEST_F(WindowKeys, ALoneAltLeavesTheArrowsToTheGame) {
    float speed = 0;
    PlayGame({{20,
               [&] {
                   Arrange([](GameState& s) { s.PieceY = 50.5f; });  // in open space
                   QTest::keyClick(window.Picture1(), Qt::Key_Alt);
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                   speed = g().SpeedX;
               }},
              {40, [&] { window.close(); }}});
    EXPECT_EQ(speed, 0.100000001f);
}

TEST_F(WindowKeys, PPausesAndGoesOnWithoutTouchingTheHeldArrow) {
    bool paused = false, holdAfterPause = false, running = false;
    PlayGame({{20,
               [&] {
                   Key(Qt::Key_Right);
                   QTest::keyClick(window.Picture1(), Qt::Key_P);
                   paused = window.PauseDown();
                   holdAfterPause = g().HoldRight;  // P is no key of the game
                   QTest::keyClick(window.Picture1(), Qt::Key_P);
                   running = !window.PauseDown();
               }},
              {40, [&] { window.close(); }}});
    EXPECT_TRUE(paused);
    EXPECT_TRUE(holdAfterPause);
    EXPECT_TRUE(running);
}

// The window's repeat, pass by pass: which passes after the press bring the held arrow again.
TEST(KeyRepeat, CountsPassesThatRun) {
    struct Case {
        int delay, every;
        std::vector<int> expected;  // passes after the press, up to 40
    };
    const Case cases[] = {{30, 4, {30, 34, 38}}, {1, 10, {1, 11, 21, 31}}, {40, 1, {40}}};
    for (const Case& c : cases) {
        KeyRepeat repeat(c.delay, c.every);
        repeat.Pressed(kKeyLeft);
        std::vector<int> due;
        for (int pass = 0; pass <= 40; ++pass) {
            if (repeat.Due() != 0) due.push_back(pass);
            EXPECT_EQ(repeat.Due(), 0) << "twice before one pass";
            repeat.PassRun();
        }
        EXPECT_EQ(due, c.expected) << c.delay << "/" << c.every;
    }
    KeyRepeat repeat;
    repeat.Pressed(kKeySpace);  // only arrows repeat
    for (int pass = 0; pass < 300; ++pass, repeat.PassRun()) ASSERT_EQ(repeat.Due(), 0);
}

}  // namespace
}  // namespace vardolin::window_testing
