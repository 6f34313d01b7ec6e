// Numbers read from texts and single-precision values written as texts, in the forms the stored
// files and reports use. The seven-digit forms and SingleStr print some values differently (1E+07:
// " 10000000" and " 1E+07"), so they stay apart by name.
#pragma once

#include <string>
#include <string_view>

namespace frame {

// CDbl: the number of a text that is wholly a number (blanks around it allowed); any other text
// throws RuntimeError(13), one beyond the range of a Double RuntimeError(6).
double StrictNumber(const std::string& text);

// The number of a text that is a plain decimal number and nothing else ([sign] digits with at most one
// point [E|D [sign] digits], no blank), read as StrictNumber reads it; false for any other text, and
// for a number beyond the range of a Double, which StrictNumber then reads or refuses.
bool PlainNumber(std::string_view text, double& value);
// The plain decimal number that starts at from, as far as its grammar goes before end: the end of it, with
// its value as PlainNumber reads that text; nullptr where none starts there, one ends in an exponent mark
// without digits, or it is beyond the range of a Double. Reads no character at or after end.
const char* PlainNumberAt(const char* from, const char* end, double& value);

// The double a single-precision value reads back as from its seven-digit text ("%.7g").
double SevenDigitValue(float value);
// Str of SevenDigitValue: " .1" for 0.1f (the classic print layout, blank before a positive value).
std::string SingleText(float value);
// The print form of a Single: PrintForm of SevenDigitValue (" .1 " for 0.1f).
std::string SinglePrintForm(float value);
// Str of a Single: the shortest text that reads back as the same Single, " 0" for zero, exponent
// form ("1E+07", "-2.5E-08" as Str writes it) from 1E+07 up. RuntimeError(6) for a value that is
// not finite.
std::string SingleStr(float value);

}  // namespace frame
