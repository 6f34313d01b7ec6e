// Monte Carlo > Generate of a model window through the real Monte Carlo window, answered as a user
// does (OK, Cancel, no change), and what the model window shows after it: the rows and draws of the
// working set, the mode caption, the calculation state and the text of the input drawn. The
// program tests build one table of these over their windows.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/MonteCarloForm.h"
#include "frame/modelwindow/modelwindow.h"
#include "frame/montecarlo_workingset.h"
#include "platform/datagrid.h"
#include "platform/library.h"
#include "platform/testing/modal.h"

namespace frame::testing {

// OK: the variable's row typed, Generate!, "Variants" chosen for its result row, File > Exit.
// Cancel: the row typed, then the window closed with Escape. NoChange: File > Exit at once.
enum class GenerateAnswer { Ok, Cancel, NoChange };

inline const char* AnswerName(GenerateAnswer a) {
  return a == GenerateAnswer::Ok ? "ok" : a == GenerateAnswer::Cancel ? "cancel" : "no change";
}

// A text with each run of more than two blanks written as "<n blanks>", so that a marker reads in a
// table.
inline std::string Folded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t j = i;
    while (j < text.size() && text[j] == ' ') ++j;
    if (j - i > 2) {
      out += "<" + std::to_string(j - i) + " blanks>";
      i = j;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Drives the Monte Carlo window the next Generate shows, as answer says.
// The row is the first variable listed whose name contains variable (the first listed when empty),
// drawn three times from a uniform distribution around the mean the window proposes (the input's
// value).
inline void AnswerTheMonteCarloWindow(GenerateAnswer answer, const std::string& variable, bool& shown) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");  // the sampler
  platform::testing::WhenModal([answer, variable, &shown](QWidget* w) {
    auto* form = qobject_cast<MonteCarloForm*>(w);
    ASSERT_NE(form, nullptr);
    shown = true;
    struct Leave {
      MonteCarloForm* form;
      ~Leave() {
        if (form->isVisible()) form->reject();
      }
    } leave{form};
    if (answer == GenerateAnswer::NoChange) return form->Exit();
    std::string name, names;
    for (int i = 0; i < form->VariantLB1()->count(); ++i) {
      const std::string item = form->VariantLB1()->item(i)->text().toStdString();
      names += item + "; ";
      if (name.empty() && item != "--REMOVE--" && Contains(item, variable)) name = item;
    }
    ASSERT_FALSE(name.empty()) << variable << " is not among " << names;
    int row = 0;
    for (int r = 1; r <= form->InputTDBData.RowHigh() && row == 0; ++r)
      if (form->InputTDBData.Get(r, 1) == name) row = r;
    for (int r = 1; r <= form->InputTDBData.RowHigh() && row == 0; ++r)
      if (form->InputTDBData.Get(r, 1).empty()) row = r;
    ASSERT_GT(row, 0);
    platform::DataGrid* grid = form->InputTG();
    grid->SetCurrentCell(row, 0);
    grid->model()->setData(grid->model()->index(row - 1, 0), QString::fromStdString(name), Qt::EditRole);
    const double mean = Val(form->InputTDBData.Get(row, 2));
    ASSERT_GT(mean, 0) << name << ": the proposed mean is '" << form->InputTDBData.Get(row, 2) << "'";
    const double low = mean * 0.5, high = mean * 1.5;
    auto text = [](double x) { return QString::number(x).toStdString(); };
    const std::vector<std::string> values = {text(mean), text(low), text(high), text((high - low) * (high - low) / 12),
                                             "3", "Uniform"};
    for (size_t c = 0; c < values.size(); ++c) {
      const int col = static_cast<int>(c) + 1;
      grid->SetCurrentCell(row, col);
      grid->model()->setData(grid->model()->index(row - 1, col), QString::fromStdString(values[c]), Qt::EditRole);
    }
    if (answer == GenerateAnswer::Cancel) {
      QTest::keyClick(form, Qt::Key_Escape);
      return;
    }
    form->Generate();
    int result = 0;
    for (int r = 1; r <= form->ResultTDBData.RowHigh() && result == 0; ++r)
      if (Contains(form->ResultTDBData.Get(r, 1), variable)) result = r;
    ASSERT_GT(result, 0) << variable << " has no result row";
    form->ResultTG()->SetCurrentCell(result, 0);
    form->ChooseResult();
    form->Exit();
  });
}

// What the model window and the working set show after a Generate: the working set's input rows
// and rows with results, the draws, the mode caption, the calculation state and every box that
// holds a Monte Carlo marker.
inline std::string GenerateOutcome(ModelWindow& window) {
  const MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot > 0 ? ws.MonteCarloChemicalSlot : 1;
  int inputs = 0, results = 0;
  for (int r = 1; r <= ws.MonteCarloInputRows.RowHigh(); ++r)
    if (ws.MonteCarloInputRows.Has(r, slot) && !ws.MonteCarloInputRows.Get(r, slot).VariableName.empty()) ++inputs;
  for (int r = 1; r <= ws.MonteCarloStatisticsRows.RowHigh(); ++r)
    if (ws.MonteCarloStatisticsRows.Has(r, slot) && ws.MonteCarloStatisticsRows.Get(r, slot).HasResults) ++results;
  std::string marked;
  for (QLineEdit* box : window.findChildren<QLineEdit*>())
    if (Contains(box->text().toStdString(), "Monte Carlo")) marked += " '" + Folded(box->text().toStdString()) + "'";
  const int* state = window.WindowOptions().state.modelState;
  return "rows " + std::to_string(inputs) + "/" + std::to_string(results) + ", draws " +
         std::to_string(ws.MonteCarloIterations > 0 ? ws.MonteCarloIterations - 1 : 0) + ", mode " +
         window.MonteCarloElastic->text().toStdString() + ", state " + (state ? std::to_string(*state) : "-") +
         ", marked" + (marked.empty() ? std::string(" none") : marked);
}

// One row of the table: the mode button clicked (Monte Carlo > Generate), the window answered, and
// the outcome; "not shown" when no Monte Carlo window came.
inline std::string GenerateRow(ModelWindow& window, GenerateAnswer answer, const std::string& variable = {}) {
  bool shown = false;
  AnswerTheMonteCarloWindow(answer, variable, shown);
  window.MonteCarloElastic->click();
  (void)QTest::qWaitFor([&] { return shown; }, 3000);  // a window may open it from its event loop
  QCoreApplication::processEvents();
  if (!shown) return std::string(AnswerName(answer)) + ": not shown";
  return std::string(AnswerName(answer)) + ": " + GenerateOutcome(window);
}

}  // namespace frame::testing
