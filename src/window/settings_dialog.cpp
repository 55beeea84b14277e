// SPDX-License-Identifier: MIT
// The Settings dialog: a button per action that takes the next key pressed, the key repeat in
// milliseconds, the zoom and two switches. A key the window keeps, or one another action has, is
// refused with a word, so two actions never share a key.
#include "window/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "rules/geometry.h"

namespace vardolin {

namespace {

// Strings are looked up under the main window's translation context, so this dialog shares its
// translations.
QString Tr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// Indexed by size_t(KeyAction), so the order must match kKeyActions. QT_TRANSLATE_NOOP only marks
// the names for extraction; Tr translates them where they are shown.
const char* const kActionNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Left"), QT_TRANSLATE_NOOP("MainWindow", "Right"),
    QT_TRANSLATE_NOOP("MainWindow", "Down"), QT_TRANSLATE_NOOP("MainWindow", "Turn"),
    QT_TRANSLATE_NOOP("MainWindow", "Pause")};

// A button that shows an action's key and, once clicked, takes the next key pressed.
class KeyButton : public QPushButton {
  public:
    // Being checkable, a click leaves the button checked, and the toggled handler swaps its text
    // between the prompt and the key's name.
    KeyButton(int key, std::function<QString(int)> refuses, QWidget* parent)
        : QPushButton(parent), key_(key), refuses_(std::move(refuses)) {
        setCheckable(true);
        Show();
        connect(this, &QPushButton::toggled, this,
                [this](bool on) { setText(on ? Tr("Press a key...") : KeyText()); });
    }
    int Key() const { return key_; }

  protected:
    // Unchecked, a key press acts on the button as usual. Checked, refuses_ gives an empty string
    // to accept the key or a reason to reject it. Unchecking comes before the refusal text because
    // the toggled handler resets the text to the key's name; the other order would hide the
    // reason. An accepted key also clears any old tooltip.
    void keyPressEvent(QKeyEvent* event) override {
        if (!isChecked()) return QPushButton::keyPressEvent(event);
        const QString refusal = refuses_(event->key());
        if (refusal.isEmpty()) key_ = event->key();
        setChecked(false);
        setToolTip(refusal);
        if (!refusal.isEmpty()) setText(KeyText() + "  (" + refusal + ")");
    }

  private:
    QString KeyText() const { return QKeySequence(key_).toString(QKeySequence::NativeText); }
    void Show() { setText(KeyText()); }

    int key_;
    std::function<QString(int)> refuses_;
};

// The range runs from one pass to kMaxRepeatPasses, shown in milliseconds. At 60 passes a second,
// one pass shows as lround(16.67) = 17 ms.
QSpinBox* RepeatBox(int passes, int passRate, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(RepeatMilliseconds(1, passRate), RepeatMilliseconds(kMaxRepeatPasses, passRate));
    box->setValue(RepeatMilliseconds(passes, passRate));
    box->setSuffix(" ms");
    return box;
}

}  // namespace

// For example, 3 passes at a passRate of 60 gives 3000 / 60 = 50 ms.
int RepeatMilliseconds(int passes, int passRate) {
    return int(std::lround(passes * 1000.0 / passRate));
}

// Rounds to the nearest pass and clamps to 1..kMaxRepeatPasses. At 60, 50 ms gives 3 passes and 17
// ms gives lround(1.02) = 1, so values typed between passes snap to the closest one.
int RepeatPasses(int milliseconds, int passRate) {
    const long passes = std::lround(milliseconds * double(passRate) / 1000.0);
    return int(std::clamp(passes, 1L, long(kMaxRepeatPasses)));
}

void EditSettings(QWidget* parent, const Settings& settings, int passRate,
                  std::function<void(std::optional<Settings>)> chosen) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName("Settings");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Tr("Vardolin Settings"));
    auto* form = new QFormLayout;
    // The array is shared so that every refuses lambda and the finished handler can still reach
    // the buttons after this function returns. The buttons are filled in one by one, but refuses
    // only runs on a key press, by which time all of them exist.
    const auto keys = std::make_shared<std::array<KeyButton*, kKeyActions.size()>>();
    for (const KeyAction action : kKeyActions) {
        const size_t i = size_t(action);
        // Window keys are refused first. Then the current keys of the other buttons are checked,
        // which keeps every action's key distinct within the dialog.
        const auto refuses = [keys, i](int key) -> QString {
            if (WindowKey(key)) return Tr("the window keeps this key");
            for (size_t other = 0; other < keys->size(); ++other)
                if (other != i && (*keys)[other]->Key() == key)
                    return Tr("%1 has this key").arg(Tr(kActionNames[other]));
            return {};
        };
        (*keys)[i] = new KeyButton(settings.KeyOf(action), refuses, dialog);
        (*keys)[i]->setObjectName(QString("Key") + kActionNames[i]);
        form->addRow(Tr(kActionNames[i]), (*keys)[i]);
    }
    QSpinBox* delay = RepeatBox(settings.repeatDelay, passRate, dialog);
    delay->setObjectName("RepeatDelay");
    form->addRow(Tr("First repeat of a held key after"), delay);
    QSpinBox* every = RepeatBox(settings.repeatEvery, passRate, dialog);
    every->setObjectName("RepeatEvery");
    form->addRow(Tr("Then a repeat every"), every);
    auto* zoom = new QComboBox(dialog);
    zoom->setObjectName("Zoom");
    for (const int z : kZooms) zoom->addItem(QString("%1 %").arg(z), z);
    zoom->setCurrentIndex(zoom->findData(settings.zoom));
    form->addRow(Tr("Zoom (from the next start)"), zoom);
    auto* autoPause = new QCheckBox(Tr("Pause when the window loses the keyboard"), dialog);
    autoPause->setObjectName("AutoPause");
    autoPause->setChecked(settings.autoPause);
    form->addRow(autoPause);
    auto* showNext = new QCheckBox(Tr("Show the next piece when the game opens"), dialog);
    showNext->setObjectName("ShowNextAtStart");
    showNext->setChecked(settings.showNextAtStart);
    form->addRow(showNext);
#ifdef VARDOLIN_SOUND
    auto* soundOn = new QCheckBox(Tr("Sound (M turns it off and on)"), dialog);
    soundOn->setObjectName("SoundOn");
    soundOn->setChecked(settings.soundOn);
    form->addRow(soundOn);
    auto* volume = new QSlider(Qt::Horizontal, dialog);
    volume->setObjectName("Volume");
    volume->setRange(0, 100);
    volume->setValue(settings.volume);
    form->addRow(Tr("Volume"), volume);
#endif

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // The key buttons take Enter as a key; only a click on OK accepts.
    for (QAbstractButton* b : buttons->buttons())
        static_cast<QPushButton*>(b)->setAutoDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Kept narrower than the game's client area so the dialog fits over the window.
    dialog->setMaximumWidth(kClientWidth - 20);

    // Everything is captured by value, so the handler outlives this call. picked starts as a copy
    // of the given settings, so any field the dialog does not show, such as the sound in a build
    // without it, keeps its value.
    QObject::connect(dialog, &QDialog::finished, dialog, [=](int result) {
        std::optional<Settings> picked;
        if (result == QDialog::Accepted) {
            picked = settings;
            for (const KeyAction action : kKeyActions)
                picked->keys[size_t(action)] = (*keys)[size_t(action)]->Key();
            picked->repeatDelay = RepeatPasses(delay->value(), passRate);
            picked->repeatEvery = RepeatPasses(every->value(), passRate);
            picked->zoom = zoom->currentData().toInt();
            picked->autoPause = autoPause->isChecked();
            picked->showNextAtStart = showNext->isChecked();
#ifdef VARDOLIN_SOUND
            picked->soundOn = soundOn->isChecked();
            picked->volume = volume->value();
#endif
        }
        // chosen is called for every close, with nothing when the dialog was not accepted.
        chosen(picked);
    });
    // open() shows the dialog window-modal and returns at once. WA_DeleteOnClose then frees it and
    // its children after finished has run.
    dialog->open();
}

}  // namespace vardolin
