// Every product file's includes against the floors table of docs/architecture.md: a file includes
// only its own folder and lower floors, and none of the arrows the page refuses inside a program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Floors {
  std::map<std::string, int> floorOf;                         // top folder -> floor number
  std::vector<std::pair<std::string, std::string>> refused;  // files under -> include nothing under
};

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row);
  std::string cell;
  std::getline(in, cell, '|');  // before the first bar
  while (std::getline(in, cell, '|')) cells.push_back(cell);
  if (!cells.empty() && cells.back().find_first_not_of(" \t\r") == std::string::npos) cells.pop_back();
  return cells;
}

std::vector<std::string> Quoted(const std::string& cell) {
  std::vector<std::string> names;
  static const std::regex quoted("`([^`]+)`");
  for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

// The rows of the table whose header row begins with `header`.
std::vector<std::vector<std::string>> TableRows(const std::vector<std::string>& lines, const std::string& header) {
  std::vector<std::vector<std::string>> rows;
  auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(header, 0) == 0; });
  if (at == lines.end()) return rows;
  for (at += 2; at != lines.end() && !at->empty() && (*at)[0] == '|'; ++at) rows.push_back(Cells(*at));
  return rows;
}

Floors ReadFloors(const std::string& page) {
  std::vector<std::string> lines;
  std::stringstream in(page);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  Floors floors;
  for (const auto& row : TableRows(lines, "| floor | folders |")) {
    if (row.size() < 2) continue;
    const int floor = std::stoi(row[0]);
    for (const std::string& folder : Quoted(row[1])) floors.floorOf[folder] = floor;
  }
  for (const auto& row : TableRows(lines, "| files under | include nothing under |")) {
    if (row.size() < 2) continue;
    const auto from = Quoted(row[0]);
    const auto to = Quoted(row[1]);
    if (from.size() == 1 && to.size() == 1) floors.refused.emplace_back(from[0], to[0]);
  }
  return floors;
}

std::vector<std::string> Parts(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  return parts;
}

// A pattern of the page: folder names separated by '/', '*' standing for any one; a pattern ending
// in '/' matches every path under it, any other the path itself.
bool Matches(const std::string& pattern, const std::string& path) {
  const bool under = !pattern.empty() && pattern.back() == '/';
  const auto want = Parts(under ? pattern.substr(0, pattern.size() - 1) : pattern);
  const auto have = Parts(path);
  if (under ? have.size() <= want.size() : have.size() != want.size()) return false;
  for (size_t i = 0; i < want.size(); ++i)
    if (want[i] != "*" && want[i] != have[i]) return false;
  return true;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Why `from` may not include `to` (both paths from the top of the checkout), or empty when it may.
std::string RefusedArrow(const Floors& floors, const std::string& from, const std::string& to) {
  const std::string a = TopFolder(from), b = TopFolder(to);
  const auto fa = floors.floorOf.find(a), fb = floors.floorOf.find(b);
  if (fa == floors.floorOf.end()) return a + " is on no floor";
  if (fb == floors.floorOf.end()) return b + " is on no floor";
  if (a != b && fb->second >= fa->second)
    return a + " (floor " + std::to_string(fa->second) + ") includes " + b + " (floor " + std::to_string(fb->second) +
           ")";
  for (const auto& [under, nothing] : floors.refused)
    if (Matches(under, from) && Matches(nothing, to)) return "files under " + under + " include nothing under " + nothing;
  return {};
}

bool IsTestFolder(const std::string& name) {
  return name == "tests" || name == "test" ||
         (name.size() > 6 && name.compare(name.size() - 6, 6, "_tests") == 0);
}

bool IsSource(const fs::path& p) {
  const std::string e = p.extension().string();
  return e == ".cpp" || e == ".h" || e == ".c";
}

const fs::path kTop = ORVANE_SOURCE_DIR;

std::string Relative(const fs::path& p) { return p.lexically_relative(kTop).generic_string(); }

// The product files under one top folder.
std::vector<std::string> ProductFiles(const std::string& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(kTop / folder)) return files;
  for (auto it = fs::recursive_directory_iterator(kTop / folder); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && IsTestFolder(it->path().filename().string())) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && IsSource(it->path())) files.push_back(Relative(it->path()));
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The file an include names: beside the including file, from the top, or else the one file of the
// same top folder whose path ends in it (a library's own include folder); empty when none is found.
std::string Resolve(const std::string& from, const std::string& name,
                    const std::map<std::string, std::vector<std::string>>& filesOf) {
  for (const fs::path& base : {kTop / fs::path(from).parent_path(), kTop}) {
    const fs::path p = (base / name).lexically_normal();
    if (fs::is_regular_file(p)) return Relative(p);
  }
  std::string found;
  const auto files = filesOf.find(TopFolder(from));
  if (files == filesOf.end()) return {};
  for (const std::string& f : files->second)
    if (f.size() > name.size() && f.compare(f.size() - name.size(), name.size(), name) == 0 &&
        f[f.size() - name.size() - 1] == '/') {
      if (!found.empty()) return {};
      found = f;
    }
  return found;
}

Floors PageFloors() { return ReadFloors(ReadFile(kTop / "docs" / "architecture.md")); }

TEST(Floors, ThePageNamesEveryFolderThatHoldsProductCode) {
  const Floors floors = PageFloors();
  ASSERT_FALSE(floors.floorOf.empty()) << "no floors table in docs/architecture.md";
  for (const auto& entry : fs::directory_iterator(kTop)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || !fs::exists(entry.path() / "CMakeLists.txt") || IsTestFolder(name)) continue;
    if (!ProductFiles(name).empty()) {
      EXPECT_TRUE(floors.floorOf.count(name)) << name << "/ holds product code but is on no floor of the page";
    }
  }
}

TEST(Floors, TheCheckRefusesEveryKindOfArrowAgainstThem) {
  const Floors floors = ReadFloors(
      "| floor | folders |\n|---|---|\n| 3 programs | `air` `phrea` |\n| 2 frame | `frame` |\n| 1 base | `base` |\n\n"
      "| files under | include nothing under |\n|---|---|\n| `*/core/` | `*/ui/` |\n| `*/core/` | `base/box.h` |\n");
  struct Case {
    const char* from;
    const char* to;
    bool refused;
  };
  const Case cases[] = {
      {"air/ui/a.cpp", "frame/b.h", false},          {"air/ui/a.cpp", "base/b.h", false},
      {"air/ui/a.cpp", "air/core/b.h", false},       {"frame/a.cpp", "frame/x/b.h", false},
      {"base/a.cpp", "frame/b.h", true},             {"frame/a.cpp", "air/b.h", true},
      {"air/ui/a.cpp", "phrea/core/b.h", true},      {"air/core/a.cpp", "air/ui/b.h", true},
      {"air/core/x/a.cpp", "air/ui/y/b.h", true},    {"air/core/a.cpp", "base/box.h", true},
      {"air/coreless.cpp", "air/ui/b.h", false},     {"air/core/a.cpp", "base/box.hpp", false},
      {"tools/a.cpp", "base/b.h", true},             {"base/a.cpp", "tools/b.h", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!RefusedArrow(floors, c.from, c.to).empty(), c.refused) << c.from << " -> " << c.to;
}

TEST(Floors, NoIncludeLeavesItsFloor) {
  const Floors floors = PageFloors();
  ASSERT_FALSE(floors.floorOf.empty()) << "no floors table in docs/architecture.md";
  std::map<std::string, std::vector<std::string>> filesOf;
  for (const auto& [folder, floor] : floors.floorOf) filesOf[folder] = ProductFiles(folder);
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int checked = 0;
  for (const auto& [folder, files] : filesOf)
    for (const std::string& file : files) {
      std::stringstream in(ReadFile(kTop / file));
      int lineNumber = 0;
      for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        ++checked;
        const std::string target = Resolve(file, m[1], filesOf);
        if (target.empty()) {
          ADD_FAILURE() << file << ":" << lineNumber << ": #include \"" << m[1] << "\" names no file of the checkout";
          continue;
        }
        const std::string why = RefusedArrow(floors, file, target);
        if (!why.empty()) ADD_FAILURE() << file << ":" << lineNumber << ": #include \"" << m[1] << "\": " << why;
      }
    }
  EXPECT_GT(checked, 0);
}

}  // namespace
