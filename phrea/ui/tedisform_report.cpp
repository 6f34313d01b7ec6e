#include "phrea/ui/tedisform_report.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "frame/error_reporter.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "phrea/ui/saturated_shared.h"
#include "platform/printer.h"

namespace phrea::ui {

std::vector<std::string> WrapTimeVaryingText(const std::string& text,
                                             const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> lines;
  auto fitsText = [&](const QString& piece) { return fits(piece.toStdString()); };
  const QStringList paragraphs = QString::fromStdString(text).split(QRegularExpression("\r\n|\r|\n"));
  for (QString rest : paragraphs) {
    for (;;) {
      if (rest.isEmpty() || fitsText(rest)) {
        lines.push_back(rest.toStdString());
        break;
      }
      qsizetype n = rest.size() - 1;
      while (n > 0 && !fitsText(rest.left(n))) --n;
      if (n < 3) {
        // A line narrower than three characters: one character a line.
        lines.push_back(rest.left(1).toStdString());
        rest = rest.mid(1);
      } else if (rest.at(n - 1) == ' ') {
        lines.push_back(rest.left(n).toStdString());
        rest = rest.mid(n);
      } else if (rest.at(n - 3) == ' ') {
        lines.push_back(rest.left(n - 1).toStdString());
        rest = rest.mid(n - 1);
      } else {
        lines.push_back(rest.left(n - 1).toStdString() + "-");
        rest = rest.mid(n - 1);
      }
      if (rest.isEmpty()) break;
    }
  }
  return lines;
}

namespace {

class Report {
 public:
  Report(const ModelData& m, const std::function<std::string(int)>& unit, platform::Printer& p)
      : m_(m), unit_(unit), p_(p) {}

  void Print() {
    frame::SetMousePointer(frame::MousePointer::Hourglass);
    p_.SetFontSize(14);
    p_.Print();
    p_.Print();
    Bold("Saturated Ground Water Model with Time Dependent Dispersion Coefficients", true);
    p_.SetFontSize(12);
    p_.Print();
    p_.Print();
    Bold(" Title: ", true);
    Wrapped("   " + m_.Title);
    Bold(" Author: ", true);
    Wrapped("   " + m_.Author);
    Bold(" Comments: ", true);
    Wrapped("   " + m_.Comments);
    p_.Print();
    p_.Print("Input Data file name: " + m_.DataFilePath);
    p_.Print();
    Labelled("Model: ", m_.ModelName);
    Labelled("Contaminant Source: ", m_.SourceKind);
    Labelled("Dispersion Coefficient: ", m_.AquiferKind);
    p_.Print();
    Bold("Units:", true);
    At("  Length:  ", 20, UnitName(m_.LengthUnit));
    At("  Time:  ", 20, UnitName(m_.TimeUnit));
    At("  Concentration: ", 20, UnitName(m_.ConcentrationUnit));
    p_.Print();
    Bold("Coordinate and Time Data", true);
    p_.Tab(13);
    p_.Print("Minimum", false);
    p_.Tab(30);
    p_.Print("Maximum", false);
    p_.Tab(45);
    p_.Print("Length of Interval");
    Range(" X Axis", m_.XRange);
    Range(" Y Axis", m_.YRange);
    Range(" Time Range", m_.TimeRange);
    p_.Print();
    p_.Print(" Monte Carlo simulation at x: " + m_.MonteCarloX + " " + unit_(13));
    p_.Print(" Monte Carlo simulation at y: " + m_.MonteCarloY + " " + unit_(12));
    p_.Print(" Monte Carlo simulation at t: " + m_.MonteCarloT + " " + unit_(14));
    p_.Print();
    Bold("Properties:", true);
    p_.Print();
    const std::pair<const char*, std::pair<const std::string*, int>> properties[] = {
        {" Retardation Coefficient: ", {&m_.Retardation, 6}},
        {" Steady-state velocity in X-direction: ", {&m_.VelocityX, 2}},
        {" Steady-state velocity in Y-direction: ", {&m_.VelocityY, 4}},
        {" First Order Decay Coefficient: ", {&m_.DecayCoefficient, 9}},
        {" Maximum Dispersivity: ", {&m_.MaxDispersivity, 8}},
        {" Molecular Diffusion: ", {&m_.MolecularDiffusion, 5}},
        {" Magnitude of Source: ", {&m_.SourceMagnitude, 11}},
        {" Mean Travel Time: ", {&m_.MeanTravelTime, 10}},
        {" Dispersion Ratio Coefficient: ", {&m_.DispersionRatio, 7}},
    };
    for (const auto& [label, value] : properties)
      p_.Print(label + PrintableValue(*value.first) + " " + unit_(value.second));
    p_.EndDoc();
    frame::SetMousePointer(frame::MousePointer::Default);
  }

 private:
  void Bold(const std::string& text, bool endLine) {
    p_.SetFontBold(true);
    p_.Print(text, endLine);
    p_.SetFontBold(false);
  }
  void Labelled(const std::string& label, const std::string& value) {
    Bold(label, false);
    p_.Tab(30);
    p_.Print(value);
  }
  void At(const std::string& label, int column, const std::string& value) {
    p_.Print(label, false);
    p_.Tab(column);
    p_.Print(value);
  }
  void Range(const std::string& label, const std::string& range) {
    const RangeColumns columns = PrintableRange(range);
    p_.Print(label, false);
    p_.Tab(14);
    p_.Print(columns.Minimum, false);
    p_.Tab(32);
    p_.Print(columns.Maximum, false);
    p_.Tab(50);
    p_.Print(columns.Interval);
  }
  void Wrapped(const std::string& text) {
    const double width = p_.ScaleWidth();
    for (const std::string& line :
         WrapTimeVaryingText(text, [&](const std::string& piece) { return p_.TextWidth(piece) < width; }))
      p_.Print(line);
  }

  const ModelData& m_;
  const std::function<std::string(int)>& unit_;
  platform::Printer& p_;
};

}  // namespace

bool PrintTimeVaryingReport(const ModelData& model, const std::function<std::string(int)>& unitCaption,
                            platform::Printer& printer) {
  frame::ErrorRecord error;
  try {
    Report(model, unitCaption, printer).Print();
    return true;
  } catch (...) {
    error = frame::CurrentError();
  }
  printer.KillDoc();
  frame::ReportError(error);
  frame::SetMousePointer(frame::MousePointer::Default);
  return false;
}

bool PrintTimeVaryingReport(const ModelData& model, const UnitLabels& window) {
  return PrintTimeVaryingReport(model, [&window](int k) { return window.UnitCaption(2, k); }, platform::CurrentPrinter());
}

}  // namespace phrea::ui
