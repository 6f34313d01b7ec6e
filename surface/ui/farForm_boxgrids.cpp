// farForm: the box model's grids of inflow and outflow tributaries and external sources, and the
// typed counts that size them.
#include <QLineEdit>
#include <cmath>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/datagrid.h"
#include "platform/msgbox.h"
#include "surface/core/modelrun.h"
#include "surface/core/input_checks.h"
#include "surface/ui/farForm.h"

namespace surface::ui {
namespace {

const std::string kThree = kCubed;

// The count a list row holds under the count rule, or otherwise: a list is never sized by a count
// the rule has not taken.
int ListCount(const std::string& text, int otherwise) { return RowCount(text).value_or(otherwise); }

}  // namespace

void farForm::FillGrid(platform::DataGrid* grid, int rows) {
  BoxModelArraySet& a = BoxModelArrays();
  const int n = rows < 0 ? 0 : rows;
  const size_t size = static_cast<size_t>(n) + 1;
  auto keep = [size](std::vector<double>& v) { v.resize(size, 0.0); };
  platform::ArrayStore& store = *grid->Array();
  if (grid == inflowTG) keep(a.InflowRates), keep(a.InflowConcentrations);
  else if (grid == OutflowTG) keep(a.OutflowRates);
  else keep(a.ExternalLoads);
  store.ReDim(1, n, 1, grid == inflowTG ? 3 : 2);
  for (int i = 1; i <= n; ++i) {
    const size_t e = static_cast<size_t>(i);
    store.Set(i, 1, frame::IntText(i));
    if (grid == inflowTG) {
      store.Set(i, 2, frame::ShortestText(a.InflowRates[e]));
      store.Set(i, 3, frame::ShortestText(a.InflowConcentrations[e]));
    } else {
      store.Set(i, 2, frame::ShortestText(grid == OutflowTG ? a.OutflowRates[e] : a.ExternalLoads[e]));
    }
  }
  grid->Rebind();
  grid->Refresh();
}

void farForm::initBoxGrids() {
  const FarFieldData& d = FarField(FarModel::Box);
  auto count = [&](int field) { return ListCount(d.Inputs[static_cast<size_t>(field)], 1); };
  FillGrid(inflowTG, count(bx::InflowCount));
  FillGrid(OutflowTG, count(bx::OutflowCount));
  FillGrid(ExternalTG, count(bx::ExternalSourceCount));
  const std::string flow = "Flow Rate \n(m" + kThree + "/day)";
  inflowTG->SetColumnCaption(0, "Tributary");
  inflowTG->SetColumnCaption(1, flow);
  inflowTG->SetColumnCaption(2, "Concentration\n    (g/m" + kThree + ")");
  OutflowTG->SetColumnCaption(0, "Tributary");
  OutflowTG->SetColumnCaption(1, flow);
  ExternalTG->SetColumnCaption(0, "Source");
  ExternalTG->SetColumnCaption(1, "Mass \n(g/day)");
}

void farForm::showStoredBoxLists() {
  const FarFieldData& d = FarField(FarModel::Box);
  auto count = [&](int field) { return ListCount(d.Inputs[static_cast<size_t>(field)], 0); };
  if (count(bx::InflowCount) >= 1) FillGrid(inflowTG, count(bx::InflowCount));
  if (count(bx::OutflowCount) >= 1) FillGrid(OutflowTG, count(bx::OutflowCount));
  if (count(bx::ExternalSourceCount) >= 1) FillGrid(ExternalTG, count(bx::ExternalSourceCount));
}

void farForm::rebuildBoxGrids() {
  auto count = [&](int k) { return ListCount(Text(k), 1); };
  FillGrid(inflowTG, count(14));
  FillGrid(OutflowTG, count(15));
  FillGrid(ExternalTG, count(16));
}

void farForm::readBoxGrids() {
  BoxModelArraySet& a = BoxModelArrays();
  // A list whose count the rule refuses keeps what it holds; the count is refused by name when
  // its row is left and at Calculate!.
  auto count = [&](int k) { return ListCount(Text(k), 0); };
  for (platform::DataGrid* grid : {inflowTG, OutflowTG, ExternalTG}) {
    grid->Update();
    grid->Refresh();
  }
  auto cell = [](platform::DataGrid* grid, int row, int column) {
    const platform::ArrayStore& store = *grid->Array();
    if (row > store.RowHigh()) return 0.0;  // a row not yet in the grid reads 0
    const std::string text = frame::Trim(store.Get(row, column + 1));
    if (!text.empty() && !frame::IsNumeric(text)) throw frame::RuntimeError(frame::ErrTypeMismatch);
    return frame::Val(text);
  };
  const int nIn = count(14), nOut = count(15), nExt = count(16);
  if (nIn > 0) {
    a.InflowRates.resize(static_cast<size_t>(nIn) + 1, 0.0);
    a.InflowConcentrations.resize(static_cast<size_t>(nIn) + 1, 0.0);
    for (int i = 1; i <= nIn; ++i) {
      a.InflowRates[static_cast<size_t>(i)] = cell(inflowTG, i, 1);
      a.InflowConcentrations[static_cast<size_t>(i)] = cell(inflowTG, i, 2);
    }
  }
  if (nOut > 0) {
    a.OutflowRates.resize(static_cast<size_t>(nOut) + 1, 0.0);
    for (int i = 1; i <= nOut; ++i) a.OutflowRates[static_cast<size_t>(i)] = cell(OutflowTG, i, 1);
  }
  if (nExt > 0) {
    a.ExternalLoads.resize(static_cast<size_t>(nExt) + 1, 0.0);
    for (int i = 1; i <= nExt; ++i) a.ExternalLoads[static_cast<size_t>(i)] = cell(ExternalTG, i, 1);
  }
}

void farForm::resizeBoxList(int k) {
  if (Current() != FarModel::Box || k < 14 || k > 16 || isMonteCarloInput(k)) return;
  // The one count rule: a refused count is named, the focus goes back to its row and the list
  // keeps its rows.
  if (const std::optional<frame::InputRefusal> refusal = CountRowRefusal(*this, k)) {
    ShowRefusal(*refusal);
    return;
  }
  const int n = *RowCount(Text(k));
  const bool loading = State().LoadingData;
  State().LoadingData = true;
  SetText(k, frame::Str(static_cast<double>(n)));
  State().LoadingData = loading;
  FillGrid(k == 14 ? inflowTG : k == 15 ? OutflowTG : ExternalTG, n);
}

}  // namespace surface::ui
