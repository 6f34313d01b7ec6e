#include "help/tests/help_file.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace helptest {
namespace {

std::string PlainText(const std::string& html) {
  std::string out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') {
      inTag = false;
      out += ' ';
    } else if (!inTag) out += c;
  }
  std::string collapsed;
  for (char c : out) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += blank ? ' ' : c;
  }
  while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

}  // namespace

std::string HelpFileText() {
  std::ifstream in(ORVANE_SUITE_DIR "/orvanehelp.hlp", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::map<std::string, std::string> TopicTexts(const std::string& html) {
  std::map<std::string, std::string> topics;
  static const std::regex heading(R"re(<h([1-6])[^>]*>)re", std::regex::icase);
  static const std::regex anchor(R"re(<a\s+name="([^"]+)")re", std::regex::icase);
  std::vector<std::pair<size_t, size_t>> headings;  // start of the tag, end of the closing tag
  for (auto it = std::sregex_iterator(html.begin(), html.end(), heading); it != std::sregex_iterator(); ++it) {
    const size_t start = static_cast<size_t>(it->position(0));
    const std::string close = "</h" + (*it)[1].str() + ">";
    const size_t end = html.find(close, start);
    headings.push_back({start, end == std::string::npos ? html.size() : end + close.size()});
  }
  for (auto it = std::sregex_iterator(html.begin(), html.end(), anchor); it != std::sregex_iterator(); ++it) {
    const size_t at = static_cast<size_t>(it->position(0));
    size_t from = at, to = html.size();
    for (size_t h = 0; h < headings.size(); ++h) {
      if (headings[h].first <= at && at < headings[h].second) {
        from = headings[h].second;
        if (h + 1 < headings.size()) to = headings[h + 1].first;
        break;
      }
      if (headings[h].first > at) {  // an anchor outside a heading: up to the next heading
        to = headings[h].first;
        break;
      }
    }
    topics[(*it)[1].str()] = PlainText(html.substr(from, to - from));
  }
  return topics;
}

std::optional<std::string> QuotedResult(const std::string& html, const std::string& sample) {
  const std::string key = "data-sample=\"" + sample + "\"";
  const size_t at = html.find(key);
  if (at == std::string::npos) return std::nullopt;
  const size_t open = html.find('>', at);
  const size_t close = html.find('<', open);
  if (open == std::string::npos || close == std::string::npos) return std::nullopt;
  std::string text = html.substr(open + 1, close - open - 1);
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool MatchesQuoted(double value, const std::string& quoted) {
  static const std::regex number(R"re(^[-+]?([0-9]*)(?:\.([0-9]+))?(?:[eE]([-+]?[0-9]+))?$)re");
  std::smatch m;
  if (!std::regex_match(quoted, m, number) || (m[1].length() == 0 && m[2].length() == 0)) return false;
  const double shown = std::stod(quoted);
  const int decimals = static_cast<int>(m[2].length());
  const int exponent = m[3].matched ? std::stoi(m[3].str()) : 0;
  const double lastDigit = std::pow(10.0, exponent - decimals);
  return std::fabs(value - shown) <= 0.5 * lastDigit * (1 + 1e-9) && std::isfinite(value);
}

std::string SamplePath(const std::string& sample) { return std::string(ORVANE_SOURCE_DIR) + "/samples/" + sample; }

std::string SampleOutputFolder() {
  const char* folder = std::getenv("ORVANE_WRITE_SAMPLES");
  return folder ? folder : "";
}

}  // namespace helptest
