// Common dialogs: open, save, printer set-up, font, colour.
#pragma once

#include <QColor>
#include <QFont>
#include <optional>
#include <string>

#include "base/file_choice.h"

namespace platform {

// Filter in the classic form "Description|pattern|Description|pattern" ("Text Editor (*.exe)|*.exe|
// All Files (*.*)|*.*"); a pattern may list several globs separated by ";". filterIndex is 1-based.
struct FileDialogRequest {
  std::string title;
  std::string filter;
  int filterIndex = 1;
  std::string initialFolder;   // empty: the current folder
  std::string fileName;        // proposed file name (or full path)
  bool overwritePrompt = false;  // save only; callers that raise 58 themselves leave it off
};

struct FileDialogResult {
  bool cancelled = true;
  std::string fileName;  // full path of the chosen file ("" when cancelled)
  int filterIndex = 1;   // 1-based index of the filter in use
};

// Cancel is reported as a flag: callers whose dialog has its cancel error on raise 32755 themselves.
class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual FileDialogResult Open(const FileDialogRequest& request) = 0;
  virtual FileDialogResult Save(const FileDialogRequest& request) = 0;
  // Printer set-up of the program's printer (CurrentPrinter()). False when cancelled.
  virtual bool PrinterSetup() = 0;
  // font/colour hold the initial choice and receive the new one. False when cancelled.
  virtual bool ChooseFont(QFont& font) = 0;
  virtual bool ChooseColor(QColor& color) = 0;
};

DialogService& Dialogs();
// Installs a service (tests); nullptr restores the Qt one. The caller keeps ownership.
void SetDialogService(DialogService* service);

// The file choice core asks (frame::ChooseFile) answered by the Open or Save dialog of Dialogs().
std::optional<std::string> ChooseFile(const frame::FileChoice& choice);

// Qt name filters of a classic filter text ("Text Editor (*.exe)|*.exe" -> "Text Editor (*.exe)").
std::string QtNameFilters(const std::string& classicFilter);

}  // namespace platform
