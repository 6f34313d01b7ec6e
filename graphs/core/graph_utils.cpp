#include "graphs/core/graph_utils.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/basic.h"

namespace charvo1 {

namespace {

const char* PatternFor(double magnitude) {
  if (magnitude >= 1000 && magnitude < 10000) return "####.#";
  if (magnitude >= 100 && magnitude < 1000) return "###.#";
  if (magnitude >= 10 && magnitude < 100) return "##.##";
  if (magnitude >= 1 && magnitude < 10) return "#.##";
  if (magnitude >= 0.1 && magnitude < 1) return "0.###";
  if (magnitude >= 0.01 && magnitude < 0.1) return "0.0###";
  if (magnitude >= 0.001 && magnitude < 0.01) return "0.00###";
  return "#.##e+###";
}

}  // namespace

std::string FormatGraphNumber(double value) {
  const double magnitude = std::fabs(value);
  const std::string usual = frame::ShortestText(magnitude);
  const char* pattern;
  if (usual.find_first_of("eE.") == std::string::npos) {
    pattern = magnitude >= 100000 ? "#.##e+###" : "General Number";
  } else {
    pattern = PatternFor(magnitude);
  }
  return frame::Format(value, pattern);
}

std::string FormatGraphNumber(std::string_view value) {
  const std::string trimmed = frame::Trim(value);
  if (!frame::IsNumeric(trimmed)) return trimmed;
  return FormatGraphNumber(frame::Val(trimmed));
}

double NiceNumber(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double sign = x < 0 ? -1 : 1;
  double e = std::fabs(x);
  int k = 0;
  const bool divided = e > 10;
  if (divided) {
    while (e > 10) {
      e /= 10;
      ++k;
    }
  } else {
    while (e < 1) {
      e *= 10;
      ++k;
    }
  }
  double m = std::floor(e + 0.5);
  if (m == 3) m = 4;
  else if (m == 6 || m == 7) m = 8;
  else if (m == 9) m = 10;
  const double scale = std::pow(10.0, k);
  return divided ? sign * m * scale : sign * m / scale;
}

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st{};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string WithSlashes(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// name matches pattern, where "*" stands for any run of characters and "?" for one character;
// every other character (brackets included) stands for itself.
bool MatchesWildcards(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// True when a file of path's folder matches the wildcard pattern of its last part.
bool AnyFileMatches(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  if (folder.find_first_of("*?") != std::string::npos) return false;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!MatchesWildcards(pattern, it->path().filename().string())) continue;
    if (IsRegularFile(it->path().string())) return true;
  }
  return false;
}

}  // namespace

void WidenEmptyRange(double& start, double& end) {
  if (end != start) return;
  end = start == 0 ? 1 : start + std::fabs(start);
}

AxisAttributes DrawnAxes(const AxisAttributes& a) {
  AxisAttributes drawn = a;
  WidenEmptyRange(drawn.XStart, drawn.XEnd);
  WidenEmptyRange(drawn.YStart, drawn.YEnd);
  return drawn;
}

std::string ExistingFilePath(std::string_view path) {
  const std::string p = frame::Trim(path);
  if (IsRegularFile(p)) return p;
  const std::string slashed = WithSlashes(p);
  if (IsRegularFile(slashed)) return slashed;
  return {};
}

bool FileIsPresent(std::string_view path) {
  const std::string p = frame::Trim(path);
  if (p.empty()) return false;
  if (!ExistingFilePath(p).empty()) return true;
  if (p.find_first_of("*?") == std::string::npos) return false;
  return AnyFileMatches(p) || AnyFileMatches(WithSlashes(p));
}

std::string FileNameFromPath(std::string_view path) {
  std::string rest = frame::Trim(path);
  std::string result;
  auto isSeparator = [](char c) { return c == '/' || c == '\\' || c == ':'; };
  do {
    if (rest.empty()) break;
    result.insert(result.begin(), rest.back());
    rest.pop_back();
  } while (!rest.empty() && !isSeparator(rest.back()));
  return frame::Trim(result);
}

std::string TextAfter(std::string_view text, std::string_view separator) {
  const long long p = frame::InStr(text, separator);
  if (p == 0) return {};
  return frame::Trim(frame::Mid(text, p + 1));
}

std::string ExpandFootnoteEscapes(const std::string& text, const std::string& time, const std::string& date,
                                  const std::string& plotFile) {
  std::string out = text;
  const std::pair<const char*, const std::string*> codes[] = {{"\\T", &time}, {"\\D", &date}, {"\\F", &plotFile}};
  for (const auto& [code, value] : codes) {
    const size_t p = out.find(code);
    if (p != std::string::npos) out = out.substr(0, p) + *value + out.substr(p + 2);
  }
  return out;
}

std::vector<std::string> FootnoteLines(const std::string& text) {
  const size_t p1 = text.find("\r\n");
  std::vector<std::string> lines{text.substr(0, p1)};
  if (p1 != std::string::npos && p1 + 2 < text.size()) {
    const size_t p2 = text.find("\r\n", p1 + 2);
    lines.push_back(text.substr(p1 + 2, p2 == std::string::npos ? std::string::npos : p2 - p1 - 2));
  }
  return lines;
}

}  // namespace charvo1
