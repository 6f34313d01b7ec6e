// The analyst's road from end to end: phrea's single-chemical window computes a model and starts the
// graphing program with its plot file; charvo1's graph window, in the same process, reads that file
// and "Graph Options" is driven through its controls' object names.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "charvo1/window/graph_window.h"
#include "phrea/ui/tests/inputform_support.h"
#include "platform/testing/modal.h"

namespace e2e {

// One plot-file line of a multi-dimensional groundwater file: the coordinates, then one
// concentration per time.
struct PlotRow {
  std::vector<double> coordinates;
  std::vector<double> concentrations;
};

// The plot file as text: the time list and the rows in file order, read without charvo1's reader.
struct PlotText {
  std::vector<std::string> lines;
  std::vector<double> times;
  std::vector<PlotRow> rows;

  // The concentration at a point (the coordinates given in file order) and a time index (from 0).
  double At(const std::vector<double>& point, size_t time) const;
  // The distinct coordinates of column k in file order.
  std::vector<double> Axis(size_t k) const;
  bool HasLine(const std::string& line) const;
};

PlotText ReadPlotText(const std::string& path, size_t dimension);

// A widget of the dialog by object name; fails the test when it is missing.
template <typename T>
T* Find(QWidget* dialog, const char* name) {
  T* w = dialog->findChild<T*>(name);
  EXPECT_NE(nullptr, w) << name;
  return w;
}

void Click(QWidget* dialog, const char* name);
void ClickItem(QWidget* dialog, const char* listName, const std::string& text, bool doubleClick = false);
void TypeCount(QWidget* dialog, const char* text);

// Fixture: phrea's window as its own tests use it, plus a graph window started the way charvo1's
// main() starts it. Screenshots of the graph window are saved when E2E_SCREENSHOTS names a folder.
class RoadTest : public phrea::ui::testing::InputFormTest {
 protected:
  void SetUp() override;

  // Calculate! with no message box.
  void Calculate();
  // Results > Graph: checks that the graphing program of the preferences was started with exactly
  // the plot file's path and returns the command line charvo1 gets.
  std::string GraphResults();

  // Starts the graph window on the command line and runs choose in "Graph Options"; the dialog
  // is cancelled when choose leaves it open.
  charvo1::GraphWindow& StartGraph(const std::string& commandLine, std::function<void(QWidget*)> choose);

  // Pixels of the graph window's image in the colour of curve i.
  int CurvePixels(int curve) const;

  // Saves the window as the screen shows it and a copy of its plot file (screenshot mode only).
  void Screenshot(const std::string& name);

  std::string Charvo1() const { return CHARVO1_PROGRAM; }

  platform::testing::ScriptedProcesses processes_;
  std::unique_ptr<charvo1::GraphWindow> graph_;
};

}  // namespace e2e
