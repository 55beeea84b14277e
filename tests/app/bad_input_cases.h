// SPDX-License-Identifier: MIT
// The broken game files the program is started on: each case spoils one file of the shipped set
// in its own way and says what the message must say.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vardolin::bad_inputs {

const char* const kGameFiles[] = {"form.bmp", "pieces.bmp", "GameOver.bmp", "Paused.bmp",
                                  "Pieces.dat"};

struct BadInput {
    std::string name;  // the test's name
    const char* file;  // the one file that is spoiled; the others are the shipped ones
    std::function<std::optional<QByteArray>()> contents;  // no contents: the file is missing
    // What the message must say after "vardolin: <path>: ", in order; the first piece starts
    // right there, and the last one ends the line.
    std::vector<QString> fault;
    // What stands in the file's place, when it is not a file of those contents.
    enum class StandIn { File, Directory, Fifo, LinkToZeroes };
    StandIn standIn = StandIn::File;
};
using StandIn = BadInput::StandIn;

// A shipped file's bytes.
QByteArray Shipped(const char* name);

// Every case: the pictures' faults, then the catalogue's.
std::vector<BadInput> AllCases();

}  // namespace vardolin::bad_inputs
