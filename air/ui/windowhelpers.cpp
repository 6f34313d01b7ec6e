#include "air/ui/windowhelpers.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace air::ui {

void SetControlColors(QWidget* window) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->inherits("QPushButton")) continue;
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QGuiApplication::palette().color(QPalette::Button));
    button->setPalette(palette);
  }
  for (QLabel* label : window->findChildren<QLabel*>()) label->setAutoFillBackground(false);
}

void CenterForm(QWidget* window) {
  if (window->isMinimized() || window->isMaximized()) return;
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const float top = area.height() / 2.0f - window->height() / 2.0f;
  const float left = area.width() / 2.0f - window->width() / 2.0f;
  window->move(static_cast<int>(left), static_cast<int>(top));
}

}  // namespace air::ui
