// Monte Carlo > Generate of each surface-water window answered OK, Cancel and with no change: the
// rows and draws kept, the mode caption, the calculation state (1: changed) and the boxes marked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/modelwindow/tests/generate_answers.h"
#include "surface/core/farfield.h"
#include "surface/core/sediment.h"
#include "surface/ui/farForm.h"
#include "surface/ui/sedimentForm.h"
#include "surface_ui_test.h"

namespace surface::ui::testing {
namespace {

class GenerateAnswers : public SurfaceUiTest {
 protected:
  void SetUp() override {
    SurfaceUiTest::SetUp();
    RegisterFarFieldFamily();
    RegisterSedimentFamily();
  }
  // A fresh model of each family, then the window of row.
  void Reset() {
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    ResetNearFieldModel(kSurfacePoint);
    NearField(NearModel::Surface).SolutionCode = 0;
    ResetFarFieldModel(FarModelKey(FarModel::Oceans));
    FarField(FarModel::Oceans).Results = {};
    ResetSedimentModel(SedimentModelKey(SedimentModel::Lakes));
    Sediment(SedimentModel::Lakes).Results = {};
    SedimentArrays() = {};
  }
  template <typename Form>
  static std::unique_ptr<frame::ModelWindow> Typed(std::unique_ptr<Form> form, const std::vector<std::string>& rows) {
    for (size_t k = 0; k < rows.size(); ++k) form->riverDataTextBox[k]->setText(QString::fromStdString(rows[k]));
    return form;
  }
};

TEST_F(GenerateAnswers, PerWindow) {
  using frame::testing::GenerateAnswer;
  struct Row {
    const char* name;
    std::function<std::unique_ptr<frame::ModelWindow>()> open;
    const char* variable;  // the input drawn
  };
  const std::vector<Row> rows = {
      {"near", [&] { return std::unique_ptr<frame::ModelWindow>(Window(kSurfacePoint, 0, {"1.5", "1025", "20", "0.5", "2.5"})); },
       "Effluent Discharge Velocity"},
      {"far",
       [&] {
         State().CurrentFarFieldModel = FarModelKey(FarModel::Oceans);
         auto form = std::make_unique<farForm>();
         form->show();
         return Typed(std::move(form), {"3", "0.5", "0", "0.2", "10", "50", "100:300:100:200", "5"});
       },
       "Water Velocity"},
      {"sediment",
       [&] {
         State().CurrentSedimentModel = SedimentModelKey(SedimentModel::Lakes);
         auto form = std::make_unique<sedimentForm>();
         form->show();
         return Typed(std::move(form), {"1000", "1e6", "10", "0.01", "0.001", "0.1", "5", "0.1", "0.5", "0:10:2:5"});
       },
       "Freshwater Flow Rate"},
  };
  std::string table;
  for (const Row& row : rows) {
    for (GenerateAnswer answer : {GenerateAnswer::Ok, GenerateAnswer::Cancel, GenerateAnswer::NoChange}) {
      Reset();
      auto w = row.open();
      State().CurrentModelState = 0;
      table += std::string(row.name) + " " + frame::testing::GenerateRow(*w, answer, row.variable) + "\n";
      EXPECT_TRUE(messages.Boxes().empty()) << row.name << ": " << messages.Last().prompt;
      messages.Clear();
      w->hide();
    }
  }
  EXPECT_EQ(table,
      "near ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|1.5: 1'\n"
      "near cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "near no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "far ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|0.2: 1'\n"
      "far cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "far no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "sediment ok: rows 1/1, draws 3, mode Monte Carlo, state 1, marked 'Monte Carlo<12 blanks>|10: 1'\n"
      "sediment cancel: rows 0/0, draws 0, mode Regular, state 0, marked none\n"
      "sediment no change: rows 0/0, draws 0, mode Regular, state 0, marked none\n");
}

}  // namespace
}  // namespace surface::ui::testing
