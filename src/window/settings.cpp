// SPDX-License-Identifier: MIT
// The player's settings file: a small INI text, read through the safe opener, every value checked
// against its range, written whole or not at all.
#include "window/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <map>

#include "files/input_file.h"
#include "files/user_directories.h"

namespace vardolin {

namespace {

constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
constexpr const char* kKeyNames[] = {"Left", "Right", "Down", "Turn", "Pause"};

QString KeyName(int qtKey) {
    return QKeySequence(qtKey).toString(QKeySequence::PortableText);
}

// The one key a name gives, or 0: a name of several keys or with a modifier is no key.
int KeyFromName(const QString& name) {
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier) return 0;
    return sequence[0].key();
}

// "Section/Key" to value, from the lines of an INI text; lines that are neither a section nor a
// pair are faults.
std::map<QString, QString> Pairs(const QByteArray& text, QStringList* faults) {
    std::map<QString, QString> pairs;
    QString section;
    int number = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) {
            faults->append(QString("line %1 is not a setting").arg(number));
            continue;
        }
        pairs[section + "/" + line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return pairs;
}

// Takes one setting from the pairs: its default stays when it is missing or cannot be used.
class Reader {
  public:
    Reader(const std::map<QString, QString>& pairs, QStringList* faults, QStringList* missing)
        : pairs_(pairs), faults_(faults), missing_(missing) {}

    void Number(const char* name, int low, int high, int& value) {
        const QString* text = Find(name);
        if (!text) return;
        bool ok = false;
        const int read = text->toInt(&ok);
        if (ok && read >= low && read <= high) {
            value = read;
            return;
        }
        Fault(name, *text, QString("a number from %1 to %2").arg(low).arg(high));
    }
    void Switch(const char* name, bool& value) {
        const QString* text = Find(name);
        if (!text) return;
        if (*text == "true" || *text == "false") {
            value = *text == "true";
            return;
        }
        Fault(name, *text, "true or false");
    }
    void Zoom(int& value) {
        const QString* text = Find("View/Zoom");
        if (!text) return;
        const int read = text->toInt();
        if (std::find(kZooms.begin(), kZooms.end(), read) != kZooms.end()) {
            value = read;
            return;
        }
        Fault("View/Zoom", *text, "100, 150, 200 or 300");
    }
    void Key(const char* name, int& value) {
        const QString* text = Find(name);
        if (!text) return;
        const int key = KeyFromName(*text);
        if (key != 0 && !WindowKey(key)) {
            value = key;
            return;
        }
        Fault(name, *text, "a key the window leaves to the game");
    }

  private:
    const QString* Find(const QString& name) {
        const auto found = pairs_.find(name);
        if (found != pairs_.end()) return &found->second;
        if (missing_) missing_->append(name + " is missing; the default is used");
        return nullptr;
    }
    void Fault(const QString& name, const QString& text, const QString& wanted) {
        faults_->append(
            QString("%1 is \"%2\", not %3; the default is used").arg(name, text.left(40), wanted));
    }

    const std::map<QString, QString>& pairs_;
    QStringList* faults_;
    QStringList* missing_;
};

}  // namespace

bool WindowKey(int qtKey) {
    constexpr int kKept[] = {Qt::Key_Alt,     Qt::Key_AltGr,   Qt::Key_Control, Qt::Key_Shift,
                             Qt::Key_Meta,    Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Tab,
                             Qt::Key_Backtab, Qt::Key_Escape,  Qt::Key_F2,      Qt::Key_Pause,
                             Qt::Key_M};
    return std::find(std::begin(kKept), std::end(kKept), qtKey) != std::end(kKept);
}

QByteArray FormatSettings(const Settings& s) {
    QString text = "[Keys]\n";
    for (const KeyAction action : kKeyActions)
        text += QString("%1=%2\n").arg(kKeyNames[size_t(action)], KeyName(s.KeyOf(action)));
    text += QString("\n[Play]\nRepeatDelay=%1\nRepeatEvery=%2\nAutoPause=%3\nShowNextAtStart=%4\n")
                .arg(s.repeatDelay)
                .arg(s.repeatEvery)
                .arg(s.autoPause ? "true" : "false", s.showNextAtStart ? "true" : "false");
    text += QString("\n[View]\nZoom=%1\n").arg(s.zoom);
    text +=
        QString("\n[Sound]\nOn=%1\nVolume=%2\n").arg(s.soundOn ? "true" : "false").arg(s.volume);
    return text.toUtf8();
}

Settings ParseSettings(const QByteArray& text, QStringList* faults, QStringList* missing) {
    const std::map<QString, QString> pairs = Pairs(text, faults);
    Settings s;
    Reader read(pairs, faults, missing);
    for (const KeyAction action : kKeyActions)
        read.Key(QString("Keys/%1").arg(kKeyNames[size_t(action)]).toUtf8().constData(),
                 s.keys[size_t(action)]);
    read.Number("Play/RepeatDelay", 1, kMaxRepeatPasses, s.repeatDelay);
    read.Number("Play/RepeatEvery", 1, kMaxRepeatPasses, s.repeatEvery);
    read.Switch("Play/AutoPause", s.autoPause);
    read.Switch("Play/ShowNextAtStart", s.showNextAtStart);
    read.Zoom(s.zoom);
    read.Switch("Sound/On", s.soundOn);
    read.Number("Sound/Volume", 0, 100, s.volume);
    // Two actions on one key cannot both be played: the keys go back to their defaults.
    std::array<int, 5> sorted = s.keys;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        faults->append("two actions share a key; the default keys are used");
        s.keys = Settings{}.keys;
    }
    return s;
}

QString DefaultSettingsPath() {
    // By the XDG rules: a relative or unkeepable $XDG_CONFIG_HOME is passed over for ~/.config
    // (the window reports it with the best scores' directory, which follows the same rules).
    const UserDirectory config = FindUserDirectory(UserFolder::Config);
    if (config.path.empty()) return {};
    return QDir(QFile::decodeName(QByteArray::fromStdString(config.path)))
        .filePath("vardolin/settings.ini");
}

int StoredZoom(const QString& path) {
    std::string fault;
    const std::optional<std::string> bytes =
        ReadPlainFile(QFile::encodeName(path).toStdString(), kMaxSettingsBytes, &fault);
    if (!bytes) return 100;
    QStringList faults;
    return ParseSettings(QByteArray::fromStdString(*bytes), &faults).zoom;
}

SettingsFile::SettingsFile(QString path, Report report)
    : path_(std::move(path)), report_(std::move(report)) {}

void SettingsFile::Tell(const QString& message) const {
    if (report_)
        report_(message);
    else
        std::fprintf(stderr, "vardolin: %s\n", qPrintable(message));
}

const Settings& SettingsFile::Read() {
    if (read_) return settings_;
    read_ = true;
    if (path_.isEmpty()) return settings_;  // no configuration directory: the defaults
    if (!QFileInfo::exists(path_) && !QFileInfo(path_).isSymLink()) return settings_;
    std::string fault;
    const std::optional<std::string> bytes =
        ReadPlainFile(QFile::encodeName(path_).toStdString(), kMaxSettingsBytes, &fault);
    QStringList faults, missing;
    if (bytes)
        settings_ = ParseSettings(QByteArray::fromStdString(*bytes), &faults, &missing);
    else
        faults.append(QString::fromStdString(fault));
    // A setting the file leaves out (one a newer game added, say) takes its default quietly but
    // for one word; the file itself is sound.
    if (!missing.isEmpty()) Tell(QString("%1: %2").arg(path_, missing.join("; ")));
    if (faults.isEmpty()) return settings_;
    // A damaged file is kept for the player to look at; the next save writes a whole one.
    const QString aside =
        path_ + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    const bool moved = QFile::rename(path_, aside);
    Tell(QString("%1: %2; %3")
             .arg(path_, faults.join("; "),
                  moved ? "kept as " + aside : "it cannot be moved aside"));
    return settings_;
}

bool SettingsFile::Write(const Settings& settings) {
    settings_ = settings;
    read_ = true;
    if (path_.isEmpty()) {
        Tell("there is no configuration directory to keep the settings in");
        return false;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    QSaveFile file(path_);
    const QByteArray text = FormatSettings(settings);
    if (QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
        file.write(text) == text.size() && file.commit())
        return true;
    Tell(QString("%1: the settings could not be saved: %2").arg(path_, file.errorString()));
    return false;
}

}  // namespace vardolin
