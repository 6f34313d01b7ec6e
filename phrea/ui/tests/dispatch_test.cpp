#include <gtest/gtest.h>

#include "phrea/ui/modelwindows.h"
#include "phrea/ui/startup.h"

namespace phrea::ui {
namespace {

TEST(Family, ChosenByTheExactArgumentText) {
  struct Case {
    const char* argument;
    Family family;
  };
  const Case cases[] = {
      {"Time Varying", Family::TimeVarying},
      {"Unsaturated", Family::Unsaturated},
      {"unsaturated", Family::Unsaturated},
      {"Unsaturated One Dimensional", Family::Unsaturated},
      {"time varying", Family::Constant},
      {"UNSATURATED", Family::Constant},
      {" Unsaturated", Family::Constant},
      {"Constant", Family::Constant},
      {"", Family::Constant},
  };
  for (const Case& c : cases) EXPECT_EQ(FamilyOf(c.argument), c.family) << '"' << c.argument << '"';
}

TEST(Dispatch, NewModelDialogByFamilyName) {
  EXPECT_EQ(NewModelDialogFor(""), NewModelDialogKind::NewFile);
  EXPECT_EQ(NewModelDialogFor("Two Dimensional"), NewModelDialogKind::NewFile);
  EXPECT_EQ(NewModelDialogFor("Time Varying"), NewModelDialogKind::timeVaryingNewForm);
  for (const char* name : {"Unsaturated", "Unsaturated One Dimensional", "Unsaturated Two Dimensional",
                           "Unsaturated Three Dimensional"})
    EXPECT_EQ(NewModelDialogFor(name), NewModelDialogKind::unsaturatedNewFile) << name;
}

TEST(Dispatch, ModelWindowAfterNewAndAfterOpen) {
  struct Case {
    const char* modelName;
    bool multi;
    ModelWindowKind afterNew, afterOpen;
  };
  using K = ModelWindowKind;
  const Case cases[] = {
      {"One Dimensional", false, K::inputForm, K::inputForm},
      {"Three Dimensional", true, K::MCInputForm, K::MCInputForm},
      {"Time Varying", false, K::tedisform, K::tedisform},
      {"Time Varying", true, K::MCInputForm, K::tedisform},  // Open: time varying whatever the flag
      {"Unsaturated One Dimensional", false, K::unsatForm, K::unsatForm},
      {"Unsaturated Two Dimensional", true, K::MCUnsatForm, K::MCUnsatForm},
      {"Unsaturated", false, K::unsatForm, K::inputForm},  // a file never names the bare family
      {"Unsaturated", true, K::MCUnsatForm, K::MCInputForm},
  };
  for (const Case& c : cases) {
    ProgramState state;
    state.ModelData.ModelName = c.modelName;
    state.IsMultiChemical = c.multi;
    EXPECT_EQ(WindowAfterNew(state), c.afterNew) << c.modelName << " " << c.multi;
    EXPECT_EQ(WindowAfterOpen(state), c.afterOpen) << c.modelName << " " << c.multi;
  }
  EXPECT_EQ(SaveItemsOf(K::tedisform), (std::vector<int>{20, 30}));
  EXPECT_EQ(SaveItemsOf(K::MCUnsatForm), (std::vector<int>{30, 40}));
}

}  // namespace
}  // namespace phrea::ui
