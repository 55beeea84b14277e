// SPDX-License-Identifier: MIT
// Reading a program's command line the same way in both programs: options as --name=value or
// --name value, whole numbers within their range, and paths kept byte for byte as typed.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace vardolin {

class OptionReader {
  public:
    OptionReader();

    // A switch, under each of its names ("h" and "help").
    void AddSwitch(const QStringList& names);
    // An option that takes a value, given as --name=value or --name value.
    void AddValue(const QString& name);
    // The toolkit's own options (-platform, -display, -geometry and the like), which the
    // application object takes from the command line later: accepted here and left alone.
    void AddToolkitOptions();

    // Reads the arguments (the program's name first), as the bytes the program was given.
    // False with Error() set when they cannot be used: an unknown option, a missing value, or an
    // argument that is not an option at all.
    bool Read(const std::vector<std::string>& args);

    bool Has(const QString& name) const { return parser_.isSet(name); }

    // The option's last value as a whole number from low to high; nothing when the option is
    // absent, or when its value is not such a number, which Error() then names.
    std::optional<long long> Number(const QString& name, long long low, long long high);

    // The option's last value exactly as its bytes were typed, found at its place on the command
    // line, since the parser's own text has gone through a decoding that may not give them back.
    // An empty value is refused: it names no file.
    std::optional<std::string> PathBytes(const QString& name);

    // A path that the toolkit will open: its bytes must come back unchanged from the toolkit's
    // file-name decoding, or the program would read some other file; otherwise refused.
    std::optional<QString> ToolkitPath(const QString& name);

    // What is wrong with the command line; empty while nothing is. The first fault is kept.
    const std::string& Error() const { return error_; }

  private:
    bool TakesValue(const std::string& name) const;
    void Refuse(const std::string& fault);

    QCommandLineParser parser_;
    std::vector<std::string> valueNames_;
    std::vector<std::string> args_;
    std::string error_;
};

// A file name's bytes as a QString that opens exactly that file, or nothing when the toolkit's
// decoding of file names would change them (bytes that are not UTF-8).
std::optional<QString> ExactFileName(const std::string& bytes);

// Bytes for a message: as they are when they are UTF-8, with every other byte shown as \xHH.
std::string ShownBytes(const std::string& bytes);

}  // namespace vardolin
