// Every help context id the programs pass to the help viewer has an anchored topic with text of its
// own in the built suite help file. The ids come from the programs' own tables where they are
// reachable headless, and from the help calls in the sources for the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "help/tests/help_file.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/ranges.h"
#include "surface/core/sediment.h"
#include "surface/core/sediment_inputs.h"

namespace {

namespace fs = std::filesystem;

// The code without comments and without the contents of string and character literals.
std::string CodeOnly(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (c == '"' || c == '\'') {
      out += c;
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

// Integer literals of a statement that passes or sets a help context: calls of the help viewer,
// help-context variables and constants, the context of a surface model window. Numbers below 100
// are menu indexes and case labels, not context ids.
std::set<int> IdsInSources() {
  static const std::regex helpStatement(
      R"re(ShowHelp|ShowWindowHelp|Help\(\)\.Show|[Hh]elp[Cc]ontext|kHelp[A-Z]\w*|ModelWindowParts\()re");
  static const std::regex helpFunction(R"re(HelpContext\w*\s*\([^)]*\)\s*(const)?\s*$)re");
  static const std::regex literal(R"re((^|[^\w.])(\d+)(?![\w.]))re");
  std::set<int> ids;
  const fs::path root = ORVANE_SOURCE_DIR;
  for (const char* folder : {"frame", "graphs", "orvane", "phrea", "air", "surface", "charvo", "charvo1", "support"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& p = entry.path();
      if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
      if (p.string().find("/tests/") != std::string::npos || p.string().find("_tests/") != std::string::npos) continue;
      std::ifstream in(p);
      std::stringstream buffer;
      buffer << in.rdbuf();
      const std::string code = CodeOnly(buffer.str());
      // Statements end at ";", "{" and "}"; a statement in the body of a function whose name
      // holds "HelpContext" (int HelpContextId() const { return 2700; }) counts as well.
      std::vector<bool> helpBodies{false};
      size_t start = 0;
      for (size_t i = 0; i <= code.size(); ++i) {
        if (i < code.size() && code[i] != ';' && code[i] != '{' && code[i] != '}') continue;
        const std::string statement = code.substr(start, i - start);
        start = i + 1;
        const bool inHelpBody = helpBodies.back();
        if (i < code.size() && code[i] == '{') helpBodies.push_back(std::regex_search(statement, helpFunction));
        if (i < code.size() && code[i] == '}' && helpBodies.size() > 1) helpBodies.pop_back();
        if (!inHelpBody && !std::regex_search(statement, helpStatement)) continue;
        for (auto it = std::sregex_iterator(statement.begin(), statement.end(), literal); it != std::sregex_iterator();
             ++it) {
          const int id = std::stoi((*it)[2].str());
          if (id >= 100) ids.insert(id);
        }
      }
    }
  }
  return ids;
}

// The groundwater program's table of contexts by model, and the sediment window's by model.
std::set<int> IdsFromTables() {
  std::set<int> ids;
  for (const char* name : {"One Dimensional", "Two Dimensional", "Three Dimensional", "Time Varying",
                           "Unsaturated One Dimensional", ""}) {
    ids.insert(phrea::ContentsHelpContextId(name));
    for (const char* aquifer : {"Finite", "Semi-Infinite", "Infinite"})
      for (const char* source : {"Dirichlet", "Cauchy", "Gaussian", "Continuous / Point", "Continuous Point",
                                 "Finite / Line", "Finite / Patch"}) {
        phrea::ModelData model;
        model.ModelName = name;
        model.AquiferKind = aquifer;
        model.SourceKind = source;
        ids.insert(phrea::HelpContextId(model));
      }
  }
  for (surface::SedimentModel model : {surface::SedimentModel::Fletcher, surface::SedimentModel::Onishi,
                                       surface::SedimentModel::Estuaries, surface::SedimentModel::Lakes,
                                       surface::SedimentModel::None})
    ids.insert(surface::SedimentLayout(model).helpContext);
  return ids;
}

TEST(HelpContexts, EveryIdTheProgramsPassHasAnAnchoredTopicWithText) {
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  const std::map<std::string, std::string> topics = helptest::TopicTexts(help);

  const std::set<int> fromSources = IdsInSources();
  // The scan must see the help calls of every program; a scan that finds none of these is broken.
  for (int known : {500, 2700, 2800, 3110, 4212, 4310, 5000, 130, 400})
    EXPECT_TRUE(fromSources.count(known)) << "the source scan missed " << known;
  std::set<int> ids = IdsFromTables();
  ids.insert(fromSources.begin(), fromSources.end());

  std::string listed;
  for (int id : ids) {
    listed += " " + std::to_string(id);
    const auto topic = topics.find(std::to_string(id));
    if (topic == topics.end()) {
      ADD_FAILURE() << "no anchor for help context " << id;
      continue;
    }
    EXPECT_GE(topic->second.size(), 80u) << "topic " << id << " has no text of its own: \"" << topic->second << "\"";
  }
  std::printf("help contexts:%s\n", listed.c_str());
}

TEST(HelpContexts, ContentsAndIndexHaveText) {
  const std::map<std::string, std::string> topics = helptest::TopicTexts(helptest::HelpFileText());
  for (const char* anchor : {"contents", "index"}) {
    const auto topic = topics.find(anchor);
    ASSERT_NE(topic, topics.end()) << anchor;
    EXPECT_GE(topic->second.size(), 80u) << anchor;
  }
}

// Every link inside the help file leads to an anchor of the file.
TEST(HelpContexts, EveryLinkInsideTheFileHasItsAnchor) {
  const std::string help = helptest::HelpFileText();
  const std::map<std::string, std::string> topics = helptest::TopicTexts(help);
  static const std::regex link(R"re(href="#([^"]+)")re");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), link); it != std::sregex_iterator(); ++it)
    EXPECT_TRUE(topics.count((*it)[1].str())) << "link to a missing anchor #" << (*it)[1].str();
}

}  // namespace
