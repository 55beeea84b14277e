// SPDX-License-Identifier: MIT
// What the headless runner's tests share: the program run with arguments or from a shell line, and
// the lines and fields of what it printed.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vardolin::headless_testing {

struct RunResult {
    int status = -1;
    QString out;
    QString err;
};

inline RunResult Headless(const QStringList& args) {
    QProcess p;
    p.start(VARDOLIN_HEADLESS, args);
    EXPECT_TRUE(p.waitForFinished(120000)) << args.join(' ').toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

inline QStringList Lines(const QString& text, const QString& start) {
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (line.startsWith(start)) lines << line;
    return lines;
}

// The number after "key": in a JSON line.
inline QString Field(const QString& line, const QString& key) {
    const int at = line.indexOf("\"" + key + "\":") + key.size() + 3;
    return line.mid(at, line.indexOf(QRegularExpression("[,}]"), at) - at);
}

inline QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// Runs a shell line in the given locale, with the test's directory as $1 and the program as $2:
// the way to hand the program bytes that are not UTF-8, which QProcess would encode anew.
inline RunResult InShell(const QString& line, const QTemporaryDir& dir, const char* locale) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    p.setProcessEnvironment(environment);
    p.start("/bin/sh",
            {"-c", "d=\"$1/$(printf 'caf\\351')\"; " + line, "sh", dir.path(), VARDOLIN_HEADLESS});
    EXPECT_TRUE(p.waitForFinished(60000)) << line.toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace vardolin::headless_testing
