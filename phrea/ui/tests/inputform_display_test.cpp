// The window's layout per model kind, and the round trip of every box through the model data.
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <set>
#include <memory>
#include <functional>
#include <algorithm>

#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/tests/inputform_support.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/unsatForm.h"
#include "platform/arraystore.h"
#include "platform/datagrid.h"

namespace phrea::ui::testing {
namespace {

struct Layout {
  const char* model;
  const char* aquifer;
  const char* source;
  int dimension;
  std::vector<int> hidden;  // hidden panels of the dimension's array
  std::vector<std::tuple<int, std::string, std::string>> panels;  // index, caption, unit label
  std::string concentrationHeading;
};

const std::string kInflow = "Contaminant Conc. at Inflow Boundary (mg/l)";

const std::vector<Layout> kLayouts = {
    {"One Dimensional", "Semi-Infinite", "Dirichlet", 1, {},
     {{3, " X Coordinates (x)", "m"}, {4, " Time Range (t)", "day"}, {6, " X Coordinate", "m"},
      {7, " Time Value", "day"}, {5, " Superposition Index", "-"}, {0, " Ground Water Darcy Velocity (V)", "m/day"},
      {1, " Longitudinal Dispersion Coefficient (D)", "m²/day"}, {2, "Contaminant Half-Life", "day"},
      {8, " Aquifer Porosity (n)", "-"}, {10, " Retardation Coefficient (R)", "-"},
      {9, " Concentration (C/Co):", "-"}},
     kInflow},
    {"One Dimensional", "Finite", "Cauchy", 1, {}, {{3, " X Coordinates (x)", "m"}}, kInflow},
    {"Two Dimensional", "Finite", "Finite / Line", 2, {10},
     {{2, " Width of Contaminant Source (Ws)", "m"}, {0, " X Coordinates (x)", "m"}, {1, " Y Coordinates (y)", "m"},
      {3, " Time Range (t)", "day"}, {13, " X Coordinate", "m"}, {12, " Y Coordinate", "m"}, {14, " Time Value", "day"},
      {11, " Center of Contaminant Source in Y Direction (Yc)", "m"}, {4, " Ground Water Darcy Velocity (V)", "m/day"},
      {5, " Longitudinal Dispersion Coefficient (Dx)", "m²/day"}, {8, " Lateral Dispersion Coefficient (Dy)", "m²/day"},
      {6, " Contaminant Half-Life", "day"}, {15, " Net Recharge (q)", "m/day"},
      {16, " Effective Aquifer Thickness (B)", "m"}, {17, " Concentration (C/Co):", "-"}},
     kInflow},
    {"Two Dimensional", "Infinite", "Finite / Line", 2, {10}, {{2, " Width of Contaminant Source (Ws)", "m"}}, kInflow},
    {"Two Dimensional", "Infinite", "Continuous / Point", 2, {},
     {{2, " Fluid Injection Rate Per Unit Aquifer Thickness (Q')", "m²/day"},
      {10, " Center of Contaminant Source in X Direction (Xc)", "m"}},
     "Contaminant Conc. in the Injection Field (mg/l)"},
    {"Two Dimensional", "Infinite", "Gaussian", 2, {10},
     {{2, " Standard Deviation of Gaussian Distribution", "m"}}, kInflow},
    {"Three Dimensional", "Finite", "Finite / Patch", 3, {},
     {{4, " Width of Contaminant Source (Ws)", "m"}, {7, " Height of Contaminant Source (Hs)", "m"},
      {2, " Z Coordinates (z)", "m"}, {18, " Z Coordinate", "m"}, {15, " Time Value", "day"},
      {12, " Vertical Dispersion Coefficient (Dz)", "m²/day"}, {14, " Aquifer Porosity (n)", "-"},
      {21, "                          Concentration (C/Co):", "-"}},
     kInflow},
    {"Three Dimensional", "Infinite", "Finite / Patch", 3, {},
     {{4, " Width of Contaminant Source (Ws)", "m"}, {7, " Height of Contaminant Source (Hs)", "m"}}, kInflow},
    {"Three Dimensional", "Infinite", "Continuous / Point", 3, {},
     {{4, " Center of Contaminant Source in X direction (Xc)", "m"}, {7, " Contaminant Injection Rate (Q)", "m³/day"},
      {5, " Center of Contaminant Source in Y Direction (Yc)", "m"}},
     "Contaminant Conc. in the Injection Field (mg/l)"},
};

TEST_F(InputFormTest, SetDisplayLaysOutEveryModelKind) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(std::string(layout.model) + " / " + layout.aquifer + " / " + layout.source);
    State() = ProgramState{};
    Open(layout.model, layout.aquifer, layout.source);
    EXPECT_TRUE(messages_.Boxes().empty());
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(W().Tab(d)->isVisibleTo(&W()), d == layout.dimension);
    const int d = layout.dimension;
    for (int index : W().Fields().Indexes(std::string("Text") + std::to_string(d))) {
      const bool hidden = std::find(layout.hidden.begin(), layout.hidden.end(), index) != layout.hidden.end();
      EXPECT_EQ(Shown(d, index), !hidden) << "panel " << index;
    }
    for (const auto& [index, caption, units] : layout.panels) {
      EXPECT_EQ(Caption(d, index), caption) << "panel " << index;
      EXPECT_EQ(UnitsOf(d, index), units) << "unit label " << index;
    }
    EXPECT_EQ(W().InputTG(d)->Column(0).caption, "Time (day)");
    EXPECT_EQ(W().InputTG(d)->Column(1).caption, layout.concentrationHeading);
    EXPECT_TRUE(W().menuLength(30)->isChecked());
    EXPECT_TRUE(W().menuTime(20)->isChecked());
    EXPECT_TRUE(W().menuConc(10)->isChecked());
    EXPECT_EQ(W().windowTitle().toStdString(), "Ground Water Model (Saturated)");
  }
}

// The hint line follows the control under the mouse: the range boxes and the superposition index
// panel explain themselves, the other boxes and panels leave the hint as it stands.
TEST_F(InputFormTest, HintsOfRangeBoxesAndSuperpositionPanel) {
  const std::string range =
      " You can input data by 2 formats: Minimum:Maximum:Interval:Constant, Minimum:Maximum:Interval.";
  const std::string superposition =
      " Choosing superposition index > 1 allows superposing new concentration at given instances.";
  for (int d : {1, 2, 3}) {
    Open(d == 1 ? "One Dimensional" : d == 2 ? "Two Dimensional" : "Three Dimensional", d == 1 ? "Semi-Infinite" : "Finite",
         d == 1 ? "Dirichlet" : d == 2 ? "Finite / Line" : "Finite / Patch");
    const int x = d == 1 ? 3 : 0;
    const int time = d == 1 ? 4 : 3;
    const int index = d == 1 ? 5 : d == 2 ? 7 : 9;
    const std::string model = " This can be changed by selecting New from the File Menu.";
    const std::vector<std::pair<QWidget*, std::string>> moves = {
        {W().ModelE(), model},           {W().Panel(d, x), model},      {W().Units(d, x), model},
        {W().Text(d, x), range},         {W().Text(d, index), range},   {W().Panel(d, index), superposition},
        {W().AquiferE(), superposition}, {W().Text(d, time), range},
    };
    for (const auto& [widget, hint] : moves) {
      QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
      QApplication::sendEvent(widget, &enter);
      EXPECT_EQ(W().HelpPanel->text().toStdString(), hint) << d << " " << widget->objectName().toStdString();
    }
  }
}

TEST_F(InputFormTest, UnknownKindsAndNames) {
  messages_.Answer(platform::vbOK);
  Open("Three Dimensional", "Leaky", "Finite / Patch");
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().prompt, "Error in setDisplay()");
  EXPECT_TRUE(W().Tab(3)->isVisibleTo(&W()));
  EXPECT_EQ(Caption(3, 4), " Width of Contaminant Source (Ws)");

  messages_.Clear();
  State() = ProgramState{};
  Open("", "", "");
  EXPECT_EQ(State().ModelData.ModelName, "Not Defined");
  EXPECT_EQ(W().ModelE()->text().toStdString(), "Not Defined");
  for (int d = 1; d <= 3; ++d) EXPECT_FALSE(W().Tab(d)->isVisibleTo(&W()));
  EXPECT_TRUE(W().ValidateInput());
}

TEST_F(InputFormTest, StoredUnitsAndFileNameAreShown) {
  State().ModelData.LengthUnit = "feet";
  State().ModelData.TimeUnit = "&Hours";
  State().ModelData.DataFilePath = "/data/site1.one";
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  EXPECT_TRUE(W().menuLength(10)->isChecked());
  EXPECT_FALSE(W().menuLength(30)->isChecked());
  EXPECT_TRUE(W().menuTime(30)->isChecked());
  EXPECT_EQ(UnitsOf(1, 1), "ft²/hr");
  EXPECT_EQ(W().InputTG(1)->Column(0).caption, "Time (hr)");
  EXPECT_EQ(W().windowTitle().toStdString(), "Ground Water Model (Saturated) -- FileName: site1.one");
  EXPECT_EQ(State().DataState, 0);
}

// Distinct texts for every input box of a dimension (point boxes take the range constants).
void FillDistinct(InputFormTest& t, inputForm& w, int d, std::map<int, std::string>& typed) {
  const std::map<int, std::vector<int>> points = {{1, {6, 7}}, {2, {12, 13, 14}}, {3, {15, 16, 17, 18}}};
  const std::map<int, std::vector<int>> ranges = {{1, {3, 4}}, {2, {0, 1, 3}}, {3, {0, 1, 2, 3}}};
  const std::map<int, int> indexBox = {{1, 5}, {2, 7}, {3, 9}};
  int value = 11;
  for (int index : w.Fields().Indexes(std::string("Text") + std::to_string(d))) {
    if (index == (d == 1 ? 9 : d == 2 ? 17 : 21)) continue;
    const auto& p = points.at(d);
    if (std::find(p.begin(), p.end(), index) != p.end()) continue;
    if (!t.Visible(d, index)) continue;  // a hidden input is not shown back
    const auto& r = ranges.at(d);
    std::string text = std::find(r.begin(), r.end(), index) != r.end()
                           ? "0:" + std::to_string(value * 10) + ":" + std::to_string(value) + ":" + std::to_string(value)
                           : std::to_string(value);
    if (index == indexBox.at(d)) text = "2";
    typed[index] = text;
    w.Text(d, index)->setText(QString::fromStdString(text));
    ++value;
  }
}

TEST_F(InputFormTest, HoldDataSetThenShowModelDataRoundTripsEveryBox) {
  const std::vector<std::array<const char*, 3>> kinds = {
      {"One Dimensional", "Semi-Infinite", "Dirichlet"}, {"Two Dimensional", "Finite", "Finite / Line"},
      {"Two Dimensional", "Infinite", "Continuous / Point"}, {"Two Dimensional", "Infinite", "Gaussian"},
      {"Three Dimensional", "Finite", "Finite / Patch"}, {"Three Dimensional", "Infinite", "Continuous / Point"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(std::string(kind[0]) + " / " + kind[1] + " / " + kind[2]);
    State() = ProgramState{};
    Open(kind[0], kind[1], kind[2]);
    const int d = kind[0][1] == 'n' ? 1 : kind[0][1] == 'w' ? 2 : 3;
    std::map<int, std::string> typed;
    FillDistinct(*this, W(), d, typed);
    W().TitleTB()->setPlainText("  A title  ");
    W().menuLength(10)->trigger();
    W().menuTime(30)->trigger();
    W().menuConc(30)->trigger();
    W().holdDataSet();
    const ModelData stored = State().ModelData;
    EXPECT_EQ(stored.Title, "A title");
    EXPECT_EQ(stored.LengthUnit, "&Feet");
    EXPECT_EQ(stored.TimeUnit, "&Hours");
    EXPECT_EQ(stored.SuperpositionCount, 2);
    EXPECT_EQ(stored.ValueAtPoint, 0);
    State().ModelLoaded = true;
    Reload();
    for (const auto& [index, text] : typed) {
      EXPECT_EQ(Get(d, index), text) << "box " << index;
    }
    EXPECT_EQ(W().TitleTB()->toPlainText().toStdString(), "A title");
    EXPECT_TRUE(W().menuLength(10)->isChecked());
    EXPECT_TRUE(W().menuTime(30)->isChecked());
    EXPECT_TRUE(W().menuConc(30)->isChecked());
    EXPECT_EQ(UnitsOf(d, d == 1 ? 3 : 0), "ft");
    W().holdDataSet();
    // The point boxes show the range constants, which the first copy had not seen yet.
    ModelData again = State().ModelData;
    EXPECT_EQ(again.MonteCarloX, Get(d, d == 1 ? 6 : d == 2 ? 13 : 16));
    again.MonteCarloX = stored.MonteCarloX;
    again.MonteCarloY = stored.MonteCarloY;
    again.MonteCarloZ = stored.MonteCarloZ;
    again.MonteCarloT = stored.MonteCarloT;
    EXPECT_EQ(again, stored);
  }
}

TEST_F(InputFormTest, SuperpositionIndexAndRangesIntoModelData) {
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  FillOneDim("0:100:10:50", "25");
  const std::vector<std::pair<std::string, int>> counts = {{"0", 1}, {"", 1}, {"abc", 1}, {"-4", 1}, {"2.5", 2}, {"3.5", 4}};
  for (const auto& [text, count] : counts) {
    Set(1, 5, text);
    W().holdDataSet();
    EXPECT_EQ(State().ModelData.SuperpositionCount, count) << text;
    EXPECT_EQ(State().SuperpositionTable.size(), static_cast<size_t>(count)) << text;
  }
  EXPECT_EQ(State().ModelData.XCount, 11);
  EXPECT_EQ(State().ModelData.XConstant, 50);
  EXPECT_EQ(State().ModelData.TCount, 1);
  EXPECT_EQ(State().ModelData.TConstant, 25);
  Set(1, 5, "40000");
  EXPECT_THROW(W().holdDataSet(), frame::RuntimeError);
}

TEST_F(InputFormTest, SampledSourceClosesTimeInputs) {
  State().SuperpositionTable = {{std::string(30, ' ') + "Monte Carlo" + std::string(30, ' ') + "|1:1", "0"}};
  State().ModelData.SuperpositionCount = 1;
  State().SourceIsStochastic = true;
  Open("One Dimensional", "Semi-Infinite", "Dirichlet");
  EXPECT_EQ(Caption(1, 9), " Concentration (C):");
  EXPECT_FALSE(W().Text(1, 4)->isEnabled());
  EXPECT_FALSE(W().Text(1, 5)->isEnabled());
  EXPECT_TRUE(W().InputTG(1)->Column(0).locked);
  EXPECT_EQ(W().MonteCarloElastic->text().toStdString(), "Monte Carlo");
}

// The point boxes show the constants of the ranges from the moment the model is shown; a range
// not yet given has no point, and its box stays empty rather than showing a 0 that no run uses.
TEST_F(InputFormTest, PointBoxesShowTheRangeConstantsWhenTheModelIsShown) {
  struct Kind {
    const char* model;
    const char* aquifer;
    const char* source;
    int dimension;
    std::vector<std::pair<int, int>> points;  // point box, its range box, in x, y, z, t order
  };
  const std::vector<Kind> kinds = {
      {"One Dimensional", "Semi-Infinite", "Dirichlet", 1, {{6, 3}, {7, 4}}},
      {"Two Dimensional", "Infinite", "Continuous / Point", 2, {{13, 0}, {12, 1}, {14, 3}}},
      {"Three Dimensional", "Finite", "Finite / Patch", 3, {{16, 0}, {17, 1}, {18, 2}, {15, 3}}},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.model);
    State() = ProgramState{};
    Open(kind.model, kind.aquifer, kind.source);
    const int d = kind.dimension;
    for (const auto& [point, range] : kind.points) EXPECT_EQ(Get(d, point), "") << "point box " << point;

    // A model with ranges shows their constants at once: a fourth part, a maximum, a single value.
    State() = ProgramState{};
    ModelData& m = State().ModelData;
    m.ModelName = kind.model;
    m.AquiferKind = kind.aquifer;
    m.SourceKind = kind.source;
    m.XRange = "0:100:10:40";
    m.YRange = "-20:20:5";
    m.ZRange = "7.5";
    m.TimeRange = "0:1000:100:250";
    State().ModelLoaded = true;
    Reload();
    const std::vector<std::string> constants = d == 1   ? std::vector<std::string>{"40", "250"}
                                               : d == 2 ? std::vector<std::string>{"40", "20", "250"}
                                                        : std::vector<std::string>{"40", "20", "7.5", "250"};
    for (size_t k = 0; k < kind.points.size(); ++k)
      EXPECT_EQ(Get(d, kind.points[k].first), constants[k]) << "point box " << kind.points[k].first;

    // Leaving a range box writes its constant; leaving it emptied empties its point box.
    W().show();
    QApplication::setActiveWindow(&W());
    const auto [point, range] = kind.points.front();
    QLineEdit* box = W().Text(d, range);
    QLineEdit* other = W().Text(d, kind.points.back().second);
    for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{{"0:60:10:30", " 30"}, {"", ""}}) {
      box->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      box->setText(QString::fromStdString(typed));
      other->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      EXPECT_EQ(Get(d, point), shown) << "after leaving \"" << typed << "\"";
    }
    EXPECT_TRUE(messages_.Boxes().empty());
    W().hide();
  }
}

// A new model of each kind of window, shown: the groundwater windows share their header boxes and
// grid cell looks.
struct WindowOfKind {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> open;
};
std::vector<WindowOfKind> WindowsOfEveryKind() {
  auto model = [](const char* name, const char* aquifer, const char* source, bool multi) {
    ProgramState& s = State();
    s.ModelData.ModelName = name;
    s.ModelData.AquiferKind = aquifer;
    s.ModelData.SourceKind = source;
    s.IsMultiChemical = multi;
    s.NewModelAccepted = true;
    s.ModelLoaded = true;
  };
  return {
      {"saturated", [=] { model("One Dimensional", "Semi-Infinite", "Dirichlet", false); return std::unique_ptr<QWidget>(new inputForm); }},
      {"saturated chain", [=] { model("One Dimensional", "Semi-Infinite", "Dirichlet", true); return std::unique_ptr<QWidget>(new MCInputForm); }},
      {"unsaturated", [=] { model("Unsaturated One Dimensional", "Infinite", "Dirichlet", false); return std::unique_ptr<QWidget>(new unsatForm); }},
      {"unsaturated chain", [=] { model("Unsaturated One Dimensional", "Infinite", "Dirichlet", true); return std::unique_ptr<QWidget>(new MCUnsatForm); }},
      {"time-varying", [=] { model("Time Varying", "Linear", "Point (instantaneous)", false); return std::unique_ptr<QWidget>(new tedisform); }},
  };
}

// The tab page holding widget in front.
void ShowPageOf(QWidget* window, QWidget* widget) {
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
    for (int page = 0; page < tabs->count(); ++page)
      if (tabs->widget(page)->isAncestorOf(widget)) tabs->setCurrentIndex(page);
}

// A header box shows whole lines wherever it is scrolled to: no line of a wrapped text is cut at the
// top or the bottom of its view; in every kind of window.
TEST_F(InputFormTest, HeaderBoxesShowWholeLines) {
  const QString text = QString("Sampled wells of the northern plume, second campaign, ").repeated(6);
  for (const WindowOfKind& kind : WindowsOfEveryKind()) {
    State() = ProgramState{};
    std::unique_ptr<QWidget> window = kind.open();
    window->show();
    const QList<QPlainTextEdit*> boxes = window->findChildren<QPlainTextEdit*>();
    ASSERT_EQ(boxes.size(), 3) << kind.name;  // title, author, comments
    for (QPlainTextEdit* box : boxes) {
      SCOPED_TRACE(std::string(kind.name) + " " + box->objectName().toStdString());
      ShowPageOf(window.get(), box);
      box->setPlainText(text);
      QApplication::processEvents();
      QScrollBar* bar = box->verticalScrollBar();
      ASSERT_GE(bar->maximum(), 2);  // the text wraps onto several lines
      EXPECT_EQ(box->viewport()->height() / box->fontMetrics().lineSpacing(), 2);  // two lines show
      const int view = box->viewport()->height();
      // No line is wider than the view: the text of each wrapped line, without its trailing blanks.
      for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        for (int k = 0; k < block.layout()->lineCount(); ++k) {
          const QTextLine line = block.layout()->lineAt(k);
          const QString shown = block.text().mid(line.textStart(), line.textLength());
          EXPECT_LE(box->fontMetrics().horizontalAdvance(shown.trimmed()), box->viewport()->width()) << shown.toStdString();
        }
      for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        QApplication::processEvents();
        std::set<std::pair<int, int>> lines;  // top and bottom of each line in the view
        QTextCursor cursor(box->document());
        for (int p = 0; p <= text.size(); ++p) {
          cursor.setPosition(p);
          const QRect r = box->cursorRect(cursor);
          lines.insert({r.top(), r.bottom() + 1});
        }
        int shown = 0;
        for (const auto& [top, bottom] : lines) {
          // One pixel of slack: the cursor rectangles round the layout's fractional line positions.
          const bool inside = top >= -1 && bottom <= view + 1;
          const bool outside = bottom <= 1 || top >= view - 1;
          EXPECT_TRUE(inside || outside) << "scrolled to " << value << ": a line from " << top << " to " << bottom
                                         << " in a view of " << view;
          shown += inside;
        }
        EXPECT_GE(shown, 1) << "scrolled to " << value;
      }
    }
    State().DataState = 0;
  }
}

// A marked inflow cell looks exactly as a cell holding only "Monte Carlo": the marker's blanks,
// "|" and base value never show; in every dimension of the saturated window and in the chain and
// unsaturated windows' source grids.
TEST_F(InputFormTest, MarkedInflowCellShowsOnlyItsVisibleText) {
  const std::string marker = "Monte Carlo" + std::string(500, ' ') + "|1:1";
  for (int d = 1; d <= 3; ++d) {
    SCOPED_TRACE(d);
    State() = ProgramState{};
    State().SuperpositionTable = {{marker, "0"}, {"Monte Carlo", "5"}};
    State().ModelData.SuperpositionCount = 2;
    Open(d == 1 ? "One Dimensional" : d == 2 ? "Two Dimensional" : "Three Dimensional", "Finite",
         d == 1 ? "Dirichlet" : d == 2 ? "Finite / Line" : "Finite / Patch");
    W().show();
    W().Tab(d)->setCurrentIndex(1);  // Boundary Conditions
    QApplication::processEvents();
    platform::DataGrid* grid = W().InputTG(d);
    auto cell = [grid](int row) {
      const QRect r = grid->visualRect(grid->model()->index(row, 1));
      return grid->viewport()->grab(r).toImage();
    };
    ASSERT_EQ(grid->CellText(1, 1), marker);
    EXPECT_EQ(cell(0), cell(1));
    W().hide();
  }
  window_.reset();
  // The chain and unsaturated windows: the concentration column of the source grid (grid column
  // concentration, store column concentration + 1), rows 1 and 2 of a two-row source.
  struct Source {
    const char* kind;
    int column;
  };
  const std::vector<WindowOfKind> kinds = WindowsOfEveryKind();
  for (const auto& [kind, column] : {Source{"saturated chain", 2}, Source{"unsaturated", 1}, Source{"unsaturated chain", 2}}) {
    SCOPED_TRACE(kind);
    State() = ProgramState{};
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const WindowOfKind& k) { return std::string(k.name) == kind; });
    ASSERT_NE(it, kinds.end());
    std::unique_ptr<QWidget> window = it->open();
    platform::DataGrid* grid = nullptr;
    platform::ArrayStore* store = nullptr;
    if (auto* chain = qobject_cast<MCInputForm*>(window.get())) {
      chain->Text(1, 11)->setText("2");
      chain->CommitChemicalCount(1);
      grid = chain->InputTG(1);
      store = &MCSourceTDBData();
    } else {
      auto* unsat = static_cast<UnsatWindow*>(window.get());
      if (unsat->IsMulti()) {
        unsat->Text1(14)->setText("2");
        State().ChemicalCount = 2;
      } else {
        unsat->Text1(5)->setText("2");
        State().ModelData.SuperpositionCount = 2;
        State().SuperpositionTable.resize(2);
      }
      unsat->SendGWDataToTGData();
      grid = unsat->Input1TG();
      store = &SourceTDBData();
    }
    ASSERT_GE(store->RowHigh(), 2);
    store->Set(1, column + 1, marker);
    store->Set(2, column + 1, "Monte Carlo");
    grid->Refresh();
    window->show();
    ShowPageOf(window.get(), grid);
    QApplication::processEvents();
    auto cell = [grid, column](int row) {
      const QRect r = grid->visualRect(grid->model()->index(row, column));
      return grid->viewport()->grab(r).toImage();
    };
    ASSERT_EQ(grid->CellText(1, column), marker);
    EXPECT_EQ(cell(0), cell(1));
    State().DataState = 0;
  }
}

}  // namespace
}  // namespace phrea::ui::testing
