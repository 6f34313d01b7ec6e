// Groundwater data files read by their labels: each sample with one value line deleted, or two
// adjacent lines exchanged, is refused at the line where its label is missing, or read with every
// value in its own input (the save writes the sample back, the line lost holding its default).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/error_reporter.h"
#include "frame/montecarlo_workingset.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t begin = 0;
  for (size_t end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2)
    lines.push_back(bytes.substr(begin, end - begin));
  if (begin < bytes.size()) lines.push_back(bytes.substr(begin));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string LabelOf(const std::string& line) {
  const size_t colon = line.find(':');
  return colon == std::string::npos ? std::string() : line.substr(0, colon);
}

struct Read {
  bool accepted = false;
  int error = 0;
  std::string text;  // the refusal's detail
};

class ValueLines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallQuietMessages();
    phrea::RegisterDriverSections();
    phrea::RegisterUnsaturatedSections();
    phrea::RegisterTimeVaryingSections();
    phrea::montecarlo::InstallMonteCarloSupport(phrea::State());
  }

  // The model open before each file: another sample, with its own values in every input.
  void SetUp() override {
    phrea::ReadDataFile(phrea::State(), SamplePath("phrea/trench2d.mc2"));
    phrea::WriteDataFile(phrea::State(), ScratchPath("open.mc2"));
    openBytes_ = ReadBytes(ScratchPath("open.mc2"));
    Reopen();
    open_ = phrea::State();
  }
  // The open model and its results, back.
  static void Reopen() { phrea::ReadDataFile(phrea::State(), ScratchPath("open.mc2")); }

  // Reads bytes as a file named like the sample over the open model; a refusal must leave it.
  Read ReadOver(const std::string& bytes, const std::string& ext) {
    const std::string path = ScratchPath("damaged" + ext);
    WriteBytes(path, bytes);
    Read r;
    try {
      phrea::ReadDataFile(phrea::State(), path);
      r.accepted = true;
    } catch (const frame::RuntimeError& e) {
      r.error = e.number();
      r.text = e.what();
      EXPECT_EQ(phrea::State().ModelData, open_.ModelData) << "a refused file changed the open model";
      phrea::WriteDataFile(phrea::State(), ScratchPath("after.mc2"));
      EXPECT_EQ(ReadBytes(ScratchPath("after.mc2")), openBytes_);
    }
    return r;
  }

  // The save of what was read, as lines.
  std::vector<std::string> Saved(const std::string& ext) {
    const std::string path = ScratchPath("saved" + ext);
    phrea::WriteDataFile(phrea::State(), path);
    Reopen();
    return Lines(ReadBytes(path));
  }

  phrea::ProgramState open_;
  std::string openBytes_;
};

const char* const kSamples[] = {"tce1d.one", "trench2d.two", "tankfarm3d.tri", "tcedce1d.mc1", "trench2d.mc2",
                                "tankfarm3d.mc3", "lagoon.u1d", "lagoon.mcu", "spill.var"};

// The lines from the Author line to the result line that a reader takes by their place: the
// free-text blocks (title and comments) go by their markers and are left out.
std::vector<size_t> PlacedLines(const std::vector<std::string>& lines) {
  std::vector<size_t> placed;
  bool text = false;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "[Begin Title]" || line == "[Begin Comments]") text = true;
    if (!text) placed.push_back(i);
    if (line == "[End Title]" || line == "[End Comments]") text = false;
    if (i > 0 && lines[i - 1] == "[Begin Output Data]") break;  // the result line is the last
  }
  return placed;
}

// The 1-based line number a refusal names ("line 29: ..."), 0 when it names none.
size_t NamedLine(const std::string& text) {
  if (text.compare(0, 5, "line ") != 0) return 0;
  return static_cast<size_t>(std::stoul(text.substr(5)));
}

TEST_F(ValueLines, ALineDeletedIsRefusedAtItsPlaceOrReadWithEveryOtherValueInItsInput) {
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    const std::string ext = fs::path(sample).extension().string();
    const std::vector<std::string> good = Lines(ReadBytes(SamplePath(std::string("phrea/") + sample)));
    size_t accepted = 0, refused = 0;
    for (size_t i : PlacedLines(good)) {
      SCOPED_TRACE("line " + std::to_string(i + 1) + " deleted: " + good[i]);
      std::vector<std::string> damaged = good;
      damaged.erase(damaged.begin() + static_cast<long>(i));
      const Read r = ReadOver(Joined(damaged), ext);
      if (!r.accepted) {
        ++refused;
        EXPECT_EQ(r.error, frame::ErrInputPastEnd);
        // A line the reader expects by its label is missed where it stood; a row of a chemical
        // table (no label) where the next label is not found.
        const size_t named = NamedLine(r.text);
        if (!LabelOf(good[i]).empty() || good[i].empty()) EXPECT_EQ(named, i + 1) << r.text;
        else EXPECT_GE(named, i + 1) << r.text;
        EXPECT_NE(r.text.find("expected"), std::string::npos) << r.text;
        continue;
      }
      // Only a line a file may lack is read so: the save is the sample with that line's label
      // back in its place, and every other line as it was.
      ++accepted;
      const std::vector<std::string> saved = Saved(ext);
      ASSERT_EQ(saved.size(), good.size());
      for (size_t k = 0; k < good.size(); ++k) {
        if (k == i) EXPECT_EQ(LabelOf(saved[k]), LabelOf(good[k]));
        else EXPECT_EQ(saved[k], good[k]) << "line " << k + 1;
      }
    }
    EXPECT_GT(refused, 10u);
    EXPECT_LE(accepted, 4u);
  }
}

TEST_F(ValueLines, TwoAdjacentLinesExchangedAreRefusedOrReadToTheSameModel) {
  for (const char* sample : kSamples) {
    SCOPED_TRACE(sample);
    const std::string ext = fs::path(sample).extension().string();
    const std::vector<std::string> good = Lines(ReadBytes(SamplePath(std::string("phrea/") + sample)));
    const std::vector<size_t> placed = PlacedLines(good);
    for (size_t p = 0; p + 1 < placed.size(); ++p) {
      const size_t i = placed[p];
      if (placed[p + 1] != i + 1 || good[i] == good[i + 1]) continue;
      // Rows of one chemical table carry no label: their order is the chemicals' order.
      if (LabelOf(good[i]).empty() && LabelOf(good[i + 1]).empty() && !good[i].empty() && !good[i + 1].empty() &&
          good[i][0] != '[' && good[i + 1][0] != '[')
        continue;
      SCOPED_TRACE("lines " + std::to_string(i + 1) + " and " + std::to_string(i + 2) + " exchanged: " + good[i] +
                   " / " + good[i + 1]);
      std::vector<std::string> damaged = good;
      std::swap(damaged[i], damaged[i + 1]);
      const Read r = ReadOver(Joined(damaged), ext);
      if (r.accepted) {
        EXPECT_EQ(Saved(ext), good) << "read with two values exchanged";
        continue;
      }
      EXPECT_EQ(r.error, frame::ErrInputPastEnd);
      const size_t named = NamedLine(r.text);
      EXPECT_TRUE(named == i + 1 || named == i + 2) << r.text;
    }
  }
}

// The reported rows: the refusal names the line and the label the writer puts there, as the
// user is shown it; the lines a file may lack read their defaults.
TEST_F(ValueLines, TheRefusalNamesTheLineAndTheLabelExpected) {
  const struct {
    const char* sample;
    std::vector<int> deleted;  // 1-based lines of the sample
    int swapped;               // the first of two lines exchanged (0: none)
    const char* message;       // "" : accepted
  } rows[] = {
      {"tce1d.one", {29}, 0, "line 29: \"Velocity:\" expected"},
      {"tce1d.one", {30}, 0, "line 30: \"HalfLife:\" expected"},
      {"tce1d.one", {}, 30, "line 30: \"HalfLife:\" expected"},
      {"tce1d.one", {}, 31, "line 31: \"Dispersion_X:\" expected"},
      {"trench2d.two", {}, 35, "line 35: \"Dispersion_X:\" expected"},
      {"lagoon.u1d", {}, 32, "line 32: \"Bulk Density:\" expected"},
      {"tce1d.one", {33}, 0, ""},
      {"trench2d.two", {38, 39}, 0, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.sample) + " " + row.message);
    const std::string ext = fs::path(row.sample).extension().string();
    std::vector<std::string> lines = Lines(ReadBytes(SamplePath(std::string("phrea/") + row.sample)));
    for (auto it = row.deleted.rbegin(); it != row.deleted.rend(); ++it) lines.erase(lines.begin() + (*it - 1));
    if (row.swapped) std::swap(lines[static_cast<size_t>(row.swapped - 1)], lines[static_cast<size_t>(row.swapped)]);
    const Read r = ReadOver(Joined(lines), ext);
    if (*row.message) {
      ASSERT_FALSE(r.accepted);
      EXPECT_EQ(r.error, frame::ErrInputPastEnd);
      EXPECT_EQ(r.text, row.message);
      // The box of the refusal says it, beside the file's name.
      try {
        throw frame::RuntimeError(r.error, r.text);
      } catch (...) {
        const frame::ErrorMessage box = frame::ErrorMessageOf(frame::CurrentError(), "t" + ext);
        EXPECT_EQ(box.Title, "Improper File Name");
        EXPECT_NE(box.Text.find("t" + ext + " is not in one of the recognized formats."), std::string::npos) << box.Text;
        EXPECT_NE(box.Text.find(row.message), std::string::npos) << box.Text;
      }
      continue;
    }
    ASSERT_TRUE(r.accepted) << r.text;
    const phrea::ModelData& m = phrea::State().ModelData;
    if (ext == ".one") {
      EXPECT_EQ(m.Retardation, "1");
      EXPECT_EQ(m.Porosity, "0.3");
    } else {
      EXPECT_EQ(m.SourceWidth, "50");
      EXPECT_EQ(m.NetRecharge, "");
      EXPECT_EQ(m.AquiferThickness, "");
      EXPECT_EQ(m.InjectionRate, "0");
    }
  }
}

// A count the program cannot hold is named with its line, not taken as an overflow of a computation.
TEST_F(ValueLines, ACountBeyondWhatTheModelHoldsIsNamed) {
  const struct {
    const char* sample;
    const char* from;
    const char* to;
    const char* message;
  } rows[] = {
      {"tce1d.one", "Superposition Index: 1", "Superposition Index: 40000",
       "line 35: Superposition Index = 40000 is more than the program can hold"},
      {"tcedce1d.mc1", "Chemical Number:2", "Chemical Number:70000",
       "Chemical Number = 70000 is more than the program can hold"},
      {"lagoon.u1d", "Superposition Index: 1", "Superposition Index: one",
       "Superposition Index = one is not a number"},
      {"tce1d.one", "Number of x terms:  21", "Number of x terms:  40000",
       "Number of x terms = 40000 is more than the program can hold"},
      {"spill.var", "Number of t terms:  10", "Number of t terms:  1e999",
       "Number of t terms = 1e999 is more than the program can hold"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    std::string bytes = ReadBytes(SamplePath(std::string("phrea/") + row.sample));
    const size_t at = bytes.find(row.from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, std::string(row.from).size(), row.to);
    const Read r = ReadOver(bytes, fs::path(row.sample).extension().string());
    ASSERT_FALSE(r.accepted);
    EXPECT_EQ(r.error, frame::ErrInputPastEnd);
    EXPECT_NE(r.text.find(row.message), std::string::npos) << r.text;
  }
}

}  // namespace
}  // namespace orvane::fuzz
