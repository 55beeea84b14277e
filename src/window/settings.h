// SPDX-License-Identifier: MIT
// The player's settings, kept between runs in "vardolin/settings.ini" under the user's
// configuration directory: the keys of the game's actions, the key repeat, the window's zoom,
// the automatic pause, Show Next Piece at the start, and the sound.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <functional>

#include "game/key_repeat.h"

namespace vardolin {

// The actions a player may give keys to, in the order the dialog lists them.
enum class KeyAction { Left, Right, Down, Turn, Pause };
constexpr std::array<KeyAction, 5> kKeyActions{KeyAction::Left, KeyAction::Right, KeyAction::Down,
                                               KeyAction::Turn, KeyAction::Pause};

// The zooms the window offers, in per cent.
constexpr std::array<int, 4> kZooms{100, 150, 200, 300};

struct Settings {
    // The toolkit's key for each action, in the order of kKeyActions.
    std::array<int, 5> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_P};
    int repeatDelay = kRepeatDelayPasses;
    int repeatEvery = kRepeatEveryPasses;
    int zoom = 100;
    bool autoPause = true;
    bool showNextAtStart = true;
    // The sound: on or off, and its volume from 0 to 100 (kept even where the game is built
    // without sound, so that one settings file serves both).
    bool soundOn = true;
    int volume = 60;

    int KeyOf(KeyAction action) const { return keys[size_t(action)]; }
    bool operator==(const Settings&) const = default;
};

// True for a key the window keeps for itself (the menu's Alt, Start's F2, the modifiers of the
// zoom keys, Tab between controls, Escape, the Pause key): no action may take it.
bool WindowKey(int qtKey);

// The settings file: read once when first asked, written whole or not at all.
class SettingsFile {
  public:
    using Report = std::function<void(const QString&)>;
    // reports: each fault once, on standard error unless given another way.
    explicit SettingsFile(QString path, Report report = {});

    // The settings as read; anything missing, damaged or out of range has its default, and a
    // damaged file is kept aside as FILE.damaged-DATE-TIME.
    const Settings& Read();
    // Writes the settings whole; false, with the reason reported, when they could not be.
    bool Write(const Settings& settings);
    const QString& Path() const { return path_; }

  private:
    void Tell(const QString& message) const;

    QString path_;
    Report report_;
    bool read_ = false;
    Settings settings_;
};

// Where the settings live: vardolin/settings.ini in $XDG_CONFIG_HOME, else ~/.config.
QString DefaultSettingsPath();

// The zoom the settings file holds, read quietly before the window exists (the toolkit scales a
// window only as it starts); 100 where the file has none it can use. The window reads the file
// again and reports what is wrong with it.
int StoredZoom(const QString& path);

// The settings file's text for these settings, and the settings a text holds: every line that
// cannot be used gives its setting's default and a fault, in words, in faults; a setting the
// text leaves out, its default and a word in missing (when given).
QByteArray FormatSettings(const Settings& settings);
Settings ParseSettings(const QByteArray& text, QStringList* faults, QStringList* missing = nullptr);

}  // namespace vardolin
