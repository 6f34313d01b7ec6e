// Monte Carlo > Generate, the one route of every model window.
#include <QLineEdit>
#include <QPushButton>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/error_reporter.h"
#include "frame/modelwindow/modelwindow.h"
#include "frame/state.h"

namespace frame {
namespace {

// The draws of the working set, every term of every variable and slot.
std::string DrawsKey() {
  const MonteCarloWorkingSet& set = MonteCarlo();
  std::string key = std::to_string(set.MonteCarloIterations) + ";";
  const MonteCarloSampleArray& samples = set.MonteCarloSamples;
  for (int v = 0; v <= samples.VariableHigh(); ++v)
    for (int t = 0; t <= samples.TermHigh(); ++t)
      for (int c = 0; c <= samples.SlotHigh(); ++c) key += PrintForm(samples(v, t, c)) + ";";
  return key;
}

std::string ModeText(const QPushButton* mode) { return LCase(Trim(mode->text().toStdString())); }

}  // namespace

void ModelWindow::GenerateMonteCarlo() {
  if (Running()) return;  // nothing while a calculation runs
  const std::string modeBefore = ModeText(MonteCarloElastic);
  const std::string textsBefore = MonteCarloInputTexts();
  std::string drawsBefore;
  bool generated = false;
  GuardedStep(SilentResume::Report, [&] {
    MonteCarlo().MonteCarloModeText = modeBefore;
    const std::optional<MonteCarloWindowSetup> setup = MonteCarloSetup();
    if (!setup) return;
    // The model's own set is in the working set now: the draws it had.
    drawsBefore = DrawsKey();
    SetMousePointer(MousePointer::Default);
    ShowMonteCarlo(*setup);
    PutBackStatistics();
    generated = true;
  });
  GuardedStep(SilentResume::Report, [&] { MonteCarloEnded(); });
  const bool changed = generated && (DrawsKey() != drawsBefore || MonteCarloInputTexts() != textsBefore);
  if (changed || ModeText(MonteCarloElastic) != modeBefore) MarkChanged();
  SetMousePointer(MousePointer::Default);
}

std::string ModelWindow::MonteCarloInputTexts() const {
  std::string texts;
  for (const QLineEdit* box : findChildren<QLineEdit*>()) texts += box->text().toStdString() + "\n";
  return texts;
}

}  // namespace frame
