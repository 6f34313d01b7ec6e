// The project data file of the groundwater program: header, dispatch of the model section by model
// kind, Monte Carlo section and end marker; the older layout; the save prompt and the dialog tables.
#pragma once

#include <functional>
#include <string>

#include "base/message.h"
#include "base/textfile.h"
#include "phrea/core/modeldata.h"

namespace phrea {

// The section of one model kind: Write puts "Coor Data" ... "[End Output Data]" and an empty line;
// Read reads it back at the reader's position (throws frame::RuntimeError on failure);
// TransferMonteCarlo moves the kind's saved Monte Carlo set into the working set (true) or the
// working set into the saved set (false). TransferMonteCarlo may be empty.
struct SectionIO {
  std::function<void(frame::TextFileWriter&, ProgramState&)> Write;
  std::function<void(frame::TextFileReader&, ProgramState&)> Read;
  std::function<void(ProgramState&, bool toWorkingSet)> TransferMonteCarlo;
  // Why the model cannot be written so that it reads back ("" when it can). May be empty.
  std::function<std::string(const ProgramState&)> SaveRefusal;
};

// The Monte Carlo section ("[Begin Monte Carlo Data]" ... "[End MonteCarlo Data]") of the working
// set. While none is registered the section is neither written nor read.
struct MonteCarloSectionIO {
  std::function<void(frame::TextFileWriter&, ProgramState&)> Write;
  std::function<void(frame::TextFileReader&, ProgramState&)> Read;
};

// Registration of the section owners (an empty SectionIO removes a kind's entry).
void RegisterModelSection(ModelKind kind, SectionIO io);
void RegisterMonteCarloSection(MonteCarloSectionIO io);
// The registered section of a kind, nullptr when there is none.
const SectionIO* ModelSection(ModelKind kind);

// A store outside ProgramState that a section reader fills (the driver results, the Monte Carlo
// working set): the snapshot saves it before a file is read and returns the call that puts it back
// when the read fails, so a failed read leaves nothing half-replaced. Registered once per key.
using ReadSnapshot = std::function<std::function<void()>()>;
void RegisterReadSnapshot(const std::string& key, ReadSnapshot snapshot);
// What a read of a data file changes, kept: state and the parts of every registered snapshot. The
// function returned puts them back (an Open refused after the read).
std::function<void()> KeepReadModel(ProgramState& state);

// Extension of the file name of path (after its last "."), trimmed and upper-cased; "" without one.
std::string DataFileExtension(const std::string& path);

// The kind whose reader reads a current-layout file of modelName with that extension (as
// DataFileExtension gives it): MC1, MC2, MC3 and MCU select the decay-chain kinds.
ModelKind KindForFile(const std::string& modelName, const std::string& extension);

// The kinds one model window models: the saturated-zone window the three single-chemical kinds, the
// chain window the three chains, and one family each for the unsaturated kinds and the time-varying one.
enum class ModelFamily { None, Saturated, SaturatedChain, Unsaturated, UnsaturatedChain, TimeVarying };
ModelFamily FamilyOf(ModelKind kind);

// The "Improper File Name" text of a data file whose model is of another family than family
// ("<path> holds an Unsaturated One Dimensional model." and the request for the family's file);
// "" when the file's model is of family, or of no kind (whose read is refused). Throws
// frame::RuntimeError when the file cannot be read.
std::string OtherFamilyMessage(const std::string& path, ModelFamily family);

// Why the model of state cannot be saved so that it reads back (the section's SaveRefusal, or a
// model of no kind, which no reader reads), "" when it can.
std::string DataFileSaveRefusal(const ProgramState& state);

// Why a data file named path would not read back the model of state: the reader takes a decay
// chain from the extension (.mc1 .mc2 .mc3 .mcu), so a chain is saved under its kind's extension and
// a single-chemical model under none of those. "" when the name reads the model's kind.
std::string DataFileNameRefusal(const ProgramState& state, const std::string& path);

// Writes the model to path (a temporary file renamed over path when whole). Throws
// frame::RuntimeError before anything is written: overflow (6) when DataFileSaveRefusal is not
// empty, a bad file name (52) with DataFileNameRefusal's text when that is not; the file at path is
// untouched on failure.
void WriteDataFile(ProgramState& state, const std::string& path);

// The ModelName a data file holds, read from its header without reading the model; "" when the
// header names none. Throws frame::RuntimeError when the file cannot be read.
std::string DataFileModelName(const std::string& path);

// Reads path (current or older layout, chosen by "version" in the first line) and sets DataFilePath.
// A current-layout file whose model name no kind knows, or whose "[End File]" line is not where the
// reading stops, is refused with error 62.
// The model is read into a fresh model and replaces the state's only when the whole file was read;
// on failure frame::RuntimeError is thrown and the state is unchanged.
// lineReached (when given) receives, on failure, the 1-based number of the line where reading stopped.
void ReadDataFile(ProgramState& state, const std::string& path, size_t* lineReached = nullptr);

// The two layouts, reading into work (the caller commits). file is positioned at its first line.
void ReadDataFileV9(ProgramState& work, frame::TextFileReader& file, const std::string& path);
void ReadDataFileOld(ProgramState& work, frame::TextFileReader& file);
// A source concentration that names a Monte Carlo variable marks the source stochastic and takes the
// form the current layout keeps it in (30 leading blanks for the 1-D model, 20 for the others).
void MarkStochasticSource(ProgramState& state, bool oneDimensional);

// The steps of opening and saving after the dialog: ReadDataFile, then ModelLoaded, DataState 0 and
// the model's changed flag (its results outdated) cleared; WriteDataFile, then DataFilePath (the
// changed flag kept: results outdated before the save still are).
void LoadDataFile(ProgramState& state, const std::string& path);
void StoreDataFile(ProgramState& state, const std::string& path);

// Asks by DataState whether to save ("Data Not Saved") or calculate first ("Data Changed").
// ask puts the question to the user; save writes the model (the "Save" command) and answers whether
// it did. True: the caller goes on.
bool QuerySaveChanges(ProgramState& state, const frame::Ask& ask, const std::function<bool()>& save);

// The three open/save dialog routines and their tables.
enum class DataFileChooser { AllKinds, SingleChemical, MultiChemical };

struct DataFileDialogSetup {
  std::string Filter;
  int FilterIndex = 1;
  std::string DefaultExtension;  // with its "."
  std::string Pattern;           // FileName pattern when there is no current file; "" when there is
};

// The filter, filter index, default extension and file-name pattern of a chooser for modelName;
// currentFileExists: a file exists at the current path; dataFolderExists: GroundWaterDataPath exists.
DataFileDialogSetup DataFileDialog(DataFileChooser chooser, const std::string& modelName, bool isMultiChemical,
                                   bool currentFileExists, bool dataFolderExists);

// The save path for a chosen path and the model kind's extension (with its "."), so that the file
// reads back as its kind: a file name without "." gets the extension, another kind's extension is
// replaced by it, and any other extension on a decay-chain kind (whose files are told by extension)
// is followed by it. Another extension on a single-chemical kind is kept.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace phrea
