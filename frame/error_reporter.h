// The one error reporter of every program: a fixed message per error number, the open files closed
// after the errors that leave them in doubt, and the answer resume (0) or leave (-1).
#pragma once

#include <cstdint>
#include <string>

namespace frame {

class RuntimeError;

inline constexpr std::int16_t kResume = 0;
inline constexpr std::int16_t kLeave = -1;

// A trapped error as the failing statement leaves it.
struct ErrorRecord {
  std::int32_t Number = 0;  // 0: no error
  std::string Source;
  std::string Description;
  std::string HelpFile;
  std::int32_t HelpContext = 0;

  // A record for an error number: the classic description, the program as source.
  static ErrorRecord FromNumber(std::int32_t number);
  // The record of a thrown error: its path follows the classic description, any other detail is the
  // description.
  static ErrorRecord Of(const RuntimeError& error);
};

// Inside a catch block: the record of the exception being handled, with the suite's help file.
// RuntimeError as ErrorRecord::Of gives it. std::bad_alloc and std::length_error are 7, std::out_of_range 9,
// std::overflow_error and std::range_error 6, std::domain_error and std::invalid_argument 5,
// std::ios_base::failure 57; anything else is 51 with the classic description (never the
// library's text).
ErrorRecord CurrentError();

// The classic description of a run-time error number.
std::string ErrorDescription(std::int32_t number);

// Reports error with the file and chemical concerned (either may be empty) and answers kResume or
// kLeave. Uses the table of the program (App().ErrorTableKind); the launcher's table is
// ReportErrorNumber's. Number 0 does nothing and answers kResume.
std::int16_t ReportError(const ErrorRecord& error, const std::string& fileName = {},
                         const std::string& chemicalName = {});

// The launcher's reporter, on a bare error number.
std::int16_t ReportErrorNumber(std::int16_t number, const std::string& fileName = {},
                               const std::string& chemicalName = {});

// True when the reporter answers resume for number without a word to the user (subscript out of
// range). A caller for which going on would present a failed command as done should leave instead.
bool IsSilentResume(std::int32_t number);

// What ReportError shows and answers for error under the program's table, without showing it (for
// tools that print the message instead). Answer is the answer when the box is confirmed; a Yes/No
// box answered No leaves. Title and Text: the box's, or for an error the table passes over in
// silence (Shown false) the general "Error" box, a command-line tool's message; Cancel has none.
struct ErrorMessage {
  bool Shown = false;
  std::string Title;
  std::string Text;  // lines broken by CR
  int Style = 0;
  bool ClosesFiles = false;
  std::int16_t Answer = kLeave;
};
ErrorMessage ErrorMessageOf(const ErrorRecord& error, const std::string& fileName = {},
                            const std::string& chemicalName = {});

// Reports error in the general "Error" box even where the table resumes without a word, for the
// steps of a calculation, where a skipped step would leave a failed run looking complete. Answers
// kLeave.
std::int16_t ReportCalculationError(const ErrorRecord& error, const std::string& fileName = {},
                                    const std::string& chemicalName = {});

// How a step treats an error the table resumes without a word (subscript out of range). Leave: it
// ends the procedure without a word (file commands, display). Report: it is shown and ends the
// procedure (validation and the steps of a calculation). Allowed: the procedure goes on with its
// next step (a step whose failure is an expected outcome). Every other error is reported and
// answered as the table says.
enum class SilentResume { Allowed, Leave, Report };

// One guarded step of a procedure: runs step; a failure is reported with fileName and chemicalName.
// Returns true when the procedure goes on with its next step (no error, or the answer resume) and
// false when it is to leave.
template <typename Step>
bool GuardedStep(SilentResume silent, Step&& step, const std::string& fileName = {},
                 const std::string& chemicalName = {}) {
  ErrorRecord error;
  try {
    step();
    return true;
  } catch (...) {
    error = CurrentError();
  }
  if (silent == SilentResume::Report && IsSilentResume(error.Number)) {
    ReportCalculationError(error, fileName, chemicalName);
    return false;
  }
  if (ReportError(error, fileName, chemicalName) != kResume) return false;
  return silent == SilentResume::Allowed || !IsSilentResume(error.Number);
}

}  // namespace frame
