// charvo1_screenshot PLOTFILE KIND OUT.png: opens the graph window on a fixture plot file, builds
// the series of KIND ("breakthrough", "contour", "bars", "tiny") the way "Graph Options" would, and
// saves the window as it shows on the screen. "tiny" is the breakthrough graph scaled to a Y range of
// 1e-20. KIND "variants" takes OUT as a prefix: variant 3 chosen in the variant dialog with the
// statistics shown, one picture after each plot type (OUT-10.png ... OUT-50.png) and one after a
// statistics font change (OUT-font.png). Used by window/screenshots.sh under Xvfb.
#include <QApplication>
#include <QFontDialog>
#include <QListWidget>
#include <QPushButton>
#include <QPixmap>
#include <QTimer>
#include <iostream>

#include "graphs/core/series.h"
#include "graphs/dialogs/mcoptForm.h"
#include "charvo1/window/graph_window.h"

using namespace charvo1;

namespace {

void Breakthrough(Charvo1State& s) {
  GraphModel& g = s.Graph;
  g.GraphType = kGraphBreakthrough;
  g.CurveCount = std::min(3, s.Plot.XTermCount);
  s.Selection.BreakThruPoint.assign(g.CurveCount + 1, {});
  for (int i = 1; i <= g.CurveCount; ++i) {
    s.Selection.BreakThruPoint[i].X = i;
    g.CurveAttributes[i].LegendText = "X = " + std::to_string(s.Plot.XCoordinates(i)).substr(0, 5) + " " + s.Plot.LengthUnit;
  }
  ExtractBreakthroughCurves(s);
  g.Axis.XStart = 0;
  g.Axis.XEnd = s.Plot.TimeValues(s.Plot.TimeTermCount);
  g.Axis.XMajorInterval = g.Axis.XEnd / 10;
  g.Axis.XMinorInterval = g.Axis.XMajorInterval / 5;
  g.Axis.YStart = 0;
  g.Axis.YEnd = s.Plot.MaxConcentration > 0 ? s.Plot.MaxConcentration * 1.1 : 1;
  g.Axis.YMajorInterval = g.Axis.YEnd / 10;
  g.Axis.YMinorInterval = g.Axis.YMajorInterval / 5;
  g.Axis.ShowXMinorTicks = g.Axis.ShowYMinorTicks = true;
  g.Texts.Title = "Breakthrough Curves";
  g.Texts.LegendTitle = "Observation Points";
  g.Texts.XAxisLabel = "Time (" + s.Plot.TimeUnit + ")";
  g.Texts.YAxisLabel = "Concentration (" + s.Plot.ConcentrationUnit + ")";
  g.Texts.RightFootnote = "\\D";
}

void Contour(Charvo1State& s) {
  GraphModel& g = s.Graph;
  g.GraphType = kGraphContour;
  g.CurveCount = 4;
  s.Selection.ContourAxisH = "X";
  s.Selection.ContourAxisV = "Y";
  s.Selection.ContourFixedIndex = 1;
  s.Selection.ContourTimeIndex = s.Plot.TimeTermCount;
  s.Selection.ContourLevels.assign(g.CurveCount + 1, 0);
  const double top = s.Plot.MaxConcentration;
  for (int i = 1; i <= g.CurveCount; ++i) {
    s.Selection.ContourLevels[i] = top * i / 5.0;
    g.CurveAttributes[i].LegendText = std::to_string(top * i / 5.0).substr(0, 6);
  }
  g.Axis.XStart = s.Plot.XCoordinates(1);
  g.Axis.XEnd = s.Plot.XCoordinates(s.Plot.XTermCount);
  g.Axis.YStart = s.Plot.YCoordinates(1);
  g.Axis.YEnd = s.Plot.YCoordinates(s.Plot.YTermCount);
  KeepLevelsWithALine(s);  // the legend lists the levels with a line only
  g.Axis.ShowXMajorGrid = g.Axis.ShowYMajorGrid = true;
  g.Texts.Title = "Concentration Contours";
  g.Texts.LegendTitle = "Concentration (" + s.Plot.ConcentrationUnit + ")";
  g.Texts.XAxisLabel = "X (" + s.Plot.LengthUnit + ")";
  g.Texts.YAxisLabel = "Y (" + s.Plot.LengthUnit + ")";
}

// The breakthrough graph with its values scaled to a maximum of 1e-20 on a 0..1e-20 axis.
void Tiny(Charvo1State& s) {
  Breakthrough(s);
  Array2<double>& v = s.Series.BreakthroughCurveValues;
  const double top = s.Plot.MaxConcentration > 0 ? s.Plot.MaxConcentration : 1;
  for (int c = 1; c <= s.Graph.CurveCount; ++c)
    for (int t = 1; t <= s.Plot.TimeTermCount; ++t) v(c, t) = v(c, t) / top * 1e-20;
  s.Graph.Axis.YEnd = 1e-20;
  s.Graph.Axis.YMajorInterval = 2e-21;
  s.Graph.Axis.YMinorInterval = 4e-22;
  s.Graph.Texts.Title = "Normalised Concentrations at Early Times";
}

// Answers the next modal dialog with action once the event loop shows it.
void Answer(std::function<void(QWidget*)> action) {
  QTimer::singleShot(100, [action] {
    if (QWidget* modal = QApplication::activeModalWidget()) action(modal);
  });
}

void Save(GraphWindow& window, const QString& path) {
  QApplication::processEvents();
  window.grab().save(path);
}

// Variant 3 of a file of generated samples through every plot type and a statistics font change.
int Variants(QApplication& app, GraphWindow& window, const char* file, const QString& prefix) {
  Answer([](QWidget* d) { d->close(); });  // the chooser at start-up: its selected (first) line
  window.Start(file);
  Answer([](QWidget* d) {
    if (auto* chooser = qobject_cast<mcoptForm*>(d)) {
      chooser->variantLB->setCurrentRow(2);
      chooser->Ok->click();
    }
  });
  window.OptionsCommand(15);
  window.State().Graph.BarOptions.ShowStatistics = true;
  window.RedrawGraph();
  for (int type = 10; type <= 50; type += 10) {
    window.PlotTypeCommand(type);
    Save(window, prefix + "-" + QString::number(type) + ".png");
  }
  Answer([](QWidget* d) {
    if (auto* fonts = qobject_cast<QFontDialog*>(d)) {
      fonts->setCurrentFont(QFont("DejaVu Serif", 14, QFont::Bold));
      fonts->accept();
    }
  });
  window.OptionsCommand(8);
  window.RedrawGraph();
  Save(window, prefix + "-font.png");
  app.quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::cerr << "usage: charvo1_screenshot PLOTFILE breakthrough|contour|bars|tiny|variants OUT.png\n";
    return 2;
  }
  const std::string kind = argv[2];
  const QString out = QString::fromLocal8Bit(argv[3]);
  GraphWindow window;
  window.resize(1100, 760);
  window.show();
  if (kind == "variants") return Variants(app, window, argv[1], out);
  // Line graphs skip the "Graph Options" dialog of the start-up: their series are built here.
  if (kind == "bars") window.Start(argv[1]);
  else window.Load(argv[1]);
  Charvo1State& s = window.State();
  if (kind == "breakthrough") Breakthrough(s);
  else if (kind == "tiny") Tiny(s);
  else if (kind == "contour") Contour(s);
  else s.Graph.BarOptions.ShowStatistics = kind == "bars";
  window.RedrawGraph();
  window.PlaceMonteCarloList();
  window.RedrawGraph();
  QTimer::singleShot(400, [&] {
    window.grab().save(out);
    app.quit();
  });
  return app.exec();
}
