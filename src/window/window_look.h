// SPDX-License-Identifier: MIT
// How the window's parts look: its fonts, labels, buttons, the narrow message box, and the
// style that keeps a lone Alt from taking the arrows.
#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProxyStyle>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "rules/geometry.h"

namespace vardolin {

// The window's background picture, drawn unscaled from the top-left corner over black.
class Background : public QWidget {
  public:
    Background(const QImage& picture, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const QImage& picture_;
};

QFont PixelFont(const char* family, int pixels, bool bold = false);

// Labels draw only their text over the background.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font, QColor colour, Qt::Alignment align);

// The contrast of two colours, as readability guidelines measure it (1 to 21).
double Contrast(QColor a, QColor b);

// A button of one face colour; down, it is sunk in with its own text colour.
QString ButtonStyle(QColor face, QColor text, QColor downText);

// A message box no wider than the game's window: its text wraps rather than have the box stick
// out on both sides of the window it belongs to.
class NarrowMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;
    int widest = kClientWidth - 40;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // the box sizes itself to its text here
        if (width() <= widest) return;
        narrowed_ = true;
        if (auto* label = findChild<QLabel*>("qt_msgbox_label")) label->setWordWrap(true);
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(widest)
                                                         : layout()->totalSizeHint().height();
        setFixedSize(widest, std::max(height, this->height()));
        // Placed for its old width; centred again over the window.
        if (QWidget* window = parentWidget())
            move(window->mapToGlobal(QPoint(window->width() / 2, 0)).x() - widest / 2, pos().y());
    }
    bool event(QEvent* event) override {
        // The box would size itself to its unwrapped text again on every layout request.
        if (narrowed_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
        return QMessageBox::event(event);
    }

  private:
    bool narrowed_ = false;
};

// A lone Alt does not take the keyboard to the menu bar: the arrows stay the game's. Alt with a
// letter still opens the menu and chooses its items.
class NoAltNavigationStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace vardolin
