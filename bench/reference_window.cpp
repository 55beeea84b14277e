// SPDX-License-Identifier: MIT
// The floor for whole-program figures: an empty main window of the game's client size with the
// game's menu bar, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "rules/geometry.h"
#include "window/first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Reference");
    auto* client = new QWidget(&window);
    client->setFixedSize(vardolin::kClientWidth, vardolin::kClientHeight);
    window.setCentralWidget(client);
    QMenu* game = window.menuBar()->addMenu("&Game");
    for (const char* item : {"&About", "&Start", "Skip &Level", "&Pause", "E&xit"})
        game->addAction(QString::fromLatin1(item));
    window.setFixedSize(vardolin::kClientWidth,
                        vardolin::kClientHeight + window.menuBar()->sizeHint().height());
    window.move(vardolin::kWindowLeft, vardolin::kWindowTop);
    vardolin::ReportFirstFrame(client);
    window.show();
    return app.exec();
}
