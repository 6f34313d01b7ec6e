// Opening and saving the air program's model data files: the readers and writers of the two kinds,
// the open and save commands with their dialogs, and the save question of the model windows.
#pragma once

#include <functional>
#include <string>

#include "base/file_choice.h"
#include "base/message.h"

namespace air {

// Title line of the concentration kind's first line.
inline constexpr const char* kVersionLine = "Version 2.0";

// Readers return the model key that the file's title names; they throw RuntimeError(62) for a
// marker or title out of place or a file that ends early, 776 for a refused chemical set. Their
// questions about the file's chemicals, and why a file is refused, are put through ask.
std::string ReadConcentrationFile(const std::string& path, const frame::Ask& ask);
std::string ReadEmissionFile(const std::string& path, const frame::Ask& ask);
void WriteConcentrationFile(const std::string& path, const std::string& modelKey);
void WriteEmissionFile(const std::string& path, const std::string& modelKey);

inline constexpr int kErrFileRefused = 776;

// The file chosen through choose (the Open dialog), the read and its checks, its questions and notes
// put through ask. False after a cancel or a failure; a failed read leaves the program's chemicals
// and models as they were before the open.
bool OpenModelDataFile(const std::string& modelKey, const frame::Ask& ask, const frame::ChooseFile& choose);
// The program's whole model kept: the function returned puts back its chemicals, every model's data
// and Monte Carlo store, the files it remembers and its calculation and change state.
std::function<void()> KeepProgramModel();
// saveAs 1: Save As (the file chosen through choose, the Save dialog); otherwise the remembered path
// when there is one.
bool SaveModelDataFile(const std::string& modelKey, int saveAs, const frame::ChooseFile& choose);

// Before Open and Exit of a model window, the question put through ask (a Save chooses its file
// through choose): true to go on.
bool QuerySaveChanges(const std::string& modelKey, const frame::Ask& ask, const frame::ChooseFile& choose);

// The dialogs' texts, for the windows and tests.
extern const char* const kConcentrationFilter;
extern const char* const kJuryFilter;
extern const char* const kEmissionOpenFilter;
extern const char* const kEmissionSaveFilter;

}  // namespace air
