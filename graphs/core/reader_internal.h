// Reading rules shared by the family readers of the plot-file reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "graphs/core/plot_data.h"
#include "graphs/core/plot_input.h"
#include "graphs/core/plot_reader.h"

namespace charvo1::detail {

// The value of a header line: the trimmed text after its first colon.
std::string HeaderValue(std::string_view line);
// The leading number of a text (frame::Val); beyond the range of a Double RuntimeError(6).
double LeadingNumber(std::string_view text);
// A term count: the leading number of the text rounded half to even; beyond 16 bits RuntimeError(6).
int CountOf(std::string_view text);
// A text cut to a fixed length in characters.
std::string Fixed(std::string_view text, int length);
// Stores a header text in slot (kept when the slot exists, dropped beyond slot 50).
void StoreHeaderLine(PlotData& plot, int slot, std::string_view text);
// Stores a header value; a value written empty becomes a blank text, so that it stays apart from a
// slot never written (empty), which ends the list of header texts.
inline constexpr char kBlankHeaderLine[] =
    "                                                                                ";
static_assert(sizeof kBlankHeaderLine == kHeaderLineLength + 1);
void StoreHeaderValue(PlotData& plot, int slot, std::string_view value);
// Throws RuntimeError(62) when `cells` values cannot fit in what is left of the file: a file that
// announces more values than it has characters is short, and its counts are not allocated.
void CheckFits(const PlotInput& in, size_t cells);

void ReadMonteCarlo(Charvo1State& state, PlotInput& in, ReaderHost& host);

}  // namespace charvo1::detail
