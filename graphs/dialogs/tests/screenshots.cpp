// Shows every attribute dialog on sample graph data and saves a picture of each:
//   charvo1_dialog_screenshots OUTPUT_FOLDER
// screenshots.sh runs it under Xvfb.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "graphs/core/graph_defaults.h"
#include "graphs/dialogs/AxisForm.h"
#include "graphs/dialogs/BarOpts.h"
#include "graphs/dialogs/FootnoteForm.h"
#include "graphs/dialogs/TextForms.h"
#include "graphs/dialogs/atts.h"
#include "graphs/dialogs/frmConcValue.h"
#include "graphs/dialogs/frmMaxMinValue.h"
#include "graphs/dialogs/mcoptForm.h"

using namespace charvo1;

namespace {

Charvo1State SampleState(int graphType) {
  Charvo1State s;
  GraphModel& g = s.Graph;
  InitColorTable(g);
  SetDefaultGraphAttributes(g);
  g.GraphType = graphType;
  g.CurveCount = 3;
  g.Texts.Title = "Breakthrough Curves at Observation Points";
  g.Texts.LegendTitle = "Observation Points (x, y, z)";
  g.Texts.XAxisLabel = "Time (days)";
  g.Texts.YAxisLabel = "Concentration (mg/l)";
  g.Texts.CenterFootnote = "Plot file: \\F\r\nDrawn \\D \\T";
  g.Texts.RightFootnote = "Orvane groundwater model";
  g.Axis = {0, 3650, 0, 0.5, 365, 73, 0.05, 0.01};
  g.Axis.ShowXMajorGrid = true;
  g.Axis.ShowXMinorTicks = true;
  g.BarOptions.BarColor = 255;
  g.BarOptions.BarFillStyle = 3;
  g.EditedAxisName = "X Axis";
  for (int i = 1; i <= 3; ++i) g.CurveAttributes[static_cast<size_t>(i)].LegendText = "x = " + std::to_string(25 * i) + " m";
  s.Plot.ModelFamily = "Ground Water";
  s.Plot.MaxConcentration = 0.0037;
  s.Plot.HeaderLines[1] = "Aquifer: sand and gravel";
  s.Plot.HeaderLines[2] = "Contaminant: benzene";
  s.Plot.HeaderLines[3] = "Data File Name: C:\\runs\\site4.tri";
  s.Selection.ContourLevels = std::vector<double>(16, 0.0);
  for (int i = 1; i <= 3; ++i) s.Selection.ContourLevels[static_cast<size_t>(i)] = 0.001 * i;
  g.Chooser.variantLB = {" 1: Porosity", " 2: Seepage velocity", " 3: Decay constant"};
  g.Chooser.SelectedIndex = 0;
  g.ContourLevelInterval = 0.0005;
  g.ContourLevelValue = 0.002;
  return s;
}

bool Save(QDialog* dialog, const QString& folder, const char* name) {
  dialog->show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const QString path = folder + "/" + name + ".png";
  const bool ok = dialog->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.toUtf8().constData());
  dialog->hide();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dialog-screenshots");
  QDir().mkpath(folder);
  bool ok = true;

  Charvo1State line = SampleState(kGraphBreakthrough);
  Charvo1State contour = SampleState(kGraphContour);
  Charvo1State bars = SampleState(kGraphMonteCarlo);
  bars.Plot.ModelFamily = "Monte Carlo";

  {
    BarOpts d(bars);
    d.show();
    d.ColourClick(9);
    d.SelectFillPattern(3);
    ok &= Save(&d, folder, "bar_options");
  }
  {
    mcoptForm d(bars);
    d.Prepare(bars, true);
    ok &= Save(&d, folder, "variant_chooser");
  }
  {
    AxisForm d(line);
    ok &= Save(&d, folder, "axis_attributes_x");
  }
  {
    bars.Graph.EditedAxisName = "X Axis";
    AxisForm d(bars);
    ok &= Save(&d, folder, "axis_attributes_bar_chart_x");
  }
  {
    TitleForm d(line);
    ok &= Save(&d, folder, "title_attributes");
  }
  {
    LegendFrm d(line);
    ok &= Save(&d, folder, "legend_attributes");
  }
  {
    FootnoteForm d(line);
    ok &= Save(&d, folder, "footnote_properties");
  }
  {
    atts d(line);
    ok &= Save(&d, folder, "line_properties");
  }
  {
    atts d(contour);
    ok &= Save(&d, folder, "line_properties_contour");
  }
  {
    frmMaxMinValue d(contour);
    ok &= Save(&d, folder, "contour_levels");
  }
  {
    frmConcValue d(contour);
    ok &= Save(&d, folder, "concentration_value");
  }
  return ok ? 0 : 1;
}
