#include "air/core/gaussian/files.h"
#include "air/core/gaussian/form.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"
#include "base/numbers.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::gaussian {

namespace {

const char* const kDegree = "\xC2\xB0";

std::string F(const std::string& text) { return frame::FormatByMagnitude(text); }
std::string F(double value) { return frame::FormatByMagnitude(value); }

std::string SourceName(const GaussianRecord& r) { return frame::ReplaceFirst("&", "", frame::Trim(SourceOptionCaption(r.SourceType))); }

void WriteCommonBlock(const GaussianRecord& r, frame::TextFileWriter& file) {
  if (r.TurbulenceMode == 100) {
    file.WriteLine("Wind Turbulance: Measured");
    file.WriteLine("Horizontal Angular Fluctuation: " + F(r.SigmaTheta) + " " + kDegree);
    file.WriteLine("Veritical Angular Fluctuation: " + F(r.SigmaPhi) + " " + kDegree);
  } else {
    file.WriteLine("Wind Turbulance: Estimated");
    file.WriteLine("Pasquill - Gifford Stability Class: " + frame::PrintForm(r.StabilityClass));
  }
  const bool typed = r.Source.UseEmissionModel == 0;
  if ((r.SourceType == kPointSource || r.SourceType == kPuffSource) && typed) {
    file.WriteLine("Stack Exit Velocity: " + F(r.ExitVelocity) + " m/s");
    file.WriteLine("Stack Height: " + F(r.StackHeight) + " m");
    file.WriteLine("Effective Stack Height: " + F(r.EffectiveHeight) + " m");
    file.WriteLine("Stack Diameter: " + F(r.StackDiameter) + " m");
    file.WriteLine("Gas Temperature: " + F(r.GasTemperature) + " " + kDegree + "K");
    file.WriteLine("Ambient Air Temperature: " + F(r.AirTemperature) + " " + kDegree + "K");
    file.WriteLine("Air Temperature Gradient: " + F(r.AirTemperatureGradient) + " " + kDegree + "K/m");
    if (r.SourceType == kPuffSource) file.WriteLine("Time since contaminant release: " + F(r.ReleaseTime) + " sec");
  } else if (r.SourceType == kPuffSource) {
    file.WriteLine("Time since contaminant release: " + F(r.ReleaseTime) + " sec");
    file.WriteLine("Length of contaminant release: " + F(r.EmissionPeriod) + " sec");
  } else if (r.SourceType == kInfiniteLineSource || r.SourceType == kFiniteLineSource) {
    file.WriteLine("Effective Release Height: " + F(r.ReleaseHeight) + " m");
    file.WriteLine("Wind Vector - Line Source Angle: " + F(r.LineAngle) + " " + kDegree);
    if (r.SourceType == kFiniteLineSource) {
      file.WriteLine("Length of Line Source: " + F(r.LineLength) + " m");
      file.WriteLine("Center of Line Source: " + F(r.LineCenter) + " m");
    }
  }
  if (r.SourceType != kPuffSource) file.WriteLine("First-order decay rate: " + r.DecayRate + " 1/s ");
  if (!typed) file.WriteLine("Emissions File Name: " + r.Source.EmissionFile);
}

void WriteDataFileLine(frame::TextFileWriter& file) {
  file.WriteLine(frame::DataFileLine(Air().ModelFileName[Index(Model::Gaussian)]));
}

}  // namespace

std::string SourceOptionCaption(int sourceType) {
  static const char* const captions[4] = {"Co&ntinuous Point Source", "Ins&tantaneous (Puff) Source",
                                          "&Infinite Line Source", "&Finite Line Source"};
  return sourceType >= 0 && sourceType < 4 ? captions[sourceType] : "";
}

bool WriteGaussianPlot(int n, frame::TextFileWriter& file, const frame::Ask& tell) {
  const GaussianRecord& r = RecordOf(n);
  const GaussianResultArray& a = Gaussian().GaussianResults;
  double cmax = a.At(1, 1, 1, 1, n);
  for (int t = 1; t <= r.TimeCount; ++t)
    for (int i = 1; i <= r.XCount; ++i)
      for (int j = 1; j <= r.YCount; ++j)
        for (int k = 1; k <= r.ZCount; ++k)
          if (a.At(i, j, k, t, n) > cmax) cmax = a.At(i, j, k, t, n);
  const std::string advice = std::string(frame::LF) + frame::CR;
  if (cmax == 0) {
    tell({"All concentrations calculated are zero and the graph cannot be generated!" + advice +
              "Please check your input data and try again.",
          "Error Information", frame::vbCritical});
    return false;
  }
  if (cmax < 0) {
    tell({"All concentrations calculated are less than zero because your input data may be incorrect!" + advice +
              "Please check and modify your input data and try again.",
          "Error Information", frame::vbCritical});
    return false;
  }
  file.WriteLine("Gaussian Air Model");
  file.WriteLine("Num of X terms: " + frame::PrintForm(r.XCount));
  file.WriteLine("Num of Y terms: " + frame::PrintForm(r.YCount));
  file.WriteLine("Num of Z terms: " + frame::PrintForm(r.ZCount));
  file.WriteLine("Num of Time terms: " + frame::PrintForm(r.TimeCount));
  file.WriteLine("Maximum Concentration: " + F(cmax));
  file.WriteLine("Gaussian Model-" + SourceName(r));
  file.WriteLine("Emission Value: " + r.EmissionRate);
  file.WriteLine("Wind Velocity: " + r.WindSpeed + " m/s");
  WriteCommonBlock(r, file);
  WriteDataFileLine(file);
  file.WriteLine();
  for (int t = 1; t <= r.TimeCount; ++t) {
    const float time = r.TMin + static_cast<float>(t - 1) * r.TInterval;
    file.WriteLine("Time is " + F(time) + " s");
    std::string zLine = "Z Coordinate =>";
    for (int k = 1; k <= r.ZCount; ++k) zLine += ", " + F(r.ZMin + static_cast<float>(k - 1) * r.ZInterval);
    file.WriteLine(zLine);
    for (int i = 1; i <= r.XCount; ++i)
      for (int j = 1; j <= r.YCount; ++j) {
        std::string line = F(r.XMin + static_cast<float>(i - 1) * r.XInterval) + ", " +
                           F(r.YMin + static_cast<float>(j - 1) * r.YInterval);
        for (int k = 1; k <= r.ZCount; ++k) line += ", " + F(a.At(i, j, k, t, n) / cmax);
        file.WriteLine(line);
      }
    file.WriteLine();
    file.WriteLine();
  }
  return true;
}

bool WriteGaussianMonteCarloPlot(int n, frame::TextFileWriter& file) {
  const GaussianRecord& r = RecordOf(n);
  const int terms = Air().Stores[Index(Model::Gaussian)].Iterations - 1;
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Concentrations");
  file.WriteLine("Number of Terms: " + frame::Str(terms));
  file.WriteLine("Gaussian Concentration Model-" + SourceName(r));
  file.WriteLine("Chemical Name: " + r.ChemicalName);
  file.WriteLine("X Coor: " + frame::SinglePrintForm(r.XMin) + "m");
  file.WriteLine("Y Coor: " + frame::SinglePrintForm(r.YMin) + "m");
  file.WriteLine("Z Coor: " + frame::SinglePrintForm(r.ZMin) + "m");
  file.WriteLine("Wind Velocity: " + F(r.WindSpeed));
  WriteCommonBlock(r, file);
  file.WriteLine("Concentration Unit: mg/m3");
  WriteDataFileLine(file);
  file.WriteLine();
  for (int k = 1; k <= terms; ++k) file.WriteLine(F(Gaussian().GaussianTermResults.At(k, n)));
  return true;
}

bool WriteGaussianResults(int n, frame::TextFileWriter& file, const frame::Ask& tell) {
  return GaussianRecordUsesMonteCarlo(n) ? WriteGaussianMonteCarloPlot(n, file) : WriteGaussianPlot(n, file, tell);
}

}  // namespace air::gaussian
