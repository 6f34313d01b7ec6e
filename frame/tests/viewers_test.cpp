#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frame_test.h"
#include "base/runtime_error.h"
#include "frame/viewers.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

class Viewers : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = fs::temp_directory_path() / ("frame_viewers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "temp data");
    plot = (root / "temp data" / "phrea run.plt").string();
    std::ofstream(plot) << "Ground Water\r\n";
    program = (root / "charvo").string();
    std::ofstream(program) << "#!/bin/sh\n";
    fs::permissions(program, fs::perms::owner_all);
  }
  void TearDown() override {
    fs::remove_all(root);
    FrameTest::TearDown();
  }
  fs::path root;
  std::string plot;
  std::string program;
};

TEST_F(Viewers, GraphProgramReceivesThePlotFileAsItsOneArgument) {
  App().GraphProgramCommand = program;
  ShowGraphFile(plot);
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].program, program);
  EXPECT_EQ(processes.Starts()[0].arguments, std::vector<std::string>{plot});
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(Viewers, MissingFilesAreToldAndNothingStarts) {
  struct Case {
    bool graph;
    std::string file, programPath, title, text;
  };
  const std::string missingPlot = (root / "Gone.plt").string();
  const std::string missingProgram = (root / "bin" / "Charvo").string();
  const std::vector<Case> cases = {
      {true, missingPlot, program, "Drive Read Only",
       "Unable to find the output graph file: " + missingPlot + "."},
      {true, plot, missingProgram, "Missing Charvo Utility",
       "Unable to find Charvo utility: " + missingProgram +
           ".\r\rCharvo program must be present at the above location."},
      {true, plot, "", "Missing Charvo Utility",
       "Unable to find Charvo utility: .\r\rCharvo program must be present at the above location."},
      {false, missingPlot, program, "Drive Read Only", "Unable to find the output file: " + missingPlot + "."},
      {false, plot, missingProgram, "Missing Text Editor",
       "Unable to find selected text editor: " + missingProgram +
           ".\r\rPlease select an appropriate text editor before using this option."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages.Clear();
    messages.Answer(platform::vbOK);
    App().GraphProgramCommand = c.programPath;
    App().TextEditorPath = c.programPath;
    SetMousePointer(MousePointer::Hourglass);
    if (c.graph) {
      ShowGraphFile(c.file);
    } else {
      OpenInTextEditor(c.file);
    }
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].title, c.title);
    EXPECT_EQ(messages.Boxes()[0].prompt, c.text);
    EXPECT_EQ(messages.Boxes()[0].style, platform::vbExclamation);
    EXPECT_EQ(App().Pointer, MousePointer::Default);
  }
  EXPECT_TRUE(processes.Starts().empty());
}

TEST_F(Viewers, TextEditorReceivesTheFileAndARefusedStartIsARunTimeError) {
  App().TextEditorPath = program;
  OpenInTextEditor(plot);
  ASSERT_EQ(processes.Starts().size(), 1u);
  EXPECT_EQ(processes.Starts()[0].arguments, std::vector<std::string>{plot});

  processes.SetStartResult(false);
  App().GraphProgramCommand = program;
  try {
    ShowGraphFile(plot);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 75);
  }
}

// The real process service: a stub program records the arguments it was given.
TEST_F(Viewers, AStubGraphProgramGetsExactlyThePathWithItsBlanks) {
  platform::SetProcessService(nullptr);
  const std::string record = (root / "arguments.txt").string();
  {
    std::ofstream stub(program);
    stub << "#!/bin/sh\n"
         << "printf '%s\\n' \"$#\" \"$@\" > '" << record << ".part'\n"
         << "mv '" << record << ".part' '" << record << "'\n";
  }
  fs::permissions(program, fs::perms::owner_all);
  const std::string tricky = (root / "temp data" / "a b;$(touch x) 'q'.plt").string();
  std::ofstream(tricky) << "x";
  App().GraphProgramCommand = program;
  ShowGraphFile(tricky);

  for (int i = 0; i < 100 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(record)) << "stub program did not run";
  std::ifstream in(record);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1\n" + tricky + "\n");
  EXPECT_FALSE(fs::exists(root / "temp data" / "x"));
}

}  // namespace
}  // namespace frame
