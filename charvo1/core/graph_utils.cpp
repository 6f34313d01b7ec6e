#include "charvo1/core/graph_utils.h"

#include <glob.h>
#include <sys/stat.h>

#include <cmath>
#include <string>

#include "frame/basic.h"
#include "platform/msgbox.h"

namespace charvo1 {

namespace {

const char* PatternFor(double magnitude) {
  if (magnitude >= 1000 && magnitude < 10000) return "####.#";
  if (magnitude >= 100 && magnitude < 1000) return "###.#";
  if (magnitude >= 10 && magnitude < 100) return "##.##";
  if (magnitude >= 1 && magnitude < 10) return "#.##";
  if (magnitude >= 0.1 && magnitude < 1) return "0.###";
  if (magnitude >= 0.01 && magnitude < 0.1) return "0.0###";
  if (magnitude >= 0.001 && magnitude < 0.01) return "0.00###";
  return "#.##e+###";
}

}  // namespace

std::string FormatGraphNumber(double value) {
  const double magnitude = std::fabs(value);
  const std::string usual = frame::ShortestText(magnitude);
  const char* pattern;
  if (usual.find_first_of("eE.") == std::string::npos) {
    pattern = magnitude >= 100000 ? "#.##e+###" : "General Number";
  } else {
    pattern = PatternFor(magnitude);
  }
  return frame::Format(value, pattern);
}

std::string FormatGraphNumber(std::string_view value) {
  const std::string trimmed = frame::Trim(value);
  if (!frame::IsNumeric(trimmed)) return trimmed;
  return FormatGraphNumber(frame::Val(trimmed));
}

double NiceNumber(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double sign = x < 0 ? -1 : 1;
  double e = std::fabs(x);
  int k = 0;
  const bool divided = e > 10;
  if (divided) {
    while (e > 10) {
      e /= 10;
      ++k;
    }
  } else {
    while (e < 1) {
      e *= 10;
      ++k;
    }
  }
  double m = std::floor(e + 0.5);
  if (m == 3) m = 4;
  else if (m == 6 || m == 7) m = 8;
  else if (m == 9) m = 10;
  const double scale = std::pow(10.0, k);
  return divided ? sign * m * scale : sign * m / scale;
}

bool FileIsPresent(std::string_view path) {
  std::string p = frame::Trim(path);
  if (p.empty()) return false;
  for (char& c : p)
    if (c == '\\') c = '/';
  glob_t found{};
  bool present = false;
  if (glob(p.c_str(), GLOB_NOSORT, nullptr, &found) == 0) {
    for (size_t i = 0; i < found.gl_pathc && !present; ++i) {
      struct stat st{};
      present = stat(found.gl_pathv[i], &st) == 0 && !S_ISDIR(st.st_mode);
    }
  }
  globfree(&found);
  return present;
}

std::string FileNameFromPath(std::string_view path) {
  std::string rest = frame::Trim(path);
  std::string result;
  auto isSeparator = [](char c) { return c == '/' || c == '\\' || c == ':'; };
  do {
    if (rest.empty()) break;
    result.insert(result.begin(), rest.back());
    rest.pop_back();
  } while (!rest.empty() && !isSeparator(rest.back()));
  return frame::Trim(result);
}

std::string TextAfter(std::string_view text, std::string_view separator) {
  const long long p = frame::InStr(text, separator);
  if (p == 0) return {};
  return frame::Trim(frame::Mid(text, p + 1));
}

GraphErrorReport GraphErrorMessage(int number, std::string_view fileName, std::string_view chemicalName,
                                   std::string_view source, std::string_view description,
                                   std::string_view programTitle) {
  const std::string file = frame::UCase(frame::Trim(fileName));
  const std::string chem = frame::UCase(frame::Trim(chemicalName));
  const std::string cr = frame::CR;
  const int warning = platform::vbOKOnly + platform::vbExclamation;
  GraphErrorReport r;
  r.Style = warning;
  auto box = [&](std::string title, std::string text) {
    r.Title = std::move(title);
    r.Text = std::move(text);
  };
  switch (number) {
    case 9:
      r.ShowBox = false;
      r.SetHourglass = true;
      r.Answer = 0;
      break;
    case 6:
      box("Overflow",
          "The input data has resulted in an overflow during analytical computations. Please check the data "
          "and try again.");
      break;
    case 7:
      box("Out Of Memory", "Insufficient memory! " + cr + cr +
                               "Please reduce the number of chemicals selected and/or number of montecarlo terms.");
      break;
    case 11:
      box("Division by zero",
          "The input data has resulted in an division by zero during analytical computations. Please check the "
          "data and try again.");
      break;
    case 5:
      box("Illegal Function Call",
          "The input data has resulted in an illegal function call during analytical computations. Possible "
          "reasons could be taking a square root or a lograthim of a negative number etc. Please check the data "
          "and try again.");
      break;
    case 13:
      box("Type Mismatch Error",
          "The input data has resulted in a type mis-match error during analytical computations. Possible "
          "reasons could be improper input e.g. an alphabet or blank instead of a number etc. Please check the "
          "data and try again.");
      break;
    case 53:
      box("File not found.", file + " not found!" + cr + cr + "The selected file: " + file +
                                 " is not found. Please check filename and path.");
      break;
    case 58:
      box("Overwrite File", file + " already exists. " + cr + cr + " Replace existing file?");
      r.Style = platform::vbYesNo + platform::vbQuestion;
      r.Answer = 0;
      r.AnswerOnNo = -1;
      r.SetHourglass = true;
      break;
    case 61:
      box("Save Emission's File Error", "No space left on the device." + cr + cr + file +
                                            " cannot be saved. Please make sure there is enough free space on "
                                            "the disk before saving this file.");
      r.Style = platform::vbYesNo + platform::vbExclamation;
      r.CloseAllFiles = true;
      break;
    case 62:
    case 64:
      box("Improper File Name", file + " is not in one of the recognized formats. " + cr + cr +
                                    " Please open another file.");
      r.CloseAllFiles = true;
      break;
    case 68:
      box(std::string(programTitle), "The requested device is not available.");
      break;
    case 71:
      box("Disk Not ready", "Disk not ready!" + cr + cr + "Please check the disk and try again.");
      r.CloseAllFiles = true;
      break;
    case 776:
      r.ShowBox = false;
      r.CloseAllFiles = true;
      break;
    case 444:
      box("Cannot Delete", "Please finish adding the new chemical before making any deletions.");
      break;
    case 3022:
      box("Duplicate Chemical Name", "Chemical: " + chem + " already exists." + cr + cr +
                                         "All chemicals must have distinct chemical names.");
      break;
    case 3049:
      box("Invalid Database", "'" + file + "' is corrupted or isn't a Microsoft Access database." + cr + cr +
                                  "Please choose a valid database.");
      break;
    case 3050:
      box("Cannot open database",
          "Couldn't lock file; SHARE.EXE hasn't been loaded." + cr + cr +
              "To enable file and record locking in a multiuser environment,you must first load SHARE.EXE." + cr +
              cr + "To load SHARE.EXE" + cr + "1   Exit Microsoft Windows." + cr +
              "2   Add the following line to your AUTOEXEC.BAT file:" + cr + "      SHARE.EXE /L:500" + cr +
              "If you don't have an AUTOEXEC.BAT file on your system, enter the preceding line at the command "
              "prompt before you start Windows." +
              cr + "3   Reboot your system, then try the operation again.");
      break;
    case 3058:
      box("Invalid Chemical Name", "No Chemical Name has been given." + cr + cr +
                                       "You must give a distinct chemical name in order to save its data.");
      break;
    case 3078:
      box("Invalid Database Format", "'" + file + "' is not in one of the recognized formats of this software." +
                                         cr + cr + "Please choose a valid database.");
      break;
    case 32755:
      r.ShowBox = false;
      break;
    default:
      box("Error", "Error # " + std::to_string(number) + " was generated by " + std::string(source) +
                       " with the following description: " + cr + cr + std::string(description) + ".");
      r.OffersHelp = true;
      r.CloseAllFiles = true;
      break;
  }
  return r;
}

int GraphErrorAnswer(const GraphErrorReport& report, int button) {
  if (report.Style == platform::vbYesNo + platform::vbQuestion && button == platform::vbNo) return report.AnswerOnNo;
  return report.Answer;
}

}  // namespace charvo1
