#include "air/core/boxgas/body.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/registry.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace air::boxgas {

namespace {

std::string Fbm(const std::string& text) { return frame::FormatByMagnitude(text); }

void WriteHead(const VolatilRecord& r, frame::TextFileWriter& file) {
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Emissions");
  file.WriteLine("Number of Terms: " + frame::Str(VolatilMonteCarloStore().Iterations - 1));
  file.WriteLine("Volatilization from Water");
  file.WriteLine("Chemical Name: " + r.ChemicalName);
  file.WriteLine("Concentration in gas phase at outer edge of the film (Cg): " + Fbm(r.GasConcentration) + " g/cm\u00b3");
  file.WriteLine("Concentration in liquid phase at outer edge of the film (Cl): " + Fbm(r.LiquidConcentration) +
                 " g/cm\u00b3");
  file.WriteLine("Embient Air Temperature (T): " + Fbm(r.AirTemperature) + " \u00b0K");
  file.WriteLine("Wind Speed in Embient Air (Vw): " + Fbm(r.WindSpeed) + " cm/s");
  file.WriteLine("Gas-phase exchange coefficient (kg): " + Fbm(r.GasExchangeCoefficient) + " cm/s");
  file.WriteLine("Liquid-phase exchange coefficient (kl): " + Fbm(r.LiquidExchangeCoefficient) + " cm/s");
}

void WriteTail(frame::TextFileWriter& file) {
  file.WriteLine("Volatilization Unit: g/cm\u00b2s");
  file.WriteLine(frame::DataFileLine(Air().ModelFileName[Index(Model::Volatilization)]));
  file.WriteLine();
}

// One comma-delimited item of a line: leading blanks dropped, a leading double quote keeps commas.
std::string Item(frame::TextFileReader& file) {
  const std::string line = frame::LTrim(file.ReadLine());
  if (!line.empty() && line[0] == '"') {
    const size_t close = line.find('"', 1);
    return line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  }
  return frame::RTrim(line.substr(0, line.find(',')));
}

std::string ResultMarker(int n) { return "[Begin Monte Carlo Result Values : " + frame::IntText(n) + " ]"; }

}  // namespace

bool WriteVolatilPlotFile(int chemical, frame::TextFileWriter& file) {
  try {
    const VolatilRecord& r = VolatilRecordOf(chemical);
    WriteHead(r, file);
    file.WriteLine("TITLE: " + frame::Trim(r.ChemicalName) + " Volatilization");
    WriteTail(file);
    for (int j = 1; j <= VolatilMonteCarloStore().Iterations - 1; ++j)
      file.WriteLine(frame::FormatByMagnitude(Volatil().VolatilTermResults(j, chemical)));
  } catch (const frame::RuntimeError&) {
    return false;
  }
  return true;
}

bool WriteVolatilResultText(int chemical, frame::TextFileWriter& file) {
  try {
    const VolatilRecord& r = VolatilRecordOf(chemical);
    WriteHead(r, file);
    WriteTail(file);
    file.WriteLine("Volatilization of Volatile Contaminant from Water: " + Fbm(r.VolatilizationRate) + " g/cm\u00b2s");
    file.WriteLine();
  } catch (const frame::RuntimeError&) {
    return false;
  }
  return true;
}

void WriteVolatilSection(frame::TextFileWriter& file) {
  VolatilModelData& data = Volatil();
  file.WriteLine(data.UseSameParameters ? "True" : "False");
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    const VolatilRecord& r = VolatilRecordOf(n);
    for (const std::string* t : {&r.ChemicalName, &r.VolatilizationRate, &r.GasConcentration, &r.LiquidConcentration,
                                 &r.AirTemperature, &r.WindSpeed, &r.GasExchangeCoefficient,
                                 &r.LiquidExchangeCoefficient})
      file.WriteLine(frame::Trim(*t));
    TransferMonteCarloStore(Model::Volatilization, true);
    WriteAirMonteCarloSection(file);
    file.WriteLine(ResultMarker(n));
    for (int j = 1; j <= VolatilMonteCarloStore().Iterations - 1; ++j)
      WriteNumber(file, data.VolatilTermResults.ValueOrZero(j, n));
  }
}

void ReadVolatilSection(frame::TextFileReader& file) {
  VolatilModelData& data = Volatil();
  data.UseSameParameters = Item(file) == "True";
  const int chemicals = Air().ChemicalCount;
  if (data.VolatilRecords.size() < static_cast<size_t>(chemicals) + 1) data.VolatilRecords.resize(chemicals + 1);
  for (int n = 1; n <= chemicals; ++n) {
    VolatilRecord& r = VolatilRecordOf(n);
    r.ChemicalName = frame::LTrim(file.ReadLine());
    for (std::string* t : {&r.VolatilizationRate, &r.GasConcentration, &r.LiquidConcentration, &r.AirTemperature,
                           &r.WindSpeed, &r.GasExchangeCoefficient, &r.LiquidExchangeCoefficient})
      *t = Item(file);
    ReadAirMonteCarloSection(file);
    TransferMonteCarloStore(Model::Volatilization, false);
    if (Item(file) != ResultMarker(n)) throw frame::RuntimeError(frame::ErrInputPastEnd);
    const int terms = VolatilMonteCarloStore().Iterations;
    data.VolatilTermResults.ReDimKeepingTerms(terms - 1, chemicals);
    for (int j = 1; j <= terms - 1; ++j) data.VolatilTermResults(j, n) = ReadNamedNumber(file, "Monte Carlo result value");
  }
}

void RegisterVolatilModelBody() {
  ModelBody body;
  body.Write = WriteVolatilSection;
  body.Read = ReadVolatilSection;
  body.Dimension = [](int n) { Volatil().VolatilRecords.resize(static_cast<size_t>(n < 0 ? 0 : n) + 1); };
  body.Clear = [] { Volatil() = VolatilModelData{}; };
  body.Snapshot = SnapshotOf(&Volatil, &frame::MonteCarlo);
  RegisterModelBody(Model::Volatilization, std::move(body));
}

}  // namespace air::boxgas
