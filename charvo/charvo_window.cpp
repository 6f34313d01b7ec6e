#include "charvo/charvo_window.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "charvo/chart_template.h"
#include "charvo/axis_dialog.h"
#include "charvo/graph_dialog.h"
#include "charvo/page_frame.h"
#include "charvo/series_texts.h"
#include "charvo/statistics_dialog.h"
#include "charvo/text_dialogs.h"
#include "graphs/core/graph_utils.h"
#include "graphs/core/series.h"
#include "graphs/dialogs/dialog_support.h"
#include "graphs/dialogs/dialogs.h"
#include "graphs/dialogs/graf_opt.h"
#include "graphs/dialogs/startup.h"
#include "graphs/core/histogram.h"
#include "frame/OTSForm.h"
#include "frame/aboutform.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace charvo {

namespace {

constexpr const char* kCaption = "Orvane Charvo Utility ";
constexpr const char* kCR = "\r";

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Printer orientations: 1 portrait, 2 landscape.
QPageLayout::Orientation PageOrientation(int orientation) {
  return orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
}
int OrientationNumber(const QPrinter& printer) {
  return printer.pageLayout().orientation() == QPageLayout::Portrait ? 1 : 2;
}

std::string TimeText() { return QTime::currentTime().toString("h:mm:ss AP").toStdString(); }
std::string DateText() { return QDate::currentDate().toString("M/d/yyyy").toStdString(); }

// Line 1 and the trimmed line 2 of a text split at its first CR.
std::pair<std::string, std::string> TwoLines(const std::string& text, bool cutSecond) {
  const std::size_t cr = text.find('\r');
  if (cr == std::string::npos) return {text, {}};
  std::string second = cr + 2 <= text.size() ? text.substr(cr + 2) : std::string();
  if (cutSecond) {
    const std::size_t next = second.find('\r');
    if (next != std::string::npos) second = second.substr(0, next);
  }
  return {text.substr(0, cr), frame::Trim(second)};
}

}  // namespace

QRect CharvoWindow::PageFrameRect() const { return static_cast<const PageFrame*>(centralWidget())->Frame(); }

CharvoWindow::CharvoWindow() {
  setWindowTitle(kCaption);
  setObjectName("Charvo");
  setStyleSheet("QMainWindow { background: white; }");
  QFont f("Arial");
  f.setPointSizeF(7.5);
  f.setBold(true);
  setFont(f);
  auto* stack = new PageFrame(this, [this] { return toolbar_ ? toolbar_->height() : 0; });
  picture1_ = new SciGraph(stack);
  picture2_ = new SurfaceGraph(stack);
  picture1_->setObjectName("Picture1");
  picture2_->setObjectName("Picture2");
  setCentralWidget(stack);
  picture1_->hide();
  picture2_->hide();
  const auto format = [](double v) { return charvo1::FormatGraphNumber(v); };
  picture1_->CustomGridNumbers = format;
  picture2_->CustomGridNumbers = format;
  picture1_->OnEvent = [this](ChartEvent e) { ChartEvent2D(e); };
  picture2_->OnEvent = [this](ChartEvent e) {
    if (e == ChartEvent::MainTitle && ShowTitleForm(this, s_) == -1) ApplyTitleAttributes(true);
    if (e == ChartEvent::MultiBottomTitle) {
      ShowFootnoteForm(this, s_);
      ApplyFootnoteAttributes(true);
    }
  };
  BuildMenus();
  BuildToolbar();
  status_ = new QLabel("Status: ready", this);
  statusBar()->addWidget(status_, 1);
  // The date and time panels follow the clock.
  auto* date = new QLabel(this);
  auto* time = new QLabel(this);
  date->setObjectName("DatePanel");
  time->setObjectName("TimePanel");
  statusBar()->addPermanentWidget(date);
  statusBar()->addPermanentWidget(time);
  const auto tick = [date, time] {
    date->setText(QDate::currentDate().toString("M/d/yyyy"));
    time->setText(QTime::currentTime().toString("h:mm AP"));
  };
  tick();
  auto* clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(1000);
}

CharvoWindow::~CharvoWindow() = default;

QAction* CharvoWindow::MenuItem(const std::string& menu, int index) const {
  auto m = items_.find(menu);
  if (m == items_.end()) return nullptr;
  auto i = m->second.find(index);
  return i == m->second.end() ? nullptr : i->second;
}

void CharvoWindow::BuildMenus() {
  auto add = [this](QMenu* menu, const std::string& name, int index, const char* caption, std::function<void()> action,
                    const char* key = nullptr) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (key) a->setShortcut(QKeySequence(key));
    connect(a, &QAction::triggered, this, [action] { action(); });
    items_[name][index] = a;
    return a;
  };
  QMenu* file = menuBar()->addMenu("&File");
  add(file, "menufile", 10, "&Open Template", [this] { FileCommand(10); }, "Ctrl+O");
  file->addSeparator();
  add(file, "menufile", 20, "&Save Template", [this] { FileCommand(20); }, "Ctrl+S");
  add(file, "menufile", 23, "Save Template &As", [this] { FileCommand(23); });
  file->addSeparator();
  add(file, "menufile", 25, "Exp&ort", [this] { FileCommand(25); }, "Ctrl+C");
  file->addSeparator();
  add(file, "menufile", 30, "&Print", [this] { FileCommand(30); }, "Ctrl+P");
  add(file, "menufile", 40, "P&rinter Setup", [this] { FileCommand(40); });
  file->addSeparator();
  add(file, "menufile", 50, "E&xit Graph", [this] { FileCommand(50); }, "Ctrl+Q");

  QMenu* edit = menuBar()->addMenu("&Edit");
  add(edit, "mnuEdit", 10, "&Zoom", [this] { EditCommand(10); });
  add(edit, "mnuEdit", 20, "&Unzoom", [this] { EditCommand(20); });

  QMenu* options = menuBar()->addMenu("&Options");
  add(options, "menuOptions", 8, "Change &Statistics Attributes", [this] { OptionsCommand(8); });
  items_["menuOptions"][9] = options->addSeparator();
  add(options, "menuOptions", 10, "&Plot Type", [this] { OptionsCommand(10); });
  QMenu* plotType = options->addMenu("&Plot Type");
  items_["menuOptions"][13] = plotType->menuAction();
  const std::pair<int, const char*> types[] = {{10, "&Histogram / Frequency Distribution"},
                                               {20, "&Cumulative Frequency Distribution"},
                                               {30, "&Probability Function (PF)"},
                                               {40, "C&umulative PF"},
                                               {50, "C&omplementary Cumulative PF"}};
  for (const auto& [index, caption] : types) {
    const int i = index;
    add(plotType, "menuPlotType", i, caption, [this, i] { PlotTypeCommand(i); })->setCheckable(true);
  }
  add(options, "menuOptions", 15, "&Variant", [this] { OptionsCommand(15); })->setEnabled(false);
  options->addSeparator();
  QMenu* attrib = options->addMenu("&Attributes");
  items_["menuOptions"][20] = attrib->menuAction();
  const char* captions[] = {"&Title", "&X Axis", "&Y Axis", "&Graph", "Le&gend", "&Footnotes"};
  for (int i = 0; i <= 5; ++i) add(attrib, "mnuAttrib", i, captions[i], [this, i] { AttributesCommand(i); });
  add(options, "menuOptions", 30, "Con&figure...", [] {})->setVisible(false);

  QMenu* help = menuBar()->addMenu("&Help");
  add(help, "mnuHelp", 10, "&Graph Contents", [this] { ShowGraphHelp(); });
  // F1 opens the same topic wherever the focus is.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, [this] { ShowGraphHelp(); });
  add(help, "mnuHelp", 20, "Graph Index", [] { platform::ShowHelpIndex(); });
  help->addSeparator();
  add(help, "mnuHelp", 30, "Technical Support", [this] { frame::OTSForm(this).exec(); });
  help->addSeparator();
  add(help, "mnuHelp", 40, "About Orvane", [this] { frame::aboutform(this).exec(); });
}

void CharvoWindow::BuildToolbar() {
  toolbar_ = addToolBar("tbGraph");
  toolbar_->setObjectName("tbGraph");
  toolbar_->setMovable(false);
  // The buttons carry readable captions of what they do (their pictures are ours to choose); the
  // keys name them.
  static const std::map<std::string, const char*> kCaptions = {
      {"Open", "Open"},         {"Save", "Save"},         {"Print", "Print"},   {"Export", "Export"},
      {"PlotType", "Plot Type"}, {"PlotTypeI", "Plot Type"}, {"Attributes", "Attributes"},
      {"ZoomIn", "Unzoom"},     {"ZoomOut", "Zoom"},      {"Help", "Help"},     {"ExitGraph", "Exit"}};
  auto button = [this](const char* key, const char* tip, std::function<void()> click) {
    QAction* a = toolbar_->addAction(QString(kCaptions.at(key)));
    a->setObjectName(key);
    a->setToolTip(tip);
    connect(a, &QAction::triggered, this, [this, click, key] {
      if (std::string(key) != "ZoomOut") ReleaseZoomButton();
      click();
    });
    buttons_[key] = a;
    return a;
  };
  button("Open", "Open Template", [this] { FileCommand(10); });
  button("Save", "Save Template", [this] { FileCommand(20); });
  toolbar_->addSeparator();
  button("Print", "Print Graph", [this] { FileCommand(30); });
  toolbar_->addSeparator();
  button("Export", "Export Graph", [this] { FileCommand(25); });
  toolbar_->addSeparator();
  auto plotTypeClick = [this] {
    if (s_.Base.Graph.GraphType == charvo1::kGraphMonteCarlo) PlotTypeCommand(10);
    else OptionsCommand(10);
  };
  QAction* plotType = button("PlotType", "Plot Type", plotTypeClick);
  auto* plotMenu = new QMenu(this);
  const std::pair<const char*, int> keys[] = {{"HFD", 10}, {"CFD", 20}, {"PF", 30}, {"CPF", 40}, {"CCPF", 50}};
  const char* texts[] = {"Histogram / Frequency DIstribution", "Cumulative Freqency Distribution", "Probability Function",
                         "Cumulative PF", "Complementary Cumulative PF"};
  for (int i = 0; i < 5; ++i) {
    const int type = keys[i].second;
    plotMenu->addAction(texts[i], this, [this, type] { PlotTypeCommand(type); })->setObjectName(keys[i].first);
  }
  plotType->setMenu(plotMenu);
  button("PlotTypeI", "Plot Type", plotTypeClick);
  QAction* attributes = button("Attributes", "Graph Attributes", [this] { AttributesCommand(3); });
  auto* attribMenu = new QMenu(this);
  const std::pair<const char*, const char*> attribItems[] = {{"Tile", "Title"}, {"X Axis", "XAxis"}, {"Y Axis", "YAxis"},
                                                             {"Graph", "Graph"}, {"Legend", "Legend"},
                                                             {"Footnotes", "Footnotes"}, {"Statistics", "Statistics"}};
  for (int i = 0; i < 7; ++i) {
    const int index = i;
    QAction* a = attribMenu->addAction(attribItems[i].first, this, [this, index] {
      if (index == 6) OptionsCommand(8);
      else AttributesCommand(index);
    });
    a->setObjectName(attribItems[i].second);
  }
  attributes->setMenu(attribMenu);
  toolbar_->addSeparator();
  button("ZoomIn", "Unzoom", [this] { EditCommand(20); });
  QAction* zoom = button("ZoomOut", "Zoom", [this] { EditCommand(10); });
  zoom->setCheckable(true);
  toolbar_->addSeparator();
  button("Help", "Graph Contents", [this] { ShowGraphHelp(); });
  toolbar_->addSeparator();
  button("ExitGraph", "Exit Graph", [this] { FileCommand(50); });
}

void CharvoWindow::ReleaseZoomButton() { buttons_["ZoomOut"]->setChecked(false); }

void CharvoWindow::Start(const std::string& commandLine) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  charvo1::Charvo1State& b = s_.Base;
  MenuItem("menuPlotType", 10)->setChecked(true);
  buttons_["PlotType"]->setVisible(false);
  buttons_["PlotTypeI"]->setVisible(false);
  s_.Chart = ChartAttributes{};
  b.Graph.ProbabilityPlot = false;
  b.Graph.BarOptions.ShowLine = s_.Chart.ShowLine != 0;
  b.Graph.BarOptions.ShowBars = s_.Chart.ShowBars != 0;
  b.Graph.BarOptions.ShowStatistics = s_.Chart.ShowStatistics != 0;
  b.Graph.BarOptions.ShowPercentages = s_.Chart.ShowPercentages != 0;
  s_.Subsets = InitSubsetTables();
  b.Plot.PlotFileArgument = commandLine;
  printOrientation_ = 2;
  picture1_->hide();
  picture2_->hide();
  // A file to open, not only a name the file test matches (wildcards match but open nothing).
  if (!charvo1::ExistingFilePath(commandLine).empty()) {
    if (!charvo1::ReadPlotFile(b, *this)) {
      // A refused file: its error was shown; no graph and no Graph Options.
      QApplication::restoreOverrideCursor();
      setWindowTitle("Orvane Charvo Utility");
      MenuItem("menuOptions", 8)->setVisible(false);
      MenuItem("menuOptions", 9)->setVisible(false);
      return;
    }
    s_.ChemicalLabel = ChemicalLabelOf(b.Plot);
    s_.UnsaturatedModel = IsUnsaturatedModel(b.Plot);
    if (!frame::Trim(b.Graph.Texts.Title).empty()) {
      const std::string title = GroundWaterTitle(b.Plot, s_.ChemicalLabel);
      if (!title.empty()) b.Graph.Texts.Title = title;
    }
    setWindowTitle(QString::fromStdString("Orvane Charvo Utility -- FileName: " + b.Plot.DataFileName));
    const bool monte = Has(b.Plot.ModelFamily, "Monte");
    MenuItem("menuOptions", 8)->setVisible(monte);
    MenuItem("menuOptions", 9)->setVisible(monte);
    MenuItem("menuOptions", 15)->setEnabled(b.Graph.Menus.VariantEnabled);
    if (monte) {
      const int bars = b.Graph.BarOptions.BarCount > 0 ? b.Graph.BarOptions.BarCount : s_.Chart.BarCount;
      s_.Chart.XAxisLineStep = (b.Graph.Axis.XEnd - b.Graph.Axis.XStart) / bars;
      s_.Chart.XMinorTicks = 4;
      s_.Chart.ManualXTicks = b.MonteCarlo.VariantCount < 2 ? kTrue : kFalse;
      s_.Chart.ShowTickMarkX = 2;
    }
    QApplication::restoreOverrideCursor();
    OptionsCommand(10);
  } else {
    QApplication::restoreOverrideCursor();
    platform::MsgBox("File : " + frame::Trim(commandLine) + " not found." + kCR + kCR +
                         "Unable to plot the results.",
                     platform::vbExclamation, "File Not Found");
    setWindowTitle("Orvane Charvo Utility");
    MenuItem("menuOptions", 8)->setVisible(false);
    MenuItem("menuOptions", 9)->setVisible(false);
  }
}

int CharvoWindow::RunGraphOptions() {
  auto* dialog = findChild<charvo1::GrafOpt*>("Graf_Opt", Qt::FindDirectChildrenOnly);
  if (!dialog) {
    dialog = new charvo1::GrafOpt(s_.Base, this);
    dialog->SetTooManyLevelsText(kTooManyLevelsText);
    dialog->OfferSurfaceStyle();
  }
  const int result = dialog->Run();
  if (result == -1) {
    charvo1::GraphModel& g = s_.Base.Graph;
    s_.SurfaceChosen = dialog->SurfaceStyleChosen() && g.GraphType == charvo1::kGraphContour;
    if (s_.SurfaceChosen) g.GraphType = kGraphSurface;
    SetLineSeriesTexts(s_);
    if (g.SelectedGraphStyle == charvo1::kGraphContour) {
      const bool byLevels = dialog->ConstantTimeChosen();
      s_.ContourMode = byLevels ? kContourConstantTime : kContourConstantConcentration;
      SetChemicalContourLegendTitle(s_);
      // Surface-water contours keep the vertical label of the surface as it was.
      if (!Has(s_.Base.Plot.ModelFamily, "Surface Water")) s_.ZAxisLabel = g.Texts.LegendTitle;
    }
  }
  return result;
}

// ---------------------------------------------------------------- commands

void CharvoWindow::FileCommand(int index) {
  const bool surface = s_.Base.Graph.GraphType == kGraphSurface;
  switch (index) {
    case 10:
      if (OpenTemplate(s_)) {
        if (s_.Base.Graph.GraphType == charvo1::kGraphMonteCarlo) RebuildHistograms();
        RedrawGraph();
      }
      break;
    case 20:
      SaveTemplate(s_, "Save");
      break;
    case 23:
      SaveTemplate(s_, "Save As");
      break;
    case 25:
      if (surface) picture2_->PEactions(kActionExport);
      else picture1_->PEactions(kActionExport);
      break;
    case 30:
      PrintUsingPElauchprintdialog();
      break;
    case 40: {
      QPrinter& printer = platform::CurrentPrinter().Device();
      printer.setPageOrientation(PageOrientation(printOrientation_));
      if (platform::Dialogs().PrinterSetup()) printOrientation_ = OrientationNumber(printer);
      break;
    }
    case 50:
      close();
      break;
    default:
      break;
  }
  QApplication::restoreOverrideCursor();
}

void CharvoWindow::PrintUsingPElauchprintdialog() {
  QPrinter& printer = platform::CurrentPrinter().Device();
  printer.setPageOrientation(PageOrientation(printOrientation_));
  if (s_.Base.Graph.GraphType == kGraphSurface) picture2_->PEactions(kActionPrint);
  else picture1_->PEactions(kActionPrint);
  printOrientation_ = OrientationNumber(printer);
}

void CharvoWindow::EditCommand(int index) {
  if (index == 10) {
    buttons_["ZoomOut"]->setChecked(true);
    s_.Chart.AllowZooming = 3;
    picture1_->P.AllowZooming = 3;
  } else if (index == 20) {
    ReleaseZoomButton();
    picture1_->PEactions(kActionUndoZoom);
    s_.Chart.AllowZooming = 0;
    picture1_->P.AllowZooming = 0;
  }
  picture1_->PEactions(kActionRebuild);
}

void CharvoWindow::OptionsCommand(int index) {
  switch (index) {
    case 10:
      if (s_.Base.Graph.GraphType == charvo1::kGraphMonteCarlo) RedrawGraph();
      else if (RunGraphOptions() == -1) RedrawGraph();
      break;
    case 8:
      RunStatisticsForm();
      break;
    case 15:
      if (charvo1::ShowVariantChooser(this, s_.Base, false) != 0) RedrawGraph();
      break;
    default:
      break;
  }
}

void CharvoWindow::ShowGraphHelp() {
  using graphs::kHelpGraph, graphs::kHelpSurface;
  platform::ShowHelp(s_.Base.Graph.GraphType == kGraphSurface ? kHelpSurface : kHelpGraph);
}

void CharvoWindow::PlotTypeCommand(int index) {
  for (int i = 10; i <= 50; i += 10) MenuItem("menuPlotType", i)->setChecked(i == index);
  charvo1::GraphModel& g = s_.Base.Graph;
  g.MonteCarloPlotType = index;
  g.ProbabilityPlot = charvo1::PlotTypeIsProbability(index);
  g.Texts.YAxisLabel = charvo1::PlotTypeAxisLabel(index);
  // The counts again, so that a type shows the same bars whatever type was shown before.
  RebuildHistograms();
  RedrawGraph();
}

void CharvoWindow::ApplyTitleAttributes(bool picture2) {
  const ChartAttributes& c = s_.Chart;
  auto apply = [&](auto& p) {
    p.MainTitle = s_.Base.Graph.Texts.Title;
    p.MainTitleFont = c.MainTitleFont;
    p.MainTitleBold = c.MainTitleBold != 0;
    p.MainTitleItalic = c.MainTitleItalic != 0;
    p.FontSizeTitleCntl = c.FontSizeTitleCntl;
  };
  if (picture2) {
    apply(picture2_->P);
    picture2_->PEactions(kActionRebuild);
  } else {
    apply(picture1_->P);
    picture1_->PEactions(kActionRebuild);
  }
}

void CharvoWindow::ApplyFootnoteAttributes(bool picture2) {
  const ChartAttributes& c = s_.Chart;
  auto apply = [&](auto& p) {
    p.SubTitleFont = c.SubTitleFont;
    p.FontSizeMBCntl = c.FontSizeMBCntl;
    p.SubTitleBold = c.SubTitleBold != 0;
    p.SubTitleItalic = c.SubTitleItalic != 0;
  };
  if (picture2) apply(picture2_->P);
  else apply(picture1_->P);
  ShowFootnotes(picture2);
  if (picture2) picture2_->PEactions(kActionRebuild);
  else picture1_->PEactions(kActionRebuild);
}

void CharvoWindow::AttributesCommand(int index) {
  const bool surface = s_.Base.Graph.GraphType == kGraphSurface;
  if (index == 0) {
    if (ShowTitleForm(this, s_) == -1) ApplyTitleAttributes(surface);
    return;
  }
  if (index == 5) {
    if (ShowFootnoteForm(this, s_) == -1) ApplyFootnoteAttributes(surface);
    return;
  }
  if (index == 4 && !surface) {
    if (ShowLegendForm(this, s_) == -1) {
      ShowCategoryLegendUsingTwoTables(s_.Base.Graph.CurveCount);
      picture1_->PEactions(kActionRebuild);
    }
    return;
  }
  const bool bar = s_.Base.Graph.GraphType == charvo1::kGraphMonteCarlo;
  switch (index) {
    case 1:
      if (RunAxisForm("X Axis") != -1) return;
      if (bar) RebuildHistograms();
      if (surface) ReSetAxisAttributesInChart();
      else ReDrawFigureForAxisChange();
      return;
    case 2:
      if (RunAxisForm("Y Axis") == -1) ReSetAxisAttributesInChart();
      return;
    case 3:
      if (bar) {
        if (RunBarOptions() == 0) return;
        RebuildHistograms();
      } else {
        // The kit's own customisation of the shown chart; what OK chose stays in the records.
        CustomizeChartLook(surface);
      }
      RedrawGraph();
      return;
    case 4:
      if (surface && RunAxisForm("Z Axis") == -1) ReSetAxisAttributesInChart();
      return;
    default:
      return;
  }
}

int CharvoWindow::RunAxisForm(const std::string& axisName) {
  return ShowAxisForm(this, s_, axisName, picture1_->P, picture2_->P);
}

int CharvoWindow::RunBarOptions() {
  BarOptionsActions act;
  act.ReSetCharvoPictureAttributes = [this] { ReSetCharvoPictureAttributes(); };
  act.DrawBarChart = [this] { DrawBarChart(); };
  act.RecalculateMonteCarloData = [this] { RebuildHistograms(); };
  act.ShowMonteCarloStatistics = [this] { ShowMonteCarloStatistics(); };
  act.ShowStatisticsPercentages = [this] { ShowStatisticsPercentages(); };
  // The bar chart drawing sets every stored attribute afresh.
  act.SetInitialBarChartAttributes = [this] { DrawBarChart(); };
  return ShowBarOptions(this, s_, *picture1_, act);
}

int CharvoWindow::RunStatisticsForm() {
  return ShowStatisticsForm(this, s_, [this] {
    ShowMonteCarloStatistics();
    picture1_->PEactions(kActionRebuild);
  });
}

void CharvoWindow::ReSetCharvoPictureAttributes() {
  switch (s_.Base.Graph.GraphType) {
    case charvo1::kGraphMonteCarlo: DrawBarChart(); break;
    case charvo1::kGraphContour: DrawContourSurface(); break;
    case charvo1::kGraphBreakthrough: DrawBreakThruCurves(); break;
    default: DrawProfiles(); break;
  }
}

// Every drawing takes the axis settings from the records, so the chart shown is drawn afresh.
void CharvoWindow::ReSetAxisAttributesInChart() { RedrawGraph(); }

void CharvoWindow::ReDrawFigureForAxisChange() {
  if (s_.Base.Graph.GraphType != charvo1::kGraphMonteCarlo) {
    ReSetAxisAttributesInChart();
    return;
  }
  RebuildHistograms();
  DrawBarChart();
}

void CharvoWindow::CustomizeChartLook(bool surface) {
  ChartAttributes& c = s_.Chart;
  const auto keep = [&c](std::uint32_t back, std::uint32_t desk, std::uint32_t text, int grid) {
    c.GraphBackColor = back;
    c.DeskColor = desk;
    c.TextColor = text;
    c.GridLineControl = static_cast<std::int16_t>(grid);
  };
  if (surface) {
    picture2_->PEactions(kActionCustomize);
    const SurfaceGraphProperties& p = picture2_->P;
    keep(p.GraphBackColor, p.DeskColor, p.TextColor, p.GridLineControl);
    return;
  }
  picture1_->PEactions(kActionCustomize);
  const SciGraphProperties& p = picture1_->P;
  keep(p.GraphBackColor, p.DeskColor, p.TextColor, p.GridLineControl);
  if (p.MarkDataPoints != (c.MarkDataPoints != 0)) c.MarkDataPoints = p.MarkDataPoints ? kTrue : kFalse;
  // The subsets' colours are the curves' styles the line charts are drawn with.
  if (p.PlottingMethod == kPlotContour && !p.GridZ.empty()) return;
  for (std::size_t k = 0; k < p.SubsetColors.size() && k < s_.Subsets.Colors.size(); ++k)
    s_.Subsets.Colors[k] = p.SubsetColors[k];
}

void CharvoWindow::ChartEvent2D(ChartEvent event) {
  const bool bar = s_.Base.Graph.GraphType == charvo1::kGraphMonteCarlo;
  switch (event) {
    case ChartEvent::CustomizeDlg:
      if (!bar) ShowCategoryLegendUsingTwoTables(s_.Base.Graph.CurveCount);
      break;
    case ChartEvent::MainTitle:
      if (ShowTitleForm(this, s_) == -1) ApplyTitleAttributes(false);
      break;
    case ChartEvent::MultiBottomTitle:
      ShowFootnoteForm(this, s_);
      ApplyFootnoteAttributes(false);
      break;
    case ChartEvent::GraphHotSpot:
      // Graph hot spots belong to the bar chart only.
      if (bar) RunBarOptions();
      break;
    case ChartEvent::XAxis:
      RunAxisForm("X Axis");
      ReDrawFigureForAxisChange();
      break;
    case ChartEvent::YAxis:
      RunAxisForm("Y Axis");
      ReSetAxisAttributesInChart();
      break;
    case ChartEvent::TableAnnotation:
      if (bar) RunStatisticsForm();
      else if (ShowLegendForm(this, s_) == -1) {
        ShowCategoryLegendUsingTwoTables(s_.Base.Graph.CurveCount);
        picture1_->PEactions(kActionRebuild);
      }
      break;
    default:
      break;
  }
}

void CharvoWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RedrawGraph();
}

void CharvoWindow::RebuildHistograms() {
  BuildHistograms(s_.Base);
  charvo1::SaveRawFrequencies(s_.Base);
  int marked = 10;
  for (int i = 10; i <= 50; i += 10)
    if (MenuItem("menuPlotType", i)->isChecked()) {
      marked = i;
      break;
    }
  charvo1::ApplyPlotTypeTransform(s_.Base, marked);
  charvo1::SetFrequencyAxis(s_.Base);
}

// ---------------------------------------------------------------- drawing

void CharvoWindow::RedrawGraph() {
  const int type = s_.Base.Graph.GraphType;
  if (height() * charvo1::dialogs::ScreenTwipsPerPixel(this) <= 700 || type == 0) return;
  QAction* item4 = MenuItem("mnuAttrib", 4);
  if (charvo1::ContourDrawsNothing(s_.Base.Graph)) {
    // A contour with no line left draws nothing, not an empty frame.
    picture1_->hide();
    picture2_->hide();
    update();
    return;
  }
  switch (type) {
    case charvo1::kGraphBreakthrough: DrawBreakThruCurves(); item4->setText("Le&gend"); break;
    case charvo1::kGraphContour: DrawContourLines(); item4->setText("Le&gend"); break;
    case charvo1::kGraphProfile: DrawProfiles(); item4->setText("Le&gend"); break;
    case charvo1::kGraphMonteCarlo: DrawBarChart(); break;
    case kGraphSurface: DrawSurfacePlot(); item4->setText("Z Axis"); break;
    default: break;
  }
  update();
  SetToolBarCaptions();
}

void CharvoWindow::SetToolBarCaptions() {
  const int type = s_.Base.Graph.GraphType;
  const bool bar = type == charvo1::kGraphMonteCarlo;
  const bool surface = type == kGraphSurface;
  QMenu* attrib = buttons_["Attributes"]->menu();
  const QList<QAction*> a = attrib->actions();
  a[3]->setText(bar ? "Bar Properties" : "Graph");
  a[4]->setVisible(!bar);
  a[4]->setText(surface ? "Z Axis" : "Legend");
  a[6]->setVisible(bar);
  buttons_["PlotType"]->setVisible(bar);
  buttons_["PlotTypeI"]->setVisible(!bar);
  const bool zoom = !bar && !surface;
  for (const char* key : {"ZoomIn", "ZoomOut"}) buttons_[key]->setEnabled(zoom);
  for (int i : {10, 20}) MenuItem("mnuEdit", i)->setEnabled(zoom);
}

void CharvoWindow::ShowPicture(bool picture2) {
  picture1_->setVisible(!picture2);
  picture2_->setVisible(picture2);
}

void CharvoWindow::DefaultFont(bool picture2) {
  const ChartAttributes& c = s_.Chart;
  auto apply = [&c](auto& p) {
    p.MainTitleFont = c.MainTitleFont;
    p.MainTitleBold = c.MainTitleBold != 0;
    p.MainTitleItalic = c.MainTitleItalic != 0;
    p.FontSizeTitleCntl = c.FontSizeTitleCntl;
    p.LabelFont = c.LabelFont;
    p.LabelBold = c.LabelBold != 0;
    p.LabelItalic = c.LabelItalic != 0;
    p.FontSizeALCntl = c.FontSizeALCntl;
    p.SubTitleFont = c.SubTitleFont;
    p.SubTitleBold = c.SubTitleBold != 0;
    p.SubTitleItalic = c.SubTitleItalic != 0;
    p.FontSizeMBCntl = c.FontSizeMBCntl;
  };
  if (picture2) apply(picture2_->P);
  else {
    apply(picture1_->P);
    picture1_->P.FontSizeLegendCntl = c.FontSizeLegendCntl;
  }
}

void CharvoWindow::CommonTexts(const std::string& subTitle) {
  SciGraphProperties& p = picture1_->P;
  const charvo1::GraphModel& g = s_.Base.Graph;
  p.MainTitle = g.Texts.Title;
  p.SubTitle = subTitle;
  p.YAxisLabel = g.Texts.YAxisLabel;
  p.XAxisLabel = g.Texts.XAxisLabel;
  const int n = std::min(p.Subsets, 10);
  p.SubsetLabels.assign(static_cast<std::size_t>(p.Subsets), {});
  p.SubsetColors.assign(static_cast<std::size_t>(p.Subsets), 0);
  p.SubsetLineTypes.assign(static_cast<std::size_t>(p.Subsets), 0);
  p.SubsetPointTypes.assign(static_cast<std::size_t>(p.Subsets), 0);
  for (int s = 0; s < p.Subsets; ++s) {
    const std::size_t k = static_cast<std::size_t>(s);
    if (s + 1 < static_cast<int>(g.CurveAttributes.size())) p.SubsetLabels[k] = g.CurveAttributes[k + 1].LegendText;
    if (s < n) {
      p.SubsetColors[k] = s_.Subsets.Colors[k];
      p.SubsetLineTypes[k] = s_.Subsets.LineTypes[k];
      p.SubsetPointTypes[k] = s_.Subsets.PointTypes[k];
    }
  }
  p.CustomGridNumbersX = p.CustomGridNumbersY = true;
  p.AutoScaleData = false;
}

void CharvoWindow::SetLineChartAttributes() {
  SciGraphProperties& p = picture1_->P;
  const ChartAttributes& c = s_.Chart;
  p.NullDataValueX = p.NullDataValueY = kNullData;
  p.NullDataGaps = true;
  p.ViewingStyle = c.ViewingStyle;
  p.MarkDataPoints = c.MarkDataPoints != 0;
  p.QuickStyle = c.QuickStyle;
  p.DataShadows = c.DataShadows;
  p.DataPrecision = c.DataPrecision;
  p.BorderTypes = c.BorderTypes;
  p.XAxisScaleControl = c.XAxisScaleControl;
  p.ManualScaleControlX = c.ManualScaleControlX;
  p.YAxisScaleControl = c.YAxisScaleControl;
  p.ManualScaleControlY = c.ManualScaleControlY;
  p.GraphBackColor = c.GraphBackColor;
  p.GraphForeColor = c.GraphForeColor;
  p.TextColor = c.TextColor;
  p.DeskColor = c.DeskColor;
  p.ShadowColor = c.ShadowColor;
  p.TABackColor = c.TABackColor;
  p.TAForeColor = c.TAForeColor;
  p.ShowYAxis = 0;
  p.ShowXAxis = 0;
  p.FocalRect = false;
  p.PlottingMethod = kPlotPointsPlusLine;
  p.BitmapGradientMode = c.BitmapGradientMode != 0;
  p.AllowRibbon = true;
  p.PrepareImages = true;
  p.CacheBmp = true;
  p.AllowZooming = c.AllowZooming;
  p.ZoomStyle = 1;
  SetLegendSettings();
  p.GridInFrontMenu = 1;
  p.GridLineControl = c.GridLineControl;
  p.GridStyle = c.GridStyle;
  p.GridInFront = c.GridInFront != 0;
  DefaultFont(false);
}

void CharvoWindow::SetLegendSettings() {
  SciGraphProperties& p = picture1_->P;
  p.SimplePointLegend = true;
  p.SimpleLineLegend = false;
  p.LegendLocation = 0;
  p.LegendStyle = 1;
  // The legend is the table of ShowCategoryLegendUsingTwoTables.
  p.ShowLegend = false;
}

void CharvoWindow::SetContourChartAttributes() {
  SciGraphProperties& p = picture1_->P;
  const ChartAttributes& c = s_.Chart;
  p.NullDataValueX = p.NullDataValueY = kNullData;
  p.NullDataGaps = true;
  p.ViewingStyle = c.ViewingStyle;
  p.MarkDataPoints = c.MarkDataPoints != 0;
  p.QuickStyle = c.QuickStyle;
  p.DataShadows = c.DataShadows;
  p.DataPrecision = c.DataPrecision;
  p.BorderTypes = c.BorderTypes;
  p.XAxisScaleControl = 0;
  p.ManualScaleControlX = 3;
  p.YAxisScaleControl = 0;
  p.ManualScaleControlY = 3;
  p.PlottingMethod = kPlotContour;
  p.ContourStyleLegend = true;
  p.ContourLineLabelDensity = 5;
  p.GraphDataLabels = true;
  p.AllowContourColors = true;
  p.AllowContourLines = true;
  p.AutoMinMaxPadding = 0;
  p.GraphBackColor = c.GraphBackColor;
  p.GraphForeColor = c.GraphForeColor;
  p.TextColor = c.TextColor;
  p.DeskColor = c.DeskColor;
  p.ShadowColor = c.ShadowColor;
  p.TABackColor = c.TABackColor;
  p.TAForeColor = c.TAForeColor;
  p.ShowYAxis = 0;
  p.ShowXAxis = 0;
  p.FocalRect = false;
  p.BitmapGradientMode = c.BitmapGradientMode != 0;
  p.PrepareImages = true;
  p.CacheBmp = true;
  p.AllowZooming = c.AllowZooming;
  p.ZoomStyle = 1;
  p.AllowLine = p.AllowPoint = p.AllowBar = p.AllowArea = p.AllowSpline = p.AllowPointsPlusLine =
      p.AllowPointsPlusSpline = p.AllowBestFitCurve = p.AllowBestFitLine = p.AllowStick = p.AllowRibbon = false;
  p.AllowAxisPage = p.AllowStylePage = p.AllowSubsetsPage = false;
  p.ScrollingVertZoom = true;
  p.ScrollingHorzZoom = true;
  SetLegendSettings();
  p.GridInFrontMenu = 1;
  p.GridLineControl = c.GridLineControl;
  p.GridStyle = c.GridStyle;
  p.GridInFront = c.GridInFront != 0;
  DefaultFont(false);
}

void CharvoWindow::SetLinePlotGraphType() {
  SciGraphProperties& p = picture1_->P;
  p.AllowArea = true;
  p.AllowBar = false;
  p.AllowBestFitCurve = true;
  p.AllowBestFitLine = true;
  p.AllowLine = true;
  p.AllowPoint = true;
  p.AllowPointsPlusLine = true;
  p.AllowPointsPlusSpline = true;
  p.AllowRibbon = true;
  p.AllowSpline = true;
}

void CharvoWindow::SetContourPlotGraphType() {
  SciGraphProperties& p = picture1_->P;
  p.AllowArea = true;
  p.AllowBar = false;
  p.AllowBestFitCurve = false;
  p.AllowBestFitLine = false;
  p.AllowLine = true;
  p.AllowPoint = true;
  p.AllowPointsPlusLine = true;
  p.AllowPointsPlusSpline = false;
  p.AllowRibbon = true;
  p.AllowSpline = false;
}

void CharvoWindow::SetTickProperties() {
  ChartAttributes& c = s_.Chart;
  if (s_.Base.Graph.GraphType == kGraphSurface) {
    SurfaceGraphProperties& p = picture2_->P;
    p.ManualXAxisTicknLine = c.ManualXTicks != 0;
    if (!p.ManualXAxisTicknLine || c.XAxisLineStep == 0) c.XAxisLineStep = p.ManualXAxisLine;
    p.ManualXAxisLine = c.XAxisLineStep;
    p.ManualXAxisTick = p.ManualXAxisLine / (c.XMinorTicks + 1);
    p.ManualZAxisTicknLine = c.ManualYTicks != 0;
    if (!p.ManualZAxisTicknLine || c.YAxisLineStep == 0) c.YAxisLineStep = p.ManualZAxisLine;
    p.ManualZAxisLine = c.YAxisLineStep;
    p.ManualZAxisTick = p.ManualZAxisLine / (c.YMinorTicks + 1);
    p.ManualYAxisTicknLine = c.ManualZTicks != 0;
    if (!p.ManualYAxisTicknLine || c.ZAxisLineStep == 0) c.ZAxisLineStep = p.ManualYAxisLine;
    p.ManualYAxisLine = c.ZAxisLineStep;
    p.ManualYAxisTick = p.ManualYAxisLine / (c.ZMinorTicks + 1);
    return;
  }
  SciGraphProperties& p = picture1_->P;
  // The control reports its current step after a rebuild; an unset stored step takes it.
  picture1_->PEactions(kActionRebuild);
  p.ManualXAxisTicknLine = c.ManualXTicks != 0;
  if (!p.ManualXAxisTicknLine || c.XAxisLineStep == 0) c.XAxisLineStep = p.ManualXAxisLine;
  p.ManualXAxisLine = c.XAxisLineStep;
  p.ManualXAxisTick = p.ManualXAxisLine / (c.XMinorTicks + 1);
  p.ManualYAxisTicknLine = c.ManualYTicks != 0;
  if (!p.ManualYAxisTicknLine || c.YAxisLineStep == 0) c.YAxisLineStep = p.ManualYAxisLine;
  p.ManualYAxisLine = c.YAxisLineStep;
  p.ManualYAxisTick = p.ManualYAxisLine / (c.YMinorTicks + 1);
  p.ShowTickMarkX = c.ShowTickMarkX;
  p.ShowTickMarkY = c.ShowTickMarkY;
  if (s_.Base.Graph.GraphType != charvo1::kGraphMonteCarlo) p.XAxisLongTicks = c.XAxisLongTicks != 0;
  p.YAxisLongTicks = c.YAxisLongTicks != 0;
}

void CharvoWindow::ShowFootnotes(bool picture2) {
  charvo1::GraphTexts& t = s_.Base.Graph.Texts;
  const std::string time = TimeText(), date = DateText(), file = s_.Base.Plot.PlotFileArgument;
  auto expand = [&](std::string& text) {
    text = frame::Trim(text).empty() ? std::string() : charvo1::ExpandFootnoteEscapes(text, time, date, file);
  };
  expand(t.CenterFootnote);
  expand(t.RightFootnote);
  const auto sub = TwoLines(t.LeftFootnote, true);
  const auto centre = TwoLines(t.CenterFootnote, false);
  const auto right = TwoLines(t.RightFootnote, false);
  std::array<std::string, 3> titles;
  titles[2] = " | | ";
  titles[1] = sub.first + "|" + centre.first + "|" + right.first;
  titles[0] = sub.second + "|" + centre.second + "|" + right.second;
  if (picture2) picture2_->P.MultiBottomTitles = titles;
  else picture1_->P.MultiBottomTitles = titles;
}

void CharvoWindow::ShowCategoryLegendUsingTwoTables(int n) {
  SciGraphProperties& p = picture1_->P;
  const ChartAttributes& c = s_.Chart;
  // The kit's contour of a grid has no curves of its own (its subsets are the grid's rows): the kit
  // lists its bands itself, and the table of curves stays empty and hidden; the heading stays.
  const bool kitContour = p.PlottingMethod == kPlotContour && !p.GridZ.empty();
  const int rows = kitContour ? 0 : n < 6 ? 1 : 2;
  const int e = n < 6 ? n : (n + 1) / 2;
  const int columns = kitContour ? 0 : 2 * e;
  const int widths[] = {20, 20, 28, 42, 56, 70};
  const double w = e > 0 ? static_cast<double>(widths[std::min(e, 5)]) / e : 0;
  TableAnnotation& legend = p.Tables[0];
  p.WorkingTable = 0;
  legend.Size(rows, columns);
  legend.TextSize = c.TableTextSize;
  legend.Font = c.TableFont;
  for (int col = 0; col < columns; ++col)
    legend.ColumnWidths[static_cast<std::size_t>(col)] = std::round(w * (col % 2 == 0 ? 0.1 : 0.9));
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < columns; ++col) {
      const int k = r * columns + col;
      if (k > 2 * n - 1) continue;
      if (col % 2 == 0) {
        const std::size_t i = static_cast<std::size_t>(k / 2);
        const int type = i < p.SubsetPointTypes.size() ? p.SubsetPointTypes[i] : -1;
        legend.Type(r, col) = (type >= 0 && type <= 11) ? type + 1 : (type == 72 || type == 73 || (type >= 92 && type <= 99)) ? type : 0;
        legend.Color(r, col) = i < p.SubsetColors.size() ? p.SubsetColors[i] : 0;
      } else {
        const std::size_t i = static_cast<std::size_t>((k - 1) / 2);
        legend.Text(r, col) = i < p.SubsetLabels.size() ? p.SubsetLabels[i] : std::string();
        legend.Color(r, col) = 0;
      }
    }
  legend.Shown = !kitContour;
  legend.Location = 4;
  legend.AxisLocation = 6;
  legend.BackColor = 16777215;
  legend.Border = c.StatisticsBorder;
  TableAnnotation& title = p.Tables[1];
  title.Size(1, 1);
  title.TextSize = c.TableTextSize;
  title.Font = c.TableFont;
  title.Text(0, 0) = s_.Base.Graph.Texts.LegendTitle;
  title.Shown = true;
  title.Location = 4;
  title.AxisLocation = 106;
  title.BackColor = 16777215;
  title.Border = 2;
}

void CharvoWindow::DrawBreakThruCurves() {
  ShowPicture(false);
  picture1_->PEreset();
  SciGraphProperties& p = picture1_->P;
  const charvo1::Charvo1State& b = s_.Base;
  p.Subsets = b.Graph.CurveCount;
  p.Points = b.Plot.TimeTermCount;
  for (int s = 0; s < p.Subsets; ++s)
    for (int q = 0; q < p.Points; ++q)
      picture1_->SetData(s, q, b.Plot.TimeValues(q + 1), b.Series.BreakthroughCurveValues(s + 1, q + 1));
  if (p.Points > 0) {
    p.ManualMaxX = b.Plot.TimeValues(p.Points);
    p.ManualMinX = b.Plot.TimeValues(1);
  }
  CommonTexts("  ");
  SetLineChartAttributes();
  ShowFootnotes(false);
  SetTickProperties();
  SetLinePlotGraphType();
  ShowCategoryLegendUsingTwoTables(b.Graph.CurveCount);
  picture1_->PEactions(kActionRebuild);
}

void CharvoWindow::DrawProfiles() {
  ShowPicture(false);
  picture1_->PEreset();
  SciGraphProperties& p = picture1_->P;
  const charvo1::Charvo1State& b = s_.Base;
  const int axis = b.Selection.ProfileAxis;
  const charvo1::Array1<double>& v = axis == 2 ? b.Plot.YCoordinates : axis == 3 ? b.Plot.ZCoordinates : b.Plot.XCoordinates;
  p.Subsets = b.Graph.CurveCount;
  p.Points = axis == 2 ? b.Plot.YTermCount : axis == 3 ? b.Plot.ZTermCount : b.Plot.XTermCount;
  for (int s = 0; s < p.Subsets; ++s)
    for (int q = 0; q < p.Points; ++q) picture1_->SetData(s, q, v(q + 1), b.Series.ProfileCurveValues(q + 1, s + 1));
  p.ManualMaxX = b.Graph.Axis.XEnd;
  p.ManualMinX = b.Graph.Axis.XStart;
  CommonTexts(" ");
  SetLineChartAttributes();
  ShowFootnotes(false);
  SetTickProperties();
  SetLinePlotGraphType();
  ShowCategoryLegendUsingTwoTables(b.Graph.CurveCount);
  picture1_->PEactions(kActionRebuild);
}

void CharvoWindow::DrawContourLines() {
  ShowPicture(false);
  picture1_->PEreset();
  SciGraphProperties& p = picture1_->P;
  if (const std::optional<frame::Message> fault = ComputeContourPolylines(s_))
    platform::MsgBox(fault->prompt, fault->style, fault->title);
  const ContourTables& t = s_.Contours;
  const int curves = s_.Base.Graph.CurveCount;
  auto count = [&](int level) {
    return level >= 0 && level < static_cast<int>(t.LevelSegmentCounts.size()) ? t.LevelSegmentCounts[static_cast<std::size_t>(level)] : 0;
  };
  int n = 0;
  for (int i = 1; i <= curves; ++i) n = std::max(n, static_cast<int>(count(i)));
  p.Subsets = curves;
  p.Points = n;
  SetLineChartAttributes();
  // Shorter levels end in null points; the separators inside a level break its line.
  for (int s = 0; s < curves; ++s)
    for (int q = 0; q < n; ++q) {
      if (q < count(s + 1) && q + 1 <= t.ContourPoints.Rows() && s + 1 <= t.ContourPoints.Columns()) {
        const charvo1::ContourPoint& c = t.ContourPoints(q + 1, s + 1);
        picture1_->SetData(s, q, c.X, c.Y);
      } else {
        picture1_->SetData(s, q, p.NullDataValueX, p.NullDataValueY);
      }
    }
  const charvo1::AxisAttributes& a = s_.Base.Graph.Axis;
  p.ManualMaxX = a.XEnd;
  p.ManualMinX = a.XStart;
  p.ManualScaleControlY = s_.Chart.ManualScaleControlYContour;
  p.ManualMaxY = a.YEnd;
  p.ManualMinY = a.YStart;
  CommonTexts("  ");
  ShowFootnotes(false);
  SetTickProperties();
  SetContourPlotGraphType();
  ShowCategoryLegendUsingTwoTables(curves);
  picture1_->PEactions(kActionRebuild);
}

namespace {

// The plane of the contour selection: first-axis values, second-axis values and the value at
// (j, i), 1-based; nothing for an unknown pair of axes.
struct Plane {
  int nx = 0, ny = 0;
  std::vector<float> x, y, z;  // z element p + s * nx
};

Plane SelectedPlane(const charvo1::Charvo1State& b) {
  Plane pl;
  const charvo1::PlotData& d = b.Plot;
  const std::string& h = b.Selection.ContourAxisH;
  const std::string& v = b.Selection.ContourAxisV;
  pl.nx = h == "X" ? d.XTermCount : d.YTermCount;
  pl.ny = v == "Y" ? d.YTermCount : d.ZTermCount;
  const int f = b.Selection.ContourFixedIndex, t = b.Selection.ContourTimeIndex;
  pl.x.assign(static_cast<std::size_t>(pl.nx), 0);
  pl.y.assign(static_cast<std::size_t>(pl.ny), 0);
  pl.z.assign(static_cast<std::size_t>(pl.nx * pl.ny), 0);
  const bool xy = h == "X" && v == "Y", xz = h == "X" && v == "Z", yz = h == "Y" && v == "Z";
  if (!(xy || xz || yz)) return pl;
  for (int i = 1; i <= pl.nx; ++i) pl.x[static_cast<std::size_t>(i - 1)] = static_cast<float>(yz ? d.YCoordinates(i) : d.XCoordinates(i));
  for (int j = 1; j <= pl.ny; ++j) pl.y[static_cast<std::size_t>(j - 1)] = static_cast<float>(xy ? d.YCoordinates(j) : d.ZCoordinates(j));
  for (int j = 1; j <= pl.ny; ++j)
    for (int i = 1; i <= pl.nx; ++i) {
      const double c = xy ? d.Concentrations(i, j, f, t) : xz ? d.Concentrations(i, f, j, t) : d.Concentrations(f, i, j, t);
      pl.z[static_cast<std::size_t>(i - 1 + (j - 1) * pl.nx)] = static_cast<float>(c);
    }
  return pl;
}

}  // namespace

void CharvoWindow::DrawContourSurface() {
  // Only the chosen levels: with none left there is nothing to draw (never the kit's own levels).
  if (charvo1::ContourDrawsNothing(s_.Base.Graph)) {
    picture1_->hide();
    picture2_->hide();
    return;
  }
  ShowPicture(false);
  picture1_->PEreset();
  SciGraphProperties& p = picture1_->P;
  const Plane pl = SelectedPlane(s_.Base);
  p.Subsets = pl.ny;
  p.Points = pl.nx;
  std::vector<float> gx(pl.z.size()), gy(pl.z.size());
  for (int s = 0; s < pl.ny; ++s)
    for (int q = 0; q < pl.nx; ++q) {
      gx[static_cast<std::size_t>(q + s * pl.nx)] = pl.x[static_cast<std::size_t>(q)];
      gy[static_cast<std::size_t>(q + s * pl.nx)] = pl.y[static_cast<std::size_t>(s)];
    }
  picture1_->PEvset(kPropXData, gx.data(), static_cast<int>(gx.size()));
  picture1_->PEvset(kPropYData, gy.data(), static_cast<int>(gy.size()));
  picture1_->PEvset(kPropZData, pl.z.data(), static_cast<int>(pl.z.size()));
  if (!gx.empty()) {
    p.ManualMaxX = gx.back();
    p.ManualMinX = gx.front();
    p.ManualMaxY = gy.back();
    p.ManualMinY = gy.front();
  }
  // The kit contours at the levels chosen in Graph Options.
  const charvo1::Charvo1State& b = s_.Base;
  for (int k = 1; k <= b.Graph.CurveCount && k < static_cast<int>(b.Selection.ContourLevels.size()); ++k)
    p.ContourLevels.push_back(b.Selection.ContourLevels[static_cast<std::size_t>(k)]);
  p.MainTitle = s_.Base.Graph.Texts.Title;
  p.SubTitle = " ";
  p.XAxisLabel = s_.Base.Graph.Texts.XAxisLabel;
  p.YAxisLabel = s_.Base.Graph.Texts.YAxisLabel;
  SetContourChartAttributes();
  ShowFootnotes(false);
  ShowCategoryLegendUsingTwoTables(s_.Base.Graph.CurveCount);
  picture1_->PEactions(kActionRebuild);
}

void CharvoWindow::DrawSurfacePlot() {
  ShowPicture(true);
  picture2_->PEreset();
  SurfaceGraphProperties& p = picture2_->P;
  const Plane pl = SelectedPlane(s_.Base);
  // The plane on evenly spaced coordinates of the same counts.
  charvo1::Array1<float> xs(pl.nx), ys(pl.ny), xs2, ys2;
  charvo1::Array2<float> values(pl.ny, pl.nx), values2;
  for (int i = 1; i <= pl.nx; ++i) xs(i) = pl.x[static_cast<std::size_t>(i - 1)];
  for (int j = 1; j <= pl.ny; ++j) ys(j) = pl.y[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j <= pl.ny; ++j)
    for (int i = 1; i <= pl.nx; ++i) values(j, i) = pl.z[static_cast<std::size_t>(i - 1 + (j - 1) * pl.nx)];
  if (!frame::GuardedStep(frame::SilentResume::Leave, [&] { ResampleToEvenGrid(pl.nx, pl.ny, xs, ys, values, pl.nx, pl.ny, xs2, ys2, values2); })) {
    picture2_->PEactions(kActionRebuild);
    return;
  }
  p.Subsets = pl.ny;
  p.Points = pl.nx;
  const std::size_t n = pl.z.size();
  std::vector<float> first(n), second(n), z(n);
  float top = n ? values2(1, 1) : 0;
  for (int s = 0; s < pl.ny; ++s)
    for (int q = 0; q < pl.nx; ++q) {
      const std::size_t k = static_cast<std::size_t>(q + s * pl.nx);
      first[k] = xs2(q + 1);
      second[k] = ys2(s + 1);
      z[k] = values2(s + 1, q + 1);
      top = std::max(top, z[k]);
    }
  s_.ZStart = 0;
  s_.ZEnd = top;
  picture2_->PEvset(kPropXData, first.data(), static_cast<int>(n));
  picture2_->PEvset(kPropYData, z.data(), static_cast<int>(n));
  picture2_->PEvset(kPropZData, second.data(), static_cast<int>(n));
  const charvo1::AxisAttributes& a = s_.Base.Graph.Axis;
  p.ManualMaxX = a.XEnd;
  p.ManualMinX = a.XStart;
  p.ManualMaxY = s_.ZEnd;
  p.ManualMinY = s_.ZStart;
  p.ManualMaxZ = a.YEnd;
  p.ManualMinZ = a.YStart;
  const charvo1::GraphTexts& t = s_.Base.Graph.Texts;
  p.MainTitle = t.Title;
  p.SubTitle = " ";
  p.XAxisLabel = t.XAxisLabel;
  p.ZAxisLabel = t.YAxisLabel;
  p.YAxisLabel = s_.ZAxisLabel;
  const ChartAttributes& c = s_.Chart;
  p.ManualScaleControlX = c.SurfaceManualScaleX;
  p.ManualScaleControlZ = c.SurfaceManualScaleY;
  p.ManualScaleControlY = c.SurfaceManualScaleZ;
  p.GraphBackColor = c.GraphBackColor;
  p.GraphForeColor = c.GraphForeColor;
  p.TextColor = c.TextColor;
  p.DeskColor = c.DeskColor;
  p.GridLineControl = c.GridLineControl;
  p.GridStyle = c.SurfaceGridStyle;
  DefaultFont(true);
  p.DegreeOfRotation = 55;
  p.PlottingMethod = 0;
  p.ShowContour = 2;
  ShowFootnotes(true);
  SetTickProperties();
  picture2_->PEactions(kActionRebuild);
}

void CharvoWindow::DrawBarChart() {
  ShowPicture(false);
  picture1_->PEreset();
  SciGraphProperties& p = picture1_->P;
  charvo1::GraphModel& g = s_.Base.Graph;
  const charvo1::BarChartOptions& o = g.BarOptions;
  const int v = g.CurveCount;
  if (v < 1 || v >= static_cast<int>(g.HistogramTable.size()) || o.BarCount < 1) return;
  const charvo1::Histogram& h = g.HistogramTable[static_cast<std::size_t>(v)];
  p.Subsets = o.ShowLine && o.ShowBars ? 2 : 1;
  p.Points = o.BarCount;
  // An axis of no length is drawn over the short range charvo1 draws it over, and the bars of a
  // range of no width spread over that range, so that they show; 0 .. 0 counts the values over
  // their own range, which is drawn.
  charvo1::AxisAttributes drawn = charvo1::DrawnAxes(g.Axis);
  if (g.Axis.XStart == 0 && g.Axis.XEnd == 0 && h.Maximum > h.Minimum) {
    drawn.XStart = h.Minimum;
    drawn.XEnd = h.Maximum;
  }
  const bool spread = !(h.Maximum > h.Minimum) && drawn.XEnd > drawn.XStart && h.Minimum == drawn.XStart;
  const double from = h.Minimum, d = ((spread ? drawn.XEnd : h.Maximum) - from) / o.BarCount;
  for (int s = 0; s < p.Subsets; ++s)
    for (int q = 0; q < p.Points; ++q) picture1_->SetData(s, q, from + (q + 0.5) * d, h.BarValues[static_cast<std::size_t>(q + 1)]);
  p.ManualMaxX = drawn.XEnd;
  p.ManualMinX = drawn.XStart;
  p.ManualMaxY = drawn.YEnd;
  p.ManualMinY = drawn.YStart;
  p.MainTitle = g.Texts.Title;
  p.SubTitle = " ";
  p.YAxisLabel = g.Texts.YAxisLabel;
  p.XAxisLabel = g.Texts.XAxisLabel;
  p.BarWidth = d;
  p.CustomGridNumbersX = p.CustomGridNumbersY = true;
  p.AutoScaleData = false;
  // Bar-chart settings.
  const ChartAttributes& c = s_.Chart;
  SetLineChartAttributes();
  p.PlottingMethod = c.BarPlottingMethod;
  p.BarBorderColor = c.BarBorderColor;
  p.SubsetColors.assign(2, 0);
  p.SubsetLineTypes.assign(2, 0);
  p.SubsetHatch.assign(2, -1);
  if (o.ShowBars) {
    p.SubsetColors[0] = c.BarColor;
    if (c.BarHatch != -1) p.SubsetHatch[0] = c.BarHatch;
    p.ComparisonSubsets = o.ShowLine ? 1 : 0;
    if (o.ShowLine) {
      p.PlottingMethodII = c.LinePlottingMethod;
      p.SubsetColors[1] = c.LineColor;
      p.SubsetLineTypes[1] = c.LineType;
    }
  } else if (o.ShowLine) {
    p.SubsetColors[0] = c.LineColor;
    p.SubsetLineTypes[0] = c.LineType;
    p.ComparisonSubsets = 1;
    p.PlottingMethodII = c.LinePlottingMethod;
  } else {
    p.SubsetColors[0] = c.BarColor;
    p.ComparisonSubsets = 0;
  }
  p.ManualScaleControlY = c.ManualScaleControlYBar;
  p.GridLineControl = c.GridLineControlBar;
  ShowFootnotes(false);
  SetTickProperties();
  ShowMonteCarloStatistics();
  ShowStatisticsPercentages();
  picture1_->PEactions(kActionRebuild);
}

void CharvoWindow::ShowMonteCarloStatistics() {
  SciGraphProperties& p = picture1_->P;
  TableAnnotation& t = p.Tables[0];
  p.WorkingTable = 0;
  if (!s_.Base.Graph.BarOptions.ShowStatistics) {
    t.Shown = false;
    return;
  }
  const std::array<std::string, 7> rows = StatisticsTableTexts(s_);
  t.Size(7, 1);
  for (int r = 0; r < 7; ++r) t.Text(r, 0) = rows[static_cast<std::size_t>(r)];
  t.Font = s_.Chart.TableFont;
  t.TextSize = s_.Chart.TableTextSize;
  t.Border = s_.Chart.StatisticsBorder;
  t.Location = s_.Chart.StatisticsLocation;
  t.BackColor = s_.Chart.TABackColor;
  t.Shown = true;
}

void CharvoWindow::ShowStatisticsPercentages() {
  SciGraphProperties& p = picture1_->P;
  p.Annotations.clear();
  if (!s_.Base.Graph.BarOptions.ShowPercentages) return;
  const std::vector<std::string> labels = PercentageLabels(s_.Base);
  const double lift = 0.01 * (s_.Base.Graph.Axis.YEnd - s_.Base.Graph.Axis.YStart);
  // Only a bar drawn has its label: one of some width within the X range shown.
  const bool barsDrawn = p.BarWidth > 0;
  for (int q = 0; q < p.Points && q < static_cast<int>(labels.size()); ++q) {
    if (labels[static_cast<std::size_t>(q)].empty() || !barsDrawn) continue;
    if (p.X(0, q) < p.ManualMinX || p.X(0, q) > p.ManualMaxX) continue;
    p.Annotations.push_back({p.X(0, q), p.Y(0, q) + lift, labels[static_cast<std::size_t>(q)], s_.Chart.BarBorderColor});
  }
}

// ---------------------------------------------------------------- ReaderHost

int CharvoWindow::ReportError(const frame::RuntimeError& error, const std::string& fileName) {
  return frame::ReportError(frame::ErrorRecord::Of(error), fileName);
}

void CharvoWindow::ShowMessage(const std::string& prompt, int style, const std::string& title) {
  platform::MsgBox(prompt, style, title);
}

void CharvoWindow::BuildHistograms(charvo1::Charvo1State& state) {
  // No bar count chosen yet: the record's (the default's or a template's).
  if (state.Graph.BarOptions.BarCount == 0) state.Graph.BarOptions.BarCount = s_.Chart.BarCount;
  charvo1::BuildHistograms(state);
}
void CharvoWindow::SaveRawFrequencies(charvo1::Charvo1State& state) { charvo1::SaveRawFrequencies(state); }
void CharvoWindow::SetFrequencyAxis(charvo1::Charvo1State& state) { charvo1::SetFrequencyAxis(state); }
void CharvoWindow::ShowVariantChooser(charvo1::Charvo1State& state) { charvo1::ShowVariantChooser(this, state, true); }

}  // namespace charvo
