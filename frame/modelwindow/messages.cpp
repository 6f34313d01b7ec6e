#include "frame/modelwindow/messages.h"

#include "base/basic.h"
#include "platform/msgbox.h"

namespace frame {

namespace {
const std::string kBreak = std::string(CR) + CR;
}

std::string UnselectMonteCarloText() {
  return "To unselect a monte carlo option please use Generate from the Monte Carlo menu.";
}

std::string ReadOnlyForText(const std::string& subject) {
  return "Monte Carlo selected values for " + subject + " are read only." + kBreak + UnselectMonteCarloText();
}

void ShowReadOnlyFor(const std::string& subject) {
  platform::MsgBox(ReadOnlyForText(subject), platform::vbExclamation, kReadOnlyTitle);
}

std::string ReadOnlyInBoxText(const std::string& box) {
  return "Monte Carlo selected values in the " + box + " are read only." + kBreak +
         "To unselect a monte carlo option either use Generate from the Monte Carlo menu or Select chemical/model "
         "from Select menu.";
}

void ShowReadOnlyInBox(const std::string& box) {
  platform::MsgBox(ReadOnlyInBoxText(box), platform::vbExclamation, kReadOnlyTitle);
}

std::string NoMonteCarloOutputText(MonteCarloOutputText form) {
  const std::string lineBreak = form.crBreaks ? kBreak : std::string(CRLF) + CRLF;
  return "No Monte Carlo Output Data! " + lineBreak +
         "  Analytical computations have not been performed using the Monte Carlo simulations. Please select "
         "Calculate from the menu" +
         (form.beforeChoosing ? " before choosing this option." : ".");
}

std::string NoMonteCarloInputText() {
  return "No Monte Carlo Input Data! " + kBreak +
         "  Analytical computations have not been performed using the Monte Carlo simulations. Please first select "
         "the monte carlo option from the menu to generate a monte carlo simulation.";
}

void ShowNoMonteCarloOutput(MonteCarloOutputText form) {
  platform::MsgBox(NoMonteCarloOutputText(form), platform::vbCritical, kNoMonteCarloTitle);
}

std::string NoOutputDataText() {
  return "Output data has not been generated." + kBreak +
         "Please click on the Calculate! menu label to generate output data.";
}

void ShowNoOutputData() { platform::MsgBox(NoOutputDataText(), platform::vbExclamation, kNoOutputDataTitle); }

bool HasMonteCarloDraws(int iterationCount) {
  if (iterationCount >= 2) return true;
  platform::MsgBox("No Monte Carlo values have been generated for the variables using the Monte Carlo simulation." +
                       kBreak + "Please select Generate from the Monte Carlo menu before choosing Calculate.",
                   platform::vbExclamation, kNoMonteCarloTitle);
  return false;
}

bool CalculatedSinceChange(int modelState, const std::string& modelName) {
  if (modelState != 1) return true;
  platform::MsgBox(modelName + " parameters have been changed." + kBreak + "Please select Calculate first!",
                   platform::vbInformation, "Error Information");
  return false;
}

}  // namespace frame
