#include "phrea/core/gausslegendre.h"

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace phrea {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Free-format numeric items of a text file, one after the other across lines.
class Items {
 public:
  explicit Items(frame::TextFileReader& file) : file_(file) {}

  double Next() {
    for (;;) {
      while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
      if (pos_ < line_.size()) break;
      line_ = file_.ReadLine();
      pos_ = 0;
    }
    size_t end = line_.find_first_of(" \t,", pos_);
    if (end == std::string::npos) end = line_.size();
    std::string item = line_.substr(pos_, end - pos_);
    // Blanks (or tabs) after an item and one comma after them close it.
    pos_ = line_.find_first_not_of(" \t", end);
    if (pos_ == std::string::npos) pos_ = line_.size();
    else if (line_[pos_] == ',') ++pos_;
    if (!frame::IsNumeric(item)) throw frame::RuntimeError(frame::ErrTypeMismatch, "not a number: " + item);
    return frame::Val(item);
  }

 private:
  frame::TextFileReader& file_;
  std::string line_;
  size_t pos_ = 0;
};

}  // namespace

bool ReadGaussLegendrePoints(const std::string& path, GaussPoints& weights, GaussPoints& abscissas) {
  frame::TextFileReader file(path);
  for (int i = 0; i < 5; ++i) file.ReadLine();
  Items items(file);
  for (int k = 0; k < 128; ++k) {
    double x = items.Next();
    abscissas[2 * k] = x;
    abscissas[2 * k + 1] = -x;
  }
  for (int k = 0; k < 128; ++k) weights[2 * k] = weights[2 * k + 1] = items.Next();
  return true;
}

}  // namespace phrea
