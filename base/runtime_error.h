// The one run-time error type of the suite: carries the classic error number.
#pragma once

#include <stdexcept>
#include <string>

namespace frame {

// Classic error numbers used across the suite.
enum ErrorNumber : int {
  ErrInvalidArgument = 5,
  ErrOverflow = 6,
  ErrSubscript = 9,
  ErrDivisionByZero = 11,
  ErrTypeMismatch = 13,
  ErrBadFileName = 52,
  ErrFileNotFound = 53,
  ErrBadFileMode = 54,
  ErrFileAlreadyOpen = 55,
  ErrDeviceIO = 57,
  ErrFileExists = 58,
  ErrDiskFull = 61,
  ErrInputPastEnd = 62,
  ErrBadRecordNumber = 63,
  ErrBadFileNameOrNumber = 64,
  ErrTooManyFiles = 67,
  ErrDeviceUnavailable = 68,
  ErrPermissionDenied = 70,
  ErrDiskNotReady = 71,
  ErrPathFileAccess = 75,
  ErrPathNotFound = 76,
  ErrCancel = 32755,
};

// A detail is a text shown in place of the error's classic description; a path names the file or
// folder concerned and is shown after it.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, const std::string& detail = {})
      : std::runtime_error(detail.empty() ? "run-time error " + std::to_string(number) : detail),
        number_(number) {}
  // An error about the file or folder at path; what() is the path.
  static RuntimeError AtPath(int number, const std::string& path) {
    RuntimeError error(number, path);
    error.path_ = path;
    return error;
  }
  int number() const { return number_; }
  const std::string& path() const { return path_; }  // empty when no path was given

 private:
  int number_;
  std::string path_;
};

}  // namespace frame
