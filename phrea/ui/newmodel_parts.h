// The parts the new-model dialogs share: groups of exclusive options, the highlighted option, the
// OK and Cancel row, and the state of a model the dialog accepted.
#pragma once

#include <QButtonGroup>
#include <QColor>
#include <QPalette>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <array>
#include <cstddef>
#include <utility>

namespace phrea {
struct ProgramState;
}

namespace phrea::ui {

// A group of exclusive options captioned captions, named name_0, name_1, ..., the first chosen;
// stacked or sideBySide. boxName names the group itself (none when null).
template <size_t N>
QGroupBox* OptionGroup(const QString& caption, std::array<QRadioButton*, N>& options,
                       const std::array<const char*, N>& captions, const char* name, QWidget* parent,
                       bool sideBySide = false, const char* boxName = nullptr) {
  auto* box = new QGroupBox(caption, parent);
  if (boxName) box->setObjectName(boxName);
  QBoxLayout* layout = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
  auto* exclusive = new QButtonGroup(box);
  for (size_t i = 0; i < N; ++i) {
    options[i] = new QRadioButton(QString::fromUtf8(captions[i]), box);
    options[i]->setObjectName(QString("%1_%2").arg(name).arg(i));
    exclusive->addButton(options[i], static_cast<int>(i));
    layout->addWidget(options[i]);
  }
  layout->addStretch(1);
  options[0]->setChecked(true);
  return box;
}

// The index of the chosen option, -1 for none.
template <size_t N>
int ChosenOf(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

// The caption colour of an enabled option; a disabled one keeps the style's grey.
void SetTextColor(QRadioButton* option, const QColor& color);

// option shown blue and the others of its group black (the groups searched in turn).
template <typename... Groups>
void HighlightOption(QRadioButton* option, Groups&... groups) {
  auto recolour = [option](auto& group) {
    for (QRadioButton* member : group)
      if (member == option) {
        for (QRadioButton* other : group) SetTextColor(other, Qt::black);
        SetTextColor(option, Qt::blue);
        return true;
      }
    return false;
  };
  (recolour(groups) || ...);
}

// The index of the option shown blue, -1 for none.
template <size_t N>
int HighlightedOf(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i]->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::blue)) return static_cast<int>(i);
  return -1;
}

// The row of OK (the default) and Cancel at the right of layout.
std::pair<QPushButton*, QPushButton*> AddOkCancel(QWidget* dialog, QVBoxLayout* layout);

// A model the dialog accepted: no chemical chosen, the model new, loaded, unchanged and not
// drawn at its source.
void MarkNewModelAccepted(ProgramState& state);

}  // namespace phrea::ui
