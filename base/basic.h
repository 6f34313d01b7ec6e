// Classic-runtime text functions the suite leans on: number <-> text conversions, Format patterns,
// rounding, trimming and 1-based Mid/InStr. Texts are UTF-8 in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// Numeric value of a text: blanks, tabs and line feeds anywhere are ignored; the longest leading run
// that forms a number is read (sign, digits, one ".", exponent with E or D; &H / &O integers);
// a text that starts with no number gives 0. "2 5" -> 25, "1D2" -> 100, "abc" -> 0.
// A number beyond the double range raises overflow (error 6); one too small for it gives 0.
double Val(std::string_view text);

// True when the trimmed text is a number: optional sign, digits with at most one ".", optional
// exponent (E or D, optional sign, digits). Empty texts and texts with other letters are not numbers.
bool IsNumeric(std::string_view text);

// Shortest text of a double with at most 15 significant digits, "." as point, exponent form
// ("1E-05", "1.5E+15") below 1e-4 or from 1e15 up, no zero before the point of a value below 1.
std::string ShortestText(double value);
// ShortestText written at out, which has room for kShortestChars; answers the end of the text.
inline constexpr int kShortestChars = 32;
char* ShortestChars(char* out, double value);

// Str form: a blank before a value that is not negative, else "-", then ShortestText(|value|).
// Str(0.25) = " .25", Str(-3) = "-3".
std::string Str(double value);

// The Single nearest a double (CSng): a value beyond the single range, or one that is not finite,
// raises overflow (error 6); one that rounds to the largest Single gives it.
float CheckedSingle(double value);

// Print form: the Str form followed by one blank.
std::string PrintForm(double value);

// Integer text without blanks ("12", "-3").
std::string IntText(long long value);

// Format(value, pattern): numeric patterns of "#", "0", ".", "," and an optional exponent part
// ("e+###", "E+00", "e-##"), plus the named pattern "General Number". Rounding is to the nearest,
// halves away from zero. Unknown named patterns fall back to ShortestText.
std::string Format(double value, std::string_view pattern);

// Rounding of the classic runtime.
long long RoundHalfEven(double value);   // CInt / CLng (beyond 64 bits or NaN: saturated)
long long RoundHalfAway(double value);   // Format, Round-to-display
double RoundToDigits(double value, int digits);  // half to even at the given decimals, as Round()

// Trimming (blanks only, as the classic runtime) and case.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// 1-based substring functions. Mid with start < 1 or a negative length throws RuntimeError(5).
std::string Mid(std::string_view text, long long start, long long length = -1);
std::string Left(std::string_view text, long long length);
std::string Right(std::string_view text, long long length);
// 1-based position of find in text from start, 0 when absent (an empty find gives start).
long long InStr(std::string_view text, std::string_view find);
long long InStr(long long start, std::string_view text, std::string_view find);
long long InStrRev(std::string_view text, std::string_view find);
bool Contains(std::string_view text, std::string_view find);

// Windows-1252 on disk, UTF-8 in memory.
bool IsAscii(std::string_view text);
std::string Cp1252ToUtf8(std::string_view bytes);
// The same of bytes taken over: a text wholly ASCII comes back as it is, without a copy.
std::string Cp1252ToUtf8(std::string&& bytes);
std::string Utf8ToCp1252(std::string_view text);

// The classic carriage return and line feed texts.
inline constexpr const char* CR = "\r";
inline constexpr const char* LF = "\n";
inline constexpr const char* CRLF = "\r\n";

}  // namespace frame
