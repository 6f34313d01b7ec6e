// Damaged files whose counts ask for far more than the file holds, padded with blank lines: every
// reader refuses them within 16 bytes a byte of the file and 64 MB, in a child process whose
// address space may grow by that much.
#include <gtest/gtest.h>

#include <string>

#include "air/core/tests/memory_limit.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

const std::string kSamples = std::string(ORVANE_SOURCE_DIR) + "/samples/";
const std::string kCorpus = std::string(ORVANE_FUZZ_DIR) + "/corpus/";
const std::string kSeeds = std::string(ORVANE_FUZZ_SEEDS) + "/";

// The file with the text from `from` up to the line that starts with `until` (to the end when it is
// empty) replaced by `counts`, and `blanks` empty lines after it; the whole file and `blanks` empty
// lines when `from` is empty.
std::string Damaged(const std::string& path, const std::string& from, const std::string& until,
                    const std::string& counts, size_t blanks) {
  const std::string good = ReadBytes(path);
  if (!good.empty() && from.empty()) return good + std::string(blanks, '\n');
  const size_t at = good.find(from);
  if (good.empty() || at == std::string::npos) return {};
  const size_t end = until.empty() ? good.size() : good.find(until, at);
  if (end == std::string::npos) return {};
  return good.substr(0, at) + counts + std::string(blanks, '\n') + good.substr(end);
}

// An air concentration file of the model `title` with `chemicals` chemicals (each with its block),
// then the body's first lines `header` and `blanks` empty lines.
std::string ManyChemicals(const std::string& title, int chemicals, const std::string& header, size_t blanks) {
  std::string list, blocks;
  for (int n = 1; n <= chemicals; ++n) {
    const std::string name = "Chemical " + std::to_string(n);
    list += name + "\r\n";
    blocks += "[Begin Chemical]\r\n" + name + "\r\n";
    for (int p = 0; p < 15; ++p) blocks += " 1 \r\n";
    blocks += "[End Chemical]\r\n";
  }
  return "Version 2.0\r\n" + title + "\r\n " + std::to_string(chemicals) + " \r\n[Begin Model Chemicals]\r\n" + list +
         "[End Model Chemicals]\r\n" + blocks + header + std::string(blanks, '\n');
}

// The Gaussian sample with `chemicals` copies of its chemical, each with `rows` blank Monte Carlo
// input rows present in the section, and the line after the section damaged; with bare line feeds
// and unpadded numbers when `shortest`.
std::string GaussianWithRows(int chemicals, int rows, bool shortest = false) {
  const std::string good = ReadBytes(kSamples + "air/stack.gas");
  const auto between = [&](const std::string& from, const std::string& until) {
    const size_t at = good.find(from), end = good.find(until, at);
    return at == std::string::npos || end == std::string::npos ? std::string() : good.substr(at, end - at);
  };
  const std::string block = between("[Begin Chemical]\r\n", "False\r\n");
  const std::string body = between("[Dispersion Source Type]", "[Begin Gauss Calculation Output");
  if (block.empty() || body.empty()) return {};
  const std::string count = " " + std::to_string(rows) + " \r\n";
  std::string list, blocks, bodies, section;
  for (int n = 1; n <= chemicals; ++n) {
    const std::string name = "Chemical " + std::to_string(n), number = std::to_string(n);
    list += name + "\r\n";
    blocks += "[Begin Chemical]\r\n" + name + block.substr(block.find("\r\n", 18));
    bodies += "[Begin Chemical  " + number + " ]\r\n" + body + "[Begin Gauss Calculation Output : " + number +
              " ]\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n[End Chemical  " + number + " ]\r\n";
    section += "[Begin Chemical  " + number + " ]\r\n";
    for (int r = 0; r < rows; ++r) section += "\r\n\r\n\r\n\r\n\r\n\r\n\r\n 0 \r\n";
    section += "[End Chemical  " + number + " ]\r\n";
  }
  const std::string file =
      "Version 2.0\r\nGaussian Model\r\n " + std::to_string(chemicals) + " \r\n[Begin Model Chemicals]\r\n" + list +
      "[End Model Chemicals]\r\n" + blocks + "False\r\n" + count + " 0 \r\n 0 \r\n 20 \r\n 3 \r\n 1 \r\n 1 \r\n" + bodies +
      "[Begin Emission values from Emission model]\r\n[End Emission values from Emission model]\r\n" +
      "[Begin User Monte Carlo Emission]\r\n[Begin Monte Carlo Data]\r\n" + count + " 0 \r\n 0 \r\n" + section +
      "[End MonteCarlo Data]\r\ndamaged\r\n";
  if (!shortest) return file;
  std::string bare;
  for (size_t at = 0, end; at < file.size(); at = end + 2) {
    end = file.find("\r\n", at);
    const std::string line = file.substr(at, end - at);
    bare += (line == " 0 " ? "0" : line) + "\n";
  }
  return bare;
}

struct Case {
  const char* name;
  const char* target;
  std::string path;   // the file damaged (empty: `counts` is the whole file, as built)
  const char* from;   // the text replaced ...
  const char* until;  // ... up to here (empty: the rest of the file)
  std::string counts;
  size_t blanks;
  bool refused = true;  // false: a reader that takes any text (only its memory is checked)
};

TEST(ReaderMemory, DamagedCountsAreRefusedWithinASmallMultipleOfTheFile) {
  if (!air::testing::kAddressLimitWorks) GTEST_SKIP() << "an address-space limit does not hold under the address sanitizer";
  const std::string jury = kSeeds + "air/jury-groundwater.jur";
  const Case cases[] = {
      // Grid counts held only by blank lines, the rest of the file cut.
      {"jury 4000 x 1500 over 12 M blank lines", "air", jury, " 2 \r\n 2 \r\n[Begin Chemical  1 ]", "",
       " 4000 \r\n 1500 \r\n", 12011014},
      {"jury 2000 x 750 over 3 M blank lines", "air", jury, " 2 \r\n 2 \r\n[Begin Chemical  1 ]", "",
       " 2000 \r\n 750 \r\n", 3006006},
      {"jury counts 2^31-1", "air", jury, " 2 \r\n 2 \r\n[Begin Chemical  1 ]", "", " 2147483647 \r\n 2147483647 \r\n",
       1000000},
      {"jury 2 x 2 followed by 8 M blank lines", "air", jury, "[Begin Chemical  1 ]", "", "", 8000000},
      {"air concentration Monte Carlo counts over blank lines", "air", kSamples + "air/stack.gas",
       "[Begin Monte Carlo Data]\r\n", "[Begin Chemical  1 ]", "[Begin Monte Carlo Data]\r\n 32767 \r\n 32767 \r\n 32767 \r\n",
       4000000},
      {"surface Monte Carlo counts over blank lines", "surface", kSamples + "surface/lake.lke",
       "[Begin Monte Carlo Data]\r\n", "[Begin Chemical  1 ]", "[Begin Monte Carlo Data]\r\n 32767 \r\n 32767 \r\n 32766 \r\n",
       4000000},
      {"surface Monte Carlo count 2^31-1", "surface", kSamples + "surface/lake.lke", "[Begin Monte Carlo Data]\r\n",
       "[Begin Chemical  1 ]", "[Begin Monte Carlo Data]\r\n 2147483647 \r\n 2147483647 \r\n 2147483647 \r\n", 1000000},
      {"plot x terms 2^31-1", "plot", kCorpus + "plot/gw_1d.plt", "Number of X Terms:  3", "\r\nNumber of Time",
       "Number of X Terms:  2147483647", 2000000},
      {"plot 40000 x 40000 terms over blank lines", "plot", kCorpus + "plot/gw_1d.plt", "Number of X Terms:  3",
       "\r\nInitial", "Number of X Terms:  40000\r\nNumber of Time Terms:  40000", 4000000},
      {"groundwater time-varying grid 2^31-1", "groundwater", kSamples + "phrea/spill.var", "Number of x terms:  10",
       "\r\nNumber of y", "Number of x terms:  2147483647", 2000000},
      {"groundwater time-varying grid 32767 x 32767 over blank lines", "groundwater", kSamples + "phrea/spill.var",
       "Number of x terms:  10", "\r\nNumber of t", "Number of x terms:  32767\r\nNumber of y terms:  32767", 4000000},
      // Monte Carlo counts of the air model bodies, sized before their section is reached.
      {"gaussian 200 chemicals x 32767 input rows over blank lines", "air", "", "", "",
       ManyChemicals("Gaussian Model", 200, "False\r\n 32767 \r\n 0 \r\n 0 \r\n 20 \r\n 3 \r\n 1 \r\n 1 \r\n", 0), 2000000},
      {"box 200 chemicals x 32767 input rows over blank lines", "air", "", "", "",
       ManyChemicals("Box Model", 200, "False\r\n 32767 \r\n 0 \r\n 0 \r\n", 0), 2000000},
      {"indoor 200 chemicals x 32767 rows and iterations over blank lines", "air", "", "", "",
       ManyChemicals("Indoor Air Model", 200, "True\r\n 32767 \r\n 32767 \r\n 32767 \r\n", 0), 2000000},
      {"gaussian 200 chemicals x 5000 input rows, all present, damaged after the section", "air", "", "", "",
       GaussianWithRows(200, 5000), 0},
      {"the same with bare line feeds and unpadded flags", "air", "", "", "", GaussianWithRows(200, 5000, true), 0},
      {"gaussian counts 2^31-1", "air", kSamples + "air/stack.gas", "False\r\n 0 \r\n 0 \r\n 0 \r\n", "[Begin Chemical  1 ]",
       "False\r\n 2147483647 \r\n 2147483647 \r\n 2147483647 \r\n", 1000000},
      {"gaussian grid 0 x 32767 x 32767 x 32767", "air", kSamples + "air/stack.gas",
       "[Begin Gauss Calculation Output : 1 ]\r\n", "", "[Begin Gauss Calculation Output : 1 ]\r\n 0 \r\n 32767 \r\n 32767 \r\n 32767 \r\n",
       1000000},
      {"gaussian grid 20 x 3000 x 3000 x 1 over blank lines", "air", kSamples + "air/stack.gas",
       "[Begin Gauss Calculation Output : 1 ]\r\n", "", "[Begin Gauss Calculation Output : 1 ]\r\n 1 \r\n 20 \r\n 3000 \r\n 3000 \r\n",
       4000000},
      {"box counts over blank lines", "air", kSamples + "air/valley.box", "False\r\n 0 \r\n 0 \r\n 0 \r\n", "[Begin Chemical  1 ]",
       "False\r\n 32767 \r\n 32767 \r\n 32767 \r\n", 4000000},
      {"indoor counts over blank lines", "air", kSamples + "air/basement.ind", "True\r\n 0 \r\n 0 \r\n 0 \r\n", "[Begin Chemical  1 ]",
       "True\r\n 32767 \r\n 32767 \r\n 32767 \r\n", 4000000},
      {"volatilization chemical count 2^31-1", "air", kSamples + "air/pond.vol", " 1 \r\n[Begin Model Chemicals]", "[Begin Model Chemicals]",
       " 2147483647 \r\n", 1000000},
      {"volatilization Monte Carlo counts over blank lines", "air", kSamples + "air/pond.vol", "[Begin Monte Carlo Data]\r\n",
       "[Begin Chemical  1 ]", "[Begin Monte Carlo Data]\r\n 32767 \r\n 32767 \r\n 32767 \r\n", 4000000},
      {"landfill year count beyond 16 bits", "air", kSamples + "air/landfill.gem", "1,1990,1991", "", "1,1990,2147483647", 1000000},
      // The groundwater grids of the saturated, decay-chain and unsaturated models.
      {"groundwater 1-D grid 32767 x 32767 over blank lines", "groundwater", kSamples + "phrea/tce1d.one", "Number of x terms:  21",
       "", "Number of x terms:  32767\r\nNumber of t terms:  32767\r\n", 4000000},
      {"groundwater 1-D grid 2^31-1", "groundwater", kSamples + "phrea/tce1d.one", "Number of x terms:  21", "\r\nNumber of t",
       "Number of x terms:  2147483647", 1000000},
      {"groundwater decay chain grid 32767 x 32767 over blank lines", "groundwater", kSamples + "phrea/tcedce1d.mc1",
       "Number of x terms:  21", "", "Number of x terms:  32767\r\nNumber of t terms:  32767\r\n", 4000000},
      {"groundwater unsaturated grid 32767 x 32767 over blank lines", "groundwater", kSamples + "phrea/lagoon.u1d",
       "Number of x terms:  21", "", "Number of x terms:  32767\r\nNumber of t terms:  32767\r\n", 4000000},
      {"phrea-calc 1-D grid 32767 x 32767 over blank lines", "phrea-calc", kSamples + "phrea/tce1d.one", "Number of x terms:  21",
       "", "Number of x terms:  32767\r\nNumber of t terms:  32767\r\n", 4000000},
      // Surface result rows.
      {"surface river result counts over blank lines", "surface", kSamples + "surface/river.rvr", "[Begin Regular Output]\r\n",
       "[Begin Monte Carlo Data]", "[Begin Regular Output]\r\n 32767\r\n 32767\r\n", 4000000},
      {"surface river result counts 2^31-1", "surface", kSamples + "surface/river.rvr", "[Begin Regular Output]\r\n",
       "[Begin Monte Carlo Data]", "[Begin Regular Output]\r\n 2147483647\r\n 2147483647\r\n", 1000000},
      {"surface estuary result count over blank lines", "surface", kSamples + "surface/estuary.est", "[Begin Regular Output]\r\n",
       "[Begin Monte Carlo Data]", "[Begin Regular Output]\r\n 32767\r\n", 4000000},
      // Files of no counts, padded: only their memory is checked.
      {"glq.pts padded by blank lines", "glq", kSeeds + "glq/glq.pts", "", "", "", 4000000,
       false},
      {"preferences padded by blank lines", "preferences", kSeeds + "preferences/orvane.ini", "", "", "", 4000000, false},
      {"template padded by blank lines", "templates", kSeeds + "templates/chart.lin", "", "", "", 4000000, false},
      {"chemical database padded by blank lines", "database", kSeeds + "database/chemicals.db", "", "", "", 4000000, false},
  };
  for (const Case& c : cases) {
    const std::string bytes = c.path.empty() ? c.counts + std::string(c.blanks, '\n')
                                             : Damaged(c.path, c.from, c.until, c.counts, c.blanks);
    ASSERT_FALSE(bytes.empty()) << c.name;
    const long limitMiB = static_cast<long>((16 * bytes.size() >> 20) + 64);
    const air::testing::LimitedRun run = air::testing::RunUnderMemoryLimit(
        [&] {
          const Outcome out = FindTarget(c.target)->run(bytes);
          return !out.fault.empty() ? 2 : out.accepted ? 1 : out.error == 0 ? 3 : 0;
        },
        limitMiB);
    const int expected = c.refused || run.exitCode != 1 ? 0 : 1;
    EXPECT_EQ(run.exitCode, expected) << c.name << " (" << bytes.size()
                                      << " bytes; 1: accepted, 2: fault, 3: no error, 99: out of memory)";
    EXPECT_LE(run.grownKiB, limitMiB * 1024) << c.name;
  }
}

}  // namespace
}  // namespace orvane::fuzz
