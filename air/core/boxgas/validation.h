// Input checks of the box, landfill gas and volatilization windows over the texts of their boxes.
// A check answers the first problem: which box to focus, the message and its box style; the
// window shows it. A box holding "Monte" (a Monte Carlo marker) is never tested.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "air/core/airstate.h"

namespace air::boxgas {

struct InputProblem {
  int field = 0;       // the box to focus (see each check)
  std::string prompt;  // lines separated by CR
  std::string title;
  int style = 0;       // platform::MsgBoxStyle
};

// Box window: field 0 the emission box, 1..3 the parameter boxes 0..2 (captions as the panels show them).
std::optional<InputProblem> ValidateBoxTexts(const std::string& emission, const std::array<std::string, 3>& parameters,
                                             const std::array<std::string, 3>& captions);

// Landfill window. boxes: the twelve boxes 0..11 (average rate 0..5, known rate 6..11);
// acceptance(i): column 3 of grid row i (1..n), empty for a row the grid does not hold.
// field: the box number, or kAcceptanceGridField for the grid.
inline constexpr int kAcceptanceGridField = 12;
std::optional<InputProblem> ValidateLandGemTexts(bool knownRate, const std::array<std::string, 12>& boxes,
                                                 const std::function<std::string(int row)>& acceptance);

// The year check made when the Current Year box is left (known rate only): nullopt and *rows = the
// number of acceptance rows when the years are usable; a problem (field 10 or 11) otherwise.
// Empty year texts give nullopt with *rows = 0 (nothing to do).
std::optional<InputProblem> CheckLandfillYears(const std::string& yearOpened, const std::string& currentYear, int* rows);

// Volatilization window: field 0..3.
std::optional<InputProblem> ValidateVolatilTexts(const std::array<std::string, 4>& boxes);
// The wind speed (cm/s) at which the friction velocity of the two-film model reaches 1.
double VolatilWindSpeedBound();
// The chemical's properties the rate divides by: molecular weight always, the air and water
// diffusion coefficients when the wind blows (windText not "0"); field 3 (wind speed) to focus.
std::optional<InputProblem> CheckVolatilChemical(const ChemicalProperties& chemical, const std::string& windText);
// The one-text check of the volatilization window (field 0).
std::optional<InputProblem> CheckVolatilInputValue(const std::string& text);

}  // namespace air::boxgas
