// The procedures that the main window and the three model windows share: closing a model, the
// save query, the open and save flows with their file dialog and filters.
#pragma once

#include <string>

namespace surface::ui {

// The calling window's common dialog; Tag carries the model's data-file path in and out.
struct CommonDialog {
  std::string Tag;
  std::string DialogTitle;
  std::string FileName;
  std::string InitDir;
  std::string Filter;
  int FilterIndex = 1;
  bool CancelError = false;
};

inline constexpr const char* kFileError = "File Error";
inline constexpr const char* kNothingChosen = "Don't Do Anything";

bool CloseModel(CommonDialog& dialog, const std::string& family, const std::string& model);
bool QuerySaveChanges(CommonDialog& dialog, const std::string& family, const std::string& model);
// ownFamilyOnly: a file of another family is refused with a message naming it (a model window's
// Open); else it is read into its own family (the main window's Open).
bool OpenDataFile(CommonDialog& dialog, std::string& family, std::string& model, bool ownFamilyOnly = false);
// OpenDataFile after its save question: the file chosen, checked and read (false: nothing read).
bool ReadDataFile(CommonDialog& dialog, std::string& family, std::string& model, bool ownFamilyOnly);
// Saves the model; while its inputs changed after the last calculation (state 1) it is saved as
// never calculated, without its results.
bool SaveDataFile(CommonDialog& dialog, const std::string& family, const std::string& model, const std::string& mode);
// Throws RuntimeError(32755) on Cancel, 53 for a missing file to open, 58 for an existing file to save.
std::string ChooseDataFile(CommonDialog& dialog, const std::string& family, const std::string& model,
                           const std::string& action);
std::string SetFileFilter(CommonDialog& dialog, const std::string& family, const std::string& model);

// The data-file path of a family's model (an empty text when it has none).
std::string ModelFileName(const std::string& family, const std::string& model);

}  // namespace surface::ui
