#include "air/core/boxgas/validation.h"

#include <cmath>
#include <utility>

#include "air/core/boxgas/landgem.h"
#include "base/basic.h"
#include "base/message.h"

namespace air::boxgas {

namespace {

bool Sampled(const std::string& text) { return frame::Contains(text, "Monte"); }
double Leading(const std::string& text) { return frame::Val(frame::Trim(text)); }
std::string Lines(const std::string& first, const std::string& second) {
  return first + frame::CR + frame::CR + second;
}

frame::InputRefusal Problem(int field, std::string prompt, const char* title, int style) {
  return frame::InputRefusal{field, std::move(prompt), title, style};
}

}  // namespace

std::optional<frame::InputRefusal> ValidateBoxTexts(const std::string& emission, const std::array<std::string, 3>& parameters,
                                             const std::array<std::string, 3>& captions) {
  const int style = frame::vbCritical;
  const char* title = "Input Data Error";
  if (!Sampled(emission)) {
    const std::string text = frame::Trim(emission);
    const char* problem = nullptr;
    if (text.empty())
      problem = "Emission Rate is empty!";
    else if (!frame::IsNumeric(text))
      problem = "Emission Rate input is not a numeric value!";
    else if (frame::Val(text) <= 0)
      problem = "Emission Rate must be larger than zero!";
    if (problem) return Problem(0, Lines(problem, "Please input a proper value for Emission Rate."), title, style);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string& box = parameters[static_cast<size_t>(i)];
    if (Sampled(box)) continue;
    const std::string text = frame::Trim(box);
    const char* problem = nullptr;
    if (text.empty())
      problem = " is empty!";
    else if (!frame::IsNumeric(text))
      problem = " input is not a numeric value!";
    else if (frame::Val(text) <= 0)
      problem = " must be larger than zero!";
    if (problem) {
      const std::string caption = frame::Trim(captions[static_cast<size_t>(i)]);
      return Problem(i + 1, Lines(caption + problem, "Please input a proper value for " + caption + "."), title, style);
    }
  }
  return std::nullopt;
}

std::optional<frame::InputRefusal> ValidateLandGemTexts(bool knownRate, const std::array<std::string, 12>& boxes,
                                                 const std::function<std::string(int row)>& acceptance) {
  const char* title = "Improper Data Input";
  const int style = frame::vbCritical;
  const std::string empty = "No input data has been given. Please type in a valid input data.";
  const std::string notNumeric = "Input data is not a numeric data. Please type in a valid input data.";
  const int first = knownRate ? 6 : 0;
  for (int i = first; i < first + 6; ++i)
    if (frame::Trim(boxes[static_cast<size_t>(i)]).empty()) return Problem(i, empty, title, style);
  for (int i = first; i < first + 6; ++i) {
    const std::string text = frame::Trim(boxes[static_cast<size_t>(i)]);
    if (!Sampled(text) && !frame::IsNumeric(text)) return Problem(i, notNumeric, title, style);
  }
  if (knownRate) {
    if (Leading(boxes[11]) < Leading(boxes[10]))
      return Problem(10, "Input current year is less than year opened. Please type in a valid input data.", title,
                     style);
    if (!AcceptanceYearsFit(Leading(boxes[10]), Leading(boxes[11])))
      return Problem(11, Lines("Input Current Year is too far from Year Opened!", "Please type in a valid input data."),
                     title, style);
    const int n = AcceptanceYearCount(Leading(boxes[10]), Leading(boxes[11]));
    for (int row = 1; row <= n; ++row) {
      const std::string cell = frame::Trim(acceptance ? acceptance(row) : std::string());
      if (cell.empty()) return Problem(kAcceptanceGridField, empty, title, style);
      if (!Sampled(cell) && !frame::IsNumeric(cell)) return Problem(kAcceptanceGridField, notNumeric, title, style);
    }
    return std::nullopt;
  }
  const double c = Leading(boxes[4]);
  if (Sampled(boxes[5]) || Leading(boxes[5]) >= c) return std::nullopt;
  return Problem(5,
                 Lines("Age of Landfill (t) is less than Time Since Closure (c) " + frame::Str(c) + " years!",
                       "Please type in a valid age of landfill (t) or time since closure (c)."),
                 title, style);
}

std::optional<frame::InputRefusal> CheckLandfillYears(const std::string& yearOpened, const std::string& currentYear, int* rows) {
  if (rows) *rows = 0;
  const std::string opened = frame::Trim(yearOpened), current = frame::Trim(currentYear);
  if (opened.empty() || current.empty()) return std::nullopt;
  auto problem = [](int field, const char* first) {
    return Problem(field, std::string(first) + frame::CR + "Please input a proper data.", "Improper Input Data",
                   frame::vbInformation);
  };
  if (!frame::IsNumeric(opened)) return problem(10, "Input Year Opened is not a numeric data!");
  if (!frame::IsNumeric(current)) return problem(11, "Input Current Year is not a numeric data!");
  if (Leading(opened) > Leading(current)) return problem(11, "Input Current Year is less than Year Opened!");
  if (opened.size() != current.size()) return problem(11, "Format of Year Opened/Current Year is inconsistent!");
  if (!AcceptanceYearsFit(Leading(opened), Leading(current)))
    return problem(11, "Input Current Year is too far from Year Opened!");
  const int n = AcceptanceYearCount(Leading(opened), Leading(current));
  if (rows) *rows = n < 1 ? 1 : n;
  return std::nullopt;
}

double VolatilWindSpeedBound() { return 100.0 * std::exp(std::log(1.0 / 0.0359) / 0.93); }

std::optional<frame::InputRefusal> ValidateVolatilTexts(const std::array<std::string, 4>& boxes) {
  const char* title = "Input Data Error";
  const int style = frame::vbExclamation;
  const std::string typeAll = "Please type in all input data before choosing this option.";
  const std::string appropriate = "Please give appropriate values.";
  for (int i = 0; i < 4; ++i) {
    const std::string& box = boxes[static_cast<size_t>(i)];
    if (Sampled(box)) continue;
    const std::string text = frame::Trim(box);
    if (text.empty()) return Problem(i, Lines("Missing input data! ", typeAll), title, style);
    if (!frame::IsNumeric(text)) return Problem(i, Lines("Error input data! ", typeAll), title, style);
    const double value = frame::Val(text);
    if (value < 0) return Problem(i, Lines("Negative input data! ", appropriate), title, style);
    if (i < 3 && value == 0) return Problem(i, Lines("Zero input data! ", appropriate), title, style);
  }
  if (!Sampled(boxes[3]) && frame::Val(frame::Trim(boxes[3])) > VolatilWindSpeedBound())
    return Problem(3, Lines("Too large wind speed you input! ", "Please give an appropriate value for Wind Speed."),
                   title, style);
  return std::nullopt;
}

std::optional<frame::InputRefusal> CheckVolatilChemical(const ChemicalProperties& chemical, const std::string& windText) {
  const bool still = !Sampled(windText) && frame::Val(frame::Trim(windText)) == 0;
  const std::pair<const char*, double> divisors[] = {{"Molecular Weight", chemical.MolecularWeight},
                                                     {"Air Diffusion Coefficient", still ? 1.0 : chemical.AirDiffusion},
                                                     {"Water Diffusion Coefficient", still ? 1.0 : chemical.WaterDiffusion}};
  for (const auto& [name, value] : divisors)
    if (!(value > 0))
      return Problem(3, Lines(std::string(name) + " of " + chemical.ChemicalName + " is equal to or less than zero.",
                              "Please check the chemical properties."),
                     "Chemical Property Error", frame::vbExclamation);
  return std::nullopt;
}

std::optional<frame::InputRefusal> CheckVolatilInputValue(const std::string& text) {
  if (frame::Contains(frame::LCase(text), "monte")) return std::nullopt;
  const std::string trimmed = frame::Trim(text);
  auto problem = [](const char* prompt) {
    return Problem(0, prompt, "Input Data Error", frame::vbExclamation);
  };
  if (trimmed.empty()) return problem("Input data is empty!");
  if (!frame::IsNumeric(trimmed)) return problem("Input data is not a numeric integer! ");
  const double value = frame::Val(trimmed);
  if (value == 0) return problem("Input data is equal to zero! ");
  if (value < 0) return problem("Input data is less than zero! ");
  return std::nullopt;
}

}  // namespace air::boxgas
