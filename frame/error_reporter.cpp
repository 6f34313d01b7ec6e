#include "frame/error_reporter.h"

#include <exception>
#include <ios>
#include <new>
#include <stdexcept>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "platform/help.h"
#include "platform/msgbox.h"

namespace frame {
namespace {

using platform::vbExclamation;
using platform::vbQuestion;
using platform::vbYesNo;

// What the reporter does for one error number.
struct Disposition {
  bool show = false;
  std::string title;
  std::string text;
  int style = vbExclamation;
  bool closeFiles = false;
  bool resume = false;       // resume without asking (silently)
  bool resumeOnYes = false;  // resume when the box is answered Yes
};

Disposition Box(std::string title, std::string text, bool closeFiles = false) {
  Disposition d;
  d.show = true;
  d.title = std::move(title);
  d.text = std::move(text);
  d.closeFiles = closeFiles;
  return d;
}

Disposition Silent(bool closeFiles = false) {
  Disposition d;
  d.closeFiles = closeFiles;
  return d;
}

const std::string kCr = CR;

// The rows every table shares. Returns false for a number they do not list.
bool SharedRow(std::int32_t number, const std::string& file, const std::string& chem, Disposition& d) {
  switch (number) {
    case 9:
      d = Silent();
      d.resume = true;
      return true;
    case 6:
      d = Box("Overflow",
              "The input data has resulted in an overflow during analytical computations. Please check the "
              "data and try again.");
      return true;
    case 7:
      d = Box("Out Of Memory", "Insufficient memory! " + kCr + kCr +
                                   "Please reduce the number of chemicals selected and/or number of montecarlo terms.");
      return true;
    case 11:
      d = Box("Division by zero",
              "The input data has resulted in an division by zero during analytical computations. Please check "
              "the data and try again.");
      return true;
    case 5:
      d = Box("Illegal Function Call",
              "The input data has resulted in an illegal function call during analytical computations. Possible "
              "reasons could be taking a square root or a lograthim of a negative number etc. Please check the "
              "data and try again.");
      return true;
    case 13:
      d = Box("Type Mismatch Error",
              "The input data has resulted in a type mis-match error during analytical computations. Possible "
              "reasons could be improper input e.g. an alphabet or blank instead of a number etc. Please check "
              "the data and try again.");
      return true;
    case 53:
      d = Box("File not found.", file + " not found!" + kCr + kCr + "The selected file: " + file +
                                     " is not found. Please check filename and path.");
      return true;
    case 58:
      d = Box("Overwrite File", file + " already exists. " + kCr + kCr + " Replace existing file?");
      d.style = vbQuestion + vbYesNo;
      d.resumeOnYes = true;
      return true;
    case 61:
      d = Box("Save Emission's File Error",
              "No space left on the device." + kCr + kCr + file +
                  " cannot be saved. Please make sure there is enough free space on the disk before saving this "
                  "file.",
              true);
      d.style = vbExclamation + vbYesNo;
      return true;
    case 62:
    case 64:
      d = Box("Improper File Name",
              file + " is not in one of the recognized formats. " + kCr + kCr + " Please open another file.", true);
      return true;
    case 68:
      d = Box(std::string(), "The requested device is not available.");  // the program's own title
      return true;
    case 71:
      d = Box("Disk Not ready", "Disk not ready!" + kCr + kCr + "Please check the disk and try again.", true);
      return true;
    case 776:
      d = Silent(true);
      return true;
    case 444:
      d = Box("Cannot Delete", "Please finish adding the new chemical before making any deletions.");
      return true;
    case 3022:
      d = Box("Duplicate Chemical Name", "Chemical: " + chem + " already exists." + kCr + kCr +
                                             "All chemicals must have distinct chemical names.");
      return true;
    case 3049:
      d = Box("Invalid Database", "'" + file + "' is corrupted or isn't a Microsoft Access database." + kCr + kCr +
                                      "Please choose a valid database.");
      return true;
    case 3050:
      d = Box("Cannot open database",
              "Couldn't lock file; another program holds the database." + kCr + kCr +
                  "To enable file and record locking in a multiuser environment, the database must lie on a file "
                  "system that supports locking, in a folder you may write to." +
                  kCr + kCr + "To release the lock" + kCr + "1   Close the other programs that use the database." +
                  kCr + "2   Make sure you may write to the database's folder (a network folder must support file "
                  "locking)." +
                  kCr + "3   Try the operation again.");
      return true;
    case 3058:
      d = Box("Invalid Chemical Name", "No Chemical Name has been given." + kCr + kCr +
                                           "You must give a distinct chemical name in order to save its data.");
      return true;
    case 3078:
      d = Box("Invalid Database Format", "'" + file + "' is not in one of the recognized formats of this software." +
                                             kCr + kCr + "Please choose a valid database.");
      return true;
    case ErrCancel:
      d = Silent();
      return true;
    default:
      return false;
  }
}

std::int16_t Carry(const Disposition& d, const std::string& helpFile, std::int32_t helpContext) {
  int answer = 0;
  if (d.show) answer = platform::MsgBox(d.text, d.style, d.title, helpFile, helpContext);
  if (d.closeFiles) App().OpenFiles.CloseAll();
  if (d.resume || (d.resumeOnYes && answer == platform::vbYes)) {
    SetMousePointer(MousePointer::Hourglass);
    return kResume;
  }
  return kLeave;
}

Disposition LauncherBox(std::int32_t number) {
  return Box("Application Error", "Error Number : " + Str(number) + " has occured during execution." + kCr + kCr +
                                      "No error handling routine is available for this error in this software at "
                                      "this time.",
             true);
}

}  // namespace

ErrorRecord ErrorRecord::FromNumber(std::int32_t number) {
  ErrorRecord record;
  record.Number = number;
  record.Source = App().ProgramName;
  record.Description = ErrorDescription(number);
  record.HelpFile = platform::HelpFile();
  return record;
}

ErrorRecord ErrorRecord::Of(const RuntimeError& error) {
  ErrorRecord record = FromNumber(error.number());
  if (!error.path().empty()) {
    // A folder named "." or ".." is shown as a folder, so that it does not run into a closing full stop.
    std::string path = error.path();
    const size_t last = path.find_last_of("/\\");
    const std::string name = last == std::string::npos ? path : path.substr(last + 1);
    if (name == "." || name == "..") path += "/";
    record.Description += ": " + path;
    return record;
  }
  const std::string detail = error.what();
  if (detail != "run-time error " + std::to_string(error.number())) record.Description = detail;
  return record;
}

ErrorRecord CurrentError() {
  try {
    throw;
  } catch (const RuntimeError& e) {
    return ErrorRecord::Of(e);
  } catch (const std::bad_alloc&) {
    return ErrorRecord::FromNumber(7);
  } catch (const std::length_error&) {
    return ErrorRecord::FromNumber(7);  // a size beyond what can be allocated
  } catch (const std::out_of_range&) {
    return ErrorRecord::FromNumber(ErrSubscript);
  } catch (const std::overflow_error&) {
    return ErrorRecord::FromNumber(ErrOverflow);
  } catch (const std::range_error&) {
    return ErrorRecord::FromNumber(ErrOverflow);
  } catch (const std::domain_error&) {
    return ErrorRecord::FromNumber(ErrInvalidArgument);
  } catch (const std::invalid_argument&) {
    return ErrorRecord::FromNumber(ErrInvalidArgument);
  } catch (const std::ios_base::failure&) {
    return ErrorRecord::FromNumber(ErrDeviceIO);
  } catch (...) {
    return ErrorRecord::FromNumber(51);  // library texts are not shown to the user
  }
}

std::string ErrorDescription(std::int32_t number) {
  switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "This array is fixed or temporarily locked";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 14: return "Out of string space";
    case 28: return "Out of stack space";
    case 48: return "Error in loading DLL";
    case 51: return "Internal error";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 59: return "Bad record length";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 94: return "Invalid use of Null";
    case 438: return "Object doesn't support this property or method";
    case 453: return "Specified DLL function not found";
    case 32755: return "Cancel was selected";
    default: return "Application-defined or object-defined error";
  }
}

bool IsSilentResume(std::int32_t number) { return number == ErrSubscript; }

namespace {

Disposition GeneralBox(const ErrorRecord& error) {
  const std::string source = error.Source.empty() ? App().ProgramName : error.Source;
  const std::string text = error.Description.empty() ? ErrorDescription(error.Number) : error.Description;
  return Box("Error", "Error # " + IntText(error.Number) + " was generated by " + source +
                          " with the following description: " + kCr + kCr + text + ".",
             true);
}

// What the program's table does with error (paths keep their case, chemical names are upper-cased).
Disposition DispositionOf(const ErrorRecord& error, const std::string& fileName, const std::string& chemicalName) {
  const std::string file = Trim(fileName);
  const std::string chem = UCase(Trim(chemicalName));
  Disposition d;
  if (App().ErrorTableKind == ErrorTable::Launcher) {
    if (!SharedRow(error.Number, file, chem, d)) d = LauncherBox(error.Number);
    return d;
  }
  if (SharedRow(error.Number, file, chem, d)) {
    // A file refused at a line says where and what was expected there.
    const std::string classic = ErrorDescription(error.Number);
    const bool detailed = !error.Description.empty() && error.Description != classic &&
                          error.Description.compare(0, classic.size() + 2, classic + ": ") != 0;
    if (detailed && error.Number == ErrInputPastEnd)
      d.text = file + " is not in one of the recognized formats. " + kCr + kCr + error.Description + "." + kCr + kCr +
               " Please open another file.";
    else if (detailed && error.Number == ErrTypeMismatch)
      d.text = (file.empty() ? std::string() : file + ": ") + error.Description + "." + kCr + kCr +
               "Please check the data and try again.";
    return d;
  }
  if (App().ErrorTableKind == ErrorTable::Modelling && (error.Number == 438 || error.Number == 3020)) return Silent();
  return GeneralBox(error);
}

std::int16_t CarryRecord(const ErrorRecord& error, const Disposition& d) {
  SetMousePointer(MousePointer::Default);
  return Carry(d, error.HelpFile, error.HelpContext);
}

}  // namespace

std::int16_t ReportError(const ErrorRecord& error, const std::string& fileName, const std::string& chemicalName) {
  if (error.Number == 0) return kResume;
  return CarryRecord(error, DispositionOf(error, fileName, chemicalName));
}

std::int16_t ReportCalculationError(const ErrorRecord& error, const std::string& fileName,
                                    const std::string& chemicalName) {
  if (!IsSilentResume(error.Number)) {
    ReportError(error, fileName, chemicalName);
    return kLeave;
  }
  CarryRecord(error, GeneralBox(error));
  return kLeave;
}

ErrorMessage ErrorMessageOf(const ErrorRecord& error, const std::string& fileName, const std::string& chemicalName) {
  ErrorMessage m;
  if (error.Number == 0) {
    m.Answer = kResume;
    return m;
  }
  Disposition d = DispositionOf(error, fileName, chemicalName);
  m.Shown = d.show;
  m.Style = d.style;
  m.ClosesFiles = d.closeFiles;
  m.Answer = d.resume || d.resumeOnYes ? kResume : kLeave;
  if (!d.show && error.Number != ErrCancel) d = GeneralBox(error);
  m.Title = d.title;
  m.Text = d.text;
  return m;
}

std::int16_t ReportErrorNumber(std::int16_t number, const std::string& fileName, const std::string& chemicalName) {
  if (number == 0) return kResume;
  Disposition d;
  if (!SharedRow(number, Trim(fileName), UCase(Trim(chemicalName)), d)) d = LauncherBox(number);
  SetMousePointer(MousePointer::Default);
  return Carry(d, platform::HelpFile(), 0);
}

}  // namespace frame
