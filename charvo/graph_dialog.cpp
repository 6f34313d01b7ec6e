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

namespace {

// The dialog: its controls, how they are built and loaded from the records, what they write back,
// and what each one does when used.
class BarOptionsDialog {
 public:
  BarOptionsDialog(QWidget* parent, CharvoState& s, SciGraph& chart, const BarOptionsActions& act)
      : s_(s), c_(s.Chart), g_(s.Base.Graph), o_(s.Base.Graph.BarOptions), chart_(chart), act_(act), kept_(s),
        keptChart_(chart.P), d_(parent) {
    Build();
    Load();
    Connect();
  }
  int Run();

 private:
  // ---- building
  void Build();
  QVBoxLayout* Page(const char* caption);
  QGroupBox* Frame(QVBoxLayout* into, const char* caption);
  QCheckBox* Check(const char* caption, const char* name, QLayout* into);
  QButtonGroup* OptionRow(QVBoxLayout* into, const char* caption, const char* name,
                          const std::pair<const char*, int>* table, int count);
  void Palette(QWidget* frame, int first, std::vector<charvo1::ColourPanel*>& panels, const char* name);
  void BuildGeneralPage();
  void BuildPlotPage();
  AxisBoxes BuildAxisFrame(QVBoxLayout* page, const char* caption, const char* prefix);
  void BuildFontPage();
  void BuildColorPage();
  void BuildQuickStyles(QVBoxLayout* page);
  void BuildStylePage();
  void BuildButtons(QVBoxLayout* layout);
  QPushButton* Button(QHBoxLayout* row, const char* caption, const char* name);

  // ---- loading
  void Load();
  void LoadGeneral();
  void LoadAxis(AxisBoxes& a, const std::string& label, std::int16_t& scaleField, int mode, double start, double end,
                double chartMin, double chartMax);
  void LoadColours();
  // Marks the first of the 16 style panels from first that holds colour; its index, -1 for none.
  int MarkFirst(int first, std::uint32_t colour);

  // ---- collecting
  bool ValidBarCount(const std::string& text);
  void CollectAxis(AxisBoxes& a, std::string& label, std::int16_t& scaleField, std::int16_t& mode, double& start,
                   double& end);
  bool AxisRangeStands(AxisBoxes& a, double start, double end);
  void CollectFonts();
  bool Collect();

  // ---- the event handlers
  void Connect();
  void ConnectAtOnce();
  void ConnectColours();
  void ConnectApplyEnabling();
  void ConnectButtons();
  void EnableApply();
  void BarCountChosen();
  void ShowLayerClicked(bool& option, std::int16_t& field, bool on);
  void ShowTableClicked(bool& option, std::int16_t& field, const std::function<void()>& show, bool on);
  void CompStyleClicked();
  void QuickStyleClicked(bool on);
  void QuickStyleChosen(int i);
  void GraphAttributeClicked(int a);
  void GraphColorClicked(int panel);
  void StyleColourClicked(int panel);
  void HatchPressed(int panel);
  void GridlinesClicked(int i);
  void OkClicked();
  void CloseThen(int action);
  // The records and the chart as the dialog found them or the last Apply left them.
  void Keep();
  void Restore();
  static bool ChooseColour(charvo1::ColourPanel* panel);

  CharvoState& s_;
  ChartAttributes& c_;
  charvo1::GraphModel& g_;
  charvo1::BarChartOptions& o_;
  SciGraph& chart_;
  const BarOptionsActions& act_;
  CharvoState kept_;
  SciGraphProperties keptChart_;
  int changed_ = 0;
  int after_ = -1;  // the kit action that follows the dialog
  bool loading_ = true;

  QDialog d_;
  QTabWidget* tabs_ = nullptr;
  int axisPage_ = 0;
  // General
  QComboBox* combo_ = nullptr;
  QCheckBox* showBars_ = nullptr;
  QCheckBox* showLine_ = nullptr;
  QCheckBox* showPercentages_ = nullptr;
  QCheckBox* showStatistics_ = nullptr;
  QLineEdit* title_ = nullptr;
  QButtonGroup* border_ = nullptr;
  QButtonGroup* precision_ = nullptr;
  QButtonGroup* viewing_ = nullptr;
  QButtonGroup* gridlines_ = nullptr;
  QComboBox* gridStyle_ = nullptr;
  QCheckBox* gridInFront_ = nullptr;
  // Plot
  QListWidget* plotStyle_ = nullptr;
  QListWidget* compStyle_ = nullptr;
  QButtonGroup* plot3D_ = nullptr;
  QCheckBox* markPoints_ = nullptr;
  // Axis
  AxisBoxes xAxis_{};
  AxisBoxes yAxis_{};
  // Font
  QButtonGroup* fontSize_ = nullptr;
  std::unique_ptr<FontFrame> titleFont_, labelFont_, footFont_;
  // Color: the graph attribute a colour panel sets, the record field and chart property of each.
  QButtonGroup* graphAttribute_ = nullptr;
  std::array<std::uint32_t*, 7> attributeFields_{};
  std::array<std::uint32_t*, 7> chartFields_{};
  std::vector<charvo1::ColourPanel*> graphColor_;
  QCheckBox* bitmapGradient_ = nullptr;
  QCheckBox* quickStyle_ = nullptr;
  QButtonGroup* quickStyles_ = nullptr;
  // Style: panels 0-15 fill, 16-31 line, 32-47 border colour.
  std::vector<charvo1::ColourPanel*> clr_;
  charvo1::FillPatternFrame* hatch_ = nullptr;
  QComboBox* lineType_ = nullptr;
  // Buttons
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* maximize_ = nullptr;
};

// ---------------------------------------------------------------- building

void BarOptionsDialog::Build() {
  d_.setObjectName("BarOpts");
  d_.setWindowTitle("Bar Chart Options");
  d_.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(&d_);
  tabs_ = new QTabWidget(&d_);
  tabs_->setObjectName("TabBarOptions");
  layout->addWidget(tabs_);
  BuildGeneralPage();
  BuildPlotPage();
  axisPage_ = tabs_->count();
  QVBoxLayout* axisPage = Page("Axis");
  xAxis_ = BuildAxisFrame(axisPage, "X Axis Properties", "x");
  yAxis_ = BuildAxisFrame(axisPage, "Y Axis Properties", "y");
  BuildFontPage();
  BuildColorPage();
  BuildStylePage();
  BuildButtons(layout);
}

QVBoxLayout* BarOptionsDialog::Page(const char* caption) {
  auto* w = new QWidget(tabs_);
  tabs_->addTab(w, QString("  %1  ").arg(caption));
  return new QVBoxLayout(w);
}

QGroupBox* BarOptionsDialog::Frame(QVBoxLayout* into, const char* caption) {
  auto* box = new QGroupBox(caption);
  into->addWidget(box);
  return box;
}

QCheckBox* BarOptionsDialog::Check(const char* caption, const char* name, QLayout* into) {
  auto* box = new QCheckBox(caption, &d_);
  box->setObjectName(name);
  into->addWidget(box);
  return box;
}

QButtonGroup* BarOptionsDialog::OptionRow(QVBoxLayout* into, const char* caption, const char* name,
                                          const std::pair<const char*, int>* table, int count) {
  auto* row = new QHBoxLayout(Frame(into, caption));
  return OptionGroup(&d_, row, name, table, count);
}

void BarOptionsDialog::Palette(QWidget* frame, int first, std::vector<charvo1::ColourPanel*>& panels,
                               const char* name) {
  auto* grid = new QGridLayout(frame);
  for (int i = 0; i < 16; ++i) {
    auto* panel = new charvo1::ColourPanel(first + i, frame);
    panel->setObjectName(QString("%1(%2)").arg(name).arg(first + i));
    panel->SetColour(kPalette[i]);
    grid->addWidget(panel, i / 8, i % 8);
    panels.push_back(panel);
  }
}

void BarOptionsDialog::BuildGeneralPage() {
  QVBoxLayout* general = Page("General");
  auto* generalForm = new QFormLayout;
  general->addLayout(generalForm);
  combo_ = new QComboBox(&d_);
  combo_->setObjectName("Combo");
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  (new charvo1::dialogs::EnterAsTab(&d_))->Watch(combo_->lineEdit());
  generalForm->addRow("Number of Bars", combo_);
  auto* showRow = new QHBoxLayout;
  general->addLayout(showRow);
  showBars_ = Check("Show &Bars", "showBarsCh", showRow);
  showLine_ = Check("Show &Line", "showLineCh", showRow);
  showPercentages_ = Check("Show &Percentages", "showPercentagesCheckBox", showRow);
  showStatistics_ = Check("Show &Statistics", "showStatisticsCB", showRow);
  title_ = new QLineEdit(&d_);
  title_->setObjectName("txtMainTitle");
  generalForm->addRow("Main Title:", title_);
  border_ = OptionRow(general, "Border", "optBorderStyle", kBorderOptions, 4);
  precision_ = OptionRow(general, "Numeric Precision", "numericPrecision", kPrecision, 4);
  viewing_ = OptionRow(general, "Viewing Style", "viewingStyle", kViewing, 3);
  gridlines_ = OptionRow(general, "Gridlines", "optGridlines", kGridLineOptions, 4);
  gridStyle_ = CodeList(&d_, "cmbGridLineStyle", kGridLineStyles, 5);
  auto* gridForm = new QFormLayout;
  general->addLayout(gridForm);
  gridForm->addRow("Line Style:", gridStyle_);
  gridInFront_ = Check("Gridlines in front of data", "chkGridLineInFront", general);
}

void BarOptionsDialog::BuildPlotPage() {
  QVBoxLayout* plot = Page("Plot");
  auto* plotRow = new QHBoxLayout;
  plot->addLayout(plotRow);
  auto* plotFrame = new QGroupBox("Plot Style", &d_);
  plotStyle_ = CodeListBox(plotFrame, "lstPlotStyle", kBarPlotStyles, 10);
  (new QVBoxLayout(plotFrame))->addWidget(plotStyle_);
  auto* compFrame = new QGroupBox("Comparison Plot Style", &d_);
  compStyle_ = CodeListBox(compFrame, "lstCompPlotStyle", kLinePlotStyles, 8);
  (new QVBoxLayout(compFrame))->addWidget(compStyle_);
  plotRow->addWidget(plotFrame);
  plotRow->addWidget(compFrame);
  plot3D_ = OptionRow(plot, "3D", "plot3D", k3D, 3);
  markPoints_ = Check("Mark Data Points", "chkMarkDataPoints", plot);
}

AxisBoxes BarOptionsDialog::BuildAxisFrame(QVBoxLayout* page, const char* caption, const char* prefix) {
  auto* frame = Frame(page, caption);
  auto* form = new QVBoxLayout(frame);
  auto* scaleRow = new QHBoxLayout;
  form->addLayout(scaleRow);
  AxisBoxes a{};
  a.scale = OptionGroup(&d_, scaleRow, (std::string(prefix) + "optLinear_Log").c_str(), kScaleOptions, 2);
  auto* rangeFrame = new QGroupBox("Axis Range", frame);
  form->addWidget(rangeFrame);
  auto* rangeLayout = new QVBoxLayout(rangeFrame);
  auto* rangeRow = new QHBoxLayout;
  rangeLayout->addLayout(rangeRow);
  a.range = OptionGroup(&d_, rangeRow, (std::string(prefix) + "OptMin_Max").c_str(), kRangeOptions, 4);
  auto* boxes = new QFormLayout;
  rangeLayout->addLayout(boxes);
  a.start = new QLineEdit(&d_);
  a.start->setObjectName(QString("%1AxisStart").arg(prefix));
  a.end = new QLineEdit(&d_);
  a.end->setObjectName(QString("%1AxisEnd").arg(prefix));
  a.label = new QLineEdit(&d_);
  a.label->setObjectName(QString("%1LabelText").arg(prefix));
  boxes->addRow("Min:", a.start);
  boxes->addRow("Max:", a.end);
  boxes->addRow("Label:", a.label);
  return a;
}

void BarOptionsDialog::BuildFontPage() {
  QVBoxLayout* fontPage = Page("Font");
  fontSize_ = OptionRow(fontPage, "Font Size", "optFontSize", kFontSizes, 3);
  auto fontFrame = [this, fontPage](const char* caption, const char* name, const std::string& font, double factor,
                                    bool bold, bool italic) {
    auto* form = new QFormLayout(Frame(fontPage, caption));
    return std::make_unique<FontFrame>(&d_, form, (std::string(name) + "(0)").c_str(),
                                       (std::string(name) + "(1)").c_str(), "AaBbCcDdEeFfXxYyZz", font,
                                       FontScaleToPoints(factor), bold, italic);
  };
  titleFont_ = fontFrame("Main Title", "ChangeTitleFont", c_.MainTitleFont, c_.FontSizeTitleCntl,
                         c_.MainTitleBold != 0, c_.MainTitleItalic != 0);
  labelFont_ = fontFrame("Axis Label", "ChangeAxisLabelFont", c_.LabelFont, c_.FontSizeALCntl, c_.LabelBold != 0,
                         c_.LabelItalic != 0);
  footFont_ = fontFrame("Footnotes", "ChangeFootnotesFont", c_.SubTitleFont, c_.FontSizeMBCntl,
                        c_.SubTitleBold != 0, c_.SubTitleItalic != 0);
}

void BarOptionsDialog::BuildColorPage() {
  QVBoxLayout* colorPage = Page("Color");
  auto* attrFrame = Frame(colorPage, "Graph Attributes");
  auto* attrLayout = new QGridLayout(attrFrame);
  graphAttribute_ = new QButtonGroup(&d_);
  for (int i = 0; i < 7; ++i) {
    auto* option = new QRadioButton(kGraphAttributes[i], attrFrame);
    option->setObjectName(QString("graphAttribute(%1)").arg(i));
    graphAttribute_->addButton(option, i);
    attrLayout->addWidget(option, i, 0);
  }
  attributeFields_ = {&c_.TextColor,      &c_.DeskColor,   &c_.ShadowColor, &c_.GraphForeColor,
                      &c_.GraphBackColor, &c_.TAForeColor, &c_.TABackColor};
  SciGraphProperties& p = chart_.P;
  chartFields_ = {&p.TextColor,      &p.DeskColor,   &p.ShadowColor, &p.GraphForeColor,
                  &p.GraphBackColor, &p.TAForeColor, &p.TABackColor};
  Palette(Frame(colorPage, "Colors"), 0, graphColor_, "GraphColor");
  BuildQuickStyles(colorPage);
}

void BarOptionsDialog::BuildQuickStyles(QVBoxLayout* page) {
  auto* quickFrame = Frame(page, "Quick Styles");
  auto* quickLayout = new QGridLayout(quickFrame);
  bitmapGradient_ = new QCheckBox("Bitmap/Gradient Styles", quickFrame);
  bitmapGradient_->setObjectName("chkBitmapGradientStyle");
  quickStyle_ = new QCheckBox("Quick Style", quickFrame);
  quickStyle_->setObjectName("chkQuickStyle");
  quickLayout->addWidget(bitmapGradient_, 0, 0);
  quickLayout->addWidget(quickStyle_, 0, 1);
  const char* columns[3] = {"Light", "Medium", "Dark"};
  const char* rows[4] = {"Inset", "Shadow", "Line", "No Border"};
  for (int col = 0; col < 3; ++col) quickLayout->addWidget(new QLabel(columns[col], quickFrame), 1, col + 1);
  for (int r = 0; r < 4; ++r) quickLayout->addWidget(new QLabel(rows[r], quickFrame), r + 2, 0);
  quickStyles_ = new QButtonGroup(&d_);
  for (int i = 0; i < 12; ++i) {
    auto* option = new QRadioButton(quickFrame);
    option->setObjectName(QString("quickStyles(%1)").arg(i));
    quickStyles_->addButton(option, i);
    quickLayout->addWidget(option, i % 4 + 2, i / 4 + 1);
  }
}

void BarOptionsDialog::BuildStylePage() {
  QVBoxLayout* stylePage = Page("Style");
  auto* barFrame = Frame(stylePage, "Bar Attributes");
  auto* barLayout = new QVBoxLayout(barFrame);
  auto* fillFrame = new QGroupBox("Fill Color", barFrame);
  auto* borderFrame = new QGroupBox("Border Color", barFrame);
  auto* hatchFrame = new QGroupBox("Styles", barFrame);
  barLayout->addWidget(fillFrame);
  barLayout->addWidget(borderFrame);
  barLayout->addWidget(hatchFrame);
  auto* lineFrame = Frame(stylePage, "Line Attributes");
  auto* lineLayout = new QVBoxLayout(lineFrame);
  auto* lineColorFrame = new QGroupBox("Line Color", lineFrame);
  auto* lineStyleFrame = new QGroupBox("Styles", lineFrame);
  lineLayout->addWidget(lineColorFrame);
  lineLayout->addWidget(lineStyleFrame);
  Palette(fillFrame, 0, clr_, "clr");
  Palette(lineColorFrame, 16, clr_, "clr");
  Palette(borderFrame, 32, clr_, "clr");
  hatch_ = new charvo1::FillPatternFrame(hatchFrame);
  hatch_->setObjectName("BarFillPanel");
  (new QVBoxLayout(hatchFrame))->addWidget(hatch_);
  lineType_ = CodeList(lineStyleFrame, "cmbLineStyle", kLineTypes, 11);
  (new QVBoxLayout(lineStyleFrame))->addWidget(lineType_);
}

QPushButton* BarOptionsDialog::Button(QHBoxLayout* row, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, &d_);
  b->setObjectName(name);
  b->setAutoDefault(false);
  row->addWidget(b);
  return b;
}

void BarOptionsDialog::BuildButtons(QVBoxLayout* layout) {
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  ok_ = Button(buttons, "&OK", "Ok");
  cancel_ = Button(buttons, "&Cancel", "Cancel");
  apply_ = Button(buttons, "&Apply", "apply");
  export_ = Button(buttons, "&Export...", "Export");
  maximize_ = Button(buttons, "&Maximize...", "Maximize");
}

// ---------------------------------------------------------------- loading

void BarOptionsDialog::Load() {
  loading_ = true;
  LoadGeneral();
  SelectListBoxByCode(plotStyle_, c_.BarPlottingMethod);
  SelectListBoxByCode(compStyle_, c_.LinePlottingMethod);
  SelectByCode(plot3D_, k3D, 3, c_.DataShadows);
  LoadAxis(xAxis_, g_.Texts.XAxisLabel, c_.XAxisScaleControl, c_.ManualScaleControlX, g_.Axis.XStart, g_.Axis.XEnd,
           chart_.P.ManualMinX, chart_.P.ManualMaxX);
  LoadAxis(yAxis_, g_.Texts.YAxisLabel, c_.YAxisScaleControl, c_.ManualScaleControlYBar, g_.Axis.YStart,
           g_.Axis.YEnd, chart_.P.ManualMinY, chart_.P.ManualMaxY);
  SelectByCode(fontSize_, kFontSizes, 3, c_.FontSize);
  bitmapGradient_->setChecked(c_.BitmapGradientMode != 0);
  quickStyle_->setChecked(c_.QuickStyle != 0);
  for (QAbstractButton* b : quickStyles_->buttons()) b->setEnabled(quickStyle_->isChecked());
  if (c_.QuickStyle >= 1 && c_.QuickStyle <= 12) quickStyles_->button(c_.QuickStyle - 1)->setChecked(true);
  LoadColours();
  // The line-type list opens on the stored line type.
  SelectListByCode(lineType_, c_.LineType);
  apply_->setEnabled(false);
  tabs_->setCurrentIndex(0);
  loading_ = false;
}

void BarOptionsDialog::LoadGeneral() {
  title_->setText(QString::fromStdString(g_.Texts.Title));
  SelectByCode(border_, kBorderOptions, 4, c_.BorderTypes);
  SelectByCode(viewing_, kViewing, 3, c_.ViewingStyle);
  SelectByCode(precision_, kPrecision, 4, c_.DataPrecision > 2 ? 3 : c_.DataPrecision);
  SelectByCode(gridlines_, kGridLineOptions, 4, c_.GridLineControlBar);
  gridInFront_->setEnabled(c_.GridLineControlBar != 3);
  gridStyle_->setEnabled(c_.GridLineControlBar != 3);
  SelectListByCode(gridStyle_, c_.GridStyle);
  for (int n = 5; n <= 20; ++n) combo_->addItem(QString::number(n));
  for (int n = 22; n <= 30; n += 2) combo_->addItem(QString::number(n));
  const int bars = o_.BarCount > 0 ? o_.BarCount : c_.BarCount;
  combo_->setCurrentIndex(combo_->findText(QString::number(bars)));
  if (combo_->currentIndex() < 0) combo_->setEditText({});
  showBars_->setChecked(o_.ShowBars);
  showLine_->setChecked(o_.ShowLine);
  showStatistics_->setChecked(o_.ShowStatistics);
  showPercentages_->setChecked(o_.ShowPercentages);
}

void BarOptionsDialog::LoadAxis(AxisBoxes& a, const std::string& label, std::int16_t& scaleField, int mode,
                                double start, double end, double chartMin, double chartMax) {
  a.label->setText(QString::fromStdString(label));
  if (g_.GraphType == charvo1::kGraphMonteCarlo) scaleField = 1;
  a.scale->button(1)->setEnabled(g_.GraphType != charvo1::kGraphMonteCarlo);
  SelectByCode(a.scale, kScaleOptions, 2, scaleField == 2 ? 2 : 1);
  SelectByCode(a.range, kRangeOptions, 4, mode);
  a.start->setText(Number(mode == 1 || mode == 3 ? chartMin : start));
  a.end->setText(Number(mode == 2 || mode == 3 ? chartMax : end));
  a.SetRange(mode >= 1 && mode <= 3 ? mode : 0);
}

int BarOptionsDialog::MarkFirst(int first, std::uint32_t colour) {
  int found = -1;
  for (int i = 0; i < 16; ++i)
    if (found < 0 && clr_[static_cast<std::size_t>(first + i)]->Colour() == colour) found = i;
  for (int i = 0; i < 16; ++i) clr_[static_cast<std::size_t>(first + i)]->SetMarked(i == found);
  return found;
}

void BarOptionsDialog::LoadColours() {
  if (MarkFirst(0, c_.BarColor) < 0) clr_[0]->SetMarked(true);
  hatch_->SetFillColour(c_.BarColor);
  MarkFirst(32, c_.BarBorderColor);
  MarkFirst(16, c_.LineColor);
  int hatchPanel = 0;
  for (int i = 0; i < 7; ++i)
    if (kHatch[static_cast<std::size_t>(i)] == c_.BarHatch) hatchPanel = i;
  hatch_->SetFramed(hatchPanel);
}

// ---------------------------------------------------------------- collecting

bool BarOptionsDialog::ValidBarCount(const std::string& text) {
  if (loading_) return false;
  const std::string problem = BarCountProblem(text);
  if (problem.empty()) return true;
  platform::MsgBox(problem + "\r\nPlease input proper number of bars with range [5, 100].", platform::vbCritical,
                   "Error");
  return false;
}

void BarOptionsDialog::CollectAxis(AxisBoxes& a, std::string& label, std::int16_t& scaleField, std::int16_t& mode,
                                   double& start, double& end) {
  label = frame::Trim(a.label->text().toStdString());
  scaleField = static_cast<std::int16_t>(CheckedCode(a.scale, kScaleOptions, 1));
  const int option = a.range->checkedId();
  if (option < 0) return;
  mode = I16(kRangeOptions[option].second);
  if (option == 1 || option == 3) start = Number(a.start);
  if (option == 2 || option == 3) end = Number(a.end);
}

// The range the axis boxes give (the stored ends where a box is not used) through the shared axis
// check; a refused range keeps the dialog open on the Axis page at the axis's Min box.
bool BarOptionsDialog::AxisRangeStands(AxisBoxes& a, double start, double end) {
  const int option = a.range->checkedId();
  std::vector<double> values;
  if (option == 1 || option == 3) values.push_back(start = Number(a.start));
  if (option == 2 || option == 3) values.push_back(end = Number(a.end));
  if (option < 0 || !charvo1::dialogs::AxisRangeRefused(values, start, end)) return true;
  tabs_->setCurrentIndex(axisPage_);
  (a.start->isEnabled() ? a.start : a.end)->setFocus();
  return false;
}

void BarOptionsDialog::CollectFonts() {
  c_.FontSize = I16(CheckedCode(fontSize_, kFontSizes, c_.FontSize));
  c_.MainTitleFont = titleFont_->NameButton()->text().toStdString();
  c_.FontSizeTitleCntl = FontPointsToScale(titleFont_->Points());
  c_.MainTitleBold = Flag(titleFont_->Bold());
  c_.MainTitleItalic = Flag(titleFont_->Italic());
  c_.LabelFont = frame::Trim(labelFont_->Name());
  c_.FontSizeALCntl = FontPointsToScale(labelFont_->Points());
  c_.LabelBold = Flag(labelFont_->Bold());
  c_.LabelItalic = Flag(labelFont_->Italic());
  c_.SubTitleFont = frame::Trim(footFont_->Name());
  c_.FontSizeMBCntl = FontPointsToScale(footFont_->Points());
  c_.SubTitleBold = Flag(footFont_->Bold());
  c_.SubTitleItalic = Flag(footFont_->Italic());
}

// Everything that waits for Apply or OK; false (nothing past the show boxes stored) for a refused
// number of bars.
bool BarOptionsDialog::Collect() {
  if (!showBars_->isChecked() && !showLine_->isChecked()) {
    o_.ShowBars = true;
    showBars_->setChecked(true);
  } else {
    o_.ShowBars = showBars_->isChecked();
    o_.ShowLine = showLine_->isChecked();
  }
  if (!ValidBarCount(combo_->currentText().toStdString())) return false;
  if (!AxisRangeStands(xAxis_, g_.Axis.XStart, g_.Axis.XEnd) || !AxisRangeStands(yAxis_, g_.Axis.YStart, g_.Axis.YEnd))
    return false;
  o_.BarCount = static_cast<int>(frame::RoundHalfEven(frame::Val(combo_->currentText().toStdString())));
  c_.BarCount = I16(o_.BarCount);
  c_.ShowBars = Flag(o_.ShowBars);
  c_.ShowLine = Flag(o_.ShowLine);
  c_.ShowStatistics = Flag(o_.ShowStatistics);
  c_.ShowPercentages = Flag(o_.ShowPercentages);
  g_.Texts.Title = title_->text().toStdString();
  c_.BorderTypes = I16(CheckedCode(border_, kBorderOptions, c_.BorderTypes));
  c_.ViewingStyle = I16(CheckedCode(viewing_, kViewing, c_.ViewingStyle));
  c_.DataPrecision = I16(CheckedCode(precision_, kPrecision, c_.DataPrecision));
  c_.GridLineControlBar = I16(CheckedCode(gridlines_, kGridLineOptions, c_.GridLineControlBar));
  c_.GridStyle = I16(ListCode(gridStyle_, c_.GridStyle));
  c_.BarPlottingMethod = I16(ListBoxCode(plotStyle_, c_.BarPlottingMethod));
  c_.LinePlottingMethod = I16(ListBoxCode(compStyle_, c_.LinePlottingMethod));
  c_.DataShadows = I16(CheckedCode(plot3D_, k3D, c_.DataShadows));
  CollectAxis(xAxis_, g_.Texts.XAxisLabel, c_.XAxisScaleControl, c_.ManualScaleControlX, g_.Axis.XStart,
              g_.Axis.XEnd);
  CollectAxis(yAxis_, g_.Texts.YAxisLabel, c_.YAxisScaleControl, c_.ManualScaleControlYBar, g_.Axis.YStart,
              g_.Axis.YEnd);
  CollectFonts();
  c_.BitmapGradientMode = Flag(bitmapGradient_->isChecked());
  if (!quickStyle_->isChecked()) c_.QuickStyle = 0;
  else if (quickStyles_->checkedId() >= 0) c_.QuickStyle = I16(quickStyles_->checkedId() + 1);
  return true;
}

// ---------------------------------------------------------------- the event handlers

void BarOptionsDialog::Connect() {
  ConnectAtOnce();
  ConnectColours();
  ConnectApplyEnabling();
  ConnectButtons();
}

// The controls that act on the chart at once.
void BarOptionsDialog::ConnectAtOnce() {
  QObject::connect(combo_->lineEdit(), &QLineEdit::editingFinished, &d_, [this] { BarCountChosen(); });
  QObject::connect(combo_, QOverload<int>::of(&QComboBox::activated), &d_, [this] { BarCountChosen(); });
  QObject::connect(showBars_, &QCheckBox::clicked, &d_,
                   [this](bool on) { ShowLayerClicked(o_.ShowBars, c_.ShowBars, on); });
  QObject::connect(showLine_, &QCheckBox::clicked, &d_,
                   [this](bool on) { ShowLayerClicked(o_.ShowLine, c_.ShowLine, on); });
  QObject::connect(showStatistics_, &QCheckBox::clicked, &d_, [this](bool on) {
    ShowTableClicked(o_.ShowStatistics, c_.ShowStatistics, act_.ShowMonteCarloStatistics, on);
  });
  QObject::connect(showPercentages_, &QCheckBox::clicked, &d_, [this](bool on) {
    ShowTableClicked(o_.ShowPercentages, c_.ShowPercentages, act_.ShowStatisticsPercentages, on);
  });
  QObject::connect(plotStyle_, &QListWidget::itemClicked, &d_, [this] {
    Collect();
    act_.ReSetCharvoPictureAttributes();
  });
  QObject::connect(compStyle_, &QListWidget::itemClicked, &d_, [this] { CompStyleClicked(); });
  QObject::connect(quickStyle_, &QCheckBox::clicked, &d_, [this](bool on) { QuickStyleClicked(on); });
  QObject::connect(quickStyles_, &QButtonGroup::idClicked, &d_, [this](int i) { QuickStyleChosen(i); });
  QObject::connect(hatch_, &charvo1::FillPatternFrame::Pressed, &d_, [this](int panel) { HatchPressed(panel); });
  QObject::connect(lineType_, QOverload<int>::of(&QComboBox::activated), &d_, [this](int) {
    c_.LineType = I16(ListCode(lineType_, c_.LineType));
    act_.DrawBarChart();
  });
}

// The colour panels: a click chooses the colour, a double click first edits it.
void BarOptionsDialog::ConnectColours() {
  QObject::connect(graphAttribute_, &QButtonGroup::idClicked, &d_, [this](int a) { GraphAttributeClicked(a); });
  for (charvo1::ColourPanel* panel : graphColor_) {
    QObject::connect(panel, &charvo1::ColourPanel::Clicked, &d_, [this](int i) { GraphColorClicked(i); });
    QObject::connect(panel, &charvo1::ColourPanel::DoubleClicked, &d_, [this, panel](int i) {
      if (ChooseColour(panel)) GraphColorClicked(i);
    });
  }
  for (charvo1::ColourPanel* panel : clr_) {
    QObject::connect(panel, &charvo1::ColourPanel::Clicked, &d_, [this](int i) { StyleColourClicked(i); });
    QObject::connect(panel, &charvo1::ColourPanel::DoubleClicked, &d_, [this, panel](int i) {
      if (ChooseColour(panel)) StyleColourClicked(i);
    });
  }
}

// The controls that wait for Apply or OK enable Apply.
void BarOptionsDialog::ConnectApplyEnabling() {
  const auto enable = [this] { EnableApply(); };
  for (AxisBoxes* a : {&xAxis_, &yAxis_}) {
    QObject::connect(a->range, &QButtonGroup::idClicked, &d_, [this, a](int option) {
      EnableApply();
      a->SetRange(option);
    });
    QObject::connect(a->scale, &QButtonGroup::idClicked, &d_, enable);
    for (QLineEdit* box : {a->start, a->end, a->label}) QObject::connect(box, &QLineEdit::textEdited, &d_, enable);
  }
  QObject::connect(title_, &QLineEdit::textEdited, &d_, enable);
  for (QButtonGroup* group : {border_, precision_, viewing_, fontSize_, plot3D_})
    QObject::connect(group, &QButtonGroup::idClicked, &d_, enable);
  QObject::connect(gridlines_, &QButtonGroup::idClicked, &d_, [this](int i) { GridlinesClicked(i); });
  QObject::connect(gridStyle_, QOverload<int>::of(&QComboBox::activated), &d_, enable);
  QObject::connect(gridInFront_, &QCheckBox::clicked, &d_, enable);
  QObject::connect(markPoints_, &QCheckBox::clicked, &d_, enable);
  for (FontFrame* f : {titleFont_.get(), labelFont_.get(), footFont_.get()})
    for (QPushButton* b : {f->NameButton(), f->SizeButton()}) QObject::connect(b, &QPushButton::clicked, &d_, enable);
}

void BarOptionsDialog::ConnectButtons() {
  QObject::connect(apply_, &QPushButton::clicked, &d_, [this] {
    if (!Collect()) return;
    apply_->setEnabled(false);
    act_.ReSetCharvoPictureAttributes();
    Keep();
  });
  QObject::connect(ok_, &QPushButton::clicked, &d_, [this] { OkClicked(); });
  QObject::connect(cancel_, &QPushButton::clicked, &d_, &QDialog::reject);
  QObject::connect(export_, &QPushButton::clicked, &d_, [this] { CloseThen(kActionExport); });
  QObject::connect(maximize_, &QPushButton::clicked, &d_, [this] { CloseThen(kActionMaximize); });
}

void BarOptionsDialog::EnableApply() {
  if (!loading_) apply_->setEnabled(true);
}

// A new number of bars recounts and redraws at once; the Y boxes follow the new range.
void BarOptionsDialog::BarCountChosen() {
  const std::string text = combo_->currentText().toStdString();
  if (loading_ || !ValidBarCount(text)) return;
  const int n = static_cast<int>(frame::RoundHalfEven(frame::Val(text)));
  if (n == o_.BarCount) {
    changed_ = 0;
    return;
  }
  changed_ = -1;
  o_.BarCount = n;
  c_.BarCount = I16(n);
  act_.RecalculateMonteCarloData();
  act_.DrawBarChart();
  yAxis_.start->setText(Number(g_.Axis.YStart));
  yAxis_.end->setText(Number(g_.Axis.YEnd));
}

void BarOptionsDialog::ShowLayerClicked(bool& option, std::int16_t& field, bool on) {
  option = on;
  field = Flag(on);
  act_.DrawBarChart();
}

void BarOptionsDialog::ShowTableClicked(bool& option, std::int16_t& field, const std::function<void()>& show,
                                        bool on) {
  option = on;
  field = Flag(on);
  show();
  chart_.PEactions(kActionRebuild);
}

// The comparison style redraws only while the line is shown; else it waits for Apply.
void BarOptionsDialog::CompStyleClicked() {
  if (!o_.ShowLine) {
    EnableApply();
    return;
  }
  Collect();
  act_.ReSetCharvoPictureAttributes();
}

// Quick Style opens (or closes, unchecked) the twelve styles; closed, the chart takes its start style.
void BarOptionsDialog::QuickStyleClicked(bool on) {
  quickStyles_->setExclusive(false);
  for (QAbstractButton* b : quickStyles_->buttons()) {
    b->setChecked(false);
    b->setEnabled(on);
  }
  quickStyles_->setExclusive(true);
  if (on) return;
  chart_.P.QuickStyle = 0;
  c_.QuickStyle = 0;
  act_.SetInitialBarChartAttributes();
  chart_.PEactions(kActionRebuild);
}

void BarOptionsDialog::QuickStyleChosen(int i) {
  chart_.P.QuickStyle = i + 1;
  c_.QuickStyle = I16(chart_.P.QuickStyle);
  chart_.PEactions(kActionRebuild);
}

// Choosing an attribute marks the first panel holding its colour and applies that panel.
void BarOptionsDialog::GraphAttributeClicked(int a) {
  for (int i = 0; i < 16; ++i)
    if (graphColor_[static_cast<std::size_t>(i)]->Colour() == *attributeFields_[static_cast<std::size_t>(a)])
      return GraphColorClicked(i);
}

void BarOptionsDialog::GraphColorClicked(int panel) {
  for (int i = 0; i < 16; ++i) graphColor_[static_cast<std::size_t>(i)]->SetMarked(i == panel);
  const int a = graphAttribute_->checkedId();
  if (a >= 0) {
    const auto k = static_cast<std::size_t>(a);
    *attributeFields_[k] = *chartFields_[k] = graphColor_[static_cast<std::size_t>(panel)]->Colour();
  }
  chart_.PEactions(kActionRebuild);
}

// A style panel sets the bar fill (0-15), line (16-31) or bar border (32-47) colour.
void BarOptionsDialog::StyleColourClicked(int panel) {
  const int first = panel / 16 * 16;
  for (int i = first; i < first + 16; ++i) clr_[static_cast<std::size_t>(i)]->SetMarked(i == panel);
  const std::uint32_t colour = clr_[static_cast<std::size_t>(panel)]->Colour();
  if (first == 0) {
    hatch_->SetFillColour(colour);
    c_.BarColor = colour;
  } else if (first == 16) {
    c_.LineColor = colour;
  } else {
    c_.BarBorderColor = colour;
    chart_.P.BarBorderColor = colour;
  }
  act_.DrawBarChart();
}

void BarOptionsDialog::HatchPressed(int panel) {
  hatch_->SetFramed(panel);
  c_.BarHatch = I16(kHatch[static_cast<std::size_t>(panel)]);
  act_.DrawBarChart();
}

void BarOptionsDialog::GridlinesClicked(int i) {
  EnableApply();
  gridInFront_->setEnabled(kGridLineOptions[i].second != 3);
  gridStyle_->setEnabled(kGridLineOptions[i].second != 3);
}

void BarOptionsDialog::OkClicked() {
  changed_ = -1;
  if (!Collect()) return;
  g_.Axis.XMinorInterval = g_.Axis.XMajorInterval = (g_.Axis.XEnd - g_.Axis.XStart) / o_.BarCount;
  act_.ReSetCharvoPictureAttributes();
  d_.accept();
}

void BarOptionsDialog::CloseThen(int action) {
  after_ = action;
  d_.reject();
}

bool BarOptionsDialog::ChooseColour(charvo1::ColourPanel* panel) {
  QColor colour = charvo1::dialogs::ToQColor(panel->Colour());
  if (!platform::Dialogs().ChooseColor(colour)) return false;
  panel->SetColour(charvo1::dialogs::FromQColor(colour));
  return true;
}

void BarOptionsDialog::Keep() {
  kept_ = s_;
  keptChart_ = chart_.P;
}

void BarOptionsDialog::Restore() {
  s_ = kept_;
  chart_.P = keptChart_;
  chart_.PEactions(kActionRebuild);
}

// What acted at once is a preview: every way of closing but OK gives the records and the chart back
// as the last Apply (or the opening) left them.
int BarOptionsDialog::Run() {
  if (d_.exec() == QDialog::Accepted) return changed_;
  Restore();
  if (after_ >= 0) chart_.PEactions(after_);
  return 0;
}

}  // namespace

int ShowBarOptions(QWidget* parent, CharvoState& s, SciGraph& chart, const BarOptionsActions& act) {
  BarOptionsDialog dialog(parent, s, chart, act);
  return dialog.Run();
}

}  // namespace charvo
