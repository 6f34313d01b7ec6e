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
  auto count = [&](int field) {
    const int n = Count16(frame::Val(d.Inputs[static_cast<size_t>(field)]));
    return n < 1 ? 1 : n;
  };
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
  auto count = [&](int field) { return static_cast<int>(Count16(frame::Val(d.Inputs[static_cast<size_t>(field)]))); };
  if (count(bx::InflowCount) >= 1) FillGrid(inflowTG, count(bx::InflowCount));
  if (count(bx::OutflowCount) >= 1) FillGrid(OutflowTG, count(bx::OutflowCount));
  if (count(bx::ExternalSourceCount) >= 1) FillGrid(ExternalTG, count(bx::ExternalSourceCount));
}

void farForm::rebuildBoxGrids() {
  auto count = [&](int k) {
    const int n = Count16(frame::Val(Text(k)));
    return n < 1 ? 1 : n;
  };
  FillGrid(inflowTG, count(14));
  FillGrid(OutflowTG, count(15));
  FillGrid(ExternalTG, count(16));
}

void farForm::readBoxGrids() {
  BoxModelArraySet& a = BoxModelArrays();
  auto count = [&](int k) { return static_cast<int>(Count16(frame::Val(Text(k)))); };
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
  if (Current() != FarModel::Box || k < 14 || k > 16) return;
  const std::string text = Text(k);
  // A number beyond the doubles ("1e400") is a count too large, as 1e10 is; "-1e400" one too small.
  const double value = RowValue(text);
  if (isMonteCarloInput(k)) {
    // a marked count is not checked as a number; it reads as 0 below
  } else if (!frame::IsNumeric(frame::Trim(text))) {
    platform::MsgBox(std::string("Please input a proper integer with larger than zero.") + frame::CR + frame::CR +
                         "The input is not an integer.",
                     platform::vbInformation, "Error Information");
    riverDataTextBox[static_cast<size_t>(k)]->setFocus();
  } else if (value < 1) {
    platform::MsgBox(std::string("Please input a proper integer with larger than or equal to one.") + frame::CR +
                         frame::CR + "The input value is less than one.",
                     platform::vbInformation, "Error Information");
    riverDataTextBox[static_cast<size_t>(k)]->setFocus();
  }
  if (!(value > 0)) {
    platform::MsgBox(frame::Trim(Caption(k)) + " cannot be negative or zero.", platform::vbCritical, "");
    riverDataTextBox[static_cast<size_t>(k)]->setFocus();
    return;
  }
  // The counts are 16-bit: a larger one is refused before anything is sized by it.
  if (!(value < 32767.5)) {
    platform::MsgBox(frame::Trim(Caption(k)) + " cannot be larger than 32767.", platform::vbCritical, "Overflow");
    riverDataTextBox[static_cast<size_t>(k)]->setFocus();
    return;
  }
  const long long n = frame::RoundHalfEven(value);
  if (n < 1) return;  // a list keeps at least one row
  const bool loading = State().LoadingData;
  State().LoadingData = true;
  SetText(k, frame::Str(static_cast<double>(n)));
  State().LoadingData = loading;
  FillGrid(k == 14 ? inflowTG : k == 15 ? OutflowTG : ExternalTG, static_cast<int>(n));
}

}  // namespace surface::ui
