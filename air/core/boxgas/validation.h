// Input checks of the box, landfill gas and volatilization windows over the texts of their boxes.
// A check answers the first problem as an input refusal: which box to focus (see each check), the
// message, its title and box style; the window shows it. A box holding "Monte" (a Monte Carlo
// marker) is never tested.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "air/core/airstate.h"
#include "base/input_refusal.h"

namespace air::boxgas {

// Box window: focus 0 the emission box, 1..3 the parameter boxes 0..2 (captions as the panels show them).
std::optional<frame::InputRefusal> ValidateBoxTexts(const std::string& emission, const std::array<std::string, 3>& parameters,
                                             const std::array<std::string, 3>& captions);

// Landfill window. boxes: the twelve boxes 0..11 (average rate 0..5, known rate 6..11);
// acceptance(i): column 3 of grid row i (1..n), empty for a row the grid does not hold.
// focus: the box number, or kAcceptanceGridField for the grid.
inline constexpr int kAcceptanceGridField = 12;
std::optional<frame::InputRefusal> ValidateLandGemTexts(bool knownRate, const std::array<std::string, 12>& boxes,
                                                 const std::function<std::string(int row)>& acceptance);

// The year check made when the Current Year box is left (known rate only): nullopt and *rows = the
// number of acceptance rows when the years are usable; a problem (focus 10 or 11) otherwise.
// Empty year texts give nullopt with *rows = 0 (nothing to do).
std::optional<frame::InputRefusal> CheckLandfillYears(const std::string& yearOpened, const std::string& currentYear, int* rows);

// Volatilization window: focus 0..3.
std::optional<frame::InputRefusal> ValidateVolatilTexts(const std::array<std::string, 4>& boxes);
// The wind speed (cm/s) at which the friction velocity of the two-film model reaches 1.
double VolatilWindSpeedBound();
// The chemical's properties the rate divides by: molecular weight always, the air and water
// diffusion coefficients when the wind blows (windText not "0"); focus 3 (wind speed).
std::optional<frame::InputRefusal> CheckVolatilChemical(const ChemicalProperties& chemical, const std::string& windText);
// The one-text check of the volatilization window (focus 0).
std::optional<frame::InputRefusal> CheckVolatilInputValue(const std::string& text);

}  // namespace air::boxgas
