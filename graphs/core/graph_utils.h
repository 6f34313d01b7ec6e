// Helpers of the graphing utility shared by the reader, the window and its dialogs: the graph
// number format, step rounding, and path and text helpers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphs/core/plot_data.h"

namespace charvo1 {

// Display text of a number in the graph's short format, the pattern chosen by magnitude.
std::string FormatGraphNumber(double value);
// The same for a text: a text that does not read as a number comes back trimmed and unchanged.
std::string FormatGraphNumber(std::string_view value);

// Most gridlines or ticks of one interval an axis carries (the axis dialog refuses finer intervals).
constexpr long long kMaxAxisSteps = 10000;

// Most levels a contour level list holds.
constexpr int kMaxContourLevels = 32767;

// 1, 2, 4, 5, 8 or 10 times a power of ten, with the sign of x; 0 and non-finite values stay as
// they are.
double NiceNumber(double x);

// A range of no width would give zero steps: its end is moved on from its start (by the start's
// size, or to 1 from 0).
void WidenEmptyRange(double& start, double& end);
// The ranges the axes are drawn over: their own, or for an axis of no length (a start equal to
// its end, which the axis dialogs accept) a short one from its value on, so that the plot area,
// title, legend and footnotes keep their places. PaintGraph draws over these.
AxisAttributes DrawnAxes(const AxisAttributes& a);

// True when the trimmed path names an existing file (not a directory). "*" and "?" in the file
// name are wildcards that match any file of the folder; "[", "]" and "\" are ordinary characters,
// and a path that names no file as written is tried once more with "\" read as "/". Any error
// gives false.
bool FileIsPresent(std::string_view path);

// The path to open for the trimmed path: the path itself when it names an existing file, else the
// path with "\" read as "/" when that does; empty otherwise (wildcards are not resolved).
std::string ExistingFilePath(std::string_view path);

// The part of the trimmed path after its last "/", "\" or ":".
std::string FileNameFromPath(std::string_view path);

// The trimmed text after the first occurrence of separator (case-sensitive); empty when absent.
std::string TextAfter(std::string_view text, std::string_view separator);

// "\T", "\D" and "\F" (first occurrence each, upper case only) replaced by time, date and path.
std::string ExpandFootnoteEscapes(const std::string& text, const std::string& time, const std::string& date,
                                  const std::string& plotFile);
// The one or two lines a footnote draws.
std::vector<std::string> FootnoteLines(const std::string& text);

}  // namespace charvo1
