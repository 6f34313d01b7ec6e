// The file commands of the groundwater windows: the open and save dialogs of the project data
// files, opening a file into the model and saving the model. Failures are reported through
// ReportError; a failure the reporter answers with leave (a cancelled dialog included) leaves
// "File Error" in the main window's tag.
#pragma once

#include <string>

#include "phrea/core/modeldata.h"
#include "phrea/core/projectfile.h"

namespace phrea::ui {

// What a dialog routine returns when no file is to be used.
inline constexpr const char* kNoFile = "Don't Do Anything";
inline constexpr const char* kFileError = "File Error";
inline constexpr const char* kNewModelSelected = "New Model Selected";

// The open ("Open" in title) or save ("Save" in title) dialog of a chooser for modelName, starting
// at currentPath. Returns the chosen path or kNoFile. A chosen file that does not exist (open)
// raises 53; one that exists (save) raises 58, whose Yes returns the path.
std::string ChooseProjectFile(ProgramState& state, std::string& tag, DataFileChooser chooser,
                              const std::string& modelName, const std::string& title,
                              const std::string& currentPath);
inline std::string ChooseDataFile(ProgramState& state, std::string& tag, const std::string& modelName,
                                  const std::string& title, const std::string& currentPath) {
  return ChooseProjectFile(state, tag, DataFileChooser::AllKinds, modelName, title, currentPath);
}

// Shows the open dialog of the chooser (0 all kinds of the family, 1 single chemical, 2 multi
// chemical) and reads the chosen file into the model. True when a file was read; on any failure
// the model stays as it was. A model window's open (choice 1 or 2, or a requiredModel) refuses a
// file of another family than the window's (the open model's name, single chemical for choice 1,
// chain for 2; or requiredModel's) with "Improper File Name" before it is read.
bool OpenDataFile(ProgramState& state, std::string& tag, int choice, const std::string& modelName,
                  const std::string& requiredModel = {});

// mode "Save As", or a model without an existing file, asks for a path; otherwise the current file
// is written over. True when the file was written. DataState is left to the caller.
bool SaveDataFile(ProgramState& state, std::string& tag, const std::string& mode, const std::string& modelName);

// QuerySaveChanges whose Yes saves through SaveDataFile.
bool QuerySaveChanges(ProgramState& state, std::string& tag);

}  // namespace phrea::ui
