// SPDX-License-Identifier: MIT
// Runs the window tests inside one application object, after gtest has listed them, with the
// user's data and configuration directories in a temporary folder: no test may touch the real
// best scores or settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time must not need a screen.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QTemporaryDir data;
    if (!data.isValid()) return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.path() + "/config"));
    QApplication app(argc, argv);
    if (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) != data.path()) {
        std::fprintf(stderr, "the data directory is not the test's own\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
