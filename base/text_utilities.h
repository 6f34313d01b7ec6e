// Text, path and file utilities free of Qt.
#pragma once

#include <string>
#include <string_view>

namespace frame {

// The number format of every displayed and written result. A text that is not a number (after
// trimming), or a number beyond the double range, comes back trimmed and unchanged; a number is
// written with the pattern of its magnitude.
std::string FormatByMagnitude(std::string_view value);
std::string FormatByMagnitude(double value);

// The text after the first separator, trimmed; empty when the separator is absent.
std::string TextAfter(std::string_view text, std::string_view separator);

// The last component of a path ("/", "\" or ":" separate); a trailing separator stays with it.
std::string FileNameOfPath(std::string_view path);

// text with the first occurrence of search replaced.
std::string ReplaceFirst(std::string_view search, std::string_view replacement, std::string_view text);

// The base value of a Monte Carlo marker (the text between the first "|" and the first ":"); a
// text without a capital "M" comes back unchanged. Throws RuntimeError(5) when the cut would be
// negative (an "M" without a ":" after the "|").
std::string MonteCarloBaseValue(std::string_view text);
// The marker of variable: blanksBefore blanks, "Monte Carlo", blanksAfter blanks, "|", the trimmed
// mean, ":" and the variable in the Str layout (a blank before a number not below 0).
std::string MonteCarloMarker(int blanksBefore, int blanksAfter, std::string_view mean, int variable);
// The variable number of a marker: the number after its first ":" rounded half to even, 0 without
// a ":". Range checks are the caller's.
long long MarkerVariable(std::string_view text);

// The second line of every plot file: "Data File Name: " and the trimmed path of the model's data
// file, or "Input Data Not Saved" while the model has none.
std::string DataFileLine(std::string_view dataFilePath);
// fileName in folder (trimmed; "/" added unless it ends in "/" or "\"), so "" gives "/" + fileName.
// FolderEnd::AsGiven looks for the separator at the end of the untrimmed folder (the groundwater
// program's rule, where "x/ " gives "x//" + fileName).
enum class FolderEnd { Trimmed, AsGiven };
std::string PlotFilePath(std::string_view folder, std::string_view fileName, FolderEnd end = FolderEnd::Trimmed);

// A typed or stored path in the form of this system: "\" becomes "/".
std::string NativePath(std::string_view path);

// True when the trimmed path names an existing file (hidden ones included), or, with wildcards
// "*" or "?" in its last component, when any file matches. Folders are not files. Never throws.
bool FileExists(std::string_view path);
// True when the trimmed path names exactly an existing file: "*" and "?" are plain characters of
// the name. The test for open, save and overwrite decisions on a chosen name. Never throws.
bool IsExistingFile(std::string_view path);
// True when a file name (the last component of path) holds the wildcards "*" or "?".
bool HasWildcardName(std::string_view path);
// True when the trimmed path names an existing folder or file, or, with wildcards, when any entry
// matches. Never throws.
bool DirectoryExists(std::string_view path);

}  // namespace frame
