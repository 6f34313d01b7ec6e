// Small procedures every window of the air program shares.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/message.h"
#include "base/runtime_error.h"

namespace frame {
struct MonteCarloStore;
}

namespace air {

// Chemical number of a name: 1 for the fixed headings "Chemical Name" and "Chemical Mixture"
// (trimmed, exact case); else the first selected chemical whose name matches trimmed and without
// regard to case. No match: "Error in Get Current Chemical Number" is told through tell and no value
// returned.
std::optional<int> GetCurrentChemicalNumber(const std::string& name, const frame::Ask& tell);

// folder (trimmed) + "/" + "air.plt", or "phrea.plt" in the Jury groundwater mode. A folder that
// already ends in a separator gets none added.
std::string PlotFilePath(const std::string& folder);

// The file-name part of a path ("\" or "/" separate); empty for an empty path or a trailing separator.
std::string PathFileName(const std::string& path);

// A heading with a line break: the parts around the first LF and then the first CR (positions of
// the unchanged text), trimmed and joined by three blanks; the result trimmed.
std::string FlattenLineBreaks(const std::string& text);

// True when Farmers, Cowherd, T_Wang, Jury, Box Model or Gaussian Model holds unsaved changes.
bool AnyModelChanged();

// The unit label texts of the metric system (UnitSystem 100).
void InitUnitLabels();

// Millington-Quirk effective diffusion coefficient for the air-filled porosity; corrects
// AirDiffusionCoefficient for temperature in place first.
double EffectiveDiffusionCoefficient(double airFilledPorosity);

// The Monte Carlo variable number of a marked input: the number after its ":" rounded half to
// even (0 without ":"); beyond the 16-bit range it raises the overflow error 6.
int MarkerVariable(const std::string& text);
// A copy of model parameters between chemicals found no free Monte Carlo variable number: a
// subscript error (9) of its own, so that the copies tell it from any other.
struct NoFreeMonteCarloVariable : frame::RuntimeError {
  NoFreeMonteCarloVariable() : frame::RuntimeError(frame::ErrSubscript) {}
};
// Says that "&Use Same Model Parameters" could not copy the parameters to a chemical (no free Monte
// Carlo variable number) and that it keeps its own.
frame::Message CarryoverRefusedMessage();

// ---- what a model run tells

// A sampled input outside the range its formula accepts: the input, its value and unit, the term,
// the bound it broke and what is to be generated again.
struct SampledValueRefusal {
  std::string input;
  double value = 0;
  std::string unit;
  int term = 0;
  std::string bound;
  std::string what;
};

// A message of a model run, by kind: a sampled input refused (the run ends), the Monte Carlo results
// of other chemicals cleared by a new term count (chemicals), a mixture that did not converge
// (terms), no terms to calculate, a receptor grid too large for memory (its point count).
enum class RunMessageKind {
  SampledValueRefused,
  TermResultsCleared,
  MixtureNotConverged,
  NoTerms,
  GridTooLarge,
  SamplesNotDrawn
};
struct RunMessage : frame::Message {
  RunMessageKind kind = RunMessageKind::NoTerms;
  SampledValueRefusal sampled;  // SampledValueRefused
  std::vector<int> numbers;     // the chemicals cleared, or the terms that did not converge
};

// The messages of the runs of a model window: while one lives (the window's Calculate!), the engines'
// messages are kept, a repeated one once, for the window to show after the run.
using RunMessages = frame::MessageCollector<RunMessage>;

// A Monte Carlo Calculate! needs generated terms: with fewer than two iterations (no term) it is
// refused with a message and false is answered.
bool MonteCarloTermsGenerated(int iterations);
// The same for chemical's run over the store's terms, which also needs the chemical's own draws
// for every term: a row whose samples go into the run ("Variants") drawn for fewer terms than the
// run has (another chemical's Generate changed the count) refuses it, naming the chemical and the
// row, and asks for its samples to be generated.
bool MonteCarloTermsGenerated(const frame::MonteCarloStore& store, int chemical);
// A sampled input outside the range its formula accepts ends the run with this message: "The
// sampled <input> <value> <unit> of term <term> is <bound>." and "Please generate <what> within
// this bound." under "Error Information".
void ReportSampledValueRefused(const SampledValueRefusal& refusal);
// A receptor grid whose results do not fit in memory ends the run with its point count and the
// advice to give fewer points, in place of the general out-of-memory text.
void ReportGridTooLarge(int x, int y, int z, int times);
// A value as the sampled-value messages give it: its shortest text with a leading zero (0.05).
std::string SampledValueText(double value);
inline void ReportSampledValueRefused(const std::string& input, double value, const std::string& unit, int term,
                                      const std::string& bound, const std::string& what) {
  ReportSampledValueRefused(SampledValueRefusal{input, value, unit, term, bound, what});
}
// Rewrites field as the Monte Carlo marker of variable n on the field's base value.
void SetMonteCarloIndex(std::string& field, int n);

}  // namespace air
