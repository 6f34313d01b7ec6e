// Every product file's includes ("..." and <...>) and every library's link list against the tables
// of docs/architecture.md: a file includes only its own folder and lower floors, none of the headers
// the page refuses inside a program (also not through the product headers it includes), and a core
// library links none of the libraries the page refuses. What still breaks a rule today is named in
// kIncludesLeftToMend and kLinksLeftToMend, lists that may only shrink.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Floors {
  std::map<std::string, int> floorOf;                         // top folder -> floor number
  std::vector<std::pair<std::string, std::string>> refused;  // files under -> include nothing under
  std::vector<std::pair<std::string, std::string>> unlinked;  // libraries under -> link nothing of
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
  for (const auto& row : TableRows(lines, "| libraries under | link nothing of |")) {
    if (row.size() < 2) continue;
    const auto from = Quoted(row[0]);
    for (const std::string& library : Quoted(row[1]))
      if (from.size() == 1) floors.unlinked.emplace_back(from[0], library);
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

// Why `from` may not include `to` by the page's rows inside a program, or empty when it may.
std::string RefusedInside(const Floors& floors, const std::string& from, const std::string& to) {
  for (const auto& [under, nothing] : floors.refused)
    if (Matches(under, from) && Matches(nothing, to)) return "files under " + under + " include nothing under " + nothing;
  return {};
}

// Why `from` may not include `to` (both paths from the top of the checkout), or empty when it may.
std::string RefusedArrow(const Floors& floors, const std::string& from, const std::string& to) {
  const std::string a = TopFolder(from), b = TopFolder(to);
  const auto fa = floors.floorOf.find(a), fb = floors.floorOf.find(b);
  if (fa == floors.floorOf.end()) return a + " is on no floor";
  if (fb == floors.floorOf.end()) return b + " is on no floor";
  if (a != b && fb->second >= fa->second)
    return a + " (floor " + std::to_string(fa->second) + ") includes " + b + " (floor " + std::to_string(fb->second) +
           ")";
  return RefusedInside(floors, from, to);
}

// A header outside the checkout belongs to a Qt module when it is the module's own header, names
// the module's folder (<QtWidgets/QLabel>), or is a file of the module's include folder (<QWidget>).
bool InQtModule(const std::string& module, const std::string& header) {
  if (header == module || header.rfind(module + "/", 0) == 0) return true;
  return fs::is_regular_file(fs::path(ORVANE_QT_INCLUDE_DIR) / module / header);
}

// Why `from` may not include `header`, a header outside the checkout, or empty when it may. A row
// of the page naming <Module> refuses every header of that Qt module.
std::string RefusedOutside(const Floors& floors, const std::string& from, const std::string& header) {
  for (const auto& [under, nothing] : floors.refused)
    if (nothing.size() > 2 && nothing.front() == '<' && nothing.back() == '>' && Matches(under, from) &&
        InQtModule(nothing.substr(1, nothing.size() - 2), header))
      return "files under " + under + " include no header of " + nothing;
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

struct Include {
  int line = 0;
  bool angle = false;  // <...> rather than "..."
  std::string name;
};

std::vector<Include> Includes(const std::string& text) {
  static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
  std::vector<Include> found;
  std::stringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    std::smatch m;
    if (std::regex_search(line, m, include)) found.push_back({lineNumber, m[1] == "<", m[2]});
  }
  return found;
}

// A broken rule: key names the arrow ("from -> to") for the list of what is left to mend.
struct Finding {
  std::string key;
  std::string message;
};

// The product files of every floor's folder, and the includes of each read once.
class Tree {
 public:
  explicit Tree(const Floors& floors) {
    for (const auto& [folder, floor] : floors.floorOf) filesOf_[folder] = ProductFiles(folder);
  }
  const std::map<std::string, std::vector<std::string>>& FilesOf() const { return filesOf_; }
  const std::vector<Include>& IncludesOf(const std::string& file) {
    auto it = includes_.find(file);
    if (it == includes_.end()) it = includes_.emplace(file, Includes(ReadFile(kTop / file))).first;
    return it->second;
  }
  std::string Resolve(const std::string& from, const std::string& name) const {
    return ::Resolve(from, name, filesOf_);
  }

 private:
  std::map<std::string, std::vector<std::string>> filesOf_;
  std::map<std::string, std::vector<Include>> includes_;
};

// The first header that header reaches through its own includes (product headers followed, those
// outside the checkout checked) that the page refuses to `from`, with the way there; empty if none.
std::string RefusedReach(const Floors& floors, Tree& tree, const std::string& from, const std::string& header,
                         std::set<std::string>& seen) {
  if (!seen.insert(header).second) return {};
  for (const Include& inc : tree.IncludesOf(header)) {
    const std::string target = tree.Resolve(header, inc.name);
    if (target.empty()) {
      if (!inc.angle) continue;
      const std::string why = RefusedOutside(floors, from, inc.name);
      if (!why.empty()) return header + " -> <" + inc.name + ">: " + why;
      continue;
    }
    std::string why = RefusedInside(floors, from, target);
    if (!why.empty()) return header + " -> " + target + ": " + why;
    why = RefusedReach(floors, tree, from, target, seen);
    if (!why.empty()) return header + " -> " + why;
  }
  return {};
}

// The broken rules of file's includes (text: the file's lines); checked counts the includes read.
std::vector<Finding> IncludeFindings(const Floors& floors, Tree& tree, const std::string& file,
                                     const std::string& text, int& checked) {
  std::vector<Finding> findings;
  for (const Include& inc : Includes(text)) {
    ++checked;
    const std::string shown = inc.angle ? "<" + inc.name + ">" : "\"" + inc.name + "\"";
    const std::string at = file + ":" + std::to_string(inc.line) + ": #include " + shown + ": ";
    const std::string target = tree.Resolve(file, inc.name);
    if (target.empty()) {
      if (!inc.angle) {
        findings.push_back({file + " -> " + inc.name, at + "names no file of the checkout"});
      } else {
        const std::string why = RefusedOutside(floors, file, inc.name);
        if (!why.empty()) findings.push_back({file + " -> " + shown, at + why});
      }
      continue;
    }
    std::string why = RefusedArrow(floors, file, target);
    if (why.empty()) {
      std::set<std::string> seen;
      why = RefusedReach(floors, tree, file, target, seen);
      if (!why.empty()) why = "reaches " + why;
    }
    if (!why.empty()) findings.push_back({file + " -> " + target, at + why});
  }
  return findings;
}

// The libraries each CMakeLists.txt makes and the link lists it gives them.
struct Library {
  std::string name;
  std::string listFile;  // the CMakeLists.txt that makes it, from the top of the checkout
  std::vector<std::string> links;
};

std::string WithoutComments(const std::string& text) {
  std::string out;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) out += line.substr(0, line.find('#')) + "\n";
  return out;
}

std::vector<Library> Libraries(const std::map<std::string, std::string>& listFiles) {
  static const std::regex made(R"re(\badd_library\s*\(\s*([A-Za-z0-9_.+-]+))re");
  static const std::regex linked(R"re(\btarget_link_libraries\s*\(([^)]*)\))re");
  std::vector<Library> libraries;
  std::map<std::string, std::vector<std::string>> links;
  for (const auto& [listFile, text] : listFiles) {
    const std::string code = WithoutComments(text);
    for (std::sregex_iterator it(code.begin(), code.end(), made), end; it != end; ++it)
      libraries.push_back({(*it)[1], listFile, {}});
    for (std::sregex_iterator it(code.begin(), code.end(), linked), end; it != end; ++it) {
      std::stringstream words((*it)[1].str());
      std::string target, word;
      words >> target;
      while (words >> word)
        if (word != "PUBLIC" && word != "PRIVATE" && word != "INTERFACE" && word[0] != '$')
          links[target].push_back(word);
    }
  }
  for (Library& library : libraries) library.links = links[library.name];
  return libraries;
}

// The link lists against the page's rows "libraries under ... link nothing of ...".
std::vector<Finding> LinkFindings(const Floors& floors, const std::map<std::string, std::string>& listFiles) {
  std::vector<Finding> findings;
  for (const Library& library : Libraries(listFiles))
    for (const auto& [under, nothing] : floors.unlinked)
      if (Matches(under, library.listFile) &&
          std::find(library.links.begin(), library.links.end(), nothing) != library.links.end())
        findings.push_back({library.name + " -> " + nothing, library.name + " (" + library.listFile + ") links " +
                                                                 nothing + ": libraries under " + under +
                                                                 " link nothing of " + nothing});
  return findings;
}

// Every CMakeLists.txt of the floors' folders outside test folders.
std::map<std::string, std::string> ListFiles(const Floors& floors) {
  std::map<std::string, std::string> files;
  for (const auto& [folder, floor] : floors.floorOf) {
    if (!fs::is_directory(kTop / folder)) continue;
    for (auto it = fs::recursive_directory_iterator(kTop / folder); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory() && IsTestFolder(it->path().filename().string())) {
        it.disable_recursion_pending();
        continue;
      }
      if (it->is_regular_file() && it->path().filename() == "CMakeLists.txt")
        files[Relative(it->path())] = ReadFile(it->path());
    }
  }
  return files;
}

// What still breaks a rule, arrow by arrow. The lists may only shrink: an arrow on none fails the
// suite, and so does an entry whose arrow is gone (take it off).
const std::set<std::string> kIncludesLeftToMend = {};
const std::set<std::string> kLinksLeftToMend = {};

// The findings not on the list fail; the entries of the list that were not found fail too.
void ExpectOnlyWhatIsLeft(const std::vector<Finding>& findings, const std::set<std::string>& left,
                          const char* listName) {
  std::set<std::string> found;
  for (const Finding& f : findings) {
    found.insert(f.key);
    if (!left.count(f.key)) ADD_FAILURE() << f.message;
  }
  for (const std::string& entry : left)
    if (!found.count(entry)) ADD_FAILURE() << "\"" << entry << "\" is mended: take it off " << listName;
}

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
      "| files under | include nothing under |\n|---|---|\n| `*/core/` | `*/ui/` |\n| `*/core/` | `base/box.h` |\n"
      "| `*/core/` | `<QtWidgets>` |\n");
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
  // Headers outside the checkout: the Qt Widgets module by its folder or by its include folder's files.
  const Case outside[] = {
      {"air/core/a.cpp", "QWidget", true},    {"air/core/x/a.cpp", "QtWidgets/QLabel", true},
      {"air/core/a.cpp", "QtWidgets", true},  {"air/core/a.cpp", "QFileDialog", true},
      {"air/ui/a.cpp", "QWidget", false},     {"air/core/a.cpp", "QString", false},
      {"air/core/a.cpp", "QSqlQuery", false}, {"air/core/a.cpp", "vector", false},
  };
  for (const Case& c : outside)
    EXPECT_EQ(!RefusedOutside(floors, c.from, c.to).empty(), c.refused) << c.from << " -> <" << c.to << ">";
}

// A core file of the page's own rules, made of one line per rule the check must see: the angle
// include of a refused header, a Qt Widgets header, and a product header that reaches a widget
// header only through its own includes. Lines 4 and 5 break nothing.
TEST(Floors, ACoreFileWithAWindowHeaderFailsOnEachLine) {
  const Floors floors = PageFloors();
  Tree tree(floors);
  int checked = 0;
  const auto findings = IncludeFindings(floors, tree, "air/core/floor_fixture.cpp",
                                        "#include <platform/msgbox.h>\n#include <QWidget>\n"
                                        "#include \"frame/MonteCarloForm.h\"\n#include <vector>\n"
                                        "#include \"base/message.h\"\n",
                                        checked);
  std::vector<std::string> keys;
  for (const Finding& f : findings) keys.push_back(f.key);
  EXPECT_EQ(checked, 5);
  EXPECT_EQ(keys, (std::vector<std::string>{"air/core/floor_fixture.cpp -> platform/msgbox.h",
                                            "air/core/floor_fixture.cpp -> <QWidget>",
                                            "air/core/floor_fixture.cpp -> frame/MonteCarloForm.h"}));
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_NE(findings[2].message.find("<QDialog>"), std::string::npos) << findings[2].message;
  // The same lines in a window's file break nothing.
  EXPECT_TRUE(IncludeFindings(floors, tree, "air/ui/floor_fixture.cpp",
                              "#include <platform/msgbox.h>\n#include <QWidget>\n#include \"frame/MonteCarloForm.h\"\n",
                              checked)
                  .empty());
}

// Link lists over several lines, keywords and the libraries of other folders.
TEST(Floors, ACoreLibraryThatLinksAWindowLibraryFails) {
  const Floors floors = PageFloors();
  const std::map<std::string, std::string> lists = {
      {"air/core/CMakeLists.txt",
       "# a_core: no Qt6::Widgets here\nadd_library(a_core STATIC a.cpp)\n"
       "target_link_libraries(a_core PUBLIC base\n  frame_core PRIVATE Qt6::Widgets)\n"
       "add_library(b_core STATIC b.cpp)\ntarget_link_libraries(b_core PUBLIC platform_core frame)\n"
       "add_library(c_core STATIC c.cpp)\ntarget_link_libraries(c_core PUBLIC base frame_core Qt6::Sql)\n"},
      {"air/ui/CMakeLists.txt", "add_library(a_ui STATIC a.cpp)\ntarget_link_libraries(a_ui PUBLIC a_core frame)\n"},
  };
  std::vector<std::string> keys;
  for (const Finding& f : LinkFindings(floors, lists)) keys.push_back(f.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a_core -> Qt6::Widgets", "b_core -> frame"}));
}

TEST(Floors, NoIncludeLeavesItsFloor) {
  const Floors floors = PageFloors();
  ASSERT_FALSE(floors.floorOf.empty()) << "no floors table in docs/architecture.md";
  Tree tree(floors);
  std::vector<Finding> findings;
  int checked = 0;
  for (const auto& [folder, files] : tree.FilesOf())
    for (const std::string& file : files)
      for (Finding& f : IncludeFindings(floors, tree, file, ReadFile(kTop / file), checked))
        findings.push_back(std::move(f));
  EXPECT_GT(checked, 0);
  ExpectOnlyWhatIsLeft(findings, kIncludesLeftToMend, "kIncludesLeftToMend");
}

TEST(Floors, NoCoreLibraryLinksAWindowLibrary) {
  const Floors floors = PageFloors();
  ASSERT_FALSE(floors.unlinked.empty()) << "no link table in docs/architecture.md";
  const auto lists = ListFiles(floors);
  ASSERT_FALSE(Libraries(lists).empty());
  ExpectOnlyWhatIsLeft(LinkFindings(floors, lists), kLinksLeftToMend, "kLinksLeftToMend");
}

}  // namespace
