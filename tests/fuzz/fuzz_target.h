// The fuzz targets: one per reader family. A target reads one file's bytes; what the reader
// accepts is saved, read back and saved again, and the two saves must be the same bytes.
#pragma once

#include <string>
#include <vector>

namespace orvane::fuzz {

struct Outcome {
  bool accepted = false;  // the reader took the file
  int error = 0;          // the error number of a refusal
  std::string fault;      // not empty: the file broke a rule (round trip, escaped exception, ...)
};

struct Target {
  const char* name;
  Outcome (*run)(const std::string& bytes);
  // The set-up a process makes once before its first case (the windows' application), or
  // nullptr: its memory is not counted against a case.
  void (*prepare)() = nullptr;
};

// Every target, and the one of a name (nullptr when there is none).
const std::vector<Target>& Targets();
const Target* FindTarget(const std::string& name);

// The targets' shared pieces: a private scratch folder, files, quiet message boxes. The folder
// is the process's that first asks for a path, made then and removed when that process ends: a
// forking driver asks before its first child, so its children (one at a time) share the folder,
// and one that ends by a signal or _exit leaves nothing behind.
std::string ScratchPath(const std::string& fileName);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
void InstallQuietMessages();
// The title and text of the last box shown since the last call ("" when none was), for a fault.
std::string TakeLastMessage();
// The extension a groundwater data file would carry: the reader chooses the decay-chain kinds by it.
std::string GroundwaterExtension(const std::string& bytes);
// While it lives, the open dialog of the programs answers with path: a File > Open reads that file;
// the save dialog answers with savePath, or is cancelled when it is empty.
class OpenDialogChooses {
 public:
  explicit OpenDialogChooses(const std::string& path, const std::string& savePath = {});
  ~OpenDialogChooses();
  OpenDialogChooses(const OpenDialogChooses&) = delete;
  OpenDialogChooses& operator=(const OpenDialogChooses&) = delete;
};
// The file at `in` read as the program of a data-file target ("groundwater", "air", "surface")
// reads it and written to `out` by the program's save code. False when it is refused.
bool Resave(const std::string& target, const std::string& in, const std::string& out);
// A sample of the suite (samples/...), the model a target opens before the file it reads.
std::string SamplePath(const std::string& relative);
// The numbers of a text, as its decimal literals.
size_t NumberCount(const std::string& bytes);
// Not empty when the first save of an accepted file lost more than half of the input's numbers
// (those up to the end marker line, when one is named: what follows it is no part of the model).
std::string NumbersLost(const std::string& input, const std::string& firstSave, const std::string& endMarker = {});

// Not empty when the first save of an accepted groundwater file of the current layout changed a
// labelled value of its inputs (each "Label: value" line from the Author line to "[End Input Data]",
// title and comments aside, against the save's next line of that label): the change named. The
// rewrites by design are let through by name: an empty retardation saved as 1.
std::string LabelledValueChanged(const std::string& input, const std::string& firstSave);

// Not empty when a plot file of phrea-calc states an input (velocity, half-life, longitudinal
// dispersion, porosity) as a number other than the data file's labelled line of it holds.
std::string PlotInputChanged(const std::string& input, const std::string& plot);

// The groundwater model window of the file's kind (by its extension ext, see GroundwaterExtension),
// driven as a user drives it: File > Open of the sample of that kind and Save As, then File > Open
// of the file at input. A refusal must leave the title, the save state and the model's path as
// they were, leave the file unwritten, and File > Save must write the earlier bytes; an accepted
// file is saved, and what is saved opens again and saves the same. Not empty: the rule broken.
// coreAccepted tells whether the core read took the file (the window may refuse more, never
// less), coreSeconds how long it took: a window Open and Save far slower than it is a fault.
void PrepareGroundwaterWindows();
std::string GroundwaterWindowFault(const std::string& input, const std::string& ext, bool coreAccepted,
                                   double coreSeconds);

// Runs read (which returns what it read, or throws) and turns the errors of a refusal into the
// outcome; anything other than frame::RuntimeError escaping is a fault.
template <typename Read>
Outcome Guarded(Read&& read);

}  // namespace orvane::fuzz

#include "tests/fuzz/fuzz_target_impl.h"
