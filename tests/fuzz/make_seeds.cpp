// orvane_fuzz_seeds DIR: writes seed files of every kind the programs write, through the programs'
// own save code: DIR/groundwater, DIR/air and DIR/surface (each sample of the suite read and saved
// again, which gives every data-file kind, Monte Carlo sections with their results among them;
// beside them a Jury groundwater-mode file with its results, Farmers and Cowherd files),
// DIR/plot (the plot files phrea-calc writes for the groundwater samples), DIR/database (a chemical
// database), DIR/templates (line and bar templates of both graphing
// programs) and DIR/preferences (the default orvane.ini).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <filesystem>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "air/core/files.h"
#include "air/core/registry.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "charvo/chart_template.h"
#include "charvo1/templates/graph_template.h"
#include "frame/preferences.h"
#include "frame/state.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

void AirSeeds(const fs::path& dir) {
  using namespace air;
  soil::InstallSoilModelBodies();
  frame::App().ChemicalDatabasePath = (dir / "no-database.mdb").string();
  Air() = AirProgramState{};
  ChemicalProperties benzene, toluene;
  benzene.ChemicalName = "Benzene";
  benzene.HenryCoefficient = 0.2;
  benzene.Koc = 100;
  toluene = benzene;
  toluene.ChemicalName = "Toluene";
  Air().SelectedChemicals = {benzene, toluene};
  Air().ChemicalCount = 2;
  DimensionModelArrays("Farmers", 2);
  DimensionModelArrays("Cowherd", 2);
  DimensionModelArrays("Jury", 2);
  for (int n = 1; n <= 2; ++n) {
    const std::string name = n == 1 ? "Benzene" : "Toluene";
    soil::FarmersOf(n) = soil::FarmersRecord{name, "1000", "1E-07", ".5", "1", "1.5", "100", ".1", ".4", ".1", "", "", "293"};
    soil::CowherdOf(n) = soil::CowherdRecord{name, "100", "10", "10", "5", "0", "50", "1000000", ""};
    soil::JuryRecord& r = soil::JuryOf(n);
    r.ChemicalNameText = name;
    r.InfiltrationRateText = "0";
    r.BulkDensityText = "1.35";
    r.WaterContentText = ".2";
    r.PorosityText = ".4";
    r.SoilColumnLengthText = "20:30:50";
    r.ExposurePeriodText = "1:1:2";
  }
  WriteEmissionFile((dir / "farmers.frm").string(), "Farmers");
  WriteEmissionFile((dir / "cowherd.cow").string(), "Cowherd");
  WriteEmissionFile((dir / "jury.jry").string(), "Jury");
  // The groundwater mode keeps a depth x time grid per chemical after the chemical blocks.
  Air().JuryGroundwaterMode = true;
  soil::JuryResultGrid& g = soil::Jury().Grid;
  g.TimeCount = 2;
  g.DepthCount = 2;
  g.Depths.assign(3, {0, 20, 50});
  g.Times.assign(3, {0, 1, 2});
  g.Values.assign(3, std::vector<double>(3 * 3 * 4, 0.0));
  for (int c = 1; c <= 2; ++c)
    for (int j = 1; j <= 2; ++j)
      for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k) g.Value(c, j, i, k) = 0.001 * c + 0.01 * j + 0.1 * i + k;
  WriteEmissionFile((dir / "jury-groundwater.jur").string(), "Jury");
}

// Every sample of a program (and the checked-in corpus of its target) as the program saves it.
void Resaved(const fs::path& dir, const std::string& target, const std::vector<fs::path>& from) {
  for (const fs::path& folder : from) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      if (!e.is_regular_file()) continue;
      const fs::path out = dir / ("saved-" + e.path().filename().string());
      if (!orvane::fuzz::Resave(target, e.path().string(), out.string())) {
        std::fprintf(stderr, "orvane_fuzz_seeds: %s refuses %s\n", target.c_str(), e.path().c_str());
        std::exit(1);
      }
    }
  }
}

// The plot file phrea-calc writes for each groundwater sample it computes (a sample it refuses
// writes none).
void PlotSeeds(const fs::path& dir, const fs::path& samples) {
  for (const fs::directory_entry& e : fs::directory_iterator(samples)) {
    const std::string in = e.path().string();
    const std::string out = (dir / ("phrea-calc-" + e.path().filename().string() + ".plt")).string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::freopen("/dev/null", "w", stdout);
      ::execl(ORVANE_PHREA_CALC, ORVANE_PHREA_CALC, in.c_str(), out.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
      std::fprintf(stderr, "orvane_fuzz_seeds: phrea-calc did not run over %s\n", in.c_str());
      std::exit(1);
    }
  }
}

// A chemical database of three chemicals, made as the program makes and fills one.
void DatabaseSeeds(const fs::path& dir) {
  const std::string path = (dir / "chemicals.db").string();
  fs::remove(path);
  air::CreateChemicalDatabase(path);
  air::ChemicalDatabase db(path);
  std::vector<air::ChemicalProperties> chemicals(3);
  const char* names[] = {"Benzene", "Toluene", "Trichloroethylene"};
  for (size_t i = 0; i < chemicals.size(); ++i) {
    chemicals[i].ChemicalName = names[i];
    chemicals[i].MolecularWeight = 78.1 + 14 * static_cast<double>(i);
    chemicals[i].HenryCoefficient = 0.2 + 0.1 * static_cast<double>(i);
    chemicals[i].Koc = 100 + 50 * static_cast<double>(i);
  }
  db.AddAll(chemicals);
}

void TemplateSeeds(const fs::path& dir) {
  charvo1::GraphTemplate line;
  line.Title = "Concentration";
  line.Kind = charvo1::kLineChartKind;
  for (auto& f : line.Fonts) f = {"Arial", 10, 0, 400, "Arial", 10};
  line.PenWidth = 1;
  charvo1::WriteTemplateFile((dir / "graph.lin").string(), line);
  charvo1::GraphTemplate bar = line;
  bar.Kind = charvo1::kBarChartKind;
  bar.BarCount = 10;
  bar.Flags[7] = -1;
  charvo1::WriteTemplateFile((dir / "graph.bar").string(), bar);
  charvo::WriteTemplateFile((dir / "chart.lin").string(), charvo::ChartAttributes{});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvane_fuzz_seeds DIR\n");
    return 2;
  }
  orvane::fuzz::InstallQuietMessages();
  const fs::path dir = argv[1];
  for (const char* sub : {"groundwater", "air", "surface", "plot", "templates", "preferences", "database"})
    fs::create_directories(dir / sub);
  const fs::path samples = orvane::fuzz::SamplePath("");
  Resaved(dir / "groundwater", "groundwater", {samples / "phrea", fs::path(ORVANE_FUZZ_DIR) / "corpus/groundwater"});
  Resaved(dir / "air", "air", {samples / "air", fs::path(ORVANE_FUZZ_DIR) / "corpus/air"});
  Resaved(dir / "surface", "surface", {samples / "surface", fs::path(ORVANE_FUZZ_DIR) / "corpus/surface"});
  PlotSeeds(dir / "plot", samples / "phrea");
  AirSeeds(dir / "air");
  DatabaseSeeds(dir / "database");
  TemplateSeeds(dir / "templates");
  frame::App().SuiteFolder = (dir / "suite").string();
  frame::SetDefaultPaths();
  frame::App().ThreadsSetting = "2";
  frame::WriteIniFile((dir / "preferences" / "orvane.ini").string());
  return 0;
}
