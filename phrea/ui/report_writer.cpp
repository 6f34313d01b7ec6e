#include "phrea/ui/report_writer.h"

#include <algorithm>

#include "base/basic.h"
#include "base/ranges.h"
#include "base/text_utilities.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "platform/printer.h"

namespace phrea::ui {
namespace {

// The UTF-8 characters of a text, one element each.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    length = std::min(length, text.size() - i);
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

std::string Join(const std::vector<std::string>& characters, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) text += characters[i];
  return text;
}

void WrapParagraph(const std::string& paragraph, const std::function<bool(const std::string&)>& fits,
                   std::vector<std::string>& lines) {
  const std::vector<std::string> c = Characters(paragraph);
  size_t start = 0;
  for (;;) {
    const size_t n = c.size() - start;
    if (n == 0 || fits(Join(c, start, c.size()))) {
      lines.push_back(Join(c, start, c.size()));
      return;
    }
    // Longest leading piece that fits: lengths 0 .. n-1.
    size_t low = 0;
    size_t high = n - 1;
    while (low < high) {
      const size_t mid = (low + high + 1) / 2;
      if (fits(Join(c, start, start + mid))) low = mid;
      else high = mid - 1;
    }
    const size_t length = low;
    if (length < 2) {
      // A page narrower than two characters: one character a line.
      lines.push_back(c[start]);
      start += 1;
    } else if (c[start + length - 1] == " ") {
      lines.push_back(Join(c, start, start + length));
      start += length;
    } else if (c[start + length - 2] == " ") {
      lines.push_back(Join(c, start, start + length - 1));
      start += length - 1;
    } else {
      lines.push_back(Join(c, start, start + length - 1) + "-");
      start += length - 1;
    }
    if (start >= c.size()) return;
  }
}

}  // namespace

std::string PrintableValue(const std::string& text) {
  return frame::Contains(text, "Monte") ? "Monte Carlo" : frame::FormatByMagnitude(text);
}
std::string PrintableValue(double value) { return frame::FormatByMagnitude(value); }

std::string UnitName(const std::string& caption) { return frame::ReplaceFirst("&", "", caption); }

RangeColumns PrintableRange(const std::string& range) {
  const std::string text = frame::Trim(range);
  const std::vector<std::string> parts = frame::RangeParts(text);
  if (parts.size() == 1) {
    const std::string value = PrintableValue(text);
    return {value, value, PrintableValue(0.0)};
  }
  const std::string minimum = PrintableValue(frame::Val(parts[0]));
  if (parts.size() == 2) {
    const std::string rest = frame::Trim(parts[1]);
    return {minimum, rest.empty() ? minimum : PrintableValue(frame::Val(rest)), PrintableValue(0.0)};
  }
  return {minimum, PrintableValue(frame::Val(parts[1])), PrintableValue(frame::Val(parts[2]))};
}

std::vector<std::string> WrapToWidth(const std::string& text, const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find_first_of("\r\n", start);
    WrapParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start), fits, lines);
    if (end == std::string::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> CutToWidth(const std::string& text, const std::function<bool(const std::string&)>& fits) {
  const std::vector<std::string> c = Characters(text);
  if (c.empty()) return {""};
  std::vector<std::string> lines;
  size_t start = 0;
  do {
    size_t end = start + 1;  // at least one character a line
    while (end < c.size() && fits(Join(c, start, end + 1))) ++end;
    lines.push_back(Join(c, start, end));
    start = end;
  } while (start < c.size());
  return lines;
}

void ReportWriter::Blank() { p_.Print(); }

void ReportWriter::Line(const std::string& text) { p_.Print(text, true); }

void ReportWriter::Bold(const std::string& text, bool endLine) {
  p_.SetFontBold(true);
  p_.Print(text, endLine);
  p_.SetFontBold(false);
}

void ReportWriter::At(int column, const std::string& text, bool endLine) {
  p_.Tab(column);
  p_.Print(text, endLine);
}

void ReportWriter::Column(const std::string& label, int column, const std::string& value) {
  p_.Print(label, false);
  At(column, value, true);
}

void ReportWriter::Labelled(const std::string& label, int column, const std::string& value) {
  Bold(label, false);
  At(column, value, true);
}

void ReportWriter::Wrapped(const std::string& text) {
  const double width = p_.ScaleWidth();
  for (const std::string& line : wrap_(text, [&](const std::string& piece) { return p_.TextWidth(piece) < width; }))
    Line(line);
}

void ReportWriter::RangeRow(const std::string& label, const std::string& range,
                            RangeColumns (*columnsOf)(const std::string&)) {
  p_.Print(label, false);
  const RangeColumns columns = columnsOf(range);
  At(14, columns.Minimum);
  At(32, columns.Maximum);
  At(50, columns.Interval, true);
}

void ReportWriter::CoordinateHeading() {
  Bold("Coordinate and Time Data", true);
  At(13, "Minimum");
  At(30, "Maximum");
  At(45, "Length of Interval", true);
}

void ReportWriter::Head(const std::string& title, const ModelData& model, const std::vector<HeadRow>& kinds,
                        int kindColumn) {
  p_.SetFontBold(false);
  p_.SetFontSize(14);
  Blank();
  Blank();
  // A title wider than the page is wrapped there, not cut at its edge.
  p_.SetFontBold(true);
  const double width = p_.ScaleWidth();
  for (const std::string& line : wrap_(title, [&](const std::string& piece) { return p_.TextWidth(piece) < width; }))
    p_.Print(line, true);
  p_.SetFontBold(false);
  p_.SetFontSize(12);
  Blank();
  Blank();
  Bold(" Title: ", true);
  Wrapped("   " + model.Title);
  Bold(" Author: ", true);
  Wrapped("   " + model.Author);
  Bold(" Comments: ", true);
  Wrapped("   " + model.Comments);
  Blank();
  // The whole path, on as many lines as it needs.
  for (const std::string& line : CutToWidth("Input Data file name: " + model.DataFilePath,
                                            [&](const std::string& piece) { return p_.TextWidth(piece) < width; }))
    Line(line);
  Blank();
  for (const HeadRow& row : kinds) Labelled(row.Label, kindColumn, row.Value);
  Blank();
  Bold("Units:", true);
  Column("  Length:  ", 20, UnitName(model.LengthUnit));
  Column("  Time:  ", 20, UnitName(model.TimeUnit));
  Column("  Concentration: ", 20, UnitName(model.ConcentrationUnit));
}

void ReportWriter::Head(const std::string& title, const ModelData& model) {
  Head(title, model,
       {{"Model: ", model.ModelName}, {"Aquifer: ", model.AquiferKind}, {"Contaminant: ", model.SourceKind}}, 20);
}

}  // namespace phrea::ui
