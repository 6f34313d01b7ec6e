#include "charvo/graph_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <memory>

#include "charvo/axis_dialog.h"
#include "charvo/text_dialogs.h"
#include "graphs/core/graph_utils.h"
#include "graphs/dialogs/BarOpts.h"
#include "graphs/dialogs/dialog_support.h"
#include "base/basic.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace charvo {

namespace {

constexpr std::pair<const char*, int> kBorderOptions[4] = {{"No Border", 2}, {"Line", 1}, {"Shadow", 0}, {"3D Inset", 3}};
constexpr std::pair<const char*, int> kPrecision[4] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}};
constexpr std::pair<const char*, int> kViewing[3] = {{"Color", 0}, {"Monochrome", 1}, {"Monochrome + Symbols", 2}};
constexpr std::pair<const char*, int> k3D[3] = {{"Off", 0}, {"Shadow", 1}, {"3D", 2}};
constexpr std::pair<const char*, int> kFontSizes[3] = {{"Large", 0}, {"Medium", 1}, {"Small", 2}};
constexpr std::pair<const char*, int> kLineTypes[11] = {
    {"Dash Line", 1}, {"Dash Dot Line", 3}, {"Dash Dot Dot Line", 4}, {"Dot Line", 2}, {"Extra Thick Solid Line", 11},
    {"Extra Thin Solid Line", 12}, {"Medium Solid Line", 5}, {"Medium Thick Solid Line", 10},
    {"Medium Thin Solid Line", 9}, {"Thick Solid Line", 6}, {"Thin Solid Line", 0}};
// BarHatch of the seven pattern panels.
constexpr std::array<int, 7> kHatch = {-1, 3, 0, 4, 1, 5, 2};
constexpr const char* kGraphAttributes[7] = {"Desk Foreground", "Desk Background", "Shadow Color", "Graph Foreground",
                                             "GraphBackground", "Statistics Foreground", "Statistics Background"};

constexpr std::uint32_t kPalette[16] = {
    charvo1::Rgb(0, 0, 0),     charvo1::Rgb(255, 0, 0),   charvo1::Rgb(255, 255, 0), charvo1::Rgb(0, 255, 0),
    charvo1::Rgb(0, 255, 255), charvo1::Rgb(0, 0, 255),   charvo1::Rgb(255, 0, 255), charvo1::Rgb(255, 128, 0),
    charvo1::Rgb(255, 255, 255), charvo1::Rgb(128, 0, 0), charvo1::Rgb(128, 128, 0), charvo1::Rgb(0, 128, 0),
    charvo1::Rgb(0, 128, 128), charvo1::Rgb(0, 0, 128),   charvo1::Rgb(128, 0, 128), charvo1::Rgb(128, 128, 128)};

QListWidget* CodeListBox(QWidget* parent, const char* name, const std::pair<const char*, int>* table, int count) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  for (int i = 0; i < count; ++i) {
    auto* item = new QListWidgetItem(table[i].first, list);
    item->setData(Qt::UserRole, table[i].second);
  }
  return list;
}

void SelectListBoxByCode(QListWidget* list, int value) {
  list->setCurrentRow(-1);
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->data(Qt::UserRole).toInt() == value) list->setCurrentRow(i);
}

int ListBoxCode(QListWidget* list, int keep) {
  return list->currentItem() ? list->currentItem()->data(Qt::UserRole).toInt() : keep;
}

QString Number(double v) { return QString::fromStdString(charvo1::FormatGraphNumber(v)); }
double Number(const QLineEdit* box) { return charvo1::dialogs::ReadNumber(box->text()); }
std::int16_t I16(long long v) { return static_cast<std::int16_t>(v); }

// The range and label controls of one axis on the Axis page.
struct AxisBoxes {
  QButtonGroup* scale;
  QButtonGroup* range;
  QLineEdit* start;
  QLineEdit* end;
  QLineEdit* label;
  void SetRange(int option) {
    start->setEnabled(option == 1 || option == 3);
    end->setEnabled(option == 2 || option == 3);
  }
};

}  // namespace

std::string BarCountProblem(const std::string& text) {
  if (!frame::IsNumeric(text)) return "Number of Bars inputed is not an numeric integer!";
  const double n = charvo1::dialogs::ReadNumber(QString::fromStdString(text));
  if (n > 100) return "Number of Bars inputed is larger than 100!";
  if (n < 5) return "Number of Bars inputed is less than 5!";
  return {};
}

int ShowBarOptions(QWidget* parent, CharvoState& s, SciGraph& chart, const BarOptionsActions& act) {
  ChartAttributes& c = s.Chart;
  charvo1::GraphModel& g = s.Base.Graph;
  charvo1::BarChartOptions& o = g.BarOptions;
  int changed = 0;
  bool loading = true;

  QDialog d(parent);
  d.setObjectName("BarOpts");
  d.setWindowTitle("Bar Chart Options");
  d.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(&d);
  auto* tabs = new QTabWidget(&d);
  tabs->setObjectName("TabBarOptions");
  layout->addWidget(tabs);
  auto page = [&](const char* caption) {
    auto* w = new QWidget(tabs);
    tabs->addTab(w, QString("  %1  ").arg(caption));
    return new QVBoxLayout(w);
  };
  auto frameOf = [&](QVBoxLayout* into, const char* caption) {
    auto* box = new QGroupBox(caption);
    into->addWidget(box);
    return box;
  };

  // ---- General
  QVBoxLayout* general = page("General");
  auto* generalForm = new QFormLayout;
  general->addLayout(generalForm);
  auto* combo = new QComboBox(&d);
  combo->setObjectName("Combo");
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  (new charvo1::dialogs::EnterAsTab(&d))->Watch(combo->lineEdit());
  generalForm->addRow("Number of Bars", combo);
  auto check = [&](const char* caption, const char* name, QLayout* into) {
    auto* box = new QCheckBox(caption, &d);
    box->setObjectName(name);
    into->addWidget(box);
    return box;
  };
  auto* showRow = new QHBoxLayout;
  general->addLayout(showRow);
  QCheckBox* showBars = check("Show &Bars", "showBarsCh", showRow);
  QCheckBox* showLine = check("Show &Line", "showLineCh", showRow);
  QCheckBox* showPercentages = check("Show &Percentages", "showPercentagesCheckBox", showRow);
  QCheckBox* showStatistics = check("Show &Statistics", "showStatisticsCB", showRow);
  auto* title = new QLineEdit(&d);
  title->setObjectName("txtMainTitle");
  generalForm->addRow("Main Title:", title);
  auto optionRow = [&](QVBoxLayout* into, const char* caption, const char* name, const std::pair<const char*, int>* table,
                       int count) {
    auto* row = new QHBoxLayout(frameOf(into, caption));
    return OptionGroup(&d, row, name, table, count);
  };
  QButtonGroup* border = optionRow(general, "Border", "optBorderStyle", kBorderOptions, 4);
  QButtonGroup* precision = optionRow(general, "Numeric Precision", "numericPrecision", kPrecision, 4);
  QButtonGroup* viewing = optionRow(general, "Viewing Style", "viewingStyle", kViewing, 3);
  QButtonGroup* gridlines = optionRow(general, "Gridlines", "optGridlines", kGridLineOptions, 4);
  QComboBox* gridStyle = CodeList(&d, "cmbGridLineStyle", kGridLineStyles, 5);
  auto* gridForm = new QFormLayout;
  general->addLayout(gridForm);
  gridForm->addRow("Line Style:", gridStyle);
  QCheckBox* gridInFront = check("Gridlines in front of data", "chkGridLineInFront", general);

  // ---- Plot
  QVBoxLayout* plot = page("Plot");
  auto* plotRow = new QHBoxLayout;
  plot->addLayout(plotRow);
  auto* plotFrame = new QGroupBox("Plot Style", &d);
  QListWidget* plotStyle = CodeListBox(plotFrame, "lstPlotStyle", kBarPlotStyles, 10);
  (new QVBoxLayout(plotFrame))->addWidget(plotStyle);
  auto* compFrame = new QGroupBox("Comparison Plot Style", &d);
  QListWidget* compStyle = CodeListBox(compFrame, "lstCompPlotStyle", kLinePlotStyles, 8);
  (new QVBoxLayout(compFrame))->addWidget(compStyle);
  plotRow->addWidget(plotFrame);
  plotRow->addWidget(compFrame);
  QButtonGroup* plot3D = optionRow(plot, "3D", "plot3D", k3D, 3);
  QCheckBox* markPoints = check("Mark Data Points", "chkMarkDataPoints", plot);

  // ---- Axis
  QVBoxLayout* axisPage = page("Axis");
  auto axisBoxes = [&](const char* caption, const char* prefix) {
    auto* frame = frameOf(axisPage, caption);
    auto* form = new QVBoxLayout(frame);
    auto* scaleRow = new QHBoxLayout;
    form->addLayout(scaleRow);
    AxisBoxes a{};
    a.scale = OptionGroup(&d, scaleRow, (std::string(prefix) + "optLinear_Log").c_str(), kScaleOptions, 2);
    auto* rangeFrame = new QGroupBox("Axis Range", frame);
    form->addWidget(rangeFrame);
    auto* rangeLayout = new QVBoxLayout(rangeFrame);
    auto* rangeRow = new QHBoxLayout;
    rangeLayout->addLayout(rangeRow);
    a.range = OptionGroup(&d, rangeRow, (std::string(prefix) + "OptMin_Max").c_str(), kRangeOptions, 4);
    auto* boxes = new QFormLayout;
    rangeLayout->addLayout(boxes);
    a.start = new QLineEdit(&d);
    a.start->setObjectName(QString("%1AxisStart").arg(prefix));
    a.end = new QLineEdit(&d);
    a.end->setObjectName(QString("%1AxisEnd").arg(prefix));
    a.label = new QLineEdit(&d);
    a.label->setObjectName(QString("%1LabelText").arg(prefix));
    boxes->addRow("Min:", a.start);
    boxes->addRow("Max:", a.end);
    boxes->addRow("Label:", a.label);
    return a;
  };
  AxisBoxes xAxis = axisBoxes("X Axis Properties", "x");
  AxisBoxes yAxis = axisBoxes("Y Axis Properties", "y");

  // ---- Font
  QVBoxLayout* fontPage = page("Font");
  QButtonGroup* fontSize = optionRow(fontPage, "Font Size", "optFontSize", kFontSizes, 3);
  auto fontFrame = [&](const char* caption, const char* name, const std::string& font, double factor, bool bold,
                       bool italic) {
    auto* form = new QFormLayout(frameOf(fontPage, caption));
    return std::make_unique<FontFrame>(&d, form, (std::string(name) + "(0)").c_str(), (std::string(name) + "(1)").c_str(),
                                       "AaBbCcDdEeFfXxYyZz", font, FontScaleToPoints(factor), bold, italic);
  };
  auto titleFont = fontFrame("Main Title", "ChangeTitleFont", c.MainTitleFont, c.FontSizeTitleCntl, c.MainTitleBold != 0,
                             c.MainTitleItalic != 0);
  auto labelFont = fontFrame("Axis Label", "ChangeAxisLabelFont", c.LabelFont, c.FontSizeALCntl, c.LabelBold != 0,
                             c.LabelItalic != 0);
  auto footFont = fontFrame("Footnotes", "ChangeFootnotesFont", c.SubTitleFont, c.FontSizeMBCntl, c.SubTitleBold != 0,
                            c.SubTitleItalic != 0);

  // ---- Color
  QVBoxLayout* colorPage = page("Color");
  auto* attrFrame = frameOf(colorPage, "Graph Attributes");
  auto* attrLayout = new QGridLayout(attrFrame);
  auto* graphAttribute = new QButtonGroup(&d);
  for (int i = 0; i < 7; ++i) {
    auto* option = new QRadioButton(kGraphAttributes[i], attrFrame);
    option->setObjectName(QString("graphAttribute(%1)").arg(i));
    graphAttribute->addButton(option, i);
    attrLayout->addWidget(option, i, 0);
  }
  std::uint32_t* attributeFields[7] = {&c.TextColor, &c.DeskColor, &c.ShadowColor, &c.GraphForeColor,
                                       &c.GraphBackColor, &c.TAForeColor, &c.TABackColor};
  std::uint32_t* chartFields[7] = {&chart.P.TextColor, &chart.P.DeskColor, &chart.P.ShadowColor, &chart.P.GraphForeColor,
                                   &chart.P.GraphBackColor, &chart.P.TAForeColor, &chart.P.TABackColor};
  auto palette = [&](QWidget* frame, int first, std::vector<charvo1::ColourPanel*>& panels, const char* name) {
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 16; ++i) {
      auto* panel = new charvo1::ColourPanel(first + i, frame);
      panel->setObjectName(QString("%1(%2)").arg(name).arg(first + i));
      panel->SetColour(kPalette[i]);
      grid->addWidget(panel, i / 8, i % 8);
      panels.push_back(panel);
    }
  };
  std::vector<charvo1::ColourPanel*> graphColor;
  auto* graphColorFrame = frameOf(colorPage, "Colors");
  palette(graphColorFrame, 0, graphColor, "GraphColor");
  auto* quickFrame = frameOf(colorPage, "Quick Styles");
  auto* quickLayout = new QGridLayout(quickFrame);
  QCheckBox* bitmapGradient = new QCheckBox("Bitmap/Gradient Styles", quickFrame);
  bitmapGradient->setObjectName("chkBitmapGradientStyle");
  QCheckBox* quickStyle = new QCheckBox("Quick Style", quickFrame);
  quickStyle->setObjectName("chkQuickStyle");
  quickLayout->addWidget(bitmapGradient, 0, 0);
  quickLayout->addWidget(quickStyle, 0, 1);
  const char* columns[3] = {"Light", "Medium", "Dark"};
  const char* rows[4] = {"Inset", "Shadow", "Line", "No Border"};
  for (int col = 0; col < 3; ++col) quickLayout->addWidget(new QLabel(columns[col], quickFrame), 1, col + 1);
  for (int r = 0; r < 4; ++r) quickLayout->addWidget(new QLabel(rows[r], quickFrame), r + 2, 0);
  auto* quickStyles = new QButtonGroup(&d);
  for (int i = 0; i < 12; ++i) {
    auto* option = new QRadioButton(quickFrame);
    option->setObjectName(QString("quickStyles(%1)").arg(i));
    quickStyles->addButton(option, i);
    quickLayout->addWidget(option, i % 4 + 2, i / 4 + 1);
  }

  // ---- Style
  QVBoxLayout* stylePage = page("Style");
  std::vector<charvo1::ColourPanel*> clr;
  auto* barFrame = frameOf(stylePage, "Bar Attributes");
  auto* barLayout = new QVBoxLayout(barFrame);
  auto* fillFrame = new QGroupBox("Fill Color", barFrame);
  auto* borderFrame = new QGroupBox("Border Color", barFrame);
  auto* hatchFrame = new QGroupBox("Styles", barFrame);
  barLayout->addWidget(fillFrame);
  barLayout->addWidget(borderFrame);
  barLayout->addWidget(hatchFrame);
  auto* lineFrame = frameOf(stylePage, "Line Attributes");
  auto* lineLayout = new QVBoxLayout(lineFrame);
  auto* lineColorFrame = new QGroupBox("Line Color", lineFrame);
  auto* lineStyleFrame = new QGroupBox("Styles", lineFrame);
  lineLayout->addWidget(lineColorFrame);
  lineLayout->addWidget(lineStyleFrame);
  palette(fillFrame, 0, clr, "clr");
  palette(lineColorFrame, 16, clr, "clr");
  palette(borderFrame, 32, clr, "clr");
  auto* hatch = new charvo1::FillPatternFrame(hatchFrame);
  hatch->setObjectName("BarFillPanel");
  (new QVBoxLayout(hatchFrame))->addWidget(hatch);
  QComboBox* lineType = CodeList(lineStyleFrame, "cmbLineStyle", kLineTypes, 11);
  (new QVBoxLayout(lineStyleFrame))->addWidget(lineType);

  // ---- Buttons
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  auto button = [&](const char* caption, const char* name) {
    auto* b = new QPushButton(caption, &d);
    b->setObjectName(name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* ok = button("&OK", "Ok");
  QPushButton* cancel = button("&Cancel", "Cancel");
  QPushButton* apply = button("&Apply", "apply");
  QPushButton* exportButton = button("&Export...", "Export");
  QPushButton* maximize = button("&Maximize...", "Maximize");
  auto enableApply = [&] {
    if (!loading) apply->setEnabled(true);
  };

  // ---------------------------------------------------------------- opening
  auto fillAxis = [&](AxisBoxes& a, const std::string& label, std::int16_t& scaleField, int mode, double start,
                      double end, double chartMin, double chartMax) {
    a.label->setText(QString::fromStdString(label));
    if (g.GraphType == charvo1::kGraphMonteCarlo) scaleField = 1;
    a.scale->button(1)->setEnabled(g.GraphType != charvo1::kGraphMonteCarlo);
    SelectByCode(a.scale, kScaleOptions, 2, scaleField == 2 ? 2 : 1);
    SelectByCode(a.range, kRangeOptions, 4, mode);
    a.start->setText(Number(mode == 1 || mode == 3 ? chartMin : start));
    a.end->setText(Number(mode == 2 || mode == 3 ? chartMax : end));
    a.SetRange(mode >= 1 && mode <= 3 ? mode : 0);
  };
  auto raiseFirst = [&](int first, std::uint32_t colour) {
    int found = -1;
    for (int i = 0; i < 16; ++i)
      if (found < 0 && clr[static_cast<std::size_t>(first + i)]->Colour() == colour) found = i;
    for (int i = 0; i < 16; ++i) clr[static_cast<std::size_t>(first + i)]->SetMarked(i == found);
    return found;
  };
  title->setText(QString::fromStdString(g.Texts.Title));
  SelectByCode(border, kBorderOptions, 4, c.BorderTypes);
  SelectByCode(viewing, kViewing, 3, c.ViewingStyle);
  SelectByCode(precision, kPrecision, 4, c.DataPrecision > 2 ? 3 : c.DataPrecision);
  SelectByCode(gridlines, kGridLineOptions, 4, c.GridLineControlBar);
  gridInFront->setEnabled(c.GridLineControlBar != 3);
  gridStyle->setEnabled(c.GridLineControlBar != 3);
  SelectListByCode(gridStyle, c.GridStyle);
  SelectListBoxByCode(plotStyle, c.BarPlottingMethod);
  SelectListBoxByCode(compStyle, c.LinePlottingMethod);
  SelectByCode(plot3D, k3D, 3, c.DataShadows);
  fillAxis(xAxis, g.Texts.XAxisLabel, c.XAxisScaleControl, c.ManualScaleControlX, g.Axis.XStart, g.Axis.XEnd,
           chart.P.ManualMinX, chart.P.ManualMaxX);
  fillAxis(yAxis, g.Texts.YAxisLabel, c.YAxisScaleControl, c.ManualScaleControlYBar, g.Axis.YStart, g.Axis.YEnd,
           chart.P.ManualMinY, chart.P.ManualMaxY);
  SelectByCode(fontSize, kFontSizes, 3, c.FontSize);
  bitmapGradient->setChecked(c.BitmapGradientMode != 0);
  quickStyle->setChecked(c.QuickStyle != 0);
  for (QAbstractButton* b : quickStyles->buttons()) b->setEnabled(quickStyle->isChecked());
  if (c.QuickStyle >= 1 && c.QuickStyle <= 12) quickStyles->button(c.QuickStyle - 1)->setChecked(true);
  for (int n = 5; n <= 20; ++n) combo->addItem(QString::number(n));
  for (int n = 22; n <= 30; n += 2) combo->addItem(QString::number(n));
  const int bars = o.BarCount > 0 ? o.BarCount : c.BarCount;
  combo->setCurrentIndex(combo->findText(QString::number(bars)));
  if (combo->currentIndex() < 0) combo->setEditText({});
  showBars->setChecked(o.ShowBars);
  showLine->setChecked(o.ShowLine);
  showStatistics->setChecked(o.ShowStatistics);
  showPercentages->setChecked(o.ShowPercentages);
  if (raiseFirst(0, c.BarColor) < 0) clr[0]->SetMarked(true);
  hatch->SetFillColour(c.BarColor);
  raiseFirst(32, c.BarBorderColor);
  raiseFirst(16, c.LineColor);
  int hatchPanel = 0;
  for (int i = 0; i < 7; ++i)
    if (kHatch[static_cast<std::size_t>(i)] == c.BarHatch) hatchPanel = i;
  hatch->SetFramed(hatchPanel);
  // The line-type list opens on the stored line type.
  SelectListByCode(lineType, c.LineType);
  apply->setEnabled(false);
  tabs->setCurrentIndex(0);
  loading = false;

  // ---------------------------------------------------------------- collecting
  auto validBarCount = [&](const std::string& text) {
    if (loading) return false;
    const std::string problem = BarCountProblem(text);
    if (problem.empty()) return true;
    platform::MsgBox(problem + "\r\nPlease input proper number of bars with range [5, 100].", platform::vbCritical, "Error");
    return false;
  };
  auto collectAxis = [&](AxisBoxes& a, std::string& label, std::int16_t& scaleField, std::int16_t& mode, double& start,
                         double& end) {
    label = frame::Trim(a.label->text().toStdString());
    scaleField = static_cast<std::int16_t>(CheckedCode(a.scale, kScaleOptions, 1));
    const int option = a.range->checkedId();
    if (option < 0) return;
    mode = I16(kRangeOptions[option].second);
    if (option == 1 || option == 3) start = Number(a.start);
    if (option == 2 || option == 3) end = Number(a.end);
  };
  auto collect = [&] {
    if (!showBars->isChecked() && !showLine->isChecked()) {
      o.ShowBars = true;
      showBars->setChecked(true);
    } else {
      o.ShowBars = showBars->isChecked();
      o.ShowLine = showLine->isChecked();
    }
    if (!validBarCount(combo->currentText().toStdString())) return false;
    o.BarCount = static_cast<int>(frame::RoundHalfEven(frame::Val(combo->currentText().toStdString())));
    c.BarCount = I16(o.BarCount);
    c.ShowBars = Flag(o.ShowBars);
    c.ShowLine = Flag(o.ShowLine);
    c.ShowStatistics = Flag(o.ShowStatistics);
    c.ShowPercentages = Flag(o.ShowPercentages);
    g.Texts.Title = title->text().toStdString();
    c.BorderTypes = I16(CheckedCode(border, kBorderOptions, c.BorderTypes));
    c.ViewingStyle = I16(CheckedCode(viewing, kViewing, c.ViewingStyle));
    c.DataPrecision = I16(CheckedCode(precision, kPrecision, c.DataPrecision));
    c.GridLineControlBar = I16(CheckedCode(gridlines, kGridLineOptions, c.GridLineControlBar));
    c.GridStyle = I16(ListCode(gridStyle, c.GridStyle));
    c.BarPlottingMethod = I16(ListBoxCode(plotStyle, c.BarPlottingMethod));
    c.LinePlottingMethod = I16(ListBoxCode(compStyle, c.LinePlottingMethod));
    c.DataShadows = I16(CheckedCode(plot3D, k3D, c.DataShadows));
    collectAxis(xAxis, g.Texts.XAxisLabel, c.XAxisScaleControl, c.ManualScaleControlX, g.Axis.XStart, g.Axis.XEnd);
    collectAxis(yAxis, g.Texts.YAxisLabel, c.YAxisScaleControl, c.ManualScaleControlYBar, g.Axis.YStart, g.Axis.YEnd);
    c.FontSize = I16(CheckedCode(fontSize, kFontSizes, c.FontSize));
    c.MainTitleFont = titleFont->NameButton()->text().toStdString();
    c.FontSizeTitleCntl = FontPointsToScale(titleFont->Points());
    c.MainTitleBold = Flag(titleFont->Bold());
    c.MainTitleItalic = Flag(titleFont->Italic());
    c.LabelFont = frame::Trim(labelFont->Name());
    c.FontSizeALCntl = FontPointsToScale(labelFont->Points());
    c.LabelBold = Flag(labelFont->Bold());
    c.LabelItalic = Flag(labelFont->Italic());
    c.SubTitleFont = frame::Trim(footFont->Name());
    c.FontSizeMBCntl = FontPointsToScale(footFont->Points());
    c.SubTitleBold = Flag(footFont->Bold());
    c.SubTitleItalic = Flag(footFont->Italic());
    c.BitmapGradientMode = Flag(bitmapGradient->isChecked());
    if (!quickStyle->isChecked()) c.QuickStyle = 0;
    else if (quickStyles->checkedId() >= 0) c.QuickStyle = I16(quickStyles->checkedId() + 1);
    return true;
  };

  // ---------------------------------------------------------------- at once
  auto barCountChosen = [&] {
    const std::string text = combo->currentText().toStdString();
    if (loading || !validBarCount(text)) return;
    const int n = static_cast<int>(frame::RoundHalfEven(frame::Val(text)));
    if (n == o.BarCount) {
      changed = 0;
      return;
    }
    changed = -1;
    o.BarCount = n;
    c.BarCount = I16(n);
    act.RecalculateMonteCarloData();
    act.DrawBarChart();
    yAxis.start->setText(Number(g.Axis.YStart));
    yAxis.end->setText(Number(g.Axis.YEnd));
  };
  QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, &d, barCountChosen);
  QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), &d, barCountChosen);
  QObject::connect(showBars, &QCheckBox::clicked, &d, [&](bool on) {
    o.ShowBars = on;
    c.ShowBars = Flag(on);
    act.DrawBarChart();
  });
  QObject::connect(showLine, &QCheckBox::clicked, &d, [&](bool on) {
    o.ShowLine = on;
    c.ShowLine = Flag(on);
    act.DrawBarChart();
  });
  QObject::connect(showStatistics, &QCheckBox::clicked, &d, [&](bool on) {
    o.ShowStatistics = on;
    c.ShowStatistics = Flag(on);
    act.ShowMonteCarloStatistics();
    chart.PEactions(kActionRebuild);
  });
  QObject::connect(showPercentages, &QCheckBox::clicked, &d, [&](bool on) {
    o.ShowPercentages = on;
    c.ShowPercentages = Flag(on);
    act.ShowStatisticsPercentages();
    chart.PEactions(kActionRebuild);
  });
  QObject::connect(plotStyle, &QListWidget::itemClicked, &d, [&] {
    collect();
    act.ReSetCharvoPictureAttributes();
  });
  QObject::connect(compStyle, &QListWidget::itemClicked, &d, [&] {
    if (!o.ShowLine) {
      enableApply();
      return;
    }
    collect();
    act.ReSetCharvoPictureAttributes();
  });
  QObject::connect(quickStyle, &QCheckBox::clicked, &d, [&](bool on) {
    quickStyles->setExclusive(false);
    for (QAbstractButton* b : quickStyles->buttons()) {
      b->setChecked(false);
      b->setEnabled(on);
    }
    quickStyles->setExclusive(true);
    if (on) return;
    chart.P.QuickStyle = 0;
    c.QuickStyle = 0;
    act.SetInitialBarChartAttributes();
    chart.PEactions(kActionRebuild);
  });
  QObject::connect(quickStyles, &QButtonGroup::idClicked, &d, [&](int i) {
    chart.P.QuickStyle = i + 1;
    c.QuickStyle = I16(chart.P.QuickStyle);
    chart.PEactions(kActionRebuild);
  });
  auto graphColorClick = [&](int panel) {
    for (int i = 0; i < 16; ++i) graphColor[static_cast<std::size_t>(i)]->SetMarked(i == panel);
    const int a = graphAttribute->checkedId();
    if (a >= 0) *attributeFields[a] = *chartFields[a] = graphColor[static_cast<std::size_t>(panel)]->Colour();
    chart.PEactions(kActionRebuild);
  };
  QObject::connect(graphAttribute, &QButtonGroup::idClicked, &d, [&](int a) {
    for (int i = 0; i < 16; ++i)
      if (graphColor[static_cast<std::size_t>(i)]->Colour() == *attributeFields[a]) return graphColorClick(i);
  });
  auto chooseColour = [](charvo1::ColourPanel* panel) {
    QColor colour = charvo1::dialogs::ToQColor(panel->Colour());
    if (!platform::Dialogs().ChooseColor(colour)) return false;
    panel->SetColour(charvo1::dialogs::FromQColor(colour));
    return true;
  };
  for (charvo1::ColourPanel* panel : graphColor) {
    QObject::connect(panel, &charvo1::ColourPanel::Clicked, &d, graphColorClick);
    QObject::connect(panel, &charvo1::ColourPanel::DoubleClicked, &d, [&, panel](int i) {
      if (chooseColour(panel)) graphColorClick(i);
    });
  }
  auto clrClick = [&](int panel) {
    const int first = panel / 16 * 16;
    for (int i = first; i < first + 16; ++i) clr[static_cast<std::size_t>(i)]->SetMarked(i == panel);
    const std::uint32_t colour = clr[static_cast<std::size_t>(panel)]->Colour();
    if (first == 0) {
      hatch->SetFillColour(colour);
      c.BarColor = colour;
    } else if (first == 16) {
      c.LineColor = colour;
    } else {
      c.BarBorderColor = colour;
      chart.P.BarBorderColor = colour;
    }
    act.DrawBarChart();
  };
  for (charvo1::ColourPanel* panel : clr) {
    QObject::connect(panel, &charvo1::ColourPanel::Clicked, &d, clrClick);
    QObject::connect(panel, &charvo1::ColourPanel::DoubleClicked, &d, [&, panel](int i) {
      if (chooseColour(panel)) clrClick(i);
    });
  }
  QObject::connect(hatch, &charvo1::FillPatternFrame::Pressed, &d, [&](int panel) {
    hatch->SetFramed(panel);
    c.BarHatch = I16(kHatch[static_cast<std::size_t>(panel)]);
    act.DrawBarChart();
  });
  QObject::connect(lineType, QOverload<int>::of(&QComboBox::activated), &d, [&](int) {
    c.LineType = I16(ListCode(lineType, c.LineType));
    act.DrawBarChart();
  });
  for (AxisBoxes* a : {&xAxis, &yAxis}) {
    QObject::connect(a->range, &QButtonGroup::idClicked, &d, [&, a](int option) {
      enableApply();
      a->SetRange(option);
    });
    QObject::connect(a->scale, &QButtonGroup::idClicked, &d, enableApply);
    for (QLineEdit* box : {a->start, a->end, a->label}) QObject::connect(box, &QLineEdit::textEdited, &d, enableApply);
  }
  QObject::connect(title, &QLineEdit::textEdited, &d, enableApply);
  for (QButtonGroup* group : {border, precision, viewing, fontSize, plot3D})
    QObject::connect(group, &QButtonGroup::idClicked, &d, enableApply);
  QObject::connect(gridlines, &QButtonGroup::idClicked, &d, [&](int i) {
    enableApply();
    gridInFront->setEnabled(kGridLineOptions[i].second != 3);
    gridStyle->setEnabled(kGridLineOptions[i].second != 3);
  });
  QObject::connect(gridStyle, QOverload<int>::of(&QComboBox::activated), &d, enableApply);
  QObject::connect(gridInFront, &QCheckBox::clicked, &d, enableApply);
  QObject::connect(markPoints, &QCheckBox::clicked, &d, enableApply);
  for (FontFrame* f : {titleFont.get(), labelFont.get(), footFont.get()})
    for (QPushButton* b : {f->NameButton(), f->SizeButton()}) QObject::connect(b, &QPushButton::clicked, &d, enableApply);

  // ---------------------------------------------------------------- buttons
  QObject::connect(apply, &QPushButton::clicked, &d, [&] {
    apply->setEnabled(false);
    collect();
    act.ReSetCharvoPictureAttributes();
  });
  QObject::connect(ok, &QPushButton::clicked, &d, [&] {
    changed = -1;
    if (!collect()) return;
    g.Axis.XMinorInterval = g.Axis.XMajorInterval = (g.Axis.XEnd - g.Axis.XStart) / o.BarCount;
    act.ReSetCharvoPictureAttributes();
    d.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  int after = -1;  // the kit action that follows the dialog
  QObject::connect(exportButton, &QPushButton::clicked, &d, [&] {
    after = kActionExport;
    d.reject();
  });
  QObject::connect(maximize, &QPushButton::clicked, &d, [&] {
    after = kActionMaximize;
    d.reject();
  });

  if (d.exec() == QDialog::Accepted) return changed;
  if (after >= 0) chart.PEactions(after);
  return 0;
}

}  // namespace charvo
