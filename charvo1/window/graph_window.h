// Charvo: the graph window of charvo1. It reads the plot file of its command line, draws the graph
// into its persistent image through the painters, prints it, copies it to the clipboard, opens the
// attribute dialogs and applies graph templates.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "graphs/core/plot_reader.h"
#include "charvo1/draw/painters.h"
#include "charvo1/templates/template_commands.h"
#include "charvo1/window/qt_graph_dc.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;

namespace charvo1 {

class GraphCanvas;

// A double-click region, twips.
struct HitRegion {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Contains(std::int32_t x, std::int32_t y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

class GraphWindow : public QMainWindow, public ReaderHost {
  Q_OBJECT

 public:
  GraphWindow();
  ~GraphWindow() override;

  // The load event: reads the plot file named by the whole command line and shows its graph
  // (for line-graph files through "Graph Options").
  void Start(const std::string& commandLine);
  // Start-up up to the first graph: reads the file, sets the defaults, fonts and pens. False when
  // the file is missing or the reader refused it (its error shown).
  bool Load(const std::string& commandLine);

  Charvo1State& State() { return state_; }
  GraphSurface& Surface() { return surface_; }
  QtGraphDC& ScreenDC() { return screenDC_; }
  const QImage& Image() const { return image_; }
  QListWidget* MonteList() const { return monteList_; }
  QLabel* StatusText() const { return statusText_; }
  TemplateInfo& Templates() { return templates_; }
  int PrinterOrientation() const { return printerOrientation_; }

  // Menu items by their classic index.
  QAction* FileItem(int index) const { return Item(fileItems_, index); }
  QAction* OptionsItem(int index) const { return Item(optionsItems_, index); }
  QAction* PlotTypeItem(int index) const { return Item(plotTypeItems_, index); }
  QAction* AttributesItem(int index) const { return Item(attribItems_, index); }
  QAction* PopupPlotTypeItem(int index) const { return Item(popupPlotTypeItems_, index); }

  // Commands of the menus (the classic indexes) and of the mouse.
  void FileCommand(int index);
  void OptionsCommand(int index);
  void PlotTypeCommand(int index);
  void AttributesCommand(int index);
  void EditClickedElement();
  void SetLastMouseDown(std::int32_t xTwips, std::int32_t yTwips);

  void RedrawGraph();
  void Print();
  void PrinterSetup();
  void CopyToClipboard();

  // The Monte Carlo statistics list.
  void FillMonteCarloList();
  void PlaceMonteCarloList();
  void ChangeStatisticsFont();

  // ReaderHost
  int ReportError(const frame::RuntimeError& error, const std::string& fileName) override;
  void ShowMessage(const std::string& prompt, int style, const std::string& title) override;
  void BuildHistograms(Charvo1State& state) override;
  void SaveRawFrequencies(Charvo1State& state) override;
  void SetFrequencyAxis(Charvo1State& state) override;
  void ShowVariantChooser(Charvo1State& state) override;

  double ScreenTwipsPerPixel() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class GraphCanvas;
  static QAction* Item(const std::map<int, QAction*>& items, int index);
  void BuildMenus();
  void SyncMenus();
  void PopupMenu(const QPoint& globalPos);
  // Page frame (twips) of the window image.
  void ComputeWindowFrame();
  void ResizeImage();

  Charvo1State state_;
  GraphSurface surface_;
  QtGraphDC screenDC_;
  QImage image_;
  GraphCanvas* canvas_ = nullptr;
  QListWidget* monteList_ = nullptr;
  QLabel* statusText_ = nullptr;
  QLabel* clock_ = nullptr;
  QMenu* floatMenu1_ = nullptr;
  QMenu* floatMenu2_ = nullptr;
  std::map<int, QAction*> fileItems_, optionsItems_, plotTypeItems_, attribItems_, popupAttribItems_,
      popupPlotTypeItems_;
  TemplateInfo templates_;
  int printerOrientation_ = 2;
  std::int32_t lastMouseDownX_ = 0, lastMouseDownY_ = 0;
  HitRegion titleRegion_, xAxisRegion_, yAxisRegion_, plotRegion_, legendRegion_, footnoteRegion_;
  double dragOffsetX_ = 0, dragOffsetY_ = 0;
  bool dragging_ = false;
  QPoint dragStart_;
  bool started_ = false;
};

}  // namespace charvo1
