// Damaged result blocks of the surface data files: counts the rest of the file cannot hold are
// refused with error 62 before anything is sized by them, and the open model stays. The reads run
// in a child process whose address space may grow by 100 MB only, so a reader that sizes its
// arrays by such counts first fails there instead of passing slowly on a large machine.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/datafile.h"
#include "surface/core/farfield.h"
#include "surface/core/montecarlo.h"
#include "surface/core/nearfield.h"
#include "surface/core/sediment.h"

#if defined(__SANITIZE_ADDRESS__)
#define SURFACE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SURFACE_UNDER_ASAN 1
#endif
#endif

namespace surface {
namespace {

namespace fs = std::filesystem;

// The address space this process uses now (VmSize), in bytes.
rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmSize:") {
      unsigned long long kb = 0;
      status >> kb;
      return static_cast<rlim_t>(kb) * 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Exit codes of the child.
enum Outcome { kRefused = 0, kRead = 1, kOtherError = 2, kModelChanged = 3 };

class DamagedResultBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    RegisterFarFieldFamily();
    RegisterSedimentFamily();
    dir_ = fs::temp_directory_path() / ("surface_damaged_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The good file cut after its marker line, then the damaged lines.
  std::string Damage(const std::string& good, const std::string& marker, const std::string& lines) {
    const size_t at = good.find(marker + "\r\n");
    EXPECT_NE(at, std::string::npos) << marker;
    return good.substr(0, at + marker.size() + 2) + lines;
  }

  // Reads path into the family; the outcome, with kept() checked after a refusal. Under the
  // address-sanitizer (which reserves its shadow memory up front) the read runs in this process.
  int ReadOutcome(const std::string& path, const std::function<bool()>& kept) {
    auto read = [&] {
      std::string family = "F", model = "M";
      try {
        readSurfacefile(path, family, model);
        return kRead;
      } catch (const frame::RuntimeError& e) {
        if (e.number() != 62) return kOtherError;
      } catch (...) {
        return kOtherError;
      }
      return family == "F" && model == "M" && kept() ? kRefused : kModelChanged;
    };
#ifdef SURFACE_UNDER_ASAN
    return read();
#else
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      const rlim_t limit = AddressSpaceInUse() + (rlim_t{100} << 20);
      const rlimit space{limit, limit};
      ::setrlimit(RLIMIT_AS, &space);
      ::_exit(read());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
#endif
  }

  fs::path dir_;
  platform::testing::ScriptedMessages messages_;
};

// Counts far beyond two values left, for the 2-D grids and for the 1-D and Monte Carlo blocks.
const char* const kGridCounts[] = {" 32767\r\n 4000\r\n 1 , 2 ,\r\n", " 32767\r\n 32767\r\n 1 , 2 ,\r\n",
                                   " 4000\r\n 32767\r\n 1 , 2 ,\r\n"};

TEST_F(DamagedResultBlocks, FarFieldGridsAreRefusedBeforeTheyAreSized) {
  struct Case {
    FarModel model;
    std::vector<std::string> inputs;
    const char* extension;
  };
  const Case cases[] = {
      {FarModel::Transverse, {"2", "0.5", "0", "0.4", "0.02", "100:300:100", "1.5", "40", "1:5:2", "30"}, "rvr"},
      {FarModel::Oceans, {"3", "0.5", "1e-5", "0.1", "30", "50", "1000:3000:1000", "-20:20:20"}, "oce"},
  };
  for (const Case& c : cases) {
    FarFieldData& data = FarField(c.model);
    data.Inputs = c.inputs;
    data.Option = 1;
    ASSERT_TRUE(CalculateFarField(c.model, false)) << c.extension;
    ASSERT_TRUE(data.Results.TwoDimensional());
    saveSurfacefile(Path(std::string("grid.") + c.extension), kFarFieldFamily, FarModelKey(c.model));
    const std::string good = frame::ReadFileBytes(Path(std::string("grid.") + c.extension));
    const FarFieldResultArray held = data.Results;
    const std::string kind = data.ResultKind;
    for (const char* counts : kGridCounts) {
      frame::WriteFileAtomically(Path("bad"), Damage(good, "[Begin Regular Output]", counts));
      EXPECT_EQ(ReadOutcome(Path("bad"),
                            [&] {
                              return data.Results.Values == held.Values && data.ResultKind == kind &&
                                     data.Inputs == c.inputs;
                            }),
                kRefused)
          << c.extension << " " << counts;
    }
    // The good file still reads, to the same model.
    std::string family, model;
    readSurfacefile(Path(std::string("grid.") + c.extension), family, model);
    saveSurfacefile(Path("again"), family, model);
    EXPECT_EQ(frame::ReadFileBytes(Path("again")), good);
  }
}

TEST_F(DamagedResultBlocks, SedimentEstuaryGridIsRefusedBeforeItIsSized) {
  SedimentData& data = Sediment(SedimentModel::Estuaries);
  data.Inputs = {"1000", "50", "0.3", "0.01", "1e-6", "1e-6", "0.5", "5", "0.5", "2", "0.1", "0:3000:1000", "3600:7200:3600"};
  data.ResultKind = "0.25";
  data.Results.ReDim(4, 2);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 2; ++j) data.Results(i, j) = i + 0.5 * j;
  saveSurfacefile(Path("good.etr"), kSedimentFamily, kSedimentEstuaries);
  const std::string good = frame::ReadFileBytes(Path("good.etr"));
  const FarFieldResultArray held = data.Results;
  for (const char* counts : kGridCounts) {
    frame::WriteFileAtomically(Path("bad.etr"), Damage(good, "[Begin Regular Output]", counts));
    EXPECT_EQ(ReadOutcome(Path("bad.etr"), [&] { return data.Results.Values == held.Values; }), kRefused) << counts;
  }
}

TEST_F(DamagedResultBlocks, OneDimensionalAndMonteCarloBlocksAreRefusedBeforeTheyAreSized) {
  // A 1-D regular block (estuary), the far-field Monte Carlo output and the near-field one.
  FarFieldData& estuary = FarField(FarModel::Estuary);
  estuary.Inputs = {"2", "0.5", "1e-5", "0.1", "30", "1000:3000:1000", "20", "1000"};
  ASSERT_TRUE(CalculateFarField(FarModel::Estuary, false));
  saveSurfacefile(Path("good.est"), kFarFieldFamily, kEstuary);
  const std::string est = frame::ReadFileBytes(Path("good.est"));
  const FarFieldResultArray held = estuary.Results;
  auto estuaryKept = [&] { return estuary.Results.Values == held.Values; };
  EXPECT_EQ(ReadOutcome(Path("bad.est"), estuaryKept), kOtherError);  // no file at all: error 53
  frame::WriteFileAtomically(Path("bad.est"), Damage(est, "[Begin Regular Output]", " 32767\r\n 1 , 2 ,\r\n"));
  EXPECT_EQ(ReadOutcome(Path("bad.est"), estuaryKept), kRefused);

  estuary.ResultKind = "Monte Carlo";
  FarFieldStore(FarModel::Estuary).Iterations = 4;
  estuary.Results.ReDim(3);
  saveSurfacefile(Path("monte.est"), kFarFieldFamily, kEstuary);
  const std::string monte = frame::ReadFileBytes(Path("monte.est"));
  frame::WriteFileAtomically(Path("bad.est"), Damage(monte, "[Begin Monte Carlo Output]", " 30000\r\n1,2,[End Monte Carlo Output]\r\n"));
  EXPECT_EQ(ReadOutcome(Path("bad.est"), [&] { return FarFieldStore(FarModel::Estuary).Iterations == 4; }), kRefused);

  NearFieldData& near = NearField(NearModel::Surface);
  near.Inputs.assign(near.Inputs.size(), "1");
  near.SolutionCode = 3.3f;
  near.ResultKind = "Monte Carlo";
  near.Results = {0, 0.1, 0.2};
  NearFieldStore(NearModel::Surface).Iterations = 3;
  saveSurfacefile(Path("good.spd"), kNearFieldFamily, kSurfacePoint);
  const std::string spd = frame::ReadFileBytes(Path("good.spd"));
  const size_t output = spd.find("[Begin Monte Carlo Output]");
  ASSERT_NE(output, std::string::npos);
  frame::WriteFileAtomically(Path("bad.spd"), spd.substr(0, output) + "[Begin Monte Carlo Output]\r\n 30000\r\n1,2,\r\n");
  EXPECT_EQ(ReadOutcome(Path("bad.spd"), [&] { return near.Results == std::vector<double>{0, 0.1, 0.2}; }), kRefused);
}

}  // namespace
}  // namespace surface
