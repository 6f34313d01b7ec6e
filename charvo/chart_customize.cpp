#include "charvo/chart_customize.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"

namespace charvo {

namespace {

QColor ToQColor(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::uint32_t FromQColor(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

// A button that shows a colour and changes it through the colour dialog.
QPushButton* ColourButton(QWidget* parent, const char* name, std::uint32_t& colour) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setMinimumWidth(80);
  const auto paint = [button, &colour] {
    button->setStyleSheet(QString("background:%1; border:1px solid gray; min-height:18px").arg(ToQColor(colour).name()));
  };
  paint();
  QObject::connect(button, &QPushButton::clicked, button, [paint, &colour] {
    QColor chosen = ToQColor(colour);
    if (!platform::Dialogs().ChooseColor(chosen)) return;
    colour = FromQColor(chosen);
    paint();
  });
  return button;
}

QGroupBox* ColourGroup(QWidget* parent, ChartLook& look) {
  auto* group = new QGroupBox("Colors", parent);
  auto* form = new QFormLayout(group);
  form->addRow("Graph Background:", ColourButton(group, "GraphBackColor", look.GraphBackColor));
  form->addRow("Desk:", ColourButton(group, "DeskColor", look.DeskColor));
  form->addRow("Text:", ColourButton(group, "TextColor", look.TextColor));
  return group;
}

// Grid-line options by GridLineControl code; the surface has lines or none.
QGroupBox* GridGroup(QWidget* parent, int& grid, bool surface) {
  static const std::pair<const char*, int> kLines[] = {{"Both", 0}, {"Y Axis", 1}, {"X Axis", 2}, {"None", 3}};
  static const std::pair<const char*, int> kSurfaceLines[] = {{"Shown", 0}, {"None", 3}};
  auto* group = new QGroupBox("Grid Lines", parent);
  auto* row = new QHBoxLayout(group);
  auto* options = new QButtonGroup(group);
  const auto* table = surface ? kSurfaceLines : kLines;
  const int count = surface ? 2 : 4;
  for (int i = 0; i < count; ++i) {
    auto* option = new QRadioButton(table[i].first, group);
    option->setObjectName(QString("optGrid(%1)").arg(table[i].second));
    options->addButton(option, table[i].second);
    row->addWidget(option);
  }
  const int shown = surface ? (grid == 3 ? 3 : 0) : grid;
  if (QAbstractButton* b = options->button(shown)) b->setChecked(true);
  QObject::connect(options, &QButtonGroup::idClicked, group, [&grid](int id) { grid = id; });
  return group;
}

// "Subset 1", "Subset 2" ...: the colour of each subset.
QGroupBox* SubsetGroup(QWidget* parent, std::vector<std::uint32_t>& colours) {
  auto* group = new QGroupBox("Subsets", parent);
  auto* form = new QFormLayout(group);
  for (std::size_t i = 0; i < colours.size(); ++i)
    form->addRow(QString("Subset %1:").arg(i + 1),
                 ColourButton(group, QString("SubsetColor(%1)").arg(i).toUtf8().constData(), colours[i]));
  return group;
}

}  // namespace

bool CustomizeChart(QWidget* parent, ChartLook& look, bool surface) {
  ChartLook edited = look;
  QDialog d(parent);
  d.setObjectName("CustomizeDlg");
  d.setWindowTitle("Customize Graph");
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(ColourGroup(&d, edited));
  layout->addWidget(GridGroup(&d, edited.Grid, surface));
  if (look.SubsetsPage && !edited.SubsetColors.empty()) layout->addWidget(SubsetGroup(&d, edited.SubsetColors));
  if (!surface && look.StylePage) {
    auto* marks = new QCheckBox("Mark Data Points", &d);
    marks->setObjectName("MarkDataPoints");
    marks->setChecked(edited.MarkDataPoints);
    QObject::connect(marks, &QCheckBox::toggled, &d, [&edited](bool on) { edited.MarkDataPoints = on; });
    layout->addWidget(marks);
  }
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", &d);
  ok->setObjectName("OK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", &d);
  cancel->setObjectName("Cancel");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return false;
  look = edited;
  return true;
}

}  // namespace charvo
