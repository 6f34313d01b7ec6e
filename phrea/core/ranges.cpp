#include "phrea/core/ranges.h"

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "platform/msgbox.h"

namespace phrea {
namespace {

using frame::RuntimeError;

// The text after the first colon; all of the text when it has none (allowMissing) or error 5.
std::string AfterColon(const std::string& t, bool allowMissing) {
  size_t c = t.find(':');
  if (c == std::string::npos) {
    if (!allowMissing) throw RuntimeError(frame::ErrInvalidArgument);
    return t;
  }
  return t.substr(c + 1);
}

// The text before the first colon; error 5 when it has none.
std::string BeforeColon(const std::string& t) {
  size_t c = t.find(':');
  if (c == std::string::npos) throw RuntimeError(frame::ErrInvalidArgument);
  return t.substr(0, c);
}

// The text before the first blank; error 5 when it has none.
std::string BeforeBlank(const std::string& t) {
  size_t b = t.find(' ');
  if (b == std::string::npos) throw RuntimeError(frame::ErrInvalidArgument);
  return t.substr(0, b);
}

}  // namespace

bool IsContinuousPoint(const std::string& sourceKind) {
  const std::string kind = frame::LCase(frame::Trim(sourceKind));
  return kind == "continuous point" || kind == "continuous / point";
}

double RangeMinimum(const std::string& text) { return frame::Val(BeforeColon(frame::Trim(text))); }

double RangeMaximum(const std::string& text) {
  return frame::Val(BeforeColon(AfterColon(frame::Trim(text), false)));
}

double RangeInterval(const std::string& text) {
  std::string u = AfterColon(frame::Trim(text), true);
  return frame::Val(AfterColon(u, true));
}

double RangeConstant(const std::string& text) {
  std::string u = AfterColon(frame::Trim(text), false);
  double maximum = frame::Val(BeforeColon(u));
  std::string v = AfterColon(u, false);
  if (v.find(':') == std::string::npos) return maximum;
  return frame::Val(AfterColon(v, false));
}

bool IsSingleValue(const std::string& text) { return text.find(':') == std::string::npos; }

bool HasRangeColons(const std::string& text) {
  size_t colons = 0;
  for (char c : text) colons += c == ':';
  return colons == 2 || colons == 3;
}

int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                   double& constant) {
  if (IsSingleValue(text)) {
    minimum = maximum = constant = frame::Val(text);
    interval = 0;
    return 1;
  }
  minimum = RangeMinimum(text);
  maximum = RangeMaximum(text);
  interval = RangeInterval(text);
  constant = RangeConstant(text);
  if (interval == 0) return 1;
  double points = (maximum - minimum) / interval + 1;
  if (!(points > -32769.0 && points < 32768.0)) throw RuntimeError(frame::ErrOverflow);
  long long count = frame::RoundHalfEven(points);
  if (count < -32768 || count > 32767) throw RuntimeError(frame::ErrOverflow);
  return static_cast<int16_t>(count);
}

std::optional<std::string> RangeFormatMessage(const std::string& text, const std::string& name) {
  const std::string t = frame::Trim(text);
  bool fine = true;
  size_t c1 = t.find(':');
  if (c1 != std::string::npos) {
    std::string u = t.substr(c1 + 1);
    size_t c2 = u.find(':');
    if (u.empty() || c2 == std::string::npos) {
      fine = false;
    } else {
      std::string v = u.substr(c2 + 1);
      size_t c3 = v.find(':');
      if (v.empty()) fine = false;
      else if (c3 != std::string::npos) fine = !v.substr(c3 + 1).empty();
    }
  }
  if (fine) return std::nullopt;
  return "The input data give for " + name + " = " + text + " is not in the proper format." + frame::CR +
         frame::CR + "Please use the following two formats: " + frame::CR +
         "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.";
}

bool CheckRangeFormat(const std::string& text, const std::string& name) {
  std::optional<std::string> message = RangeFormatMessage(text, name);
  if (!message) return true;
  platform::MsgBox(*message, platform::vbExclamation + platform::vbOKOnly, "Input Error");
  return false;
}

std::string LegacyRangeText(const std::string& line) {
  std::string s = frame::TextAfter(line, ":");
  std::string a = BeforeBlank(s);
  s = frame::TextAfter(s, " ");
  std::string b = BeforeBlank(s);
  std::string c = frame::TextAfter(s, " ");
  return a + ":" + b + ":" + c;
}

int HelpContextId(const ModelData& model) {
  const std::string& name = model.ModelName;
  const std::string aquifer = frame::LCase(frame::Trim(model.AquiferKind));
  const std::string source = frame::LCase(frame::Trim(model.SourceKind));
  const bool finite = aquifer == "finite";
  if (name == "One Dimensional") {
    if (finite) return source == "dirichlet" ? 3112 : 3114;
    return source == "dirichlet" ? 3116 : 3118;
  }
  if (name == "Two Dimensional") {
    if (finite) return 3122;
    if (IsContinuousPoint(source)) return 3126;
    if (source == "gaussian") return 3124;
    return 3122;
  }
  if (name == "Three Dimensional") {
    if (finite) return 3134;
    if (IsContinuousPoint(source)) return 3132;
    return 3136;
  }
  if (name == "Time Varying") return 3200;
  if (name == "Unsaturated One Dimensional") return 3300;
  return 3100;
}

int ContentsHelpContextId(const std::string& modelName) {
  if (modelName == "One Dimensional") return 3110;
  if (modelName == "Two Dimensional") return 3120;
  if (modelName == "Three Dimensional") return 3130;
  if (modelName == "Time Varying") return 3200;
  if (modelName == "Unsaturated One Dimensional") return 3300;
  return 3100;
}

void SetHelpContext(HelpContextTarget& window, const ModelData& model) {
  window.SetHelpContextId(HelpContextId(model));
}

std::string PlotFilePath(const std::string& folder, const std::string& dataFolder) {
  // No temporary folder: the data folder, as start-up chooses; never the file system's root.
  std::string f = frame::Trim(folder).empty() ? frame::Trim(dataFolder) : folder;
  if (frame::Trim(f).empty()) throw RuntimeError(frame::ErrPathNotFound);
  if (f.empty() || (f.back() != '\\' && f.back() != '/')) f = frame::Trim(f) + "/";
  return frame::Trim(f) + "phrea.plt";
}

}  // namespace phrea
