#include "air/core/termcount.h"

#include "air/core/airstate.h"
#include "air/core/helpers.h"
#include "base/basic.h"
#include "base/message.h"

namespace air {

std::vector<int> SizeTermResults(frame::TermArray& results, int n, int termHigh, int chemicals,
                                 const HeldTermResults& model) {
  if (termHigh < 0) termHigh = 0;
  std::vector<int> cleared;
  if (results.TermHigh() != termHigh) cleared = ClearOtherTermResults(n, model);
  results.ReDimKeepingTerms(termHigh, chemicals);
  return cleared;
}

std::vector<int> ClearOtherTermResults(int n, const HeldTermResults& model) {
  std::vector<int> cleared;
  for (int c = 1; c <= Air().ChemicalCount; ++c) {
    if (c == n || !model.held(c)) continue;
    model.clear(c);
    cleared.push_back(c);
  }
  if (!cleared.empty()) {
    RunMessage m;
    m.kind = RunMessageKind::TermResultsCleared;
    m.prompt = ClearedTermResultsMessage(cleared);
    m.style = frame::vbInformation;
    m.title = "Monte Carlo Results";
    m.numbers = cleared;
    RunMessages::Tell(std::move(m));
  }
  return cleared;
}

std::string ClearedTermResultsMessage(const std::vector<int>& chemicals) {
  if (chemicals.empty()) return {};
  const AirProgramState& s = Air();
  std::string names;
  for (int c : chemicals) {
    const std::string name = c >= 1 && static_cast<size_t>(c) <= s.SelectedChemicals.size()
                                 ? s.SelectedChemicals[static_cast<size_t>(c) - 1].ChemicalName
                                 : "Chemical " + frame::IntText(c);
    names += std::string(frame::CR) + "  " + name;
  }
  return "The Monte Carlo results of" + names + std::string(frame::CR) +
         "were made with another number of terms and have been cleared." + frame::CR + frame::CR +
         "Please calculate them again.";
}

}  // namespace air
