// phrea-calc and the model windows on the same saved file: a model the window's Calculate! refuses,
// phrea-calc refuses with the window's message, status 1 and no plot file.
#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "base/basic.h"
#include "base/textfile.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/core/validation.h"
#include "phrea/ui/MCInputForm_fields.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tests/phrea_calc_run.h"
#include "platform/testing/scripted.h"

namespace phrea::ui::testing {
namespace {

// A message box as phrea-calc prints it: the title, then the text with each CR a line break.
std::string Printed(const platform::testing::ScriptedMessages::Box& box) {
  std::string text = "phrea-calc: " + box.title + "\n";
  for (char c : box.prompt) text += c == '\r' ? '\n' : c;
  return text + "\n";
}

ProgramState Sample(const std::string& name) {
  ProgramState s;
  ReadDataFile(s, ORVANE_SUITE_DIR "/phrea/sampldat/" + name);
  return s;
}

// A sample turned into a two-chemical chain of the same inputs.
ProgramState Chain(const std::string& name) {
  ProgramState s = Sample(name);
  s.IsMultiChemical = true;
  s.ChemicalCount = 2;
  ChemicalArrays& c = s.ChemicalArrays;
  c.ChemicalNames = {"PCE", "TCE"};
  c.ChemicalDecayRates = {"0.001", "0.0005"};
  c.ChemicalYieldFactors = {"1", "1"};
  c.ChemicalSuperpositionIndex = {1, 1};
  c.ChemicalSourceTimes = {"0", "0"};
  c.ChemicalSourceConcentrations = {"10", "0"};
  c.ChemicalResultsAtPoint = {"", ""};
  s.ModelData.ResultKind = "";
  return s;
}

class PhreaCalcWindow : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    RegisterDriverSections();
    montecarlo::InstallMonteCarloSupport(State());
  }
  std::string Temp(const std::string& name) const { return temp_.path().toStdString() + "/" + name; }

  // The box of the window's Calculate! validation for the saved file; none when it passes.
  std::optional<platform::testing::ScriptedMessages::Box> WindowRefusal(const std::string& path) {
    State() = ProgramState{};
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    LoadDataFile(State(), path);
    messages_.Clear();
    messages_.Answer(platform::vbOK);
    bool valid = false;
    if (State().IsMultiChemical) {
      MCInputForm window;
      valid = window.ValidateInput();
    } else {
      inputForm window;
      valid = window.ValidateInput();
    }
    if (valid) {
      EXPECT_TRUE(messages_.Boxes().empty());
      return std::nullopt;
    }
    EXPECT_EQ(messages_.Boxes().size(), 1u);
    return messages_.Last();
  }

  platform::testing::ScriptedMessages messages_;
  QTemporaryDir temp_;
};

TEST_F(PhreaCalcWindow, RefusalsGiveTheWindowsMessageStatusOneAndNoPlotFile) {
  struct Case {
    const char* file;
    std::function<ProgramState()> model;
    std::function<void(ModelData&)> fault;
    const char* title;
    // The text of a model the window cannot show (its open refuses it): the window's typed-box refusal.
    std::string unshown = {};
  };
  auto velocity = [](ModelData& m) { m.Velocity = "abc"; };
  const std::vector<Case> cases = {
      {"tce1d.one", [] { return Sample("tce1d.one"); }, velocity, "Invalid input format"},
      {"trench2d.two", [] { return Sample("trench2d.two"); }, velocity, "Invalid input format"},
      {"tankfarm3d.tri", [] { return Sample("tankfarm3d.tri"); }, velocity, "Invalid input format"},
      {"chain.mc1", [] { return Chain("tce1d.one"); }, [](ModelData& m) { m.Retardation = "abc"; },
       "Improper input data"},
      {"chain.mc2", [] { return Chain("trench2d.two"); }, [](ModelData& m) { m.Retardation = "1.5x"; },
       "Invalid input format"},
      {"chain.mc3", [] { return Chain("tankfarm3d.tri"); }, [](ModelData& m) { m.Retardation = "2,5"; },
       "Invalid input format"},
      {"retarded.two", [] { return Sample("trench2d.two"); }, [](ModelData& m) { m.Retardation = "0.5"; },
       "Improper input data"},
      // Texts that are no numbers, in value boxes of either window and in ranges.
      {"comma.two", [] { return Sample("trench2d.two"); }, [](ModelData& m) { m.Velocity = "0,3"; },
       "Invalid input format"},
      {"letters.one", [] { return Sample("tce1d.one"); }, [](ModelData& m) { m.XRange = "0:abc:10"; },
       "Invalid input format"},
      {"constant.one", [] { return Sample("tce1d.one"); }, [](ModelData& m) { m.XRange = "0:100:10:4o"; },
       "Invalid input format"},
      {"letter.two", [] { return Sample("trench2d.two"); }, [](ModelData& m) { m.TimeRange = "0:5O:10"; },
       "Invalid input format"},
      {"velocity.mc1", [] { return Chain("tce1d.one"); }, [](ModelData& m) { m.Velocity = "0.3x"; },
       "Invalid input format"},
      {"dispersion.mc2", [] { return Chain("trench2d.two"); }, [](ModelData& m) { m.DispersionX = "2.5x"; },
       "Invalid input format"},
      {"porosity.mc3", [] { return Chain("tankfarm3d.tri"); }, [](ModelData& m) { m.Porosity = "0.3x"; },
       "Invalid input format"},
      {"range.mc1", [] { return Chain("tce1d.one"); }, [](ModelData& m) { m.TimeRange = "0:5O:10"; },
       "Invalid input format"},
      // Ranges saved while still being typed: refused naming the box, by the window and by phrea-calc.
      {"unfinished.one", [] { return Sample("tce1d.one"); }, [](ModelData& m) { m.XRange = "0:100"; },
       "Invalid input format"},
      {"unfinished.mc1", [] { return Chain("tce1d.one"); }, [](ModelData& m) { m.XRange = "0:100"; },
       "Invalid input format"},
      {"long.one", [] { return Sample("tce1d.one"); }, [](ModelData& m) { m.XRange = "0:100000:1"; }, "Overflow"},
      {"long.mc3", [] { return Chain("tankfarm3d.tri"); }, [](ModelData& m) { m.XRange = "0:100000:1"; }, "Overflow"},
      {"beyond.mc2", [] { return Chain("trench2d.two"); }, [](ModelData& m) { m.XRange = "0:1e400:1"; }, "Overflow"},
      {"huge.two", [] { return Sample("trench2d.two"); }, [](ModelData& m) { m.YRange = "1e999"; }, "Overflow",
       "The input data give for Y Coordinates (y) = 1e999 holds a number beyond the range of numbers the program "
       "computes with.\r\rPlease give a proper input value."},
      {"points.tri", [] { return Sample("tankfarm3d.tri"); }, [](ModelData& m) { m.ZRange = "0:100:0.001"; },
       "Overflow",
       "The input data give for Z Coordinates (z) = 0:100:0.001 gives more than 32767 points, more than a grid "
       "holds.\r\rPlease give a proper input value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ProgramState s = c.model();
    const std::string sound = Temp(std::string("sound_") + c.file);
    StoreDataFile(s, sound);
    // The sound model passes both.
    EXPECT_FALSE(WindowRefusal(sound).has_value());
    const std::string soundPlot = Temp(std::string(c.file) + "_sound.plt");
    EXPECT_EQ(RunCalc(sound, soundPlot, Temp("errors.txt")).first, 0);
    EXPECT_TRUE(std::filesystem::exists(soundPlot));

    c.fault(s.ModelData);
    const std::string faulty = Temp(c.file);
    StoreDataFile(s, faulty);
    platform::testing::ScriptedMessages::Box expected;
    expected.prompt = c.unshown;
    expected.title = c.title;
    if (c.unshown.empty()) {
      const auto refusal = WindowRefusal(faulty);
      ASSERT_TRUE(refusal.has_value());
      expected = *refusal;
    }
    EXPECT_EQ(expected.title, c.title);
    const std::string plot = Temp(std::string(c.file) + ".plt");
    const auto [status, errors] = RunCalc(faulty, plot, Temp("errors.txt"));
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::filesystem::exists(plot));
    EXPECT_EQ(errors, Printed(expected));
  }
}

// The captions and the shown boxes the validation names are those of the windows, for every kind.
TEST_F(PhreaCalcWindow, ValidationCaptionsAndShownBoxesAreTheWindows) {
  struct Kind {
    const char* model;
    const char* aquifer;
    const char* source;
  };
  const std::vector<Kind> kinds = {
      {"One Dimensional", "Semi-Infinite", "Dirichlet"},  {"Two Dimensional", "Finite", "Finite / Line"},
      {"Two Dimensional", "Infinite", "Finite / Line"},   {"Two Dimensional", "Infinite", "Gaussian"},
      {"Two Dimensional", "Infinite", "Continuous / Point"}, {"Three Dimensional", "Finite", "Finite / Patch"},
      {"Three Dimensional", "Infinite", "Finite / Patch"}, {"Three Dimensional", "Infinite", "Continuous / Point"},
  };
  for (const bool multi : {false, true}) {
    for (const Kind& k : kinds) {
      SCOPED_TRACE(std::string(k.model) + " " + k.aquifer + " " + k.source + (multi ? " chain" : ""));
      State() = ProgramState{};
      ModelData& m = State().ModelData;
      m.ModelName = k.model;
      m.AquiferKind = k.aquifer;
      m.SourceKind = k.source;
      State().IsMultiChemical = multi;
      State().NewModelAccepted = true;
      State().ModelLoaded = true;
      const int d = m.ModelName[0] == 'O' ? 1 : m.ModelName[1] == 'w' ? 2 : 3;
      auto check = [&](auto& window, const std::vector<platform::FormField>& fields, auto shown) {
        window.show();
        for (const platform::FormField& field : fields) {
          if (field.kind != platform::FieldKind::TextBox) continue;
          SCOPED_TRACE(field.index);
          EXPECT_EQ(SaturatedCaption(m, multi, d, field.index),
                    frame::Trim(window.Panel(d, field.index)->title().toStdString()));
          EXPECT_EQ(SaturatedBoxShown(m, multi, d, field.index), shown(window, field.index));
        }
      };
      if (multi) {
        MCInputForm window;
        check(window, MCInputFields(d), [d](MCInputForm& w, int i) {
          return !w.Panel(d, i)->isHidden() && !w.Text(d, i)->isHidden();
        });
      } else {
        inputForm window;
        check(window, InputFields(d), [d](inputForm& w, int i) {
          QWidget* page = w.Tab(d)->widget(0)->isAncestorOf(w.Text(d, i))   ? w.Tab(d)->widget(0)
                          : w.Tab(d)->widget(1)->isAncestorOf(w.Text(d, i)) ? w.Tab(d)->widget(1)
                                                                            : w.Tab(d)->widget(2);
          return w.Text(d, i)->isVisibleTo(page);
        });
      }
    }
  }
}

TEST_F(PhreaCalcWindow, OtherFamiliesAreNamedWithoutBeingCalculated) {
  timevarying::RegisterTimeVaryingSections();
  RegisterUnsaturatedSections();
  ProgramState varying;
  varying.ModelData.ModelName = "Time Varying";
  const std::string var = Temp("site.var");
  StoreDataFile(varying, var);
  const std::string lagoon = Temp("lagoon.u1d");
  std::filesystem::copy_file(ORVANE_SUITE_DIR "/phrea/sampldat/lagoon.u1d", lagoon);
  for (const auto& [path, kind] : {std::pair{var, "Time Varying"}, {lagoon, "Unsaturated One Dimensional"}}) {
    SCOPED_TRACE(path);
    const std::string plot = Temp("other.plt");
    const auto [status, errors] = RunCalc(path, plot, Temp("errors.txt"));
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::filesystem::exists(plot));
    EXPECT_EQ(errors, "phrea-calc calculates saved saturated-zone models (.one .two .tri .mc1 .mc2 .mc3); " + path +
                          " holds " + kind + "\n");
  }
}

}  // namespace
}  // namespace phrea::ui::testing
