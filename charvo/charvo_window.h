// Charvo: the main window of charvo. Reads the plot file of its command line, lets the user choose
// the graph in "Graph Options" and draws it on the 2-D chart (Picture1) or the 3-D chart
// (Picture2) of the chart kit; offers templates, export, printing, zoom and help.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

#include "charvo/chart_attributes.h"
#include "charvo/chartkit.h"
#include "graphs/core/plot_reader.h"

class QAction;
class QLabel;
class QToolBar;
class QToolButton;

namespace charvo {

class CharvoWindow : public QMainWindow, public charvo1::ReaderHost {
  Q_OBJECT

 public:
  CharvoWindow();
  ~CharvoWindow() override;

  // The load event: reads the plot file named by the whole command line and shows its graph.
  void Start(const std::string& commandLine);

  CharvoState& State() { return s_; }
  SciGraph* Picture1() const { return picture1_; }
  SurfaceGraph* Picture2() const { return picture2_; }
  QToolBar* Toolbar() const { return toolbar_; }
  QAction* MenuItem(const std::string& menu, int index) const;

  // Menu commands by their classic indexes.
  void FileCommand(int index);
  void EditCommand(int index);
  void OptionsCommand(int index);
  void PlotTypeCommand(int index);
  // Help > Graph Contents, the Help button and F1: topic 400 for the surface plot, else 130.
  void ShowGraphHelp();
  // The page frame in the central widget's pixels.
  QRect PageFrameRect() const;
  void AttributesCommand(int index);

  // File > Print: prints the graph in the orientation carried from the last print or printer
  // set-up (landscape at start) and keeps the orientation the printer has afterwards.
  void PrintUsingPElauchprintdialog();
  int PrintOrientation() const { return printOrientation_; }

  void RedrawGraph();
  void DrawBreakThruCurves();
  void DrawProfiles();
  void DrawContourLines();
  void DrawContourSurface();
  void DrawBarChart();
  void DrawSurfacePlot();
  void ShowCategoryLegendUsingTwoTables(int n);
  // Fixed and user settings of the 2-D chart for line and contour charts, and the plotting styles
  // the chart's menu offers for line charts (breakthrough curves, profiles) and contour lines.
  void SetLineChartAttributes();
  void SetContourChartAttributes();
  void SetLinePlotGraphType();
  void SetContourPlotGraphType();
  void ShowFootnotes(bool picture2);
  void ApplyTitleAttributes(bool picture2);
  void ApplyFootnoteAttributes(bool picture2);

  // The attribute dialogs of the graph: "Axis Attributes" for "X Axis", "Y Axis" or "Z Axis", "Bar
  // Chart Options" and "Monte Carlo Statitistics"; each returns its change flag.
  int RunAxisForm(const std::string& axisName);
  int RunBarOptions();
  int RunStatisticsForm();
  void ReSetCharvoPictureAttributes();
  void ReSetAxisAttributesInChart();
  void ReDrawFigureForAxisChange();

  // "Graph Options" (the charvo1 dialog with the surface style); -1 after a built graph.
  int RunGraphOptions();

  // ReaderHost
  int ReportError(const frame::RuntimeError& error, const std::string& fileName) override;
  void ShowMessage(const std::string& prompt, int style, const std::string& title) override;
  void BuildHistograms(charvo1::Charvo1State& state) override;
  void SaveRawFrequencies(charvo1::Charvo1State& state) override;
  void SetFrequencyAxis(charvo1::Charvo1State& state) override;
  void ShowVariantChooser(charvo1::Charvo1State& state) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void SetToolBarCaptions();
  void ShowPicture(bool picture2);
  void CommonTexts(const std::string& subTitle);
  void SetLegendSettings();
  void SetTickProperties();
  void DefaultFont(bool picture2);
  void ShowMonteCarloStatistics();
  void ShowStatisticsPercentages();
  void RebuildHistograms();
  // Attributes > Graph on a line, contour or surface chart: runs the kit's customisation dialog and
  // copies the chart's look into the chart records (unchanged after Cancel).
  void CustomizeChartLook(bool surface);
  void ChartEvent2D(ChartEvent event);
  void ReleaseZoomButton();

  CharvoState s_;
  SciGraph* picture1_ = nullptr;
  SurfaceGraph* picture2_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QLabel* status_ = nullptr;
  std::map<std::string, std::map<int, QAction*>> items_;
  std::map<std::string, QAction*> buttons_;
  int printOrientation_ = 2;
};

}  // namespace charvo
