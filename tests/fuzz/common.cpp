#include <cmath>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "base/basic.h"
#include "base/textfile.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {

Outcome RunGroundwater(const std::string& bytes);
Outcome RunAir(const std::string& bytes);
Outcome RunSurface(const std::string& bytes);
Outcome RunPlot(const std::string& bytes);
Outcome RunTemplates(const std::string& bytes);
Outcome RunPreferences(const std::string& bytes);
Outcome RunGaussPoints(const std::string& bytes);
Outcome RunChemicalDatabase(const std::string& bytes);
Outcome RunPhreaCalc(const std::string& bytes);
bool ResaveGroundwater(const std::string& in, const std::string& out);
bool ResaveAir(const std::string& in, const std::string& out);
bool ResaveSurface(const std::string& in, const std::string& out);

bool Resave(const std::string& target, const std::string& in, const std::string& out) {
  if (target == "groundwater") return ResaveGroundwater(in, out);
  if (target == "air") return ResaveAir(in, out);
  if (target == "surface") return ResaveSurface(in, out);
  return false;
}

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"groundwater", RunGroundwater, PrepareGroundwaterWindows}, {"air", RunAir},             {"surface", RunSurface},
      {"plot", RunPlot},               {"templates", RunTemplates}, {"preferences", RunPreferences},
      {"glq", RunGaussPoints},         {"database", RunChemicalDatabase},
      {"phrea-calc", RunPhreaCalc},
  };
  return targets;
}

const Target* FindTarget(const std::string& name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

namespace {

std::filesystem::path& Scratch() {
  static std::filesystem::path dir;
  if (dir.empty()) {
    dir = std::filesystem::temp_directory_path() / ("orvane_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Removed by the process that made it only: a child that calls exit leaves it to its parent.
    static const struct Cleanup {
      pid_t owner = ::getpid();
      ~Cleanup() {
        std::error_code ignored;
        if (::getpid() == owner) std::filesystem::remove_all(Scratch(), ignored);
      }
    } cleanup;
  }
  return dir;
}

// Answers every box at once: OK, Yes to questions, no typed text.
class QuietMessages : public platform::MessageService {
 public:
  std::string last;  // the title and text of the last box
  int Show(const std::string& prompt, int style, const std::string& title) override {
    last = title + ": " + prompt;
    switch (style & 7) {
      case platform::vbYesNo:
      case platform::vbYesNoCancel: return platform::vbYes;
      case platform::vbOKCancel: return platform::vbOK;
      case platform::vbRetryCancel: return platform::vbCancel;
      case platform::vbAbortRetryIgnore: return platform::vbAbort;
      default: return platform::vbOK;
    }
  }
  std::string Input(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// The open dialog answers with the chosen file; every other dialog is cancelled.
class ChosenFile : public platform::DialogService {
 public:
  std::string path, savePath;  // savePath empty: the save dialog is cancelled
  platform::FileDialogResult Open(const platform::FileDialogRequest&) override { return {false, path, 1}; }
  platform::FileDialogResult Save(const platform::FileDialogRequest&) override {
    if (savePath.empty()) return {};
    return {false, savePath, 1};
  }
  bool PrinterSetup() override { return false; }
  bool ChooseFont(QFont&) override { return false; }
  bool ChooseColor(QColor&) override { return false; }
};

ChosenFile& Chosen() {
  static ChosenFile dialog;
  return dialog;
}

}  // namespace

OpenDialogChooses::OpenDialogChooses(const std::string& path, const std::string& savePath) {
  Chosen().path = path;
  Chosen().savePath = savePath;
  platform::SetDialogService(&Chosen());
}

OpenDialogChooses::~OpenDialogChooses() { platform::SetDialogService(nullptr); }

std::string ScratchPath(const std::string& fileName) { return (Scratch() / fileName).string(); }

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string SamplePath(const std::string& relative) { return std::string(ORVANE_SOURCE_DIR) + "/samples/" + relative; }

size_t NumberCount(const std::string& bytes) {
  size_t n = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const bool digit = bytes[i] >= '0' && bytes[i] <= '9';
    const bool before = i > 0 && ((bytes[i - 1] >= '0' && bytes[i - 1] <= '9') || bytes[i - 1] == '.' ||
                                  std::isalpha(static_cast<unsigned char>(bytes[i - 1])));
    if (digit && !before) ++n;
  }
  return n;
}

std::string NumbersLost(const std::string& input, const std::string& firstSave, const std::string& endMarker) {
  const size_t end = endMarker.empty() ? std::string::npos : input.find("\n" + endMarker);
  const size_t in = NumberCount(input.substr(0, end)), kept = NumberCount(firstSave);
  if (in < 20 || 2 * kept >= in) return {};
  return "the first save keeps " + std::to_string(kept) + " of the input's " + std::to_string(in) + " numbers";
}

namespace {

// The labelled input lines of a current-layout groundwater file: label key (blanks dropped, lower
// case) and trimmed value, from the Author line to "[End Input Data]", the free texts left out.
std::vector<std::pair<std::string, std::string>> LabelledInputs(const std::string& bytes) {
  std::vector<std::pair<std::string, std::string>> values;
  bool text = false;
  for (const std::string& line : frame::TextFileReader::FromText(bytes).Lines()) {
    const std::string trimmed = frame::Trim(line);
    if (trimmed == "[End Input Data]") break;
    if (trimmed == "[Begin Title]" || trimmed == "[Begin Comments]") text = true;
    if (trimmed == "[End Title]" || trimmed == "[End Comments]") text = false;
    const size_t colon = line.find(':');
    if (text || colon == std::string::npos) continue;
    std::string key;
    for (char c : line.substr(0, colon))
      if (c != ' ' && c != '\t') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    values.emplace_back(key, frame::Trim(line.substr(colon + 1)));
  }
  return values;
}

bool SameValue(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (!frame::IsNumeric(a) || !frame::IsNumeric(b)) return false;
  const double x = frame::Val(a), y = frame::Val(b);
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  return std::fabs(x - y) <= 2e-6 * std::max(std::fabs(x), std::fabs(y));
}

}  // namespace

std::string LabelledValueChanged(const std::string& input, const std::string& firstSave) {
  const auto in = LabelledInputs(input), out = LabelledInputs(firstSave);
  size_t at = 0;
  for (const auto& [key, value] : in) {
    size_t found = at;
    while (found < out.size() && out[found].first != key) ++found;
    if (found == out.size()) return "the first save lost the line of " + key + " (" + value + ")";
    const std::string& saved = out[found].second;
    const bool retardationDefault = key == "retardationcoefficient(r)" && value.empty() && saved == "1";
    if (!SameValue(value, saved) && !retardationDefault)
      return "the first save changed " + key + ": \"" + value + "\" became \"" + saved + "\"";
    at = found + 1;
  }
  return {};
}

std::string PlotInputChanged(const std::string& input, const std::string& plot) {
  const auto in = LabelledInputs(input), out = LabelledInputs(plot);
  const struct {
    const char* file;
    const char* plot;
  } pairs[] = {{"velocity", "groundwaterdarcyvelocity"},
               {"halflife", "contaminanthalflife"},
               {"dispersion_x", "longitudinaldispersioncoefficient"},
               {"aquiferporosity", "aquiferporosity"}};
  for (const auto& pair : pairs) {
    auto first = [](const std::vector<std::pair<std::string, std::string>>& lines, const char* key) -> const std::string* {
      for (const auto& line : lines)
        if (line.first == key) return &line.second;
      return nullptr;
    };
    const std::string* a = first(in, pair.file);
    const std::string* b = first(out, pair.plot);
    if (!a || !b || !frame::IsNumeric(*a) || !frame::IsNumeric(*b)) continue;
    if (!SameValue(*a, *b))
      return std::string("the plot states ") + pair.plot + " = " + *b + " where the file's " + pair.file + " is " + *a;
  }
  return {};
}

QuietMessages& Quiet() {
  static QuietMessages messages;
  return messages;
}

void InstallQuietMessages() { platform::SetMessageService(&Quiet()); }

std::string TakeLastMessage() { return std::exchange(Quiet().last, std::string()); }

}  // namespace orvane::fuzz
