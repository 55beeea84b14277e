// SPDX-License-Identifier: MIT
// Reading a program's command line the same way in both programs: options as --name=value or
// --name value, whole numbers within their range, and paths kept byte for byte as typed.
#include "options/option_reader.h"

#include "files/safe_text.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>

#include "vardolin/version.h"

namespace vardolin {

namespace {

// What QApplication and its platform take from the command line: options with a value, and
// switches. Qt accepts each with one dash or two.
const char* const kToolkitValues[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "geometry",
                                      "icon",
                                      "title",
                                      "display",
                                      "name",
                                      "visual",
                                      "session",
                                      "style",
                                      "stylesheet",
                                      "qmljsdebugger"};
const char* const kToolkitSwitches[] = {"reverse", "testability", "nograb", "dograb",
                                        "widgetcount"};

// One option as it stands on the command line, with its value's bytes when it has one.
struct Occurrence {
    std::string name;
    std::string typed;  // the argument up to any "="
    std::optional<std::string> value;
};

// Walks the bytes by the parser's own rules: "--" ends the options, a dash or two start one, and
// an option that takes a value has it after "=" or in the next argument.
std::vector<Occurrence> Walk(const std::vector<std::string>& args,
                             const std::function<bool(const std::string&)>& takesValue) {
    std::vector<Occurrence> found;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") break;
        if (arg.size() < 2 || arg[0] != '-') continue;
        const size_t start = arg[1] == '-' ? 2 : 1;
        const size_t equals = arg.find('=', start);
        Occurrence o{arg.substr(start, equals - start), arg.substr(0, equals), std::nullopt};
        if (equals != std::string::npos)
            o.value = arg.substr(equals + 1);
        else if (takesValue(o.name) && i + 1 < args.size())
            o.value = args[++i];
        found.push_back(std::move(o));
    }
    return found;
}

}  // namespace

OptionReader::OptionReader() {
    // "-platform" is one option, as Qt has always read it, not the switches p, l, a and so on.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void OptionReader::AddSwitch(const QStringList& names) {
    parser_.addOption(QCommandLineOption(names));
}

void OptionReader::AddValue(const QString& name) {
    parser_.addOption(QCommandLineOption(name, QString(), "value"));
    valueNames_.push_back(name.toStdString());
}

void OptionReader::AddToolkitOptions() {
    for (const char* name : kToolkitValues) AddValue(QString::fromLatin1(name));
    for (const char* name : kToolkitSwitches) AddSwitch({QString::fromLatin1(name)});
}

bool OptionReader::TakesValue(const std::string& name) const {
    return std::find(valueNames_.begin(), valueNames_.end(), name) != valueNames_.end();
}

void OptionReader::Refuse(const std::string& fault) {
    if (error_.empty()) error_ = fault;
}

bool OptionReader::Read(const std::vector<std::string>& args) {
    args_ = args;
    QStringList decoded;
    for (const std::string& arg : args) decoded << QString::fromLocal8Bit(arg);
    const bool parsed = parser_.parse(decoded);
    const auto takesValue = [this](const std::string& name) { return TakesValue(name); };
    for (const Occurrence& o : Walk(args_, takesValue)) {
        if (!parsed && parser_.unknownOptionNames().contains(QString::fromStdString(o.name)))
            Refuse(SafeText(o.typed) + ": no such option");
        else if (TakesValue(o.name) && !o.value)
            Refuse(o.typed + ": needs a value");
        else if (!TakesValue(o.name) && o.value)
            Refuse(o.typed + ": takes no value");
    }
    if (!parsed) Refuse(parser_.errorText().toStdString());
    if (!parser_.positionalArguments().isEmpty())
        Refuse("\"" + SafeText(parser_.positionalArguments().front().toStdString()) +
               "\" is not an option");
    return error_.empty();
}

std::optional<long long> OptionReader::Number(const QString& name, long long low, long long high) {
    if (!parser_.isSet(name)) return std::nullopt;
    const std::string text = parser_.value(name).toStdString();
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high)
        return value;
    Refuse("--" + name.toStdString() + ": \"" + SafeText(text) + "\" is not a number from " +
           std::to_string(low) + " to " + std::to_string(high));
    return std::nullopt;
}

std::optional<std::string> OptionReader::PathBytes(const QString& name) {
    if (!parser_.isSet(name)) return std::nullopt;
    std::optional<std::string> last;
    const auto takesValue = [this](const std::string& n) { return TakesValue(n); };
    for (const Occurrence& o : Walk(args_, takesValue))
        if (o.name == name.toStdString()) last = o.value;
    if (!last || last->empty()) {
        Refuse("--" + name.toStdString() + ": an empty path names no file");
        return std::nullopt;
    }
    return last;
}

std::optional<QString> OptionReader::ToolkitPath(const QString& name) {
    const std::optional<std::string> bytes = PathBytes(name);
    if (!bytes) return std::nullopt;
    const std::optional<QString> path = ExactFileName(*bytes);
    if (!path)
        Refuse("--" + name.toStdString() + ": \"" + ShownBytes(*bytes) +
               "\" is not valid UTF-8, and such a name cannot be kept exactly");
    return path;
}

std::optional<QString> ExactFileName(const std::string& bytes) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(bytes));
    if (QFile::encodeName(name).toStdString() != bytes) return std::nullopt;
    return name;
}

std::string ShownBytes(const std::string& bytes) {
    // A path is shown whole, however long: it names the file to look for.
    return SafeText(bytes, bytes.size());
}

}  // namespace vardolin
