// The main window: title, start-up checks, the open flow and the family filters.
#include <QAction>
#include <QDialog>
#include <QLabel>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "surface/core/datafile.h"
#include "surface/core/farfield.h"
#include "surface/core/sediment.h"
#include "surface/ui/family.h"
#include "surface/ui/farForm.h"
#include "surface/ui/mainform.h"
#include "surface_ui_test.h"

namespace surface::ui::testing {
namespace {

TEST_F(SurfaceUiTest, StartupInAnEmptySuiteFolderWarnsInOrder) {
  Save("PATH", "");  // no desktop editor to fall back on
  ExpectBoxes(5);
  mainform window(program.string());
  EXPECT_EQ(window.windowTitle().toStdString(), kMainTitle);
  const std::string s = suite.string();  // paths in their own case
  const std::string editor;             // none on the machine: no path is named
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Missing Text Editor", "Specified text editor " + editor + "  was not found.\r\rPlease select an apropriate "
                              "text editor. Such a selection can be made by using the Configuration menu in the "
                              "initial window of Orvane software."},
      {"Missing Paths", "Selected sample data directory " + s + "/surface/sampldat  was not found.\r\rPlease select "
                        "an apropriate sample data directory. Such a selection can be made by using the "
                        "Configuration menu in the initial window of Orvane software."},
      {"Missing Paths", "Selected temporary directory " + s + "/charvo  was not found.\r\rPlease select an "
                        "apropriate temporary directory. This directory is used to used for writing files before "
                        "displaying graphs. Such a selection can be made by using the Configuration menu in the "
                        "initial window of Orvane software."},
      {"Missing Program Files", "Unable to find charvo utility: " + s + "/charvo/charvo .\r\rFor viewing graphs, "
                                "CHARVO.EXE must be present at the above location."},
      {"Missing Program Files", "Unable to locate Surface Model help file " + s + "/orvanehelp.hlp.\r\rFor viewing "
                                "online help, FLUVO.HLP must be present in the above directory."},
  };
  ASSERT_EQ(messages.Boxes().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(messages.Boxes()[i].title, expected[i].first) << i;
    EXPECT_EQ(messages.Boxes()[i].prompt, expected[i].second) << i;
    EXPECT_EQ(messages.Boxes()[i].Icon(), platform::vbCritical);
  }
  EXPECT_EQ(frame::MonteCarlo().PresetTermCount, -1);
  EXPECT_EQ(State().UnitTexts[kgm3], "kg/m\xC2\xB3");
  EXPECT_TRUE(NearField(NearModel::Multiport).ResultStale);
}

TEST_F(SurfaceUiTest, FiltersAndExtensions) {
  CommonDialog dialog;
  struct Case {
    const char* family;
    const char* model;
    int index;
    const char* ext;
  } cases[] = {{kNearFieldFamily, kSubmergedPoint, 2, ".bpd"}, {kNearFieldFamily, "x", 4, ""},
               {kFarFieldFamily, "Estuary", 2, ".est"},          {kFarFieldFamily, "x", 5, ""},
               {kSedimentFamily, "Small Lakes", 3, ".lke"},      {"other", "Lakes", 4, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetFileFilter(dialog, c.family, c.model), c.ext) << c.model;
    EXPECT_EQ(dialog.FilterIndex, c.index) << c.model;
  }
}

// File > Open > Near Field opens the file's model, which holds the path and shows its result.
TEST_F(SurfaceUiTest, OpenFromTheMainWindowFollowsTheFilesModel) {
  ExpectBoxes(5);
  mainform window(program.string());
  messages.Clear();
  NearFieldData& data = NearField(NearModel::Submerged);
  data.Inputs = {"0.3", "1025", "15", "2", "10", "12", "3"};
  data.SolutionCode = 3.16f;
  data.ResultKind = "0.25";
  const std::string path = (root / "sub.bpd").string();
  saveSurfacefile(path, kNearFieldFamily, kSubmergedPoint);
  ResetNearFieldModel(kSubmergedPoint);
  NearField(NearModel::Submerged).ResultStale = true;
  State().CurrentNearFieldModel = kSurfacePoint;
  dialogs.ChooseFile(path, 2);
  std::string caption, result, box;
  platform::testing::WhenModal([&](QWidget* w) {
    auto* form = static_cast<NearForm*>(w);
    caption = form->windowTitle().toStdString();
    result = form->RESULTLABEL->text().toStdString();
    box = form->riverDataTextBox[4]->text().toStdString();
    form->done(0);
  });
  window.MenuOpenClick(10);
  EXPECT_EQ(State().CurrentNearFieldModel, kSubmergedPoint);
  EXPECT_EQ(caption, "Near-Field Mixing (sub.bpd)");
  EXPECT_EQ(result, frame::FormatByMagnitude(std::string("0.25")));
  EXPECT_EQ(box, "10");
  EXPECT_EQ(NearField(NearModel::Submerged).DataFilePath, path);
}

// A far-field or sediment file opened from the main window is the model's file from then on.
TEST_F(SurfaceUiTest, OpenFromTheMainWindowKeepsTheSedimentFile) {
  ExpectBoxes(5);
  mainform window(program.string());
  messages.Clear();
  State().CurrentSedimentModel = kSedimentEstuaries;
  Sediment(SedimentModel::Estuaries).Inputs.assign(13, "1");
  const std::string path = (root / "bay.etr").string();
  saveSurfacefile(path, kSedimentFamily, kSedimentEstuaries);
  Sediment(SedimentModel::Estuaries).DataFilePath.clear();
  dialogs.ChooseFile(path, 2);
  std::string caption;
  platform::testing::WhenModal([&](QWidget* w) {
    caption = w->windowTitle().toStdString();
    static_cast<QDialog*>(w)->done(0);
  });
  window.MenuOpenClick(30);
  EXPECT_EQ(Sediment(SedimentModel::Estuaries).DataFilePath, path);
  EXPECT_EQ(caption, "Sediment Mixing (Estuaries \xE2\x80\x94 bay.etr)");
}

// File > New > Far Field starts the box model with one tributary, outflow and source; a cancelled
// save question leaves the model and its lists alone.
TEST_F(SurfaceUiTest, NewFarFieldStartsTheBoxModelWithOneOfEach) {
  ExpectBoxes(5);
  mainform window(program.string());
  messages.Clear();
  std::vector<std::string>& box = FarField(FarModel::Box).Inputs;
  box[bx::InflowCount] = "2";
  box[bx::OutflowCount] = "1";
  box[bx::ExternalSourceCount] = "1";
  BoxModelArrays() = BoxModelArraySet{{0, 50, 60}, {0, 2, 3}, {0, 110}, {0, 7}};
  State().CurrentFarFieldModel = kBoxModel;
  State().CurrentModelState = 2;
  messages.Answer(platform::vbCancel);
  window.MenuNewClick(20);  // no window: it would wait here
  int shown = 0;
  EXPECT_EQ(box[bx::InflowCount], "2");
  EXPECT_EQ(BoxModelArrays().InflowRates, (std::vector<double>{0, 50, 60}));

  State().CurrentModelState = 0;
  std::vector<std::string> counts;
  platform::testing::WhenModal([&](QWidget* w) {
    ++shown;
    auto* form = static_cast<farForm*>(w);
    for (int k : {14, 15, 16}) counts.push_back(frame::Trim(form->riverDataTextBox[static_cast<size_t>(k)]->text().toStdString()));
    form->done(0);
  });
  window.MenuNewClick(20);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(counts, (std::vector<std::string>{"1", "1", "1"}));
  const BoxModelArraySet& a = BoxModelArrays();
  for (const std::vector<double>* list : {&a.InflowRates, &a.InflowConcentrations, &a.OutflowRates, &a.ExternalLoads})
    EXPECT_EQ(*list, (std::vector<double>{0, 0}));
}

}  // namespace
}  // namespace surface::ui::testing
