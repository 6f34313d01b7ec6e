#include "charvo1/templates/graph_template.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "platform/msgbox.h"

namespace charvo1 {

namespace {

class Writer {
 public:
  void Int16(std::int16_t v) { Raw(static_cast<std::uint16_t>(v), 2); }
  void Int32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
  void Double(double v) {
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof v);
    Raw(bits, 8);
  }
  void String(const std::string& utf8) {
    std::string bytes = frame::Utf8ToCp1252(utf8);
    if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);
    Raw(bytes.size(), 2);
    out_ += bytes;
  }
  const std::string& Bytes() const { return out_; }

 private:
  void Raw(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  std::string out_;
};

class Reader {
 public:
  explicit Reader(const std::string& bytes) : in_(bytes) {}
  std::int16_t Int16() { return static_cast<std::int16_t>(Raw(2)); }
  std::int32_t Int32() { return static_cast<std::int32_t>(Raw(4)); }
  double Double() {
    const std::uint64_t bits = Raw(8);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  std::string String() {
    const size_t n = Raw(2);
    Need(n);
    std::string bytes = in_.substr(pos_, n);
    pos_ += n;
    return frame::Cp1252ToUtf8(bytes);
  }

 private:
  void Need(size_t n) const {
    if (in_.size() - pos_ < n) throw frame::RuntimeError(frame::ErrInputPastEnd);
  }
  std::uint64_t Raw(int n) {
    Need(static_cast<size_t>(n));
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
    pos_ += static_cast<size_t>(n);
    return v;
  }
  const std::string& in_;
  size_t pos_ = 0;
};

void Foreign() { throw frame::RuntimeError(frame::ErrBadFileNameOrNumber); }

void CheckFlag(std::int16_t v) {
  if (v != 0 && v != -1) Foreign();
}

void CheckFont(const TemplateFont& f) {
  if (f.Name.size() > 64 || f.BaseName.size() > 64) Foreign();
  if (!std::isfinite(f.Size) || f.Size < 0 || f.Size > 2000) Foreign();
  if (!std::isfinite(f.BaseSize) || f.BaseSize < 0 || f.BaseSize > 2000) Foreign();
  if (f.Weight < 0 || f.Weight > 1000) Foreign();
  CheckFlag(f.Italic);
}

// The graph model keeps face names without the NUL the file carries.
std::string FileName(const std::string& name) {
  return !name.empty() && name.back() == '\0' ? name : name + '\0';
}
std::string ModelName(const std::string& name) {
  return !name.empty() && name.back() == '\0' ? name.substr(0, name.size() - 1) : name;
}

std::array<const GraphFont*, 7> FontsOf(const GraphModel& m) {
  return {&m.TitleFont, &m.XAxisLabelFont, &m.YAxisLabelFont, &m.AxisNumberFont,
          &m.LegendFont, &m.FootnoteFont, &m.StatisticsFont};
}
std::array<GraphFont*, 7> FontsOf(GraphModel& m) {
  return {&m.TitleFont, &m.XAxisLabelFont, &m.YAxisLabelFont, &m.AxisNumberFont,
          &m.LegendFont, &m.FootnoteFont, &m.StatisticsFont};
}

std::array<bool*, 10> FlagsOf(GraphModel& m) {
  return {&m.Axis.ShowXMinorGrid, &m.Axis.ShowYMinorGrid, &m.Axis.ShowXMajorGrid, &m.Axis.ShowYMajorGrid,
          &m.Axis.ShowXMinorTicks, &m.Axis.ShowYMinorTicks, &m.BarOptions.ShowLine, &m.BarOptions.ShowBars,
          &m.BarOptions.ShowStatistics, &m.BarOptions.ShowPercentages};
}

std::int16_t Flag(bool b) { return b ? -1 : 0; }

}  // namespace

std::string EncodeTemplate(const GraphTemplate& t) {
  Writer w;
  w.String(t.Title);
  w.String(t.Kind);
  for (const TemplateFont& f : t.Fonts) {
    w.String(f.Name);
    w.Double(f.Size);
    w.Int16(f.Italic);
    w.Int16(f.Weight);
    w.String(f.BaseName);
    w.Double(f.BaseSize);
  }
  w.Int16(t.PenStyle);
  w.Int16(t.PenWidth);
  w.Int16(t.BarCount);
  w.Int32(t.BarColor);
  w.Int16(t.BarFillStyle);
  for (std::int16_t flag : t.Flags) w.Int16(flag);
  return w.Bytes();
}

GraphTemplate DecodeTemplate(const std::string& bytes) {
  Reader r(bytes);
  GraphTemplate t;
  t.Title = r.String();
  t.Kind = r.String();
  for (TemplateFont& f : t.Fonts) {
    f.Name = r.String();
    f.Size = r.Double();
    f.Italic = r.Int16();
    f.Weight = r.Int16();
    f.BaseName = r.String();
    f.BaseSize = r.Double();
    CheckFont(f);
  }
  t.PenStyle = r.Int16();
  t.PenWidth = r.Int16();
  t.BarCount = r.Int16();
  t.BarColor = r.Int32();
  t.BarFillStyle = r.Int16();
  for (std::int16_t& flag : t.Flags) {
    flag = r.Int16();
    CheckFlag(flag);
  }
  if (t.PenStyle < 0 || t.PenStyle > 6 || t.PenWidth < 0 || t.PenWidth > 100) Foreign();
  if (t.BarCount < 0 || t.BarCount > kMaxBars || t.BarFillStyle < -2 || t.BarFillStyle > 7) Foreign();
  if ((t.BarColor & 0xFF000000) != 0) Foreign();
  return t;
}

GraphTemplate ReadTemplateFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw frame::RuntimeError(frame::ErrFileNotFound);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return DecodeTemplate(bytes.str());
}

void WriteTemplateFile(const std::string& path, const GraphTemplate& t) {
  std::string bytes = EncodeTemplate(t);
  {
    std::ifstream old(path, std::ios::binary);
    if (old) {
      std::ostringstream previous;
      previous << old.rdbuf();
      const std::string before = previous.str();
      if (before.size() > bytes.size()) bytes += before.substr(bytes.size());
    }
  }
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw frame::RuntimeError(frame::ErrPathFileAccess);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      throw frame::RuntimeError(frame::ErrDeviceIO);
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    throw frame::RuntimeError(frame::ErrPathFileAccess);
  }
}

void CaptureTemplate(const GraphModel& m, GraphTemplate& t) {
  t.Title = frame::Trim(m.Texts.Title);
  t.Kind = m.GraphType == kGraphMonteCarlo ? kBarChartKind : kLineChartKind;
  const auto fonts = FontsOf(m);
  for (size_t i = 0; i < fonts.size(); ++i) {
    TemplateFont& f = t.Fonts[i];
    f.Name = FileName(fonts[i]->Name);
    f.Size = fonts[i]->Size;
    f.Italic = Flag(fonts[i]->Italic);
    f.Weight = static_cast<std::int16_t>(fonts[i]->Weight);
    f.BaseName = FileName(fonts[i]->BaseName);
  }
  const CurveAttribute first = m.CurveAttributes.size() > 1 ? m.CurveAttributes[1] : CurveAttribute{};
  t.PenStyle = static_cast<std::int16_t>(first.PenStyle);
  t.PenWidth = static_cast<std::int16_t>(first.PenWidth);
  t.BarCount = static_cast<std::int16_t>(m.BarOptions.BarCount);
  t.BarColor = static_cast<std::int32_t>(m.BarOptions.BarColor);
  t.BarFillStyle = static_cast<std::int16_t>(m.BarOptions.BarFillStyle);
  const bool flags[10] = {m.Axis.ShowXMinorGrid,  m.Axis.ShowYMinorGrid,       m.Axis.ShowXMajorGrid,
                          m.Axis.ShowYMajorGrid,  m.Axis.ShowXMinorTicks,      m.Axis.ShowYMinorTicks,
                          m.BarOptions.ShowLine,  m.BarOptions.ShowBars,       m.BarOptions.ShowStatistics,
                          m.BarOptions.ShowPercentages};
  for (size_t i = 0; i < 10; ++i) t.Flags[i] = Flag(flags[i]);
}

bool ApplyTemplate(const GraphTemplate& t, GraphModel& m) {
  const char* expected = m.GraphType == kGraphMonteCarlo ? kBarChartKind : kLineChartKind;
  if (t.Kind != expected) {
    platform::MsgBox("This template file is for " + t.Kind + "." + frame::CR + frame::CR +
                         "Please select a correct template file.",
                     platform::vbInformation, "Incorrect Template File");
    return false;
  }
  m.Texts.Title = frame::Trim(t.Title);
  const auto fonts = FontsOf(m);
  for (size_t i = 0; i < fonts.size(); ++i) {
    const TemplateFont& f = t.Fonts[i];
    fonts[i]->Name = ModelName(f.Name);
    fonts[i]->Size = f.Size;
    fonts[i]->Italic = f.Italic != 0;
    fonts[i]->Weight = f.Weight;
    fonts[i]->BaseName = ModelName(f.BaseName);
  }
  if (m.CurveAttributes.size() < 16) m.CurveAttributes.resize(16);
  for (int i = 1; i <= 15; ++i) {
    m.CurveAttributes[i].PenStyle = t.PenStyle;
    m.CurveAttributes[i].PenWidth = t.PenWidth;
  }
  m.BarOptions.BarCount = t.BarCount;
  m.BarOptions.BarColor = static_cast<std::uint32_t>(t.BarColor);
  m.BarOptions.BarFillStyle = t.BarFillStyle;
  const auto flags = FlagsOf(m);
  for (size_t i = 0; i < flags.size(); ++i) *flags[i] = t.Flags[i] != 0;
  return true;
}

}  // namespace charvo1
