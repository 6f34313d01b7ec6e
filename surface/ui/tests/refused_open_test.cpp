// File > Open of the three surface windows refused: a file that cannot be read, or whose model
// cannot be shown, leaves the open model, its boxes, the window title and the save state as they
// were, and the cause is named.

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <functional>
#include <memory>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "base/textfile.h"
#include "surface/core/farfield.h"
#include "surface/core/sediment.h"
#include "surface/ui/farForm.h"
#include "surface/ui/sedimentForm.h"
#include "surface/ui/tests/surface_ui_test.h"

namespace surface::ui::testing {
namespace {

class RefusedOpenTest : public SurfaceUiTest {
 protected:
  void SetUp() override {
    SurfaceUiTest::SetUp();
    RegisterFarFieldFamily();
    RegisterSedimentFamily();
  }

  // What a refused Open must leave as it was, one line each: the boxes, the title, the model's
  // file and key, the mode, the save state and the Save items.
  template <typename Window>
  static std::string ShownBy(Window& form, const std::string& path, const std::string& modelKey) {
    std::string shown;
    for (QLineEdit* box : form.riverDataTextBox) shown += (box ? box->text().toStdString() : "-") + "|";
    shown += "\n" + form.windowTitle().toStdString() + "\n" + path + "\n" + modelKey + "\n" +
             form.MonteCarloElastic->text().toStdString() + "\n" + std::to_string(State().CurrentModelState) +
             (form.menuFile(kFileSave)->isEnabled() ? " save" : "") +
             (form.menuFile(kFileSaveAs)->isEnabled() ? " save-as" : "");
    return shown;
  }

  // The window's model calculated and saved in the file saved, then a digit typed into its first
  // box: the model has an unsaved edit when each refused file (a name and an "old|new" edit of the
  // saved file) is opened.
  template <typename Window>
  void ExpectRefusedOpensKeepTheModel(Window& form, const std::string& saved, int filter,
                                      const std::function<std::string()>& path,
                                      const std::function<std::string()>& modelKey,
                                      const std::vector<std::pair<std::string, std::string>>& refused) {
    form.MenuCalculateClick();
    dialogs.ChooseFile(saved, filter);
    form.MenuFileClick(kFileSaveAs);
    ASSERT_EQ(State().CurrentModelState, 0);
    const std::string bytes = frame::ReadFileBytes(saved);
    const QString first = form.riverDataTextBox[0]->text();
    form.riverDataTextBox[0]->setFocus();
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QCoreApplication::sendEvent(form.riverDataTextBox[0], &digit);
    ASSERT_EQ(State().CurrentModelState, 1);
    const std::string before = ShownBy(form, path(), modelKey());

    for (const auto& [name, edit] : refused) {
      SCOPED_TRACE(name);
      const std::string bad = (root / ("bad_" + name + fs::path(saved).extension().string())).string();
      const size_t bar = edit.find('|');
      frame::WriteFileAtomically(bad, frame::ReplaceFirst(edit.substr(0, bar), edit.substr(bar + 1), bytes));
      ASSERT_NE(frame::ReadFileBytes(bad), bytes);
      dialogs.ChooseFile(bad, filter);
      messages.Answer(platform::vbNo);  // "Data Changed": no Calculate first
      messages.Answer(platform::vbOK);  // the cause
      const size_t shownBefore = messages.Boxes().size();
      form.MenuFileClick(kFileOpen);
      ASSERT_EQ(messages.Boxes().size(), shownBefore + 2);
      EXPECT_EQ(messages.Boxes()[shownBefore].title, "Data Changed");
      EXPECT_FALSE(messages.Last().prompt.empty());
      EXPECT_EQ(ShownBy(form, path(), modelKey()), before) << messages.Last().title << ": " << messages.Last().prompt;
    }

    // The saved file itself opens, without the edit.
    dialogs.ChooseFile(saved, filter);
    messages.Answer(platform::vbNo);
    form.MenuFileClick(kFileOpen);
    EXPECT_EQ(State().CurrentModelState, 0);
    EXPECT_EQ(form.riverDataTextBox[0]->text(), first);
  }
};

const std::pair<std::string, std::string> kNoEndMarker{"unreadable", "[End Surface Model Data File]|"};

TEST_F(RefusedOpenTest, NearFieldWindowKeepsItsModel) {
  auto form = Window(kMultiport, 0, {"3", "1025", "18", "0.2", "3", "20", "4"});
  ExpectRefusedOpensKeepTheModel(
      *form, (root / "diffuser.mpd").string(), 3, [] { return NearField(NearModel::Multiport).DataFilePath; },
      [] { return State().CurrentNearFieldModel; }, {kNoEndMarker});
}

TEST_F(RefusedOpenTest, FarFieldWindowKeepsItsModel) {
  State().CurrentFarFieldModel = FarModelKey(FarModel::Oceans);
  auto form = std::make_unique<farForm>();
  form->show();
  const std::vector<std::string> rows{"3", "0.5", "0", "0.2", "10", "50", "100:300:100", "-20:20:20:0"};
  for (size_t k = 0; k < rows.size(); ++k) form->riverDataTextBox[k]->setText(QString::fromStdString(rows[k]));
  // The x range read as text, but no number for the window's x box: the model cannot be shown.
  ExpectRefusedOpensKeepTheModel(
      *form, (root / "sea.oce").string(), 4, [] { return FarField(FarModel::Oceans).DataFilePath; },
      [] { return State().CurrentFarFieldModel; }, {kNoEndMarker, {"unshowable", "100:300:100|1e999"}});
}

TEST_F(RefusedOpenTest, SedimentWindowKeepsItsModel) {
  State().CurrentSedimentModel = SedimentModelKey(SedimentModel::Fletcher);
  auto form = std::make_unique<sedimentForm>();
  form->show();
  const std::vector<std::string> rows{"50", "0.2", "3", "1e-4", "0.5", "2000", "0.1", "1"};
  for (size_t k = 0; k < rows.size(); ++k) form->riverDataTextBox[k]->setText(QString::fromStdString(rows[k]));
  ExpectRefusedOpensKeepTheModel(
      *form, (root / "river.riv").string(), 1, [] { return Sediment(SedimentModel::Fletcher).DataFilePath; },
      [] { return State().CurrentSedimentModel; }, {kNoEndMarker});
}

}  // namespace
}  // namespace surface::ui::testing
