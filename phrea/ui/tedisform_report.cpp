#include "phrea/ui/tedisform_report.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "frame/modelwindow/run.h"
#include "phrea/ui/report_writer.h"
#include "frame/modelwindow/run.h"
#include "phrea/ui/report_writer.h"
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
      : m_(m), unit_(unit), w_(p, WrapTimeVaryingText) {}

  void Print() {
    w_.Head("Saturated Ground Water Model with Time Dependent Dispersion Coefficients", m_,
            {{"Model: ", m_.ModelName},
             {"Contaminant Source: ", m_.SourceKind},
             {"Dispersion Coefficient: ", m_.AquiferKind}},
            30);
    w_.Blank();
    w_.CoordinateHeading();
    w_.RangeRow(" X Axis", m_.XRange);
    w_.RangeRow(" Y Axis", m_.YRange);
    w_.RangeRow(" Time Range", m_.TimeRange);
    w_.Blank();
    w_.Line(" Monte Carlo simulation at x: " + m_.MonteCarloX + " " + unit_(13));
    w_.Line(" Monte Carlo simulation at y: " + m_.MonteCarloY + " " + unit_(12));
    w_.Line(" Monte Carlo simulation at t: " + m_.MonteCarloT + " " + unit_(14));
    w_.Blank();
    w_.Bold("Properties:", true);
    w_.Blank();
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
    for (const auto& [label, value] : properties) w_.Line(label + PrintableValue(*value.first) + " " + unit_(value.second));
  }

 private:
  const ModelData& m_;
  const std::function<std::string(int)>& unit_;
  ReportWriter w_;
};

}  // namespace

void PrintTimeVaryingPages(const ModelData& model, const std::function<std::string(int)>& unitCaption,
                           platform::Printer& printer) {
  Report(model, unitCaption, printer).Print();
  printer.EndDoc();
}

bool PrintTimeVaryingReport(const ModelData& model, const std::function<std::string(int)>& unitCaption,
                            platform::Printer& printer) {
  return frame::PrintGuarded(printer, [&](platform::Printer& p) { PrintTimeVaryingPages(model, unitCaption, p); });
}

}  // namespace phrea::ui
