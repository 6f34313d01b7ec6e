// The Qt-free part of the frame utilities (text, path and file tests), in base.
#include "base/text_utilities.h"

#include <fnmatch.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/basic.h"
#include "base/runtime_error.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

const char* PatternFor(double a) {
  const std::string shortest = ShortestText(a);
  if (shortest.find_first_of("E.") == std::string::npos) {
    return a < 100000 ? "General Number" : "#.####e+###";
  }
  if (a >= 1000 && a < 10000) return "####.###";
  if (a >= 100 && a < 1000) return "###.###";
  if (a >= 10 && a < 100) return "##.####";
  if (a >= 1 && a < 10) return "#.####";
  if (a >= 0.1 && a < 1) return "0.#####";
  if (a >= 0.01 && a < 0.1) return "0.0####";
  if (a >= 0.001 && a < 0.01) return "0.00####";
  return "#.####e+###";
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

enum class Want { Files, FilesAndFolders };

bool Matches(const fs::directory_entry& entry, Want want) {
  std::error_code ec;
  if (entry.is_directory(ec)) return want == Want::FilesAndFolders;
  return !ec;
}

// A directory search for path: a plain name, or a pattern in its last component.
bool Search(std::string_view rawPath, Want want) {
  try {
    const std::string path = NativePath(Trim(rawPath));
    if (path.empty()) return false;
    std::error_code ec;
    const fs::path p(path);
    const std::string name = p.filename().string();
    if (!HasWildcards(name)) {
      const fs::file_status status = fs::status(p, ec);
      if (ec || !fs::exists(status)) return false;
      return want == Want::FilesAndFolders || !fs::is_directory(status);
    }
    fs::path folder = p.parent_path();
    if (folder.empty()) folder = ".";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (fnmatch(name.c_str(), it->path().filename().c_str(), 0) == 0 && Matches(*it, want)) return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string FormatByMagnitude(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  return Format(value, PatternFor(std::fabs(value)));
}

std::string FormatByMagnitude(std::string_view value) {
  std::string trimmed = Trim(value);
  if (!IsNumeric(trimmed)) return trimmed;
  // A number beyond the double range stays as given: its reader names it.
  try {
    return FormatByMagnitude(Val(trimmed));
  } catch (const RuntimeError&) {
    return trimmed;
  }
}

std::string TextAfter(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::string();
  return Trim(text.substr(at + separator.size()));
}

std::string FileNameOfPath(std::string_view path) {
  const std::string trimmed = Trim(path);
  std::size_t start = trimmed.size();
  // The last character is always taken, then more until the one left at the end is a separator.
  while (start > 0) {
    --start;
    if (start > 0) {
      const char before = trimmed[start - 1];
      if (before == '/' || before == '\\' || before == ':') break;
    }
  }
  return Trim(std::string_view(trimmed).substr(start));
}

std::string ReplaceFirst(std::string_view search, std::string_view replacement, std::string_view text) {
  const std::size_t at = text.find(search);
  if (at == std::string_view::npos) return std::string(text);
  std::string result(text.substr(0, at));
  result += replacement;
  result += text.substr(at + search.size());
  return result;
}

std::string MonteCarloBaseValue(std::string_view text) {
  if (InStr(text, "M") == 0) return std::string(text);
  const long long bar = InStr(text, "|");
  const long long colon = InStr(text, ":");
  const long long length = colon - bar - 1;
  if (length < 0) throw RuntimeError(ErrInvalidArgument);
  return Mid(text, bar + 1, length);
}

std::string MonteCarloMarker(int blanksBefore, int blanksAfter, std::string_view mean, int variable) {
  return std::string(static_cast<size_t>(blanksBefore), ' ') + "Monte Carlo" +
         std::string(static_cast<size_t>(blanksAfter), ' ') + "|" + Trim(mean) + ":" + Str(variable);
}

long long MarkerVariable(std::string_view text) {
  const size_t colon = text.find(':');
  return RoundHalfEven(colon == std::string_view::npos ? 0.0 : Val(text.substr(colon + 1)));
}

std::string DataFileLine(std::string_view dataFilePath) {
  const std::string path = Trim(dataFilePath);
  return "Data File Name: " + (path.empty() ? std::string("Input Data Not Saved") : path);
}

std::string PlotFilePath(std::string_view folder, std::string_view fileName, FolderEnd end) {
  const std::string trimmed = Trim(folder);
  const std::string_view tested = end == FolderEnd::AsGiven ? folder : std::string_view(trimmed);
  const bool separator = !tested.empty() && (tested.back() == '/' || tested.back() == '\\');
  return trimmed + (separator ? "" : "/") + std::string(fileName);
}

std::string NativePath(std::string_view path) {
  std::string native(path);
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

bool FileExists(std::string_view path) { return Search(path, Want::Files); }

bool DirectoryExists(std::string_view path) { return Search(path, Want::FilesAndFolders); }

bool IsExistingFile(std::string_view path) {
  const std::string native = NativePath(Trim(path));
  if (native.empty()) return false;
  std::error_code ec;
  const fs::file_status status = fs::status(native, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool HasWildcardName(std::string_view path) {
  return HasWildcards(fs::path(NativePath(Trim(path))).filename().string());
}

}  // namespace frame
