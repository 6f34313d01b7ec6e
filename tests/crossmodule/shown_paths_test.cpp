// Paths in the air and groundwater programs' messages and file-name panels are shown exactly as
// given: a mixed-case path holding blanks comes back in its own case, on a case-sensitive system
// the only form that names the file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "air/core/datafile.h"
#include "air/core/emission.h"
#include "air/core/files.h"
#include "air/ui/chemicalfrm.h"
#include "frame/state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/modeldata.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/unsatForm.h"
#include "platform/testing/scripted.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The head of a groundwater data file of the model kind.
std::string GroundwaterFileHead(const std::string& model) {
  return "Version 9.1\r\n[Begin Input Data]\r\nAuthor: \r\n\r\n[Begin Title]\r\nTitle: \r\n[End Title]\r\n\r\n"
         "[Begin Comments]\r\nComments: \r\n[End Comments]\r\n\r\nModel: " +
         model + "\r\nAquifer: Semi-Infinite\r\nContaminant: Dirichlet\r\n";
}

air::ChemicalProperties Benzene(double molecularWeight) {
  air::ChemicalProperties c;
  c.ChemicalName = "Benzene";
  for (int p = 0; p < air::kPropertyCount; ++p) c.Property(p) = p + 1.5;
  c.MolecularWeight = molecularWeight;
  return c;
}

class ShownPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    folder = fs::path(temp_.path().toStdString()) / "Run Data" / "Mixed Case";
    fs::create_directories(folder);
    phrea::RegisterDriverSections();
  }
  void TearDown() override {
    frame::App() = frame::FrameState{};
    air::Air() = air::AirProgramState{};
    phrea::State() = phrea::ProgramState{};
  }

  // The file-name panel of the groundwater main window after a window showed the model of path.
  static std::string PanelShownBy(const std::string& path, const std::function<void()>& showInWindow) {
    QLabel panel;
    panel.setObjectName("filenamePanel");
    phrea::State() = phrea::ProgramState{};
    phrea::State().ModelData.DataFilePath = path;
    showInWindow();
    return panel.text().toStdString();
  }

  fs::path folder;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;

 private:
  QTemporaryDir temp_;
};

TEST_F(ShownPaths, MessagesAndPanelsShowThePathAsGiven) {
  struct Case {
    const char* name;
    std::string file;  // under the mixed-case folder
    // Brings up the message or panel for path and returns its text.
    std::function<std::string(const std::string& path)> shown;
    std::vector<std::string> expected;  // with PATH for the path; each must appear
  };
  const std::string database = (folder / "Chem Data" / "Site Chemicals.mdb").string();
  const std::vector<Case> cases = {
      {"time-varying window opening a one-dimensional file", "Tce1d Column.one",
       [&](const std::string& path) {
         Write(path, GroundwaterFileHead("One Dimensional"));
         dialogs.ChooseFile(path);
         messages.Answer(platform::vbOK);
         std::string tag;
         EXPECT_FALSE(phrea::ui::OpenDataFile(phrea::State(), tag, 0, "Time Varying", "Time Varying"));
         return messages.Last().prompt;
       },
       {"PATH holds a One Dimensional model.\r\rPlease open a Time Varying data file."}},
      {"chemical data mismatch", "Stack Site.gas",
       [&](const std::string& path) {
         fs::create_directories(fs::path(database).parent_path());
         air::CreateChemicalDatabase(database);
         air::ChemicalDatabase(database).Add(Benzene(78.11));
         frame::App().ChemicalDatabasePath = database;
         std::vector<air::ChemicalProperties> chemicals = {Benzene(80)};
         air::Air().SelectedChemicals = chemicals;
         air::Air().ChemicalCount = 1;
         messages.Answer(platform::vbNo);
         air::CheckChemicalsAgainstDatabase(chemicals, path, platform::ShowMessage);
         return messages.Boxes().front().prompt;
       },
       {"Data File : PATH\r", "Chemical Database : " + database}},
      {"missing chemical database", "Chem Data/Mixed Chemicals.mdb",
       [&](const std::string& path) {
         frame::App().ChemicalDatabasePath = path;
         messages.Answer(platform::vbOK);
         air::ui::chemicalfrm form;
         return messages.Last().prompt;
       },
       {"Cannot find chemical database 'PATH'."}},
      {"Jury groundwater file in the air program", "Jury Column.jry",
       [&](const std::string& path) {
         Write(path, "Jury's Unsaturated Model\r\n");
         air::Air().JuryGroundwaterMode = false;
         messages.Answer(platform::vbOK);
         EXPECT_ANY_THROW(air::ReadEmissionFile(path, platform::ShowMessage));
         return messages.Last().prompt;
       },
       {"PATH is an output of Jury's Model running under Ground Water Model.\r\rYou are using Air/Soil Model."}},
      {"Jury air file in the groundwater program", "Jury Soil.jry",
       [&](const std::string& path) {
         Write(path, "Jury's Model\r\n");
         air::Air().JuryGroundwaterMode = true;
         messages.Answer(platform::vbOK);
         EXPECT_ANY_THROW(air::ReadEmissionFile(path, platform::ShowMessage));
         return messages.Last().prompt;
       },
       {"PATH is an output of Jury's Model running under Air/Soil Model.\r\rYou are using Ground Water Model."}},
      {"emission file not loaded", "Station Soil.frm",
       [&](const std::string& path) {
         air::EmissionSource source;
         source.UseEmissionModel = -1;
         source.EmissionModel = "Farmers";
         source.EmissionFile = path;
         messages.Answer(platform::vbOK);
         EXPECT_TRUE(air::CheckEmissionFileLoaded("Benzene", source, platform::ShowMessage));
         return messages.Last().prompt;
       },
       {"\r\rPATH   has not been loaded."}},
      {"single-chemical window's file-name panel", "Tce1d Column.one",
       [](const std::string& path) {
         return PanelShownBy(path, [] { phrea::ui::inputForm().ShowModelData(); });
       },
       {" Filename: PATH"}},
      {"decay-chain window's file-name panel", "Chain Run.mc1",
       [](const std::string& path) {
         return PanelShownBy(path, [] { phrea::ui::MCInputForm().ShowModelData(); });
       },
       {" Filename: PATH"}},
      {"unsaturated window's file-name panel", "Lagoon Run.u1d",
       [](const std::string& path) { return PanelShownBy(path, [] { phrea::ui::unsatForm().setDisplay(); }); },
       {" Filename: PATH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.Clear();
    const std::string path = (folder / c.file).string();
    const std::string text = c.shown(path);
    for (std::string expected : c.expected) {
      const size_t at = expected.find("PATH");
      if (at != std::string::npos) expected.replace(at, 4, path);
      EXPECT_NE(text.find(expected), std::string::npos) << "shown: " << text << "\nexpected: " << expected;
    }
  }
}

}  // namespace
