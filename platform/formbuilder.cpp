#include "platform/formbuilder.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/runtime_error.h"

namespace platform {
namespace {

constexpr int kNoSuchControl = 340;
const char* const kHintProperty = "formHint";

std::string Stripped(const std::string& name, const std::string& suffix) {
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

QString ControlName(const std::string& array, int index) {
  return QString::fromStdString(array) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

[[noreturn]] void NoSuchControl(const std::string& name) {
  throw frame::RuntimeError(kNoSuchControl, "Control array element '" + name + "' doesn't exist");
}

}  // namespace

Form::Form(QObject* parent) : QObject(parent) {}

QTabWidget* Form::AddTabSet(const std::string& name, const std::vector<std::string>& pageCaptions,
                            const std::vector<FormField>& fields, QWidget* parent) {
  auto* tabs = new QTabWidget(parent);
  tabs->setObjectName(QString::fromStdString(name));
  std::vector<QVBoxLayout*> pages;
  for (const std::string& caption : pageCaptions) {
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop);
    tabs->addTab(page, QString::fromStdString(caption));
    pages.push_back(layout);
  }
  tabs_[name] = tabs;

  QWidget* previousBox = nullptr;
  for (const FormField& field : fields) {
    if (field.page < 0 || field.page >= static_cast<int>(pages.size()))
      throw frame::RuntimeError(frame::ErrSubscript, "Page " + std::to_string(field.page) + " of " +
                                                         field.array + "(" + std::to_string(field.index) + ")");
    QVBoxLayout* host = pages[field.page];
    if (!field.frame.empty()) {
      QGroupBox*& frame = frames_[field.frame];
      if (!frame) {
        frame = new QGroupBox(host->parentWidget());
        frame->setObjectName(QString::fromStdString(field.frame));
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setAlignment(Qt::AlignTop);
        host->addWidget(frame);
      }
      host = static_cast<QVBoxLayout*>(frame->layout());
    }

    Entry entry;
    entry.panel = new QGroupBox(QString::fromStdString(field.caption), host->parentWidget());
    entry.panel->setObjectName(ControlName(field.array + "Panel", field.index));
    auto* row = new QHBoxLayout(entry.panel);
    if (field.kind == FieldKind::Display) {
      entry.display = new QLabel(entry.panel);
      entry.display->setObjectName(ControlName(field.array, field.index));
      row->addWidget(entry.display, 1);
    } else {
      entry.box = new QLineEdit(entry.panel);
      entry.box->setObjectName(ControlName(field.array, field.index));
      row->addWidget(entry.box, 1);
      if (previousBox) QWidget::setTabOrder(previousBox, entry.box);
      previousBox = entry.box;
    }
    if (!field.units.empty()) {
      entry.units = new QLabel(QString::fromStdString(field.units), entry.panel);
      entry.units->setObjectName(ControlName(field.array + "Units", field.index));
      entry.units->setMinimumWidth(entry.units->fontMetrics().horizontalAdvance(QStringLiteral("inch²/day")));
      row->addWidget(entry.units);
    }
    host->addWidget(entry.panel);

    const QString hint = QString::fromStdString(field.hint);
    for (QWidget* w : {static_cast<QWidget*>(entry.panel), static_cast<QWidget*>(entry.box),
                       static_cast<QWidget*>(entry.display), static_cast<QWidget*>(entry.units)}) {
      if (!w) continue;
      w->setProperty(kHintProperty, hint);
      w->installEventFilter(this);
    }
    entries_[{field.array, field.index}] = entry;
    order_[field.array].push_back(field.index);
  }
  return tabs;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    const QVariant hint = watched->property(kHintProperty);
    if (hint.isValid()) emit Hint(hint.toString());
  }
  return QObject::eventFilter(watched, event);
}

const Form::Entry& Form::Find(const std::string& array, int index) const {
  auto it = entries_.find({array, index});
  if (it == entries_.end()) NoSuchControl(array + "(" + std::to_string(index) + ")");
  return it->second;
}

QTabWidget* Form::Tabs(const std::string& name) const {
  auto it = tabs_.find(name);
  if (it == tabs_.end()) NoSuchControl(name);
  return it->second;
}

QWidget* Form::Page(const std::string& tabSet, int page) const {
  QTabWidget* tabs = Tabs(tabSet);
  if (page < 0 || page >= tabs->count()) NoSuchControl(tabSet + " page " + std::to_string(page));
  return tabs->widget(page);
}

QGroupBox* Form::Frame(const std::string& name) const {
  auto it = frames_.find(name);
  if (it == frames_.end()) NoSuchControl(name);
  return it->second;
}

QLineEdit* Form::Text(const std::string& array, int index) const {
  QLineEdit* box = Find(array, index).box;
  if (!box) NoSuchControl(array + "(" + std::to_string(index) + ")");
  return box;
}

QGroupBox* Form::Panel(const std::string& panelArray, int index) const {
  return Find(Stripped(panelArray, "Panel"), index).panel;
}

QLabel* Form::Units(const std::string& unitsArray, int index) const {
  QLabel* units = Find(Stripped(unitsArray, "Units"), index).units;
  if (!units) NoSuchControl(unitsArray + "(" + std::to_string(index) + ")");
  return units;
}

QLabel* Form::Display(const std::string& array, int index) const {
  QLabel* display = Find(array, index).display;
  if (!display) NoSuchControl(array + "(" + std::to_string(index) + ")");
  return display;
}

bool Form::Has(const std::string& array, int index) const { return entries_.count({array, index}) > 0; }

bool Form::HasUnits(const std::string& array, int index) const {
  auto it = entries_.find({Stripped(array, "Units"), index});
  return it != entries_.end() && it->second.units;
}

std::vector<int> Form::Indexes(const std::string& array) const {
  auto it = order_.find(array);
  return it == order_.end() ? std::vector<int>() : it->second;
}

}  // namespace platform
