#include "charvo/chart_template.h"

#include <QCoreApplication>
#include <cstring>
#include <fstream>
#include <sstream>

#include "graphs/core/graph_utils.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "platform/dialogs.h"

namespace charvo {

namespace {

constexpr std::uint16_t kVariantEmpty = 0;
constexpr std::uint16_t kVariantLong = 3;

class Writer {
 public:
  void I16(std::int16_t v) { Raw(&v, 2); }
  void U16(std::uint16_t v) { Raw(&v, 2); }
  void Dbl(double v) { Raw(&v, 8); }
  void Text(const std::string& utf8) {
    const std::string bytes = frame::Utf8ToCp1252(utf8).substr(0, 65535);
    U16(static_cast<std::uint16_t>(bytes.size()));
    out_ += bytes;
  }
  void Colour(std::uint32_t rgb) {
    U16(kVariantLong);
    const std::int32_t v = static_cast<std::int32_t>(rgb);
    Raw(&v, 4);
  }
  std::string Bytes() const { return out_; }

 private:
  // The suite runs on little-endian machines only, as its file formats do.
  void Raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
  std::string out_;
};

class Reader {
 public:
  explicit Reader(const std::string& bytes) : in_(bytes) {}
  void I16(std::int16_t& v) { Raw(&v, 2); }
  void Dbl(double& v) { Raw(&v, 8); }
  void Text(std::string& v) {
    std::uint16_t n = 0;
    Raw(&n, 2);
    Need(n);
    v = frame::Cp1252ToUtf8(std::string_view(in_).substr(pos_, n));
    pos_ += n;
  }
  void Colour(std::uint32_t& v) {
    std::uint16_t tag = 0;
    Raw(&tag, 2);
    if (tag == kVariantEmpty) {
      v = 0;
      return;
    }
    if (tag != kVariantLong) throw frame::RuntimeError(frame::ErrTypeMismatch);
    std::int32_t value = 0;
    Raw(&value, 4);
    v = static_cast<std::uint32_t>(value);
  }

 private:
  void Need(std::size_t n) const {
    if (pos_ + n > in_.size()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  }
  void Raw(void* p, std::size_t n) {
    Need(n);
    std::memcpy(p, in_.data() + pos_, n);
    pos_ += n;
  }
  const std::string& in_;
  std::size_t pos_ = 0;
};

// One field list for both directions, in file order.
template <typename IO, typename Record>
void Fields(IO& io, Record& a) {
  io.I16(a.BorderTypes);
  io.I16(a.ViewingStyle);
  io.I16(a.DataPrecision);
  io.I16(a.DataShadows);
  io.I16(a.MarkDataPoints);
  io.Colour(a.TextColor);
  io.Colour(a.DeskColor);
  io.Colour(a.ShadowColor);
  io.Colour(a.GraphForeColor);
  io.Colour(a.GraphBackColor);
  io.Colour(a.TAForeColor);
  io.Colour(a.TABackColor);
  io.I16(a.BitmapGradientMode);
  io.I16(a.QuickStyle);
  io.I16(a.FixedFonts);
  io.I16(a.FontSize);
  io.Text(a.MainTitleFont);
  io.I16(a.MainTitleBold);
  io.I16(a.MainTitleItalic);
  io.Dbl(a.FontSizeTitleCntl);
  io.Text(a.LabelFont);
  io.I16(a.LabelBold);
  io.I16(a.LabelItalic);
  io.Dbl(a.FontSizeALCntl);
  io.Text(a.SubTitleFont);
  io.I16(a.SubTitleBold);
  io.I16(a.SubTitleItalic);
  io.Dbl(a.FontSizeMBCntl);
  io.Text(a.TableFont);
  io.I16(a.TableItalic);
  io.I16(a.TableBold);
  io.Dbl(a.TableTextSize);
  io.I16(a.StatisticsBorder);
  io.Dbl(a.FontSizeLegendCntl);
  io.I16(a.GridInFront);
  io.I16(a.GridLineControl);
  io.I16(a.GridStyle);
  io.I16(a.SurfaceGridStyle);
  io.I16(a.XAxisScaleControl);
  io.I16(a.ManualScaleControlX);
  io.I16(a.YAxisScaleControl);
  io.I16(a.ManualScaleControlY);
  io.I16(a.SurfaceZScaleControl);
  io.I16(a.SurfaceManualScaleZ);
  io.I16(a.ManualScaleControlYBar);
  io.I16(a.ManualScaleControlYContour);
  io.I16(a.SurfaceManualScaleX);
  io.I16(a.SurfaceManualScaleY);
  io.I16(a.GridLineControlBar);
  io.I16(a.BarPlottingMethod);
  io.I16(a.LinePlottingMethod);
  io.Colour(a.BarBorderColor);
  io.Colour(a.BarColor);
  io.I16(a.BarHatch);
  io.Colour(a.LineColor);
  io.I16(a.LineType);
  io.I16(a.BarCount);
  io.I16(a.ShowLine);
  io.I16(a.ShowBars);
  io.I16(a.ShowStatistics);
  io.I16(a.ShowPercentages);
  io.Text(a.StatisticsTitle);
  io.I16(a.StatisticsLocation);
  io.I16(a.AllowZooming);
  io.I16(a.ManualXTicks);
  io.Dbl(a.XAxisLineStep);
  io.I16(a.XMinorTicks);
  io.I16(a.ShowTickMarkX);
  io.I16(a.XAxisLongTicks);
  io.I16(a.ManualYTicks);
  io.Dbl(a.YAxisLineStep);
  io.I16(a.YMinorTicks);
  io.I16(a.ShowTickMarkY);
  io.I16(a.YAxisLongTicks);
  io.I16(a.ManualZTicks);
  io.Dbl(a.ZAxisLineStep);
  io.I16(a.ZMinorTicks);
  io.I16(a.ShowTickMarkZ);
  io.I16(a.ZAxisLongTicks);
}

// Writer takes values; give it a const view through a copy-free adaptor.
struct ConstWriter {
  Writer& w;
  void I16(std::int16_t v) { w.I16(v); }
  void Dbl(double v) { w.Dbl(v); }
  void Text(const std::string& v) { w.Text(v); }
  void Colour(std::uint32_t v) { w.Colour(v); }
};

// The folder part of a path, as written: folder names are case-sensitive here.
std::string FolderOf(const std::string& path) {
  const std::string trimmed = frame::Trim(path);
  const std::string name = charvo1::FileNameFromPath(trimmed);
  std::string folder = trimmed.substr(0, trimmed.size() >= name.size() ? trimmed.size() - name.size() : 0);
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

}  // namespace

std::string EncodeTemplate(const ChartAttributes& a) {
  Writer w;
  ConstWriter cw{w};
  Fields(cw, a);
  return w.Bytes();
}

ChartAttributes DecodeTemplate(const std::string& bytes) {
  ChartAttributes a;
  Reader r(bytes);
  Fields(r, a);
  return a;
}

void WriteTemplateFile(const std::string& path, const ChartAttributes& a) {
  // The file holds the record and nothing else: a longer file written over loses its tail (which
  // the reader never reads), as the whole file is replaced rather than overwritten in place.
  frame::WriteFileAtomically(path, EncodeTemplate(a));
}

void ReadTemplateFile(const std::string& path, ChartAttributes& a) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw frame::RuntimeError(frame::ErrFileNotFound);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  a = DecodeTemplate(bytes.str());  // a stays as it was when the record is refused
}

void LoadBarOptionsFromAttributes(CharvoState& s) {
  charvo1::BarChartOptions& b = s.Base.Graph.BarOptions;
  b.BarCount = s.Chart.BarCount;
  b.ShowLine = s.Chart.ShowLine != 0;
  b.ShowBars = s.Chart.ShowBars != 0;
  b.ShowStatistics = s.Chart.ShowStatistics != 0;
  b.ShowPercentages = s.Chart.ShowPercentages != 0;
}

void StoreBarOptionsInAttributes(CharvoState& s) {
  const charvo1::BarChartOptions& b = s.Base.Graph.BarOptions;
  s.Chart.BarCount = static_cast<std::int16_t>(b.BarCount);
  s.Chart.ShowLine = b.ShowLine ? kTrue : kFalse;
  s.Chart.ShowBars = b.ShowBars ? kTrue : kFalse;
  s.Chart.ShowStatistics = b.ShowStatistics ? kTrue : kFalse;
  s.Chart.ShowPercentages = b.ShowPercentages ? kTrue : kFalse;
}

std::string ChooseTemplateFile(const CharvoState& s, const std::string& title, const std::string& presentPath) {
  std::string result = kNothingToDo;
  const bool bar = s.Base.Graph.GraphType == charvo1::kGraphMonteCarlo;
  platform::FileDialogRequest request;
  request.title = title;
  request.filter = kTemplateFilter;
  if (charvo1::FileIsPresent(presentPath)) {
    request.fileName = presentPath;
    request.initialFolder = FolderOf(presentPath);
    request.filterIndex = bar ? 2 : 1;
  } else {
    request.initialFolder = QCoreApplication::applicationDirPath().toStdString();
    request.fileName = bar ? "*.bar" : "*.lin";
    request.filterIndex = bar ? 2 : 1;
  }
  const bool open = title.find("Open") != std::string::npos;
  platform::FileDialogResult chosen;
  if (open) chosen = platform::Dialogs().Open(request);
  else if (title.find("Save") != std::string::npos) chosen = platform::Dialogs().Save(request);
  if (chosen.cancelled) return kNothingToDo;  // the cancel error leaves without a word
  const std::string name = chosen.fileName;
  auto fail = [&name](int number) {
    return frame::GuardedStep(frame::SilentResume::Leave, [number] { throw frame::RuntimeError(number); }, name);
  };
  if (open && !charvo1::FileIsPresent(name)) {
    fail(frame::ErrFileNotFound);
    return kNothingToDo;
  }
  // Replacing an existing file goes on only when the reporter's question is answered Yes.
  if (!open && charvo1::FileIsPresent(name) && !fail(frame::ErrFileExists)) return kNothingToDo;
  return name;
}

bool OpenTemplate(CharvoState& s) {
  const std::string name = ChooseTemplateFile(s, "Open Graph Template", s.CurrentTemplatePath);
  if (name == kNothingToDo) return false;
  if (!frame::GuardedStep(frame::SilentResume::Leave, [&] { ReadTemplateFile(name, s.Chart); }, name))
    return false;
  LoadBarOptionsFromAttributes(s);
  s.CurrentTemplatePath = name;
  return true;
}

bool SaveTemplate(CharvoState& s, const std::string& mode) {
  std::string name = frame::Trim(s.CurrentTemplatePath);
  if (mode == "Save As" || !charvo1::FileIsPresent(name)) name = ChooseTemplateFile(s, "Save Graph Template", name);
  if (name == kNothingToDo) return false;
  StoreBarOptionsInAttributes(s);
  if (!frame::GuardedStep(frame::SilentResume::Leave, [&] { WriteTemplateFile(name, s.Chart); }, name))
    return false;
  s.CurrentTemplatePath = name;
  return true;
}

}  // namespace charvo
