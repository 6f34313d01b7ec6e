#include "charvo1/window/graph_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

#include "graphs/core/builders.h"
#include "graphs/core/graph_defaults.h"
#include "graphs/core/graph_utils.h"
#include "graphs/core/series.h"
#include "charvo1/common/graph_fonts.h"
#include "graphs/core/histogram.h"
#include "graphs/dialogs/dialog_support.h"
#include "graphs/dialogs/startup.h"
#include "charvo1/window/dialog_calls.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "platform/help.h"
#include "platform/msgbox.h"

namespace charvo1 {

namespace {

constexpr const char* kMoveHint =
    "You can change graph type by selecting menu Option/Plot Type or print graph by selecting menu File/Print";

bool IsMonteCarloFamily(const Charvo1State& s) { return frame::Contains(s.Plot.ModelFamily, "Monte"); }

}  // namespace

// The window's client area: shows the persistent image and passes the mouse to the window.
class GraphCanvas : public QWidget {
 public:
  explicit GraphCanvas(GraphWindow* window) : QWidget(window), window_(window) {
    setMouseTracking(true);
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, window_->image_);
  }
  void resizeEvent(QResizeEvent*) override { window_->RedrawGraph(); }
  void mousePressEvent(QMouseEvent* e) override {
    const double tpp = window_->ScreenTwipsPerPixel();
    window_->SetLastMouseDown(Nearest(e->position().x() * tpp), Nearest(e->position().y() * tpp));
    if (e->button() == Qt::RightButton) window_->PopupMenu(e->globalPosition().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    window_->statusText_->setText(kMoveHint);
    if (window_->dragging_) {
      const double tpp = window_->ScreenTwipsPerPixel();
      window_->monteList_->move(Nearest(e->position().x() - window_->dragOffsetX_ / tpp),
                                Nearest(e->position().y() - window_->dragOffsetY_ / tpp));
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!window_->dragging_) return;
    // The drop: the list's corner goes to the drop point less the grab offset.
    window_->dragging_ = false;
    releaseMouse();
    if (rect().contains(e->position().toPoint())) {
      const double tpp = window_->ScreenTwipsPerPixel();
      window_->monteList_->move(Nearest(e->position().x() - window_->dragOffsetX_ / tpp),
                                Nearest(e->position().y() - window_->dragOffsetY_ / tpp));
    } else {
      window_->monteList_->move(window_->dragStart_);
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    const double tpp = window_->ScreenTwipsPerPixel();
    window_->SetLastMouseDown(Nearest(e->position().x() * tpp), Nearest(e->position().y() * tpp));
    window_->EditClickedElement();
  }

 private:
  GraphWindow* window_;
};

GraphWindow::GraphWindow() {
  setWindowTitle("Orvane Charvo Utility ");
  canvas_ = new GraphCanvas(this);
  setCentralWidget(canvas_);
  QPalette palette = canvas_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  canvas_->setPalette(palette);

  monteList_ = new QListWidget(canvas_);
  monteList_->setObjectName("MonteList");
  GraphFont listFont;
  listFont.Name = "Times New Roman";
  listFont.Size = 7.5;
  listFont.Weight = 400;
  monteList_->setFont(ScreenFont(listFont));
  monteList_->setCursor(Qt::SizeAllCursor);
  monteList_->hide();
  monteList_->viewport()->installEventFilter(this);

  statusText_ = new QLabel("Status: ready");
  clock_ = new QLabel;
  statusBar()->addWidget(statusText_, 1);
  statusBar()->addPermanentWidget(clock_);
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] { clock_->setText(QTime::currentTime().toString("hh:mm")); });
  timer->start(1000);
  clock_->setText(QTime::currentTime().toString("hh:mm"));

  BuildMenus();
  // F1 opens the window's help topic wherever the focus is.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, [] { platform::ShowHelp(graphs::kHelpCharvo1); });
  surface_.DrawDC = &screenDC_;
  surface_.ShowStatisticsList = [this](bool show) { monteList_->setVisible(show); };
  screenDC_.SetMeasuringDevice(&image_);
  state_.Graph.DeviceTwipsPerPixelX = state_.Graph.DeviceTwipsPerPixelY = ScreenTwipsPerPixel();
  surface_.ScreenTwipsPerPixelX = ScreenTwipsPerPixel();
  ResizeImage();
}

GraphWindow::~GraphWindow() {
  DeleteGraphFonts(surface_);
  DeletePens(surface_);
}

double GraphWindow::ScreenTwipsPerPixel() const { return dialogs::ScreenTwipsPerPixel(this); }

QAction* GraphWindow::Item(const std::map<int, QAction*>& items, int index) {
  auto it = items.find(index);
  return it == items.end() ? nullptr : it->second;
}

void GraphWindow::BuildMenus() {
  auto add = [this](QMenu* menu, std::map<int, QAction*>& items, int index, const char* caption,
                    std::function<void()> action, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, [action] { action(); });
    items[index] = a;
    return a;
  };
  auto separator = [](QMenu* menu, std::map<int, QAction*>& items, int index) { items[index] = menu->addSeparator(); };

  QMenu* file = menuBar()->addMenu("&File");
  add(file, fileItems_, 10, "&Open Template", [this] { FileCommand(10); }, QKeySequence("Ctrl+O"));
  separator(file, fileItems_, 15);
  add(file, fileItems_, 20, "&Save Template", [this] { FileCommand(20); }, QKeySequence("Ctrl+S"));
  add(file, fileItems_, 23, "Save Template &As", [this] { FileCommand(23); });
  separator(file, fileItems_, 25);
  add(file, fileItems_, 30, "&Print", [this] { FileCommand(30); }, QKeySequence("Ctrl+P"));
  add(file, fileItems_, 40, "P&rinter Setup", [this] { FileCommand(40); });
  separator(file, fileItems_, 45);
  add(file, fileItems_, 50, "E&xit Graph", [this] { FileCommand(50); }, QKeySequence("Ctrl+X"));

  QMenu* options = menuBar()->addMenu("&Options");
  add(options, optionsItems_, 5, "&Copy to Clipboard", [this] { OptionsCommand(5); }, QKeySequence("Ctrl+C"));
  separator(options, optionsItems_, 7);
  add(options, optionsItems_, 8, "Change &Statistics Box Font", [this] { OptionsCommand(8); });
  separator(options, optionsItems_, 9);
  add(options, optionsItems_, 10, "&Plot Type", [this] { OptionsCommand(10); });
  QMenu* plotType = options->addMenu("&Plot Type");
  optionsItems_[13] = plotType->menuAction();
  const std::pair<int, const char*> plotTypes[] = {{10, "&Histogram / Frequency Distribution"},
                                                   {20, "&Cumulative Frequency Distribution"},
                                                   {30, "&Probability Function (PF)"},
                                                   {40, "C&umulative PF"},
                                                   {50, "C&omplementary Cumulative PF"}};
  for (const auto& [index, caption] : plotTypes) {
    const int i = index;
    add(plotType, plotTypeItems_, i, caption, [this, i] { PlotTypeCommand(i); })->setCheckable(true);
  }
  add(options, optionsItems_, 15, "&Variant", [this] { OptionsCommand(15); })->setEnabled(false);
  separator(options, optionsItems_, 17);
  QMenu* attrib = options->addMenu("&Attributes");
  optionsItems_[20] = attrib->menuAction();
  const char* attribCaptions[] = {"&Title", "&X Axis", "&Y Axis", "&Line", "Le&gend", "&Footnotes"};
  for (int i = 0; i <= 5; ++i) add(attrib, attribItems_, i, attribCaptions[i], [this, i] { AttributesCommand(i); });

  floatMenu1_ = new QMenu("Graphics Attributes", this);
  const char* popupCaptions[] = {"Title", "X Axis", "Y Axis", "Lines", "Legend", "Footnotes"};
  for (int i = 0; i <= 5; ++i)
    add(floatMenu1_, popupAttribItems_, i, popupCaptions[i], [this, i] { AttributesCommand(i); });
  floatMenu2_ = new QMenu("Plot Type", this);
  const std::pair<int, const char*> popupTypes[] = {{10, "Histogram/Frequency Distribution"},
                                                    {20, "Cumulative Frequency Distribution"},
                                                    {30, "Probability Function ( PF )"},
                                                    {40, "Cumulative PF"},
                                                    {50, "Complementary Cumulative PF"}};
  for (const auto& [index, caption] : popupTypes) {
    const int i = index;
    add(floatMenu2_, popupPlotTypeItems_, i, caption, [this, i] { PlotTypeCommand(i); })->setCheckable(true);
  }
}

void GraphWindow::SyncMenus() {
  const GraphMenus& menus = state_.Graph.Menus;
  OptionsItem(10)->setVisible(menus.PlotTypeVisible);
  OptionsItem(10)->setEnabled(menus.PlotTypeEnabled);
  OptionsItem(13)->setVisible(menus.MonteCarloPlotTypeVisible);
  OptionsItem(15)->setEnabled(menus.VariantEnabled);
  AttributesItem(3)->setText(QString::fromStdString(menus.LineItemCaption));
  AttributesItem(4)->setVisible(menus.LegendItemVisible);
  for (const auto& [index, item] : plotTypeItems_) item->setChecked(index == state_.Graph.MonteCarloPlotType);
  for (const auto& [index, item] : popupPlotTypeItems_) item->setChecked(index == state_.Graph.MonteCarloPlotType);
}

void GraphWindow::PopupMenu(const QPoint& globalPos) {
  (state_.Graph.GraphType == kGraphMonteCarlo ? floatMenu2_ : floatMenu1_)->popup(globalPos);
}

void GraphWindow::SetLastMouseDown(std::int32_t xTwips, std::int32_t yTwips) {
  lastMouseDownX_ = xTwips;
  lastMouseDownY_ = yTwips;
}

void GraphWindow::Start(const std::string& commandLine) {
  if (!Load(commandLine)) return;
  OptionsCommand(10);
  PlaceMonteCarloList();
  if (IsMonteCarloFamily(state_)) FillMonteCarloList();
}

bool GraphWindow::Load(const std::string& commandLine) {
  GraphModel& m = state_.Graph;
  InitColorTable(m);
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  surface_.DrawDC = &screenDC_;
  m.HorizontalMargin = 0.3;
  m.VerticalMargin = 0.5;
  state_.Plot.SurfaceSystemModel.clear();
  m.MonteCarloPlotType = 10;
  m.ProbabilityPlot = false;
  m.BarOptions.ShowLine = false;
  m.BarOptions.ShowStatistics = false;
  m.BarOptions.ShowBars = true;
  m.BarOptions.ShowPercentages = true;
  state_.Plot.PlotFileArgument = commandLine;
  printerOrientation_ = 2;
  SyncMenus();

  // A file to open, not only a name the file test matches (wildcards match but open nothing).
  if (ExistingFilePath(state_.Plot.PlotFileArgument).empty()) {
    frame::SetMousePointer(frame::MousePointer::Default);
    platform::MsgBox("File : " + frame::Trim(state_.Plot.PlotFileArgument) + " not found." +
                         frame::CR + frame::CR + "Unable to plot the results.",
                     platform::vbExclamation, "File Not Found");
    setWindowTitle("Orvane Charvo Utility");
    return false;
  }
  const bool read = ReadPlotFile(state_, *this);
  setWindowTitle(read ? QString::fromStdString("Orvane Charvo Utility -- FileName: " + state_.Plot.DataFileName)
                      : QString("Orvane Charvo Utility"));
  surface_.DrawDC = &screenDC_;
  m.DeviceTwipsPerPixelX = m.DeviceTwipsPerPixelY = ScreenTwipsPerPixel();
  const bool monte = IsMonteCarloFamily(state_);
  OptionsItem(8)->setVisible(monte);
  OptionsItem(9)->setVisible(monte);
  SetDefaultGraphAttributes(m);
  CreatePens(surface_, false);
  CreateGraphFonts(state_, surface_);
  SyncMenus();
  frame::SetMousePointer(frame::MousePointer::Default);
  started_ = true;
  return read;
}

void GraphWindow::ResizeImage() {
  const QSize size = canvas_ ? canvas_->size() : QSize(1, 1);
  if (image_.size() != size || image_.isNull()) {
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
}

void GraphWindow::ComputeWindowFrame() {
  // The classic outer size: the client area plus borders, caption and menu (120 and 690 twips);
  // the status bar belongs to the client area.
  const double tpp = ScreenTwipsPerPixel();
  const double W = canvas_->width() * tpp + 120;
  const double H = (canvas_->height() + statusBar()->height()) * tpp + 690;
  surface_.FrameLeft = static_cast<std::int32_t>(frame::RoundHalfEven((W - 120) / 2 - (W - 120 - 750) / 2));
  surface_.FrameRight = static_cast<std::int32_t>(frame::RoundHalfEven(surface_.FrameLeft + W - 120 - 750));
  surface_.FrameTop = static_cast<std::int32_t>(frame::RoundHalfEven((H - 690) / 2 - (H - 690 - 645) / 2));
  surface_.FrameBottom = static_cast<std::int32_t>(frame::RoundHalfEven(surface_.FrameTop + H - 690 - 900));
}

void GraphWindow::RedrawGraph() {
  GraphModel& m = state_.Graph;
  const bool onWindow = surface_.DrawDC == &screenDC_;
  // The window's outer height as the window system has it (frame, caption and menu included).
  const double outerHeight = frameGeometry().height() * ScreenTwipsPerPixel();
  // A contour with no line left draws nothing, not an empty frame.
  const bool nothing = ContourDrawsNothing(m);
  if (nothing) {
    if (onWindow) image_.fill(Qt::white);
  } else if (outerHeight > 700 && m.GraphType != 0 && started_) {
    if (onWindow) {
      ResizeImage();
      ComputeWindowFrame();
      QPainter painter(&image_);
      screenDC_.Begin(&painter);
      image_.fill(Qt::white);
      const double tppx = m.DeviceTwipsPerPixelX, tppy = m.DeviceTwipsPerPixelY;
      screenDC_.SelectObject(surface_.ThickPen);
      screenDC_.MoveTo(Nearest(surface_.FrameLeft / tppx), Nearest(surface_.FrameTop / tppy));
      screenDC_.LineTo(Nearest(surface_.FrameLeft / tppx), Nearest(surface_.FrameBottom / tppy));
      screenDC_.LineTo(Nearest(surface_.FrameRight / tppx), Nearest(surface_.FrameBottom / tppy));
      screenDC_.LineTo(Nearest(surface_.FrameRight / tppx), Nearest(surface_.FrameTop / tppy));
      screenDC_.LineTo(Nearest(surface_.FrameLeft / tppx), Nearest(surface_.FrameTop / tppy));
      frame::GuardedStep(frame::SilentResume::Leave, [&] { PaintGraph(state_, surface_); });
      screenDC_.End();
    } else {
      // The printer page: its printable area is the frame; the printing code holds the painter.
      frame::GuardedStep(frame::SilentResume::Leave, [&] { PaintGraph(state_, surface_); });
    }
  }
  monteList_->raise();
  canvas_->update();
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RedrawGraph();
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  DeleteGraphFonts(surface_);
  DeletePens(surface_);
  QMainWindow::closeEvent(event);
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != monteList_->viewport()) return QMainWindow::eventFilter(watched, event);
  const double tpp = ScreenTwipsPerPixel();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (monteList_->selectedItems().isEmpty() && !monteList_->itemAt(e->position().toPoint())) return false;
      dragging_ = true;
      dragStart_ = monteList_->pos();
      const QPoint inList = monteList_->viewport()->mapTo(monteList_, e->position().toPoint());
      dragOffsetX_ = inList.x() * tpp;
      dragOffsetY_ = inList.y() * tpp;
      monteList_->clearSelection();
      canvas_->grabMouse();
      return true;
    }
    case QEvent::MouseButtonDblClick:
      ChangeStatisticsFont();
      return true;
    default:
      return QMainWindow::eventFilter(watched, event);
  }
}

// ---- commands

void GraphWindow::OptionsCommand(int index) {
  GraphModel& m = state_.Graph;
  switch (index) {
    case 5:
      CopyToClipboard();
      break;
    case 8:
      ChangeStatisticsFont();
      break;
    case 10:
      if (m.GraphType == kGraphMonteCarlo) {
        RedrawGraph();
      } else {
        const int changed = ShowGraphOptions(this, state_);
        SyncMenus();
        if (changed != 0 || m.GraphOptionsChanged) RedrawGraph();
      }
      break;
    case 15: {
      const int changed = charvo1::ShowVariantChooser(this, state_, false);
      const bool chosen = changed != 0 || m.GraphOptionsChanged;
      if (chosen) {
        FillMonteCarloList();  // the statistics of the variant now shown
        RedrawGraph();
      }
      break;
    }
    default:
      break;
  }
}

void GraphWindow::PlotTypeCommand(int index) {
  GraphModel& m = state_.Graph;
  m.MonteCarloPlotType = index;
  SyncMenus();
  m.Texts.YAxisLabel = PlotTypeAxisLabel(index);
  m.ProbabilityPlot = PlotTypeIsProbability(index);
  frame::GuardedStep(frame::SilentResume::Report, [&] {
    charvo1::BuildHistograms(state_);
    charvo1::SaveRawFrequencies(state_);
    ApplyPlotTypeTransform(state_, index);
    charvo1::SetFrequencyAxis(state_);
  });
  RedrawGraph();
}

void GraphWindow::AttributesCommand(int index) {
  GraphModel& m = state_.Graph;
  auto refresh = [this] {
    CreateGraphFonts(state_, surface_);
    RedrawGraph();
  };
  switch (index) {
    case 0:
      if (ShowTitleAttributes(this, state_) != 0) refresh();
      break;
    case 1:
      m.EditedAxisName = "X Axis";
      if (ShowAxisAttributes(this, state_, m.EditedAxisName) != 0) {
        if (m.GraphType == kGraphMonteCarlo) frame::GuardedStep(frame::SilentResume::Report, [&] { RebuildBarChart(state_); });
        refresh();
      }
      break;
    case 2:
      m.EditedAxisName = "Y Axis";
      if (ShowAxisAttributes(this, state_, m.EditedAxisName) != 0) refresh();
      break;
    case 3:
      if (m.GraphType == kGraphMonteCarlo) {
        m.BarOptionsChanged = false;
        if (ShowBarOptions(this, state_) != 0 || m.BarOptionsChanged) {
          frame::GuardedStep(frame::SilentResume::Report, [&] { RebuildBarChart(state_); });
          refresh();
        }
      } else if (ShowLineProperties(this, state_) != 0) {
        RedrawGraph();
      }
      break;
    case 4:
      if (ShowLegendAttributes(this, state_) != 0) refresh();
      break;
    case 5:
      if (ShowFootnoteAttributes(this, state_) != 0) refresh();
      break;
    default:
      break;
  }
}

void GraphWindow::FileCommand(int index) {
  GraphModel& m = state_.Graph;
  switch (index) {
    case 10:
      frame::GuardedStep(frame::SilentResume::Leave, [&] { templates_.OpenTemplate(m); });
      if (m.GraphType == kGraphMonteCarlo) frame::GuardedStep(frame::SilentResume::Report, [&] { RebuildBarChart(state_); });
      CreateGraphFonts(state_, surface_);
      RedrawGraph();
      break;
    case 20:
    case 23:
      frame::GuardedStep(frame::SilentResume::Leave, [&] { templates_.SaveTemplate(m, index == 23); });
      break;
    case 30:
      Print();
      break;
    case 40:
      PrinterSetup();
      break;
    case 50:
      CleanUpOnExit();
      close();
      break;
    default:
      break;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void GraphWindow::EditClickedElement() {
  GraphModel& m = state_.Graph;
  GraphSurface& g = surface_;
  if (!started_ || !g.DrawDC || g.Fonts[TitleFontSlot] == 0) return;
  const double tppx = m.DeviceTwipsPerPixelX, tppy = m.DeviceTwipsPerPixelY;
  auto whole = [](double v) { return Nearest(v); };

  const LegendGrid grid = LegendGridFor(m.CurveCount);
  const double colW = (g.AxisRight - g.AxisLeft) / 5.0;
  const double width = std::max(grid.Columns * colW,
                                MeasureTextWidth(state_, g, frame::Trim(m.Texts.LegendTitle), g.Fonts[LegendFontSlot]) / tppx);
  const double middle = (g.AxisLeft + g.AxisRight) / 2.0;
  const double legendTop = (250 / tppy + MeasureTextHeight(g, g.Fonts[XLabelFontSlot]) +
                            MeasureTextHeight(g, g.Fonts[AxisNumberFontSlot])) * 1.25 + g.AxisBottom;
  const double legendBottom = legendTop + (grid.Rows + 2) * MeasureTextHeight(g, g.Fonts[LegendFontSlot]);
  legendRegion_ = {whole((middle - width / 2) * tppx), whole(legendTop * tppy), whole((middle + width / 2) * tppx),
                   whole(legendBottom * tppy)};

  const double plotLeft = m.PlotLeft + MeasureTextHeight(g, g.Fonts[YLabelFontSlot]) + 100;
  const AxisAttributes drawn = DrawnAxes(m.Axis);
  plotRegion_ = {whole(plotLeft), whole(m.PlotTop), whole(plotLeft + (drawn.XEnd - drawn.XStart) * m.XScale),
                 whole(m.PlotTop + (drawn.YEnd - drawn.YStart) * m.YScale)};
  xAxisRegion_ = {plotRegion_.Left, plotRegion_.Bottom, plotRegion_.Right, legendRegion_.Top};
  yAxisRegion_ = {g.FrameLeft, plotRegion_.Top, plotRegion_.Left, plotRegion_.Bottom};
  const double titleTop = m.VerticalMargin * 1400;
  titleRegion_ = {plotRegion_.Left, whole(titleTop), plotRegion_.Right,
                  whole(titleTop + tppy * MeasureTextHeight(g, g.Fonts[TitleFontSlot]))};
  footnoteRegion_ = {whole(g.FrameLeft + m.HorizontalMargin * 1440),
                     whole(g.FrameBottom - m.VerticalMargin * 1440 - tppy * 2 * MeasureTextHeight(g, g.Fonts[FootnoteFontSlot])),
                     whole(g.FrameRight - m.HorizontalMargin * 1440), whole(g.FrameBottom - m.VerticalMargin * 720)};

  const std::int32_t x = lastMouseDownX_, y = lastMouseDownY_;
  int hit = -1;
  if (titleRegion_.Contains(x, y)) hit = 0;
  if (xAxisRegion_.Contains(x, y)) hit = 1;
  if (yAxisRegion_.Contains(x, y)) hit = 2;
  if (plotRegion_.Contains(x, y)) hit = 3;
  if (footnoteRegion_.Contains(x, y)) hit = 5;
  if (m.GraphType != kGraphMonteCarlo && legendRegion_.Contains(x, y)) hit = 4;
  QAction* variant = OptionsItem(15);
  if (hit == 0 && variant->isVisible() && variant->isEnabled()) OptionsCommand(15);
  else AttributesCommand(hit);
}

// ---- the reader's host

int GraphWindow::ReportError(const frame::RuntimeError& error, const std::string& fileName) {
  return frame::ReportError(frame::ErrorRecord::Of(error), fileName);
}

void GraphWindow::ShowMessage(const std::string& prompt, int style, const std::string& title) {
  platform::MsgBox(prompt, style, title);
}

void GraphWindow::BuildHistograms(Charvo1State& state) {
  charvo1::BuildHistograms(state);
  // The bars are counted: the rest of the load (the variant chooser) runs with the normal pointer.
  if (state.Graph.Pointer == MousePointer::Normal) frame::SetMousePointer(frame::MousePointer::Default);
}
void GraphWindow::SaveRawFrequencies(Charvo1State& state) { charvo1::SaveRawFrequencies(state); }
void GraphWindow::SetFrequencyAxis(Charvo1State& state) { charvo1::SetFrequencyAxis(state); }
void GraphWindow::ShowVariantChooser(Charvo1State& state) { charvo1::ShowVariantChooser(this, state, true); }

}  // namespace charvo1
