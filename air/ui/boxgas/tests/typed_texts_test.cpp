// The box and volatilization windows keep the inputs as they were typed: in the boxes after leaving
// them and after Calculate!, in the record, in the saved file and in the boxes after File > Open.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <array>
#include <memory>

#include "air/core/boxgas/box.h"
#include "air/core/boxgas/install.h"
#include "air/core/boxgas/volatil.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/ui/boxgas/BoxForm.h"
#include "air/ui/boxgas/VolatilForm.h"
#include "air/ui/tests/ui_test.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "base/textfile.h"

namespace air::ui::boxgas {
namespace {

namespace core = ::air::boxgas;
namespace fs = std::filesystem;

// Focus into the box, its text cleared and typed key by key, then the focus taken away.
void TypeAndLeave(QWidget& window, QLineEdit* box, const std::string& text) {
  box->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(box->hasFocus()) << text;
  box->selectAll();
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(box, &erase);
  for (const QChar c : QString::fromStdString(text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
  window.setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_FALSE(box->hasFocus());
}

// The lines of a file that hold the texts, in file order.
std::vector<std::string> LinesHolding(const std::string& path, const std::vector<std::string>& texts) {
  std::vector<std::string> found;
  std::string bytes = frame::ReadFileBytes(path);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = frame::Trim(bytes.substr(start, end - start));
    for (const std::string& t : texts)
      if (line == t) found.push_back(line);
    start = end + 1;
  }
  return found;
}

class TypedTexts : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    core::InstallBoxGasModels();
    core::Box() = core::BoxModelData{};
    core::Volatil() = core::VolatilModelData{};
    frame::App().TemporaryDataPath = (root / "tmp").string();
    fs::create_directories(root / "tmp");
  }
  void Chemicals(const char* model) {
    AirProgramState& s = Air();
    s.SelectedChemicals = {testing::Chemical("Toluene")};
    s.ChemicalCount = 1;
    s.ChemicalKind = 1;
    ASSERT_TRUE(DimensionModelArrays(model, 1));
  }
};

// Each text is one that the number format of the results would write otherwise.
void ExpectReformattedByMagnitude(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) EXPECT_NE(frame::FormatByMagnitude(t), t) << t;
}

TEST_F(TypedTexts, BoxWindowKeepsTypedInputsThroughCalculateSaveAndOpen) {
  Chemicals("Box Model");
  core::BoxRecord& r = core::BoxRecordOf(1);
  r.EmissionRate = "1000", r.WindSpeed = "2", r.BoxWidth = "100", r.MixingHeight = "10";
  const std::vector<std::string> typed = {"1000.0", "0.0001", "1E3", "10.50"};  // emission, wind, width, height
  ExpectReformattedByMagnitude(typed);
  auto form = std::make_unique<BoxForm>();
  form->Activate();
  form->show();
  form->activateWindow();
  QApplication::processEvents();
  const std::array<QLineEdit*, 4> boxes = {form->Emission_TextBox, form->Data_TextBox[0], form->Data_TextBox[1],
                                           form->Data_TextBox[2]};
  for (size_t i = 0; i < boxes.size(); ++i) TypeAndLeave(*form, boxes[i], typed[i]);
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->text().toStdString(), typed[i]);
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->text().toStdString(), typed[i]) << "after Calculate!";
  EXPECT_EQ(r.EmissionRate, typed[0]);
  EXPECT_EQ(r.WindSpeed, typed[1]);
  EXPECT_EQ(r.BoxWidth, typed[2]);
  EXPECT_EQ(r.MixingHeight, typed[3]);

  const std::string path = (root / "site.box").string();
  dialogs.ChooseFile(path);
  form->MnuFileClick(4);
  ASSERT_TRUE(fs::exists(path));
  // The file's order: emission, width, wind, height.
  EXPECT_EQ(LinesHolding(path, typed), (std::vector<std::string>{typed[0], typed[2], typed[1], typed[3]}));

  form.reset();
  core::Box() = core::BoxModelData{};
  BoxForm reopened;
  dialogs.ChooseFile(path);
  reopened.MnuFileClick(1);
  const std::array<QLineEdit*, 4> shown = {reopened.Emission_TextBox, reopened.Data_TextBox[0],
                                           reopened.Data_TextBox[1], reopened.Data_TextBox[2]};
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->text().toStdString(), typed[i]) << "after Open";
}

TEST_F(TypedTexts, VolatilizationWindowKeepsTypedInputsThroughCalculateSaveAndOpen) {
  Chemicals("Volatilization");
  core::VolatilRecord& r = core::VolatilRecordOf(1);
  r.GasConcentration = "1E-09", r.LiquidConcentration = "1E-06", r.AirTemperature = "298", r.WindSpeed = "300";
  // Gas and liquid concentration, air temperature, wind speed.
  const std::vector<std::string> typed = {"0.000000001", "1.0E-6", "298.0", "0.0001"};
  ExpectReformattedByMagnitude(typed);
  auto form = std::make_unique<VolatilForm>();
  form->Activate();
  form->show();
  form->activateWindow();
  QApplication::processEvents();
  for (size_t i = 0; i < 4; ++i) TypeAndLeave(*form, form->txtParams[i], typed[i]);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(form->txtParams[i]->text().toStdString(), typed[i]);
  Air().CurrentModelState = 1;
  form->CalculateClick();
  ASSERT_EQ(Air().CurrentModelState, 2);
  ASSERT_FALSE(r.VolatilizationRate.empty());
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(form->txtParams[i]->text().toStdString(), typed[i]) << "after Calculate!";
  EXPECT_EQ(r.GasConcentration, typed[0]);
  EXPECT_EQ(r.LiquidConcentration, typed[1]);
  EXPECT_EQ(r.AirTemperature, typed[2]);
  EXPECT_EQ(r.WindSpeed, typed[3]);

  const std::string path = (root / "pond.vol").string();
  dialogs.ChooseFile(path);
  form->MnuFileClick(30);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(LinesHolding(path, typed), typed);

  form.reset();
  core::Volatil() = core::VolatilModelData{};
  VolatilForm reopened;
  dialogs.ChooseFile(path);
  reopened.MnuFileClick(0);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(reopened.txtParams[i]->text().toStdString(), typed[i]) << "after Open";
}

}  // namespace
}  // namespace air::ui::boxgas
