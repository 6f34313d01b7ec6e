#include "air/core/files.h"

#include "air_test.h"
#include "body_fixture.h"
#include "base/basic.h"
#include "platform/dialogs.h"

namespace air {
namespace {

using testing::AirTest;
using testing::Bytes;
using testing::Chemical;

class AirFiles : public AirTest {
 protected:
  void SetUp() override {
    AirTest::SetUp();
    testing::RegisterTestBodies();
    Air().SetCloseItemEnabled = [this](int index, bool enabled) { closeItems[index] = enabled; };
    Air().SetModelWindowCaption = [this](Model, const std::string& caption) { this->caption = caption; };
  }
  std::string Path(const std::string& name) const { return (data / name).string(); }
  std::map<int, bool> closeItems;
  std::string caption;
};

TEST_F(AirFiles, OpenDialogStartsInTheDataFolderAndProposesTheModelsFiles) {
  frame::App().AirDataPath = data.string();
  dialogs.Cancel().Cancel().Cancel();
  EXPECT_FALSE(OpenModelDataFile("Farmers", platform::ShowMessage, platform::ChooseFile));
  Air().ModelFileName[Index(Model::T_Wang)] = Path("Site.TBX");
  testing::Touch(Path("Site.TBX"));
  EXPECT_FALSE(OpenModelDataFile("T_Wang", platform::ShowMessage, platform::ChooseFile));
  EXPECT_FALSE(OpenModelDataFile("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  ASSERT_EQ(dialogs.Calls().size(), 3u);
  const platform::FileDialogRequest& farmers = dialogs.Calls()[0].request;
  EXPECT_EQ(farmers.title, "Open Emission File");
  EXPECT_EQ(farmers.initialFolder, data.string());
  EXPECT_EQ(farmers.fileName, "*.frm");
  EXPECT_EQ(farmers.filterIndex, 1);
  EXPECT_EQ(farmers.filter, kEmissionOpenFilter);
  EXPECT_EQ(dialogs.Calls()[1].request.fileName, "Site.TBX");
  EXPECT_EQ(dialogs.Calls()[1].request.filterIndex, 2);
  EXPECT_EQ(dialogs.Calls()[2].request.title, "Open Concentration File");
  EXPECT_EQ(dialogs.Calls()[2].request.filter, kConcentrationFilter);
  EXPECT_EQ(dialogs.Calls()[2].request.filterIndex, 2);
  EXPECT_TRUE(messages.Boxes().empty());  // a cancel is silent
}

TEST_F(AirFiles, SaveAsAddsTheExtensionAndSaveUsesTheRememberedPath) {
  testing::Select({Chemical("Benzene")});
  dialogs.ChooseFile(Path("run"));
  ASSERT_TRUE(SaveModelDataFile("Box Model", 1, platform::ChooseFile));
  EXPECT_EQ(Air().ModelFileName[Index(Model::Box)], Path("run.box"));
  EXPECT_EQ(Air().LastConcentrationFilePath, Path("run.box"));
  EXPECT_TRUE(closeItems[50]);
  EXPECT_EQ(caption, "Box Model  -- Filename: RUN.BOX");
  EXPECT_EQ(dialogs.Calls()[0].request.title, "Save Concentration File As");
  // Save with a remembered path: no dialog, no question.
  std::filesystem::remove(Path("run.box"));
  ASSERT_TRUE(SaveModelDataFile("Box Model", 0, platform::ChooseFile));
  EXPECT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(Bytes(Path("run.box")).substr(0, 22), "Version 2.0\r\nBox Model");
  // Save As over an existing file asks; No writes nothing.
  dialogs.ChooseFile(Path("run.box"));
  messages.Answer(platform::vbNo);
  EXPECT_FALSE(SaveModelDataFile("Box Model", 1, platform::ChooseFile));
  EXPECT_EQ(messages.Last().title, "Overwrite File");
  // A name with another extension is kept.
  dialogs.ChooseFile(Path("run.txt"));
  ASSERT_TRUE(SaveModelDataFile("Volatilization", 1, platform::ChooseFile));
  EXPECT_EQ(Bytes(Path("run.txt")).substr(0, 25), "Volatilization from Water");
  EXPECT_EQ(dialogs.Calls().back().request.filter, kEmissionSaveFilter);
  // A dot in a folder name is no extension of the file.
  std::filesystem::create_directories(Path("my.data"));
  dialogs.ChooseFile(Path("my.data") + "/run1");
  ASSERT_TRUE(SaveModelDataFile("Box Model", 1, platform::ChooseFile));
  EXPECT_EQ(Air().ModelFileName[Index(Model::Box)], Path("my.data") + "/run1.box");
  EXPECT_TRUE(std::filesystem::exists(Path("my.data") + "/run1.box"));
}

// Open and Save As ask the file of the function the window gives, never a dialog of their own: a
// chosen file is read or written, a cancel changes nothing.
TEST_F(AirFiles, TheFileIsChosenThroughTheAskTheWindowGives) {
  testing::Select({Chemical("Benzene")});
  testing::BodyTexts()[Index(Model::Gaussian)] = "good";
  WriteConcentrationFile(Path("good.gas"), "Gaussian Model");
  std::vector<frame::FileChoice> asked;
  auto answer = [&asked](std::optional<std::string> path) {
    return [&asked, path](const frame::FileChoice& choice) {
      asked.push_back(choice);
      return path;
    };
  };
  ASSERT_TRUE(OpenModelDataFile("Gaussian Model", platform::ShowMessage, answer(Path("good.gas"))));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].save);
  EXPECT_EQ(asked[0].title, "Open Concentration File");
  EXPECT_EQ(asked[0].filter, kConcentrationFilter);
  EXPECT_EQ(Air().ModelFileName[Index(Model::Gaussian)], Path("good.gas"));

  testing::BodyTexts()[Index(Model::Gaussian)] = "changed";
  EXPECT_FALSE(OpenModelDataFile("Gaussian Model", platform::ShowMessage, answer(std::nullopt)));
  EXPECT_EQ(testing::BodyTexts()[Index(Model::Gaussian)], "changed");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Gaussian)], Path("good.gas"));

  ASSERT_TRUE(SaveModelDataFile("Box Model", 1, answer(Path("run"))));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[2].save);
  EXPECT_EQ(asked[2].title, "Save Concentration File As");
  EXPECT_TRUE(std::filesystem::exists(Path("run.box")));
  EXPECT_FALSE(SaveModelDataFile("Volatilization", 1, answer(std::nullopt)));
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_EQ(Air().ModelFileName[Index(Model::Box)], Path("run.box"));
  EXPECT_TRUE(Air().ModelFileName[Index(Model::Volatilization)].empty());
  EXPECT_TRUE(dialogs.Calls().empty());
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(AirFiles, AFailedReadKeepsThePreviousModel) {
  testing::Select({Chemical("Benzene"), Chemical("Toluene")});
  testing::BodyTexts()[Index(Model::Gaussian)] = "good";
  WriteConcentrationFile(Path("good.gas"), "Gaussian Model");
  dialogs.ChooseFile(Path("good.gas"));
  ASSERT_TRUE(OpenModelDataFile("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  const std::vector<ChemicalProperties> before = Air().SelectedChemicals;

  // A file whose chemicals are fine but whose body is cut short.
  testing::BodyTexts()[Index(Model::Gaussian)] = "other";
  Air().SelectedChemicals[0].MolecularWeight = 999;
  WriteConcentrationFile(Path("cut.gas"), "Gaussian Model");
  const std::string whole = Bytes(Path("cut.gas"));
  testing::Touch(Path("cut.gas"), whole.substr(0, whole.size() - 30));
  Air().SelectedChemicals = before;
  testing::BodyTexts()[Index(Model::Gaussian)] = "good";

  dialogs.ChooseFile(Path("cut.gas"));
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(OpenModelDataFile("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  EXPECT_EQ(messages.Last().title, "Improper File Name");
  EXPECT_EQ(Air().SelectedChemicals, before);
  EXPECT_EQ(Air().ChemicalCount, 2);
  EXPECT_EQ(testing::BodyTexts()[Index(Model::Gaussian)], "good");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Gaussian)], Path("good.gas"));
}

TEST_F(AirFiles, WrongModeJuryFileAndAnotherModelsFile) {
  testing::Select({Chemical("Benzene")});
  WriteEmissionFile(Path("air.jry"), "Jury");
  WriteEmissionFile(Path("dust.cwh"), "Cowherd");
  Air().JuryGroundwaterMode = true;
  frame::MonteCarlo().MonteCarloIterations = 9;
  dialogs.ChooseFile(Path("air.jry"));
  messages.Answer(platform::vbOK).Answer(platform::vbOK);
  EXPECT_FALSE(OpenModelDataFile("Jury", platform::ShowMessage, platform::ChooseFile));
  ASSERT_EQ(messages.Boxes().size(), 2u);
  EXPECT_EQ(messages.Boxes()[0].title, "Air Model File");
  EXPECT_EQ(messages.Boxes()[0].prompt, Path("air.jry") +
                                            " is an output of Jury's Model running under Air/Soil Model.\r\rYou "
                                            "are using Ground Water Model.");
  EXPECT_EQ(messages.Boxes()[1].title, "Improper File Name");
  EXPECT_EQ(frame::MonteCarlo().MonteCarloIterations, 0);
  EXPECT_EQ(dialogs.Calls()[0].request.filter, kJuryFilter);
  EXPECT_EQ(dialogs.Calls()[0].request.fileName, "*.jur");

  Air().JuryGroundwaterMode = false;
  messages.Clear();
  dialogs.ChooseFile(Path("dust.cwh"));
  messages.Answer(platform::vbOK);
  EXPECT_TRUE(OpenModelDataFile("Farmers", platform::ShowMessage, platform::ChooseFile));
  EXPECT_EQ(messages.Last().prompt,
            "The input file selected was an output of Cowherd model instead of the expected Farmers model, "
            "continuing anyway.");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Farmers)], Path("dust.cwh"));
  EXPECT_TRUE(Air().ModelOpenFlags[Index(Model::Cowherd)]);
  EXPECT_TRUE(closeItems[10]);
}

TEST_F(AirFiles, ARefusedChemicalSetIsToldOnceAndReadsNothing) {
  testing::Select({Chemical("Xylene")});
  WriteEmissionFile(Path("x.frm"), "Farmers");
  testing::Select({Chemical("Benzene"), Chemical("Toluene")});
  dialogs.ChooseFile(Path("x.frm"));
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(OpenModelDataFile("Farmers", platform::ShowMessage, platform::ChooseFile));
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Chemical Set Do Not Match");
  EXPECT_EQ(Air().ChemicalCount, 2);
  EXPECT_EQ(Air().SelectedChemicals[0].ChemicalName, "Benzene");
  EXPECT_EQ(Air().ModelFileName[Index(Model::Farmers)], "");
  EXPECT_FALSE(Air().ModelOpenFlags[Index(Model::Farmers)]);
}

TEST_F(AirFiles, QuerySaveChangesByState) {
  EXPECT_TRUE(QuerySaveChanges("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  Air().CurrentModelState = 1;
  messages.Answer(platform::vbYes).Answer(platform::vbNo);
  EXPECT_FALSE(QuerySaveChanges("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  EXPECT_EQ(messages.Last().prompt,
            "Gaussian Model Model parameters has been changed, but you don't do Calculation.\r\rWould you like to "
            "select Calculate first?");
  EXPECT_TRUE(QuerySaveChanges("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  Air().CurrentModelState = 2;
  testing::Select({Chemical("Benzene")});
  messages.Answer(platform::vbCancel).Answer(platform::vbYes).Answer(platform::vbYes);
  EXPECT_FALSE(QuerySaveChanges("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  dialogs.Cancel();
  EXPECT_FALSE(QuerySaveChanges("Gaussian Model", platform::ShowMessage, platform::ChooseFile));  // the save was cancelled
  EXPECT_EQ(Air().CurrentModelState, 2);
  dialogs.ChooseFile(Path("q.gas"));
  EXPECT_TRUE(QuerySaveChanges("Gaussian Model", platform::ShowMessage, platform::ChooseFile));
  EXPECT_EQ(Air().CurrentModelState, 0);
}

}  // namespace
}  // namespace air
