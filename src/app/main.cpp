// SPDX-License-Identifier: MIT
// Starts Vardolin: reads the command line, finds and loads the game's files and opens its window.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>

#include "app/command_line.h"
#include "app/toolkit_options.h"
#include "draw/game_files.h"
#include "files/safe_text.h"
#include "files/script.h"
#include "options/help_text.h"
#include "options/option_reader.h"
#include "vardolin/version.h"
#include "window/first_frame.h"
#include "window/main_window.h"

namespace {

// A start-up failure goes to standard error and, where someone can see it, to a message box.
void ReportStartUpError(const QString& message) {
    std::fprintf(stderr, "vardolin: %s\n", qPrintable(message));
    const QString platform = QGuiApplication::platformName();
    if (platform != "offscreen" && platform != "minimal")
        QMessageBox::critical(nullptr, QCoreApplication::translate("MainWindow", "Vardolin"),
                              message);
}

// The icon is only decoration: a missing one is not worth a word, and a damaged one is told
// about, but neither stops the game.
QIcon GameIcon(const QString& directory) {
    QIcon icon;
    for (const char* name : {"vardolin.png", "vardolin-16.png"}) {
        const QString path = vardolin::FileIn(directory, name);
        if (!QFileInfo::exists(path)) continue;
        QString error;
        if (const std::optional<QImage> image = vardolin::ReadIconFile(path, &error))
            icon.addPixmap(QPixmap::fromImage(*image));
        else
            std::fprintf(stderr, "vardolin: %s; the window goes without it\n", qPrintable(error));
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before the application object exists, which needs a screen: help, the version and a
    // bad option are answered without one.
    const vardolin::CommandLine line = vardolin::ParseCommandLine({argv, argv + argc});
    if (!line.error.empty()) {
        std::fprintf(stderr, "vardolin: %s\n%s", line.error.c_str(),
                     vardolin::TryHelp("vardolin").c_str());
        return 2;
    }
    if (line.help || line.version) {
        std::fputs((line.help ? vardolin::Usage() : vardolin::VersionText("vardolin")).c_str(),
                   stdout);
        return 0;
    }
    // The toolkit would hang on a FIFO for a style sheet, or abort on a platform it lacks.
    if (const std::string fault = vardolin::CheckToolkitOptions({argv, argv + argc});
        !fault.empty()) {
        std::fprintf(stderr, "vardolin: %s\n", fault.c_str());
        return 2;
    }
    if (const std::string fault = vardolin::CheckDisplay({argv, argv + argc}); !fault.empty()) {
        std::fprintf(stderr, "vardolin: %s\n", fault.c_str());
        return 1;
    }

    // The zoom the player chose scales the whole window; the toolkit takes it only as it starts.
    // A scale the desktop or the player set in the environment stays as it is.
    vardolin::WindowOptions options = line.window;
    // A recording is watched at the pace it was played at.
    std::optional<vardolin::Recording> replay;
    if (line.replay) {
        std::string fault;
        replay = vardolin::ReadRecordingFile(*line.replay, &fault);
        if (!replay) {
            std::fprintf(stderr, "vardolin: %s\n", fault.c_str());
            return 1;
        }
        vardolin::WatchAtItsPace(*replay, options);
    }
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        options.zoomInEffect = vardolin::StoredZoom(options.settingsPath);
        if (options.zoomInEffect != 100)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(options.zoomInEffect / 100.0));
    }
    // The game's pictures are drawn pixel for pixel; on a scaled screen they grow by whole steps.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vardolin");
    QApplication::setApplicationVersion(vardolin::kVersion);
    // The desktop entry this window belongs to, for the icon and grouping in task bars.
    QGuiApplication::setDesktopFileName("io.github.vardolin.Vardolin");

    vardolin::MainWindow window(options);
    QString error;
    const std::optional<QString> directory = vardolin::FindGameFiles(line.data, &error);
    if (!directory || !window.StartUp(*directory, &error)) {
        ReportStartUpError(error);
        return 1;
    }
    if (line.demo) window.EnableDemo();
    if (replay && !window.Watch(*replay, &error)) {
        ReportStartUpError(QString::fromStdString(vardolin::SafeText(*line.replay)) +
                           ": cannot be watched: " + error);
        return 1;
    }
    window.setWindowIcon(GameIcon(*directory));
    vardolin::ReportFirstFrame(window.centralWidget());
#ifdef VARDOLIN_SOUND
    // The sound system is reached only once the window shows: the start-up waits for none of it.
    window.Sound()->OpenAfterFirstPaint(window.centralWidget(), *directory);
#endif
    window.show();
    window.activateWindow();
    return app.exec();
}
