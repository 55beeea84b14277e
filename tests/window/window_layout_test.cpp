// SPDX-License-Identifier: MIT
// The window as a player first sees it: its controls in place, toggles and labels that read
// plainly, the About box inside the window, a crisp border on scaled screens, and every text
// translated.
#include "support/window_fixture.h"

namespace vardolin::window_testing {
namespace {

TEST_F(Window, OpensWithItsControlsInPlace) {
    // The client area and the playfield are the figures the game is built around.
    EXPECT_EQ(window.centralWidget()->size(), QSize(443, 481));
    EXPECT_EQ(window.Picture1()->geometry(), QRect(10, 52, 244, 414));
    EXPECT_EQ(window.pos(), QPoint(183, 71));
    EXPECT_TRUE(window.windowTitle().contains("Vardolin"));
    // Every other control in its own place, the one the background picture is drawn around.
    struct Place {
        const char* name;
        QWidget* control;
        Box box;
    };
    const Place places[] = {
        {"Picture1", window.Picture1(), kPicture1Box},
        {"Picture2", window.Picture2(), kPicture2Box},
        {"Check1", window.Check1(), kCheck1Box},
        {"Check2", window.Check2(), kCheck2Box},
        {"Command1", window.Command1(), kCommand1Box},
        {"Label1", window.Label1(), kLabel1Box},
        {"Label2", window.Label2(), kLabel2Box},
        {"Label3", window.Label3(), kLabel3Box},
        {"Label4", window.Label4(), kLabel4Box},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->geometry(), ToQRect(p.box)) << p.name;
        EXPECT_EQ(p.control->objectName(), p.name);
    }
    EXPECT_EQ(window.Label1()->text(), "0000000");
    EXPECT_EQ(window.Label2()->text(), "00:00");
    EXPECT_EQ(window.Label3()->text(), "1");
    EXPECT_FALSE(window.Check1()->isEnabled());
    EXPECT_FALSE(window.Check2()->isEnabled());
    EXPECT_TRUE(window.Check1()->isChecked());
    EXPECT_TRUE(window.Picture1()->hasFocus());

    QStringList captions, names;
    for (QAction* a : window.menuBar()->actions().front()->menu()->actions()) {
        captions << a->text();
        names << a->objectName();
        EXPECT_EQ(window.GameAction(a->objectName()), a);
    }
    EXPECT_EQ(window.menuBar()->actions().front()->text(), "&Game");
    EXPECT_EQ(captions, (QStringList{"&About", "&Start", "Skip &Level", "&Pause", "Se&ttings...",
                                     "&Best Scores", "E&xit"}));
    EXPECT_EQ(names, (QStringList{"Game_About", "Game_Start", "Game_Skip_Level", "Game_Pause",
                                  "Game_Settings", "Game_Best_Scores", "Game_Exit"}));
    EXPECT_EQ(window.GameAction("Start"), nullptr);  // a caption is not a name

    // The empty grid is on the playfield, and the labels' texts fit their boxes.
    const QImage& field = window.Pictures().Picture1.Image();
    EXPECT_EQ(field.pixel(0, 0), qRgb(96, 96, 96));
    EXPECT_EQ(field.pixel(10, 24), qRgb(64, 64, 64));
    EXPECT_EQ(field.pixel(10, 10), qRgb(0, 0, 0));
    window.Label3()->setText("88");  // the widest two-digit level
    for (QLabel* label : {window.Label1(), window.Label2(), window.Label3(), window.Label4()})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
}

// The brightest or darkest pixel inside a button's border: its text.
QColor Ink(const QImage& image, QColor face) {
    QColor ink = face;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (Contrast(c, face) > Contrast(ink, face)) ink = c;
        }
    return ink;
}

TEST_F(Window, TogglesReadPlainlyUpDownAndDisabled) {
    struct Look {
        QColor face, ink, topLeft, bottomRight;
    };
    const auto look = [&](bool enabled, bool down) {
        window.Check2()->setEnabled(enabled);
        window.Check2()->setChecked(down);
        const QImage image = window.Check2()->grab().toImage();
        const QColor face = image.pixelColor(image.width() / 2, 3);
        return Look{face, Ink(image, face), image.pixelColor(0, 0),
                    image.pixelColor(image.width() - 1, image.height() - 1)};
    };
    const Look up = look(true, false), down = look(true, true);
    const Look upOff = look(false, false), downOff = look(false, true);
    EXPECT_EQ(up.face, QColor(192, 0, 0));  // the face keeps its red
    // Down is on: a clearly brighter red, lit, with text of another colour, sunk in: its bevel
    // reversed. A toggle that is on must never look like one that is off or disabled.
    EXPECT_GE(down.face.red() - up.face.red(), 40);
    EXPECT_GT(down.face.lightness(), up.face.lightness());
    EXPECT_LE(down.face.green(), 8);
    const auto apart = [](QColor a, QColor b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())});
    };
    EXPECT_GE(apart(up.ink, down.ink), 100);
    EXPECT_GT(up.topLeft.lightness(), up.bottomRight.lightness());
    EXPECT_LT(down.topLeft.lightness(), down.bottomRight.lightness());
    // Every state's text reads against its face, disabled ones included.
    for (const Look& l : {up, down, upOff, downOff})
        EXPECT_GE(Contrast(l.ink, l.face), 3.0)
            << l.ink.name().toStdString() << " on " << l.face.name().toStdString();
    EXPECT_NE(upOff.ink, up.ink);  // and a disabled toggle still looks disabled
    EXPECT_NE(downOff.ink, down.ink);
}

// The first row, in the window, in which a label draws its text.
int TextTop(QLabel* label) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) return label->y() + y;
    return -1;
}

TEST_F(Window, LabelsStandAtTheTopOfTheirBoxes) {
    // The level number and the word "Level" beside it stand on one line, not 4 px apart.
    const int number = TextTop(window.Label3()), word = TextTop(window.Label4());
    ASSERT_GE(number, 0);
    ASSERT_GE(word, 0);
    EXPECT_LE(std::abs(number - word), 1) << number << " " << word;
}

TEST_F(Window, TheAboutBoxStaysInsideTheWindow) {
    window.GameAction("Game_About")->trigger();  // returns at once, the box open
    auto* about = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    // Who made the game, and its version, licence and home page.
    EXPECT_TRUE(about->text().contains(QString("Version ") + kVersion))
        << about->text().toStdString();
    EXPECT_TRUE(about->text().contains("MIT"));
    EXPECT_TRUE(about->text().contains(kHomePage));
    const QRect box = about->frameGeometry();
    about->close();
    const QRect frame = window.frameGeometry();
    EXPECT_GE(box.left(), frame.left()) << box.left() << " " << frame.left();
    EXPECT_LE(box.right(), frame.right()) << box.right() << " " << frame.right();
    EXPECT_GT(box.width(), 200);
}

// Run at scale 1 with the others, and by ctest again at 1.5 and 2: the sunken border of the
// playfield fills whole device pixels with its four shades, leaving no dark seam.
TEST(PictureBorder, DrawnInWholeDevicePixels) {
    MainWindow window;
    QString error;
    ASSERT_TRUE(window.StartUp(kDataDir, &error));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.Picture1()->grab().toImage();
    const double scale = image.devicePixelRatio();
    const int w = image.width(), h = image.height();
    const int border = int(std::lround(2 * scale)), outer = border / 2;
    EXPECT_EQ(w, int(std::lround(window.Picture1()->width() * scale)));
    const auto shade = [&](int d) {  // what the border holds d device pixels in from an edge
        return d < outer ? 0 : 1;
    };
    const QColor topLeft[] = {QColor(128, 128, 128), QColor(64, 64, 64)};
    const QColor bottomRight[] = {QColor(255, 255, 255), QColor(212, 208, 200)};
    for (int d = 0; d < border; ++d) {
        EXPECT_EQ(image.pixelColor(w / 2, d), topLeft[shade(d)]) << "top " << d << " @" << scale;
        EXPECT_EQ(image.pixelColor(d, h / 2), topLeft[shade(d)]) << "left " << d;
        EXPECT_EQ(image.pixelColor(w / 2, h - 1 - d), bottomRight[shade(d)]) << "bottom " << d;
        EXPECT_EQ(image.pixelColor(w - 1 - d, h / 2), bottomRight[shade(d)]) << "right " << d;
    }
    // Just inside, the playfield's own picture: its empty grid, never a black seam in the border.
    EXPECT_NE(image.pixelColor(border, border), QColor(Qt::black));
}

// A language that marks every text it is asked for, to show which texts the window translates.
class Marking : public QTranslator {
  public:
    QString translate(const char* context, const char* text, const char*, int) const override {
        return QString("[%1] %2").arg(context, text);
    }
    bool isEmpty() const override { return false; }
};

TEST(WindowTexts, EveryTextTheWindowWritesIsTranslated) {
    Marking marking;
    QCoreApplication::installTranslator(&marking);
    MainWindow window;
    QString aboutTitle, aboutText;
    window.GameAction("Game_About")->trigger();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        aboutTitle = box->windowTitle();
        aboutText = box->text();
        box->accept();
    }
    QCoreApplication::removeTranslator(&marking);

    QStringList texts = {window.windowTitle(),
                         window.menuBar()->actions().front()->text(),
                         window.Check1()->text(),
                         window.Check2()->text(),
                         window.Command1()->text(),
                         window.Label4()->text(),
                         aboutTitle,
                         aboutText};
    for (QAction* a : window.menuBar()->actions().front()->menu()->actions()) texts << a->text();
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("[MainWindow] ")) << text.toStdString();
    EXPECT_EQ(window.GameAction("Game_Skip_Level")->text(), "[MainWindow] Skip &Level");
    EXPECT_EQ(aboutTitle, "[MainWindow] Vardolin About");
}

// A face wider than the one a box was made for is made smaller until its text fits; one that
// fits is left as it is.
TEST(WindowFonts, ATextIsFittedToItsBoxNeverClipped) {
    QFont wide("DejaVu Sans");
    wide.setPixelSize(13);
    const QString word = "Level";
    const int room = QFontMetrics(wide).horizontalAdvance(word) - 4;
    const QFont fitted = FittingFont(wide, word, room);
    EXPECT_LT(fitted.pixelSize(), 13);
    EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(word), room);
    EXPECT_EQ(FittingFont(wide, word, room + 100).pixelSize(), 13);
    EXPECT_EQ(FittingFont(wide, word, 1).pixelSize(), 7);  // never smaller than can be read
}

}  // namespace
}  // namespace vardolin::window_testing
