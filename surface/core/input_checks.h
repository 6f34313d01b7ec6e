// The input checks of the surface models, one per model kind: the first input the model refuses,
// as the message the window shows and the row it puts the focus in, or nothing when the inputs can
// be calculated. Rows are the window's rows (InputRowAccess); a row holding a Monte Carlo marker
// passes the value checks (its draws are checked as they are computed).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/input_refusal.h"
#include "surface/core/farfield.h"
#include "surface/core/montecarlo.h"
#include "surface/core/nearfield.h"

namespace surface {

// The value of a row's text by the leading-number rule; a number beyond the doubles ("1e400",
// "-1e400") is infinite with its sign, so that a check refuses it by its size.
double RowValue(const std::string& text);

// The count of a count row's text (tributaries, tanks, a box model's lists): a number from least
// up to 32767, rounded half to even; nothing for any other text.
std::optional<int> RowCount(const std::string& text, int least = 1);
// The one rule of the count rows, on leaving the row and at Calculate!: a count RowCount refuses is
// refused naming row k, as too large ("Overflow") or as no count from least (a reason of the
// model's own, when given, follows).
std::optional<frame::InputRefusal> CountRowRefusal(const InputRowAccess& rows, int k, int least = 1,
                                                   const std::string& reason = {});

// The first shown row of first..last left blank ("No Input Data").
std::optional<frame::InputRefusal> BlankRowRefusal(const InputRowAccess& rows, int first, int last);
// The first shown row of first..last whose text holds a comma: the data files separate their items
// by commas ("Input Data Error").
std::optional<frame::InputRefusal> CommaRefusal(const InputRowAccess& rows, int first, int last);
// The first shown row of first..last, other than the range rows and the rows holding a Monte
// Carlo marker, whose text is not a number ("Input Data Error").
std::optional<frame::InputRefusal> NumberRefusal(const InputRowAccess& rows, int first, int last,
                                                 const std::vector<int>& rangeRows);

// The near-field model with its case (solution code): blank rows, commas, then the case's values.
std::optional<frame::InputRefusal> CheckNearFieldInputs(const InputRowAccess& rows, NearModel model, float code);
// A near-field dilution below 1 or not finite, refused naming the rows of the case that set it;
// draw > 0 names the Monte Carlo draw.
std::optional<frame::InputRefusal> DilutionRefusal(NearModel model, float code, double dilution, int draw = 0);
// The concentration Co/S of term k (monteCarlo: a draw); a dilution DilutionRefusal refuses throws
// a DomainError with its message.
double NearFieldConcentration(NearModel model, const NearFieldData& data, int k, bool monteCarlo);

// What the far-field checks need beyond the rows: the option chosen in the window.
struct FarFieldChoice {
  bool significantSource = false;  // transverse mixing: significant source dimensions
  int release = 0;                 // longitudinal: 0 instantaneous, 1 steady, 2 infinite, 3 finite duration
};
// Focus of a refusal on a box-model list rather than a row.
inline constexpr int kInflowList = 100;
inline constexpr int kOutflowList = 101;

// The far-field model: blank rows, commas, ranges, then the model's values (rows 0..9; the box
// model rows 10..16, whose counts are checked here before its lists are read).
std::optional<frame::InputRefusal> CheckFarFieldInputs(const InputRowAccess& rows, FarModel model,
                                                       const FarFieldChoice& choice);
// The box model's tributary lists (arrays from element 1, as many as rows 14 and 15 count): no
// negative rate or concentration, the total inflow and outflow balanced.
std::optional<frame::InputRefusal> CheckBoxModelLists(const InputRowAccess& rows, const BoxModelArraySet& arrays);

}  // namespace surface
