// charvo_screenshot PLOTFILE KIND OUT.png: opens the charvo window on a fixture plot file, builds
// the graph of KIND ("line", "contour", "kitcontour", "surface", "bars") as "Graph Options" would
// ("kitcontour": the contour the chart draws from the concentration plane), and saves the
// window as it shows on the screen. KIND "variants" takes OUT as a prefix: variant 3 of a file of
// generated samples chosen in the variant dialog, statistics shown, one picture after each plot
// type (OUT-10.png ... OUT-50.png) and one after a larger statistics font (OUT-font.png). Used by
// screenshots.sh under Xvfb.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <iostream>

#include "charvo/charvo_window.h"
#include "graphs/core/series.h"
#include "graphs/dialogs/mcoptForm.h"
#include "graphs/core/builders.h"

using namespace charvo;

namespace {

void Breakthrough(CharvoState& cs) {
  charvo1::Charvo1State& s = cs.Base;
  charvo1::GraphChoice c;
  s.Graph.SelectedGraphStyle = charvo1::kGraphBreakthrough;
  c.StyleSet = {true, false, false};
  const int n = std::min(3, s.Plot.XTermCount);
  c.CountText = std::to_string(n);
  c.RequestedCurveCount = n;
  c.GridCols = 2;
  c.Grid.assign(static_cast<std::size_t>(n) + 1, std::vector<std::string>(2));
  for (int i = 1; i <= n; ++i) c.SetCell(i, 1, charvo1::ListText(s.Plot.XCoordinates(i * std::max(1, s.Plot.XTermCount / 4))));
  charvo1::RunGraphOptionsOk(s, c);
}

void Contour(CharvoState& cs, bool surface) {
  charvo1::Charvo1State& s = cs.Base;
  charvo1::GraphChoice c;
  s.Graph.SelectedGraphStyle = charvo1::kGraphContour;
  c.StyleSet = {false, false, true};
  c.ContourKindSet = {true, false};
  c.Label[3] = charvo1::ListText(s.Plot.TimeValues(s.Plot.TimeTermCount));
  c.Label[2] = charvo1::ListText(s.Plot.DataDimension == 3 ? s.Plot.ZCoordinates(1) : 0);
  c.PlaneSet = {true, false, false};
  c.LevelItems = charvo1::DefaultContourLevels(s, true);
  c.LevelSelected.assign(c.LevelItems.size(), false);
  for (std::size_t i = 0; i < c.LevelItems.size() && i < 10; i += 2) c.LevelSelected[i] = true;
  charvo1::RunGraphOptionsOk(s, c);
  if (surface) {
    s.Graph.GraphType = kGraphSurface;
    cs.ZAxisLabel = s.Graph.Texts.LegendTitle;
  }
}

void Save(CharvoWindow& window, const QString& path) {
  QApplication::processEvents();
  window.grab().save(path);
}

// Variant 3 through every plot type and a larger statistics font.
void Variants(CharvoWindow& window, const char* file, const QString& prefix) {
  QTimer::singleShot(100, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();  // the first line
  });
  window.Start(file);
  QTimer::singleShot(100, [] {
    if (auto* chooser = qobject_cast<charvo1::mcoptForm*>(QApplication::activeModalWidget())) {
      chooser->variantLB->setCurrentRow(2);
      chooser->Ok->click();
    }
  });
  window.OptionsCommand(15);
  window.State().Base.Graph.BarOptions.ShowStatistics = true;
  window.RedrawGraph();
  for (int type = 10; type <= 50; type += 10) {
    window.PlotTypeCommand(type);
    Save(window, prefix + "-" + QString::number(type) + ".png");
  }
  // What the statistics dialog stores for a 14-point bold serif table font.
  ChartAttributes& c = window.State().Chart;
  c.TableFont = "DejaVu Serif";
  c.TableBold = kTrue;
  c.TableTextSize = PointsToTableTextSize(14);
  window.RedrawGraph();
  Save(window, prefix + "-font.png");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::cerr << "usage: charvo_screenshot PLOTFILE line|contour|kitcontour|surface|bars|customize OUT.png\n";
    return 2;
  }
  const std::string kind = argv[2];
  const QString out = argv[3];
  CharvoWindow window;
  window.resize(1200, 850);
  window.show();
  // Graph Options is answered by the builders here; the Monte Carlo file draws at once.
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  if (kind == "variants") {
    QTimer::singleShot(0, [&] {
      Variants(window, argv[1], out);
      app.quit();
    });
    return app.exec();
  }
  window.State().Base.Plot.PlotFileArgument = argv[1];
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(50, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    window.Start(argv[1]);
    CharvoState& s = window.State();
    if (kind == "line" || kind == "customize") Breakthrough(s);
    else if (kind == "contour" || kind == "kitcontour") Contour(s, false);
    else if (kind == "surface") Contour(s, true);
    if (kind == "kitcontour") window.DrawContourSurface();
    else window.RedrawGraph();
    if (kind == "customize") {
      // The customisation dialog of the line chart, as Attributes > Graph opens it.
      QTimer::singleShot(500, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        const bool ok = dialog && dialog->grab().save(out);
        std::cout << (ok ? "saved " : "failed ") << out.toStdString() << "\n";
        if (dialog) dialog->close();
        app.exit(ok ? 0 : 1);
      });
      window.AttributesCommand(3);
      return;
    }
    QTimer::singleShot(1500, [&] {
      QPixmap shot = window.grab();
      if (kind == "surface") {
        // The 3-D view renders through OpenGL, which a widget grab does not capture.
        QPainter painter(&shot);
        painter.drawImage(window.Picture2()->mapTo(&window, QPoint(0, 0)), window.Picture2()->RenderImage());
      }
      const bool ok = shot.save(out);
      QImage chart = kind == "surface" ? window.Picture2()->RenderImage() : window.Picture1()->RenderImage();
      chart.save(QString(out).replace(".png", "_chart.png"));
      std::cout << (ok ? "saved " : "failed ") << out.toStdString() << "\n";
      app.exit(ok ? 0 : 1);
    });
  });
  return app.exec();
}
