// Helpers of the graphing utility shared by the reader, the window and its dialogs: the graph
// number format, step rounding, path and text helpers, and the error reporter's message table.
#pragma once

#include <string>
#include <string_view>

namespace charvo1 {

// Display text of a number in the graph's short format, the pattern chosen by magnitude.
std::string FormatGraphNumber(double value);
// The same for a text: a text that does not read as a number comes back trimmed and unchanged.
std::string FormatGraphNumber(std::string_view value);

// 1, 2, 4, 5, 8 or 10 times a power of ten, with the sign of x; 0 and non-finite values stay as
// they are.
double NiceNumber(double x);

// True when the trimmed path names an existing file (not a directory); wildcards match any file.
// "\" separators are accepted. Any error gives false.
bool FileIsPresent(std::string_view path);

// The part of the trimmed path after its last "/", "\" or ":".
std::string FileNameFromPath(std::string_view path);

// The trimmed text after the first occurrence of separator (case-sensitive); empty when absent.
std::string TextAfter(std::string_view text, std::string_view separator);

// What the graphing utility's ReportError does for an error number: the box (if any) and the
// answer. Box styles and answers are the classic MsgBox constants of platform/msgbox.h.
struct GraphErrorReport {
  bool ShowBox = true;
  std::string Title;
  std::string Text;          // lines broken by CR
  int Style = 48;            // buttons + icon; OK with the exclamation icon unless stated
  int Answer = -1;           // 0 go on with the next statement, -1 leave the procedure
  int AnswerOnNo = -1;       // the answer when a Yes/No box is answered No
  bool SetHourglass = false; // the pointer becomes the hourglass (on Yes for a Yes/No box)
  bool CloseAllFiles = false;
  bool OffersHelp = false;   // the general box offers the error's help file and context
};

// The message table of the error reporter. fileName and chemicalName are trimmed and upper-cased
// for the texts; source and description are the error's own texts (general row); programTitle is
// the title of the box for error 68.
GraphErrorReport GraphErrorMessage(int number, std::string_view fileName = {},
                                   std::string_view chemicalName = {}, std::string_view source = {},
                                   std::string_view description = {},
                                   std::string_view programTitle = "Charvo");

// The reporter's answer for the button pressed in its box (only error 58 depends on it).
int GraphErrorAnswer(const GraphErrorReport& report, int button);

}  // namespace charvo1
