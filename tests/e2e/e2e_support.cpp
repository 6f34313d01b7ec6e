#include "tests/e2e/e2e_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "frame/state.h"

namespace e2e {

namespace {

std::vector<double> Numbers(const std::string& text) {
  std::vector<double> values;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const double v = std::strtod(item.c_str(), &end);
    if (end != item.c_str()) values.push_back(v);
  }
  return values;
}

}  // namespace

// Two-dimensional files list "Time:" and the times, then one line per (x, y) with one value per
// time; three-dimensional files hold one block per time ("Time is t ...", "Z Coordinate =>" and
// the z values), each line an (x, y) with one value per z.
PlotText ReadPlotText(const std::string& path, size_t dimension) {
  PlotText p;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  bool data = false;
  std::vector<double> zs;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    p.lines.push_back(line);
    if (line.rfind("Time:", 0) == 0) {
      p.times = Numbers(line.substr(5));
      data = true;
      continue;
    }
    if (line.rfind("Time is ", 0) == 0) {
      p.times.push_back(std::strtod(line.c_str() + 8, nullptr));
      continue;
    }
    if (line.rfind("Z Coordinate =>", 0) == 0) {
      zs = Numbers(line.substr(15));
      data = true;
      continue;
    }
    if (!data || line.find_first_not_of(' ') == std::string::npos) continue;
    const std::vector<double> v = Numbers(line);
    if (dimension == 3) {
      if (v.size() != 2 + zs.size()) continue;
      for (size_t k = 0; k < zs.size(); ++k) {
        const std::vector<double> point = {v[0], v[1], zs[k]};
        auto row = std::find_if(p.rows.begin(), p.rows.end(), [&](const PlotRow& r) { return r.coordinates == point; });
        if (row == p.rows.end()) row = p.rows.insert(p.rows.end(), PlotRow{point, {}});
        row->concentrations.push_back(v[2 + k]);
      }
      continue;
    }
    if (v.size() != dimension + p.times.size()) continue;
    PlotRow row;
    row.coordinates.assign(v.begin(), v.begin() + static_cast<long>(dimension));
    row.concentrations.assign(v.begin() + static_cast<long>(dimension), v.end());
    p.rows.push_back(row);
  }
  return p;
}

double PlotText::At(const std::vector<double>& point, size_t time) const {
  for (const PlotRow& r : rows)
    if (r.coordinates == point) return r.concentrations.at(time);
  ADD_FAILURE() << "no plot-file row at the point";
  return std::nan("");
}

std::vector<double> PlotText::Axis(size_t k) const {
  std::vector<double> values;
  for (const PlotRow& r : rows)
    if (std::find(values.begin(), values.end(), r.coordinates.at(k)) == values.end()) values.push_back(r.coordinates[k]);
  return values;
}

bool PlotText::HasLine(const std::string& wanted) const {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

void Click(QWidget* dialog, const char* name) {
  if (auto* b = Find<QAbstractButton>(dialog, name)) b->click();
}

void ClickItem(QWidget* dialog, const char* listName, const std::string& text, bool doubleClick) {
  auto* list = Find<QListWidget>(dialog, listName);
  if (!list) return;
  const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(1, items.size()) << listName << " '" << text << "'";
  list->setCurrentItem(items[0]);
  if (doubleClick) emit list->itemDoubleClicked(items[0]);
  else emit list->itemClicked(items[0]);
}

void TypeCount(QWidget* dialog, const char* text) {
  auto* box = Find<QLineEdit>(dialog, "BT_Num_TextBox");
  if (!box) return;
  box->clear();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

void RoadTest::SetUp() {
  InputFormTest::SetUp();
  frame::App().TemporaryDataPath = temp_.path().toStdString();
  // Results > Graph starts the graphing program of the preferences: the real charvo1.
  frame::App().GraphProgramPath = Charvo1();
  frame::App().GraphProgramCommand = Charvo1();
}

void RoadTest::Calculate() {
  W().Calculate();
  EXPECT_TRUE(messages_.Boxes().empty());
}

std::string RoadTest::GraphResults() {
  const size_t before = processes_.Starts().size();
  W().MenuResultsClick(10);
  EXPECT_TRUE(messages_.Boxes().empty());
  const std::string plot = temp_.path().toStdString() + "/phrea.plt";
  EXPECT_TRUE(QFile::exists(QString::fromStdString(plot)));
  if (processes_.Starts().size() != before + 1) {
    ADD_FAILURE() << "Results > Graph started " << processes_.Starts().size() - before << " programs";
    return plot;
  }
  const auto& launch = processes_.Starts().back();
  EXPECT_EQ(Charvo1(), launch.program);
  EXPECT_EQ(std::vector<std::string>{plot}, launch.arguments);
  // charvo1 takes its whole command line as the path: the arguments joined by blanks.
  std::string commandLine;
  for (const std::string& a : launch.arguments) commandLine += (commandLine.empty() ? "" : " ") + a;
  return commandLine;
}

charvo1::GraphWindow& RoadTest::StartGraph(const std::string& commandLine, std::function<void(QWidget*)> choose) {
  graph_ = std::make_unique<charvo1::GraphWindow>();
  graph_->resize(1100, 760);
  graph_->show();
  platform::testing::WhenModal([choose](QWidget* dialog) {
    EXPECT_EQ("Graf_Opt", dialog->objectName().toStdString());
    choose(dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "\"Graph Options\" still open";
      Click(dialog, "Cancel");
    }
  });
  graph_->Start(commandLine);
  QApplication::processEvents();
  return *graph_;
}

int RoadTest::CurvePixels(int curve) const {
  const QImage& image = graph_->Image();
  const std::uint32_t c = graph_->State().Graph.CurveAttributes[static_cast<size_t>(curve)].Colour;
  const QRgb wanted = qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
  return n;
}

void RoadTest::Screenshot(const std::string& name) {
  const QByteArray folder = qgetenv("E2E_SCREENSHOTS");
  if (folder.isEmpty() || !graph_) return;
  QApplication::processEvents();
  QTest::qWait(300);
  const QString path = QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromStdString(name));
  EXPECT_TRUE(graph_->grab().save(path)) << path.toStdString();
  // The plot file drawn, beside its picture.
  const QString plot = QString(path).replace(QRegularExpression("\\.png$"), ".plt");
  QFile::remove(plot);
  EXPECT_TRUE(QFile::copy(QString::fromStdString(graph_->State().Plot.PlotFileArgument), plot));
}

}  // namespace e2e
