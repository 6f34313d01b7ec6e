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
// empty) replaced by `counts`, and `blanks` empty lines after it.
std::string Damaged(const std::string& path, const std::string& from, const std::string& until,
                    const std::string& counts, size_t blanks) {
  const std::string good = ReadBytes(path);
  const size_t at = good.find(from);
  if (good.empty() || at == std::string::npos) return {};
  const size_t end = until.empty() ? good.size() : good.find(until, at);
  if (end == std::string::npos) return {};
  return good.substr(0, at) + counts + std::string(blanks, '\n') + good.substr(end);
}

struct Case {
  const char* name;
  const char* target;
  std::string path;
  const char* from;   // the text replaced ...
  const char* until;  // ... up to here (empty: the rest of the file)
  const char* counts;
  size_t blanks;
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
  };
  for (const Case& c : cases) {
    const std::string bytes = Damaged(c.path, c.from, c.until, c.counts, c.blanks);
    ASSERT_FALSE(bytes.empty()) << c.name;
    const long limitMiB = static_cast<long>((16 * bytes.size() >> 20) + 64);
    const air::testing::LimitedRun run = air::testing::RunUnderMemoryLimit(
        [&] {
          const Outcome out = FindTarget(c.target)->run(bytes);
          return !out.fault.empty() ? 2 : out.accepted ? 1 : out.error == 0 ? 3 : 0;
        },
        limitMiB);
    EXPECT_EQ(run.exitCode, 0) << c.name << " (" << bytes.size()
                               << " bytes; 1: accepted, 2: fault, 3: no error, 99: out of memory)";
    EXPECT_LE(run.grownKiB, limitMiB * 1024) << c.name;
  }
}

}  // namespace
}  // namespace orvane::fuzz
