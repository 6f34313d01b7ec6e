#include "phrea/core/projectfile.h"

#include <algorithm>
#include <cstdio>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "base/basic.h"
#include "base/items.h"
#include "base/runtime_error.h"
#include "phrea/core/ranges.h"
#include "base/text_utilities.h"
#include "frame/modelwindow/savequestion.h"

namespace phrea {
namespace {

using frame::RuntimeError;

struct Registry {
  std::array<SectionIO, kModelKindCount> sections;
  MonteCarloSectionIO monteCarlo;
  std::map<std::string, ReadSnapshot> snapshots;
};

Registry& Sections() {
  static Registry registry;
  return registry;
}

const SectionIO& RequireSection(ModelKind kind) {
  const SectionIO* io = ModelSection(kind);
  if (!io || !io->Write || !io->Read)
    throw RuntimeError(frame::ErrInvalidArgument,
                       std::string("no data-file section for the model kind ") + KindExtension(kind));
  return *io;
}

// Texts that may hold line breaks are written with CRLF line ends throughout.
std::string WithCrlf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// The value of the next line, which must carry label (frame::LabelledValue).
std::string Value(frame::TextFileReader& file, const std::string& label) {
  const std::string line = file.AtEnd() ? std::string() : file.ReadLine();
  return frame::LabelledValue(line, file.Position(), label);
}

void Skip(frame::TextFileReader& file, int lines) {
  for (int i = 0; i < lines; ++i) file.ReadLine();
}

bool IsEndMarker(const std::string& line, const std::string& endMarker) { return frame::Trim(line) == endMarker; }

bool IsChainExtension(const std::string& ext) { return ext == "MC1" || ext == "MC2" || ext == "MC3" || ext == "MCU"; }

// The header is read by position: a marker line ("" an empty line) out of its place is a damaged
// or shifted file.
void Marker(frame::TextFileReader& file, const std::string& marker) {
  if (file.AtEnd()) throw frame::FileLineError(file.Position() + 1, marker);
  if (frame::LCase(frame::Trim(file.ReadLine())) != frame::LCase(marker)) throw frame::FileLineError(file.Position(), marker);
}

// A labelled value continued on the following lines up to the line that is the end marker, joined
// by blanks.
std::string ContinuedValue(frame::TextFileReader& file, const std::string& label, const std::string& endMarker) {
  std::string value = Value(file, label);
  for (std::string line = file.ReadLine(); !IsEndMarker(line, endMarker); line = file.ReadLine()) value += " " + line;
  return value;
}

// The text of a continued value as written: a line of the text that would read as the end marker
// is joined to the line before it by a blank, as the reader joins lines. Blank lines before it
// would make a joined line that still reads as the marker: they join too, up to a line of text (the
// first line follows the value's label, so it never reads as the marker).
std::string ContinuedText(const std::string& text, const std::string& endMarker) {
  const std::string crlf = WithCrlf(text);
  std::vector<std::string> lines;
  for (size_t begin = 0;;) {
    const size_t end = crlf.find('\n', begin);
    std::string line = crlf.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    if (!lines.empty() && IsEndMarker(line, endMarker)) {
      size_t into = lines.size() - 1;
      while (into > 0 && frame::Trim(lines[into]).empty()) --into;
      std::string joined = std::move(lines[into]);
      for (size_t i = into + 1; i < lines.size(); ++i) joined += " " + lines[i];
      joined += " " + line;
      lines.resize(into);
      lines.push_back(std::move(joined));
    } else {
      lines.push_back(std::move(line));
    }
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + lines[i];
  return out;
}

// A fresh model beside the program-wide flags, folders and saved Monte Carlo sets of state.
ProgramState FreshModel(const ProgramState& state) {
  ProgramState work = state;
  work.ModelData = ModelData{};
  work.SuperpositionTable.clear();
  work.ChemicalCount = 0;
  work.ChemicalArrays.Clear();
  return work;
}

// "an Unsaturated One Dimensional decay chain", "a Two Dimensional": the model name of a kind with its article.
std::string KindDescription(const std::string& name, ModelKind kind) {
  const ModelFamily family = FamilyOf(kind);
  const bool chain = family == ModelFamily::SaturatedChain || family == ModelFamily::UnsaturatedChain;
  // "an" before a vowel sound: "an Unsaturated", "a One Dimensional".
  const bool vowel = !name.empty() && std::string("AEIOUaeiou").find(name[0]) != std::string::npos &&
                     frame::UCase(name.substr(0, 3)) != "ONE";
  return (vowel ? "an " : "a ") + name + (chain ? " decay chain" : "");
}

bool IsUnsaturatedFamily(const std::string& name) {
  return name == "Unsaturated" || name == "Unsaturated One Dimensional" || name == "Unsaturated Two Dimensional" ||
         name == "Unsaturated Three Dimensional";
}

}  // namespace

void RegisterModelSection(ModelKind kind, SectionIO io) {
  if (kind == ModelKind::None) return;
  Sections().sections[static_cast<int>(kind)] = std::move(io);
}

void RegisterMonteCarloSection(MonteCarloSectionIO io) { Sections().monteCarlo = std::move(io); }

void RegisterReadSnapshot(const std::string& key, ReadSnapshot snapshot) {
  Sections().snapshots[key] = std::move(snapshot);
}

std::function<void()> KeepReadModel(ProgramState& state) {
  auto kept = std::make_shared<ProgramState>(state);
  std::vector<std::function<void()>> restores;
  for (const auto& entry : Sections().snapshots) restores.push_back(entry.second());
  return [&state, kept, restores] {
    state = *kept;
    for (const auto& restore : restores) restore();
  };
}

const SectionIO* ModelSection(ModelKind kind) {
  if (kind == ModelKind::None) return nullptr;
  const SectionIO& io = Sections().sections[static_cast<int>(kind)];
  return io.Write || io.Read ? &io : nullptr;
}

std::string DataFileExtension(const std::string& path) {
  size_t nameStart = path.find_last_of("/\\");
  std::string name = nameStart == std::string::npos ? path : path.substr(nameStart + 1);
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  return frame::UCase(frame::Trim(name.substr(dot + 1)));
}

ModelKind KindForFile(const std::string& name, const std::string& ext) {
  if (name == "One Dimensional") return ext == "MC1" ? ModelKind::Multi1D : ModelKind::OneDimensional;
  if (name == "Two Dimensional") return ext == "MC2" ? ModelKind::Multi2D : ModelKind::TwoDimensional;
  if (name == "Three Dimensional") return ext == "MC3" ? ModelKind::Multi3D : ModelKind::ThreeDimensional;
  if (name == "Unsaturated One Dimensional")
    return ext == "MCU" ? ModelKind::MultiUnsaturated : ModelKind::Unsaturated;
  if (name == "Time Varying") return ModelKind::TimeVarying;
  return ModelKind::None;
}

ModelFamily FamilyOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::OneDimensional:
    case ModelKind::TwoDimensional:
    case ModelKind::ThreeDimensional: return ModelFamily::Saturated;
    case ModelKind::Multi1D:
    case ModelKind::Multi2D:
    case ModelKind::Multi3D: return ModelFamily::SaturatedChain;
    case ModelKind::Unsaturated: return ModelFamily::Unsaturated;
    case ModelKind::MultiUnsaturated: return ModelFamily::UnsaturatedChain;
    case ModelKind::TimeVarying: return ModelFamily::TimeVarying;
    default: return ModelFamily::None;
  }
}

std::string OtherFamilyMessage(const std::string& path, ModelFamily family) {
  const std::string name = frame::Trim(DataFileModelName(path));
  const ModelKind kind = KindForFile(name, DataFileExtension(path));
  if (kind == ModelKind::None || FamilyOf(kind) == family) return {};
  std::string wanted;
  switch (family) {
    case ModelFamily::Saturated: wanted = "a One, Two or Three Dimensional"; break;
    case ModelFamily::SaturatedChain: wanted = "a One, Two or Three Dimensional decay chain"; break;
    case ModelFamily::Unsaturated: wanted = "an Unsaturated One Dimensional"; break;
    case ModelFamily::UnsaturatedChain: wanted = "an Unsaturated One Dimensional decay chain"; break;
    case ModelFamily::TimeVarying: wanted = "a Time Varying"; break;
    case ModelFamily::None: return {};
  }
  return path + " holds " + KindDescription(name, kind) + " model." + frame::CR + frame::CR + "Please open " + wanted +
         " data file.";
}

std::string DataFileNameRefusal(const ProgramState& state, const std::string& path) {
  const std::string& name = state.ModelData.ModelName;
  const ModelKind kind = KindOf(name, state.IsMultiChemical);
  const ModelKind read = KindForFile(name, DataFileExtension(path));
  if (kind == ModelKind::None || read == kind) return {};
  return path + " would be read as " + KindDescription(name, read) + " model, and the model is " +
         KindDescription(name, kind) + (state.IsMultiChemical ? "" : " single-chemical") + " model." + frame::CR +
         frame::CR + "Please save it as a " + KindExtension(kind) + " file.";
}

std::string DataFileSaveRefusal(const ProgramState& state) {
  const ModelKind kind = KindOf(state.ModelData.ModelName, state.IsMultiChemical);
  if (kind == ModelKind::None)
    return "The model \"" + frame::Trim(state.ModelData.ModelName) + "\" is of no kind this program knows; no data file holds it.";
  const SectionIO* io = ModelSection(kind);
  return io && io->SaveRefusal ? io->SaveRefusal(state) : std::string();
}

namespace {

// The model line's name in a reader of the file or of its head; false where a head ends before it.
bool ModelNameIn(frame::TextFileReader& file, bool whole, std::string& name) {
  const std::string first = file.PeekLine();
  if (!frame::Contains(frame::LCase(first), "version")) {
    name = frame::TextAfter(file.ReadLine(), ":");
    return true;
  }
  while (!file.AtEnd()) {
    const std::string line = file.ReadLine();
    if (frame::Left(line, 6) == "Model:") {
      name = frame::TextAfter(line, ":");
      return true;
    }
    if (line == "[End File]") return true;
  }
  return whole;
}

// The file's first 8 KiB up to the end of their last whole line, and whether that is the whole file.
bool FileHead(const std::string& path, std::string& head, bool& whole) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  head.resize(8192);
  head.resize(std::fread(head.data(), 1, head.size(), f));
  whole = std::feof(f) != 0;
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  if (!whole) {
    const size_t last = head.rfind('\n');
    if (last == std::string::npos) return false;
    head.resize(last + 1);
  }
  return true;
}

}  // namespace

std::string DataFileModelName(const std::string& path) {
  // The model line stands near the top: its head is read unless the name lies beyond it.
  std::string head, name;
  bool whole = false;
  if (FileHead(path, head, whole)) {
    frame::TextFileReader file = frame::TextFileReader::FromText(frame::Cp1252ToUtf8(std::move(head)));
    if (ModelNameIn(file, whole, name)) return name;
  }
  frame::TextFileReader file(path);
  ModelNameIn(file, true, name);
  return name;
}

void WriteDataFile(ProgramState& state, const std::string& path) {
  if (!DataFileSaveRefusal(state).empty()) throw RuntimeError(frame::ErrOverflow);
  // The reader takes a chain from the extension: a name that would read another kind is refused.
  if (const std::string refusal = DataFileNameRefusal(state, path); !refusal.empty())
    throw RuntimeError(frame::ErrBadFileName, refusal);
  const ModelData& m = state.ModelData;
  frame::TextFileWriter file(path);
  file.WriteLine("Version 9.1");
  file.WriteLine("[Begin Input Data]");
  file.WriteLine("Author: " + AuthorLine(m.Author));
  file.WriteLine();
  file.WriteLine("[Begin Title]");
  file.WriteLine("Title: " + ContinuedText(m.Title, "[End Title]"));
  file.WriteLine("[End Title]");
  file.WriteLine();
  file.WriteLine("[Begin Comments]");
  file.WriteLine("Comments: " + ContinuedText(m.Comments, "[End Comments]"));
  file.WriteLine("[End Comments]");
  file.WriteLine();
  file.WriteLine("Model: " + m.ModelName);
  file.WriteLine("Aquifer: " + m.AquiferKind);
  file.WriteLine("Contaminant: " + m.SourceKind);
  file.WriteLine();
  file.WriteLine("Units");
  file.WriteLine("Length: " + m.LengthUnit);
  file.WriteLine("Time: " + m.TimeUnit);
  file.WriteLine("Concentration: " + m.ConcentrationUnit);
  file.WriteLine();
  ModelKind kind = KindOf(m.ModelName, state.IsMultiChemical);
  if (kind != ModelKind::None) {
    const SectionIO& io = RequireSection(kind);
    io.Write(file, state);
    if (io.TransferMonteCarlo) io.TransferMonteCarlo(state, true);
  }
  const MonteCarloSectionIO& mc = Sections().monteCarlo;
  if (mc.Write) mc.Write(file, state);
  file.WriteLine("[End File]");
  file.Commit();
}

void ReadDataFileV9(ProgramState& work, frame::TextFileReader& file, const std::string& path) {
  ModelData& m = work.ModelData;
  Skip(file, 1);
  Marker(file, "[Begin Input Data]");
  m.Author = Value(file, "Author:");
  Marker(file, "");
  Marker(file, "[Begin Title]");
  m.Title = ContinuedValue(file, "Title:", "[End Title]");
  Marker(file, "");
  Marker(file, "[Begin Comments]");
  m.Comments = ContinuedValue(file, "Comments:", "[End Comments]");
  Marker(file, "");
  m.ModelName = Value(file, "Model:");
  m.AquiferKind = Value(file, "Aquifer:");
  m.SourceKind = Value(file, "Contaminant:");
  Marker(file, "");
  Marker(file, "Units");
  m.LengthUnit = Value(file, "Length:");
  m.TimeUnit = Value(file, "Time:");
  m.ConcentrationUnit = Value(file, "Concentration:");
  Marker(file, "");
  ModelKind kind = KindForFile(m.ModelName, DataFileExtension(path));
  work.IsMultiChemical = kind == ModelKind::Multi1D || kind == ModelKind::Multi2D || kind == ModelKind::Multi3D ||
                         kind == ModelKind::MultiUnsaturated;
  // A name no kind knows (a damaged or shifted Model line) reads no model: the file is refused, so
  // that no empty model is opened and saved over it.
  if (kind == ModelKind::None) throw RuntimeError(frame::ErrInputPastEnd);
  const SectionIO& io = RequireSection(kind);
  io.Read(file, work);
  const MonteCarloSectionIO& mc = Sections().monteCarlo;
  if (mc.Read) mc.Read(file, work);
  if (io.TransferMonteCarlo) io.TransferMonteCarlo(work, false);
  Marker(file, "[End File]");
}

void ReadDataFile(ProgramState& state, const std::string& path, size_t* lineReached) {
  frame::TextFileReader file(path);
  std::string first = file.PeekLine();
  ProgramState work = FreshModel(state);
  std::vector<std::function<void()>> restores;
  for (const auto& entry : Sections().snapshots) restores.push_back(entry.second());
  try {
    if (frame::Contains(frame::LCase(first), "version"))
      ReadDataFileV9(work, file, path);
    else if (IsChainExtension(DataFileExtension(path)))
      // The older layout holds single-chemical models: at a decay-chain name its model would be
      // saved where it does not read back.
      throw RuntimeError(frame::ErrInputPastEnd);
    else
      ReadDataFileOld(work, file);
  } catch (...) {
    for (const auto& restore : restores) restore();
    if (lineReached) *lineReached = std::max<size_t>(1, file.Position());
    throw;
  }
  work.ModelData.DataFilePath = path;
  state = std::move(work);
}

void LoadDataFile(ProgramState& state, const std::string& path) {
  ReadDataFile(state, path);
  SetModelChanged(state, state.ModelData.ModelName, false);
  state.ModelLoaded = true;
  state.DataState = 0;
}

void StoreDataFile(ProgramState& state, const std::string& path) {
  // Results of other inputs (an edit or a stopped run since they were computed) are not written
  // with these: the file holds the inputs and reads back with no results.
  std::string& kind = state.ModelData.ResultKind;
  const std::string computed = kind;
  if (ModelChanged(state, state.ModelData.ModelName)) kind.clear();
  try {
    WriteDataFile(state, path);
  } catch (...) {
    kind = computed;
    throw;
  }
  kind = computed;
  state.ModelData.DataFilePath = path;
  // The results stay as outdated as they were: a save does not make a stopped run's values current.
}

bool QuerySaveChanges(ProgramState& state, const frame::Ask& ask, const std::function<bool()>& save) {
  return frame::AskSaveChanges(state.DataState, state.ModelData.ModelName, ask, save);
}

namespace {

const char* const kSaturatedAll =
    "One Dim (*.one)|*.one|Two Dim (*.two)|*.two|Three Dim (*.tri)|*.tri|Single Chemical "
    "(*.one;*.two;*.tri)|*.one;*.two;*.tri|"
    "Multi-Checmical 1-Dim (*.mc1)|*.mc1|Multi-Checmical 2-Dim  (*.mc2)|*.mc2|Multi-Checmical 3-Dim  "
    "(*.mc3)|*.mc3|Multi-Chemical (*.mc1;*.mc2;*.mc3)|*.mc1;*.mc2;*.mc3|Ground Water "
    "(*.one;*.two;*.tri;*.mc1;*.mc2;*.mc3)|*.one;*.two;*.tri;*.mc1;*.mc2;*.mc3|All Files (*.*)|*.*";
const char* const kUnsaturatedAll =
    "Unsaturated One Dim (*.u1d)|*.u1d|Unsatured Multi-Chemical 1-Dim (*.mcu)|*.mcu|Unsatured Ground Water "
    "(*.u1d;*.mcu)|*.u1d;*.mcu|All Files (*.*)|*.*";
const char* const kSaturatedSingle =
    "One Dim (*.one)|*.one|Two Dim (*.two)|*.two|Three Dim (*.tri)|*.tri|Ground Water "
    "(*.one;*.two;*.tri)|*.one;*.two;*.tri|All Files (*.*)|*.*";
const char* const kUnsaturatedSingle =
    "Unsaturated One Dim (*.u1d)|*.u1d|Unsatured Ground Water (*.u1d)|*.u1d|All Files (*.*)|*.*";
const char* const kSaturatedMulti =
    "Multi-Checmical 1-Dim (*.mc1)|*.mc1|Multi-Checmical 2-Dim  (*.mc2)|*.mc2|Multi-Checmical 3-Dim  "
    "(*.mc3)|*.mc3|Multi-Chemical (*.mc1;*.mc2;*.mc3)|*.mc1;*.mc2;*.mc3|All Files (*.*)|*.*";
const char* const kUnsaturatedMulti = "Unsaturated Multi-Chemical 1-Dim (*.mcu)|*.mcu|All Files (*.*)|*.*";
const char* const kTimeVarying = "Time Varying (*.var)|*.var|All Files (*.*)|*.*";

struct Entry {
  int index;
  const char* text;  // extension or pattern
};

// First table: filter index and default extension when a file exists at the current path.
Entry ExistingFileEntry(DataFileChooser chooser, const std::string& name, bool multi) {
  const bool all = chooser == DataFileChooser::AllKinds, single = chooser == DataFileChooser::SingleChemical;
  if (name == "One Dimensional") return single || !multi ? Entry{1, ".one"} : Entry{all ? 5 : 1, ".mc1"};
  if (name == "Two Dimensional") return single || !multi ? Entry{2, ".two"} : Entry{all ? 6 : 2, ".mc2"};
  if (name == "Three Dimensional") return single || !multi ? Entry{3, ".tri"} : Entry{all ? 7 : 3, ".mc3"};
  if (name == "Time Varying") return {1, ".var"};
  if (name == "Unsaturated One Dimensional") {
    if (all) return multi ? Entry{2, ".mcu"} : Entry{1, ".u1d"};
    return single ? Entry{1, ".u1d"} : Entry{1, ".mcu"};
  }
  return chooser == DataFileChooser::MultiChemical ? Entry{2, ".mcu"} : Entry{2, ".u1d"};
}

// Neither a current file nor a data folder: the chooser's all-kinds pattern.
Entry AllKindsEntry(DataFileChooser chooser) {
  switch (chooser) {
    case DataFileChooser::AllKinds: return {9, "*.one;*.two;*.tri;*.mc1;*.mc2;*.mc3"};
    case DataFileChooser::SingleChemical: return {4, "*.one;*.two;*.tri"};
    case DataFileChooser::MultiChemical: break;
  }
  return {4, "*.mc1;*.mc2;*.mc3"};
}

// Second table: file-name pattern and filter index when there is no current file but a data folder.
Entry DataFolderEntry(DataFileChooser chooser, const std::string& name, bool multi) {
  const bool all = chooser == DataFileChooser::AllKinds, single = chooser == DataFileChooser::SingleChemical;
  if (name == "One Dimensional") return single || !multi ? Entry{1, "*.one"} : Entry{all ? 5 : 1, "*.mc1"};
  if (name == "Two Dimensional") return single || !multi ? Entry{2, "*.two"} : Entry{all ? 6 : 2, "*.mc2"};
  if (name == "Three Dimensional") return single || !multi ? Entry{3, "*.tri"} : Entry{all ? 7 : 3, "*.mc3"};
  if (name == "Time Varying") return {1, "*.var"};
  if (name == "Unsaturated One Dimensional") {
    if (all) return multi ? Entry{2, "*.mcu"} : Entry{1, "*.u1d"};
    return single ? Entry{1, "*.u1d"} : Entry{1, "*.mcu"};
  }
  if (name == "Unsaturated") {
    if (all) return multi ? Entry{2, "*.mcu"} : Entry{3, "*.u1d"};
    return single ? Entry{2, "*.u1d"} : Entry{2, "*.mcu"};
  }
  return AllKindsEntry(chooser);
}

const char* FilterOf(DataFileChooser chooser, const std::string& name) {
  if (name == "Time Varying") return kTimeVarying;
  const bool unsaturated = IsUnsaturatedFamily(name);
  switch (chooser) {
    case DataFileChooser::AllKinds: return unsaturated ? kUnsaturatedAll : kSaturatedAll;
    case DataFileChooser::SingleChemical: return unsaturated ? kUnsaturatedSingle : kSaturatedSingle;
    case DataFileChooser::MultiChemical: break;
  }
  return unsaturated ? kUnsaturatedMulti : kSaturatedMulti;
}

}  // namespace

DataFileDialogSetup DataFileDialog(DataFileChooser chooser, const std::string& name, bool multi,
                                   bool currentFileExists, bool dataFolderExists) {
  DataFileDialogSetup setup;
  setup.Filter = FilterOf(chooser, name);
  Entry existing = ExistingFileEntry(chooser, name, multi);
  setup.DefaultExtension = existing.text;
  if (currentFileExists) {
    setup.FilterIndex = existing.index;
    return setup;
  }
  Entry pattern = dataFolderExists ? DataFolderEntry(chooser, name, multi) : AllKindsEntry(chooser);
  setup.FilterIndex = pattern.index;
  setup.Pattern = pattern.text;
  return setup;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  size_t nameStart = path.find_last_of("/\\");
  std::string name = nameStart == std::string::npos ? path : path.substr(nameStart + 1);
  if (name.find('.') == std::string::npos) return frame::Trim(path) + extension;
  const std::string typed = DataFileExtension(path);
  const std::string wanted = frame::UCase(extension.substr(extension.empty() || extension[0] != '.' ? 0 : 1));
  if (typed == wanted) return path;
  static const char* const kKinds[] = {"ONE", "TWO", "TRI", "MC1", "MC2", "MC3", "U1D", "MCU", "VAR"};
  for (const char* kind : kKinds)
    if (typed == kind) return frame::Trim(path.substr(0, path.rfind('.'))) + extension;
  const bool chain = wanted == "MC1" || wanted == "MC2" || wanted == "MC3" || wanted == "MCU";
  return chain ? frame::Trim(path) + extension : path;
}

}  // namespace phrea
