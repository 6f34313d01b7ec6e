#include "graphs/dialogs/mcoptForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphs/core/graph_utils.h"
#include "graphs/dialogs/dialog_support.h"
#include "graphs/core/histogram.h"
#include "base/basic.h"

namespace charvo1 {

using namespace dialogs;
using frame::CRLF;

double FindVariantHeaderValue(const Charvo1State& state, int variant, const std::string& word) {
  const Array2<std::string>& lines = state.MonteCarlo.VariantLines;
  if (variant < 1 || variant > lines.Rows()) return 0;
  const std::string wanted = frame::UCase(word);
  for (int i = 1; i <= std::min(kVariantLineSlots, lines.Columns()); ++i) {
    const std::string& line = lines(variant, i);
    if (!frame::Contains(frame::UCase(line), wanted)) continue;
    const long long p = frame::InStr(line, ":");
    return ReadNumber(Q(frame::Mid(line, p + 1)));
  }
  return 0;
}

mcoptForm::mcoptForm(Charvo1State& state, QWidget* parent) : QDialog(parent), state_(&state) {
  setObjectName("mcoptForm");
  setWindowTitle("Monte Carlo");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  resize(6015 / 15, 3945 / 15);

  variantLB = new QListWidget(this);
  variantLB->setObjectName("variantLB");
  variantLB->setSelectionMode(QAbstractItemView::SingleSelection);
  Ok = new QPushButton("&OK", this);
  Ok->setObjectName("Ok");
  Ok->setDefault(true);
  Cancel = new QPushButton("&Cancel", this);
  Cancel->setObjectName("Cancel");

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  buttons->addStretch();
  auto* list = new QVBoxLayout;
  list->addWidget(new QLabel("Select Variant:", this));
  list->addWidget(variantLB);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(list, 1);
  layout->addLayout(buttons);

  connect(Ok, &QPushButton::clicked, this, &mcoptForm::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &mcoptForm::CancelClick);
  connect(variantLB, &QListWidget::itemDoubleClicked, this, [this] { OkClick(); });
}

void mcoptForm::Prepare(Charvo1State& state, bool whileLoading) {
  state_ = &state;
  whileLoading_ = whileLoading;
  Cancel->setEnabled(!whileLoading);
  const VariantChooser& chooser = state.Graph.Chooser;
  bool same = variantLB->count() == static_cast<int>(chooser.variantLB.size());
  for (int i = 0; same && i < variantLB->count(); ++i) same = S(variantLB->item(i)->text()) == chooser.variantLB[i];
  if (!same) {
    variantLB->clear();
    for (const std::string& item : chooser.variantLB) variantLB->addItem(Q(item));
    const int row = chooser.SelectedIndex >= 0 && chooser.SelectedIndex < variantLB->count() ? chooser.SelectedIndex : 0;
    if (variantLB->count() > 0) variantLB->setCurrentRow(row);
  }
}

void mcoptForm::showEvent(QShowEvent* event) {
  if (!loaded_) {
    loaded_ = true;
    CentreDialog(this);
  }
  QDialog::showEvent(event);
}

void mcoptForm::OkClick() {
  Charvo1State& s = *state_;
  GraphModel& g = s.Graph;
  GraphTexts& t = g.Texts;
  AxisAttributes& a = g.Axis;
  const QListWidgetItem* item = variantLB->currentItem();
  if (!item && variantLB->count() > 0) item = variantLB->item(0);
  const std::string line = item ? S(item->text()) : std::string();
  const long long p = frame::InStr(line, ":");

  g.GraphOptionsChanged = true;
  g.Chooser.SelectedIndex = item ? variantLB->row(item) : -1;
  t.Title = frame::Trim(frame::Mid(line, p + 1));
  g.CurveCount = static_cast<int>(frame::RoundHalfEven(ReadNumber(Q(frame::Left(line, p > 0 ? p - 1 : 0)))));
  const int v = g.CurveCount;

  a.XStart = FindVariantHeaderValue(s, v, "minimum");
  a.XEnd = FindVariantHeaderValue(s, v, "maximum");
  const int bars = g.BarOptions.BarCount > 0 ? g.BarOptions.BarCount : 10;
  a.XMajorInterval = (a.XEnd - a.XStart) / bars;
  a.XMinorInterval = a.XMajorInterval;

  MonteCarloVariant none;
  const MonteCarloVariant& mv = v >= 1 && v <= kMaxVariants ? s.MonteCarlo.MonteCarloVariantSet.Variants[v] : none;
  auto F = [](double x) { return S(GraphNumber(x)); };
  if (g.BarOptions.ShowStatistics) {
    g.MonteList = {"MONTE CARLO STATISTICS",
                   "Minimum            " + F(mv.Minimum),
                   "Maximum            " + F(mv.Maximum),
                   "Mean               " + F(mv.Mean),
                   "Variance           " + F(mv.Variance),
                   "Standard Deviation " + F(mv.StandardDeviation)};
  }
  t.LeftFootnote = "Monte Carlo Simulation Model";
  t.CenterFootnote = "Number Of Monte Carlo Iterations: " + StrText(s.MonteCarlo.MonteCarloTermCount) + CRLF +
                     "Minimum = " + F(mv.Minimum) + ", Maximum = " + F(mv.Maximum);
  t.RightFootnote = "Mean = " + F(mv.Mean) + ", Variance = " + F(mv.Variance) + CRLF + "Standard Deviation = " +
                    F(mv.StandardDeviation);

  {
    RebuildBarChart(s);
  }

  const Array2<std::string>& lines = s.MonteCarlo.VariantLines;
  for (int i = 1; i <= kVariantLineSlots; ++i) {
    const std::string header =
        v >= 1 && v <= lines.Rows() && i <= lines.Columns() ? lines(v, i) : std::string();
    s.Plot.HeaderLines[static_cast<size_t>(i)] = frame::Left(header, kHeaderLineLength);
    if (frame::Contains(header, "Data File Name")) s.Plot.DataFileName = TextAfter(header, ":");
  }
  accept();
}

void mcoptForm::CancelClick() {
  if (!Cancel->isEnabled()) return;
  state_->Graph.GraphOptionsChanged = false;
  QDialog::reject();
}

void mcoptForm::reject() {
  // The close box and Esc: Cancel, or while a file loads OK on the selected line (the first when
  // none is).
  if (whileLoading_) {
    if (variantLB->count() > 0 && variantLB->currentRow() < 0) variantLB->setCurrentRow(0);
    OkClick();
  } else {
    CancelClick();
  }
}

}  // namespace charvo1
