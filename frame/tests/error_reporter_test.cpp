#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "frame_test.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "base/textfile.h"
#include "platform/help.h"

namespace frame {
namespace {

using platform::vbExclamation;
using platform::vbNo;
using platform::vbOK;
using platform::vbQuestion;
using platform::vbYes;
using platform::vbYesNo;

const std::string kFileArg = "  my run.One ";
const std::string kFile = "my run.One";  // a path keeps its case
const std::string kChemArg = " benzene ";
const std::string kChem = "BENZENE";
const std::string kCr = "\r";

struct Row {
  int number;
  int scriptedAnswer;  // 0: no box expected
  std::string title;
  std::string text;
  int style;
  bool closesFiles;
  std::int16_t answer;
};

std::vector<Row> SharedRows() {
  const int warn = vbExclamation;
  return {
      {9, 0, "", "", 0, false, kResume},
      {6, vbOK, "Overflow",
       "The input data has resulted in an overflow during analytical computations. Please check the data and try "
       "again.",
       warn, false, kLeave},
      {7, vbOK, "Out Of Memory",
       "Insufficient memory! \r\rPlease reduce the number of chemicals selected and/or number of montecarlo terms.",
       warn, false, kLeave},
      {11, vbOK, "Division by zero",
       "The input data has resulted in an division by zero during analytical computations. Please check the data "
       "and try again.",
       warn, false, kLeave},
      {5, vbOK, "Illegal Function Call",
       "The input data has resulted in an illegal function call during analytical computations. Possible reasons "
       "could be taking a square root or a lograthim of a negative number etc. Please check the data and try again.",
       warn, false, kLeave},
      {13, vbOK, "Type Mismatch Error",
       "The input data has resulted in a type mis-match error during analytical computations. Possible reasons "
       "could be improper input e.g. an alphabet or blank instead of a number etc. Please check the data and try "
       "again.",
       warn, false, kLeave},
      {53, vbOK, "File not found.",
       "my run.One not found!\r\rThe selected file: my run.One is not found. Please check filename and path.", warn,
       false, kLeave},
      {58, vbYes, "Overwrite File", "my run.One already exists. \r\r Replace existing file?", vbQuestion + vbYesNo,
       false, kResume},
      {58, vbNo, "Overwrite File", "my run.One already exists. \r\r Replace existing file?", vbQuestion + vbYesNo,
       false, kLeave},
      {61, vbYes, "Save Emission's File Error",
       "No space left on the device.\r\rmy run.One cannot be saved. Please make sure there is enough free space on "
       "the disk before saving this file.",
       warn + vbYesNo, true, kLeave},
      {61, vbNo, "Save Emission's File Error",
       "No space left on the device.\r\rmy run.One cannot be saved. Please make sure there is enough free space on "
       "the disk before saving this file.",
       warn + vbYesNo, true, kLeave},
      {64, vbOK, "Improper File Name", "my run.One is not in one of the recognized formats. \r\r Please open another file.",
       warn, true, kLeave},
      {62, vbOK, "Improper File Name", "my run.One is not in one of the recognized formats. \r\r Please open another file.",
       warn, true, kLeave},
      {68, vbOK, "", "The requested device is not available.", warn, false, kLeave},
      {71, vbOK, "Disk Not ready", "Disk not ready!\r\rPlease check the disk and try again.", warn, true, kLeave},
      {776, 0, "", "", 0, true, kLeave},
      {444, vbOK, "Cannot Delete", "Please finish adding the new chemical before making any deletions.", warn, false,
       kLeave},
      {3022, vbOK, "Duplicate Chemical Name",
       "Chemical: BENZENE already exists.\r\rAll chemicals must have distinct chemical names.", warn, false, kLeave},
      {3049, vbOK, "Invalid Database",
       "'my run.One' is corrupted or isn't a Microsoft Access database.\r\rPlease choose a valid database.", warn,
       false, kLeave},
      {3050, vbOK, "Cannot open database",
       "Couldn't lock file; another program holds the database.\r\rTo enable file and record locking in a "
       "multiuser environment, the database must lie on a file system that supports locking, in a folder you may "
       "write to.\r\rTo release the lock\r1   Close the other programs that use the database.\r2   Make sure you "
       "may write to the database's folder (a network folder must support file locking).\r3   Try the operation "
       "again.",
       warn, false, kLeave},
      {3058, vbOK, "Invalid Chemical Name",
       "No Chemical Name has been given.\r\rYou must give a distinct chemical name in order to save its data.", warn,
       false, kLeave},
      {3078, vbOK, "Invalid Database Format",
       "'my run.One' is not in one of the recognized formats of this software.\r\rPlease choose a valid database.",
       warn, false, kLeave},
      {32755, 0, "", "", 0, false, kLeave},
  };
}

const std::string kGeneral75 =
    "Error # 75 was generated by phrea with the following description: \r\rPath/File access error.";

std::string Launcher(int number) {
  return "Error Number :  " + std::to_string(number) +
         " has occured during execution.\r\rNo error handling routine is available for this error in this "
         "software at this time.";
}

enum class Reporter { Modelling, Graphing, LauncherNumber };

class ReportErrorTable : public testing::FrameTest {
 protected:
  void Check(const Row& row, Reporter reporter) {
    SCOPED_TRACE("error " + std::to_string(row.number) + " answered " + std::to_string(row.scriptedAnswer));
    App() = FrameState{};
    App().ProgramName = "phrea";
    App().ErrorTableKind = reporter == Reporter::Graphing ? ErrorTable::Graphing : ErrorTable::Modelling;
    messages.Clear();
    if (row.scriptedAnswer != 0) messages.Answer(row.scriptedAnswer);
    OpenFile first("/tmp/a.one");
    OpenFile second("/tmp/b.one");
    SetMousePointer(MousePointer::Hourglass);

    std::int16_t answer;
    if (reporter == Reporter::LauncherNumber) {
      answer = ReportErrorNumber(static_cast<std::int16_t>(row.number), kFileArg, kChemArg);
    } else {
      ErrorRecord error = ErrorRecord::FromNumber(row.number);
      error.Source = "phrea";
      answer = ReportError(error, kFileArg, kChemArg);
    }

    EXPECT_EQ(answer, row.answer);
    if (row.scriptedAnswer == 0) {
      EXPECT_TRUE(messages.Boxes().empty());
    } else if (messages.Boxes().size() == 1) {
      EXPECT_EQ(messages.Boxes()[0].title, row.title);
      EXPECT_EQ(messages.Boxes()[0].prompt, row.text);
      EXPECT_EQ(messages.Boxes()[0].style, row.style);
    } else {
      ADD_FAILURE() << messages.Boxes().size() << " boxes shown";
    }
    EXPECT_EQ(first.IsOpen(), !row.closesFiles);
    EXPECT_EQ(second.IsOpen(), !row.closesFiles);
    EXPECT_EQ(App().OpenFiles.Count(), row.closesFiles ? 0u : 2u);
    EXPECT_EQ(App().Pointer, row.answer == kResume ? MousePointer::Hourglass : MousePointer::Default);
  }
};

TEST_F(ReportErrorTable, EveryRowOfTheSharedTableInEveryProgram) {
  for (Reporter reporter : {Reporter::Modelling, Reporter::Graphing, Reporter::LauncherNumber}) {
    SCOPED_TRACE(static_cast<int>(reporter));
    for (const Row& row : SharedRows()) Check(row, reporter);
  }
}

TEST_F(ReportErrorTable, RowsThatDifferBetweenPrograms) {
  const int warn = vbExclamation;
  // Modelling programs: 438 and 3020 leave silently; any other number gets the general box.
  for (const Row& row : std::vector<Row>{{438, 0, "", "", 0, false, kLeave},
                                         {3020, 0, "", "", 0, false, kLeave},
                                         {75, vbOK, "Error", kGeneral75, warn, true, kLeave}}) {
    Check(row, Reporter::Modelling);
  }
  // Graphing programs: only 32755 is silent.
  for (const Row& row : std::vector<Row>{
           {438, vbOK, "Error",
            "Error # 438 was generated by phrea with the following description: \r\rObject doesn't support this "
            "property or method.",
            warn, true, kLeave},
           {3020, vbOK, "Error",
            "Error # 3020 was generated by phrea with the following description: \r\rApplication-defined or "
            "object-defined error.",
            warn, true, kLeave},
           {75, vbOK, "Error", kGeneral75, warn, true, kLeave}}) {
    Check(row, Reporter::Graphing);
  }
  // Launcher: every unlisted number, 438 and 3020 included, gets the application-error box.
  for (int number : {438, 3020, 75}) {
    Check({number, vbOK, "Application Error", Launcher(number), warn, true, kLeave}, Reporter::LauncherNumber);
  }
}

TEST_F(ReportErrorTable, EmptyFileNameLeavesTheBlanksOfTheSentence) {
  messages.Answer(vbOK);
  EXPECT_EQ(ReportError(ErrorRecord::FromNumber(53), "", ""), kLeave);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].prompt,
            " not found!\r\rThe selected file:  is not found. Please check filename and path.");
}

TEST_F(ReportErrorTable, LauncherProgramsReportThroughTheLauncherTable) {
  App().ErrorTableKind = ErrorTable::Launcher;
  messages.Answer(vbOK);
  EXPECT_EQ(ReportError(ErrorRecord::FromNumber(438), "x", ""), kLeave);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].title, "Application Error");
  EXPECT_EQ(messages.Boxes()[0].prompt, Launcher(438));
}

TEST_F(ReportErrorTable, NumberZeroDoesNothing) {
  OpenFile file("/tmp/a.one");
  EXPECT_EQ(ReportError(ErrorRecord{}, "x", ""), kResume);
  EXPECT_EQ(ReportErrorNumber(0, "x", ""), kResume);
  EXPECT_TRUE(file.IsOpen());
}

TEST_F(ReportErrorTable, CallerTextsAreNotChanged) {
  std::string file = " a.one ";
  messages.Answer(vbOK);
  ReportError(ErrorRecord::FromNumber(53), file, "");
  EXPECT_EQ(file, " a.one ");
}

TEST(CurrentError, MapsExceptionsOntoErrorNumbers) {
  App() = FrameState{};
  App().ProgramName = "air";
  auto record = [](auto thrower) {
    try {
      thrower();
    } catch (...) {
      return CurrentError();
    }
    return ErrorRecord{};
  };
  const ErrorRecord plain = record([] { throw RuntimeError(62); });
  EXPECT_EQ(plain.Number, 62);
  EXPECT_EQ(plain.Description, "Input past end of file");
  EXPECT_EQ(plain.Source, "air");
  const ErrorRecord detailed = record([] { throw RuntimeError(75, "cannot write /x/y.one"); });
  EXPECT_EQ(detailed.Number, 75);
  EXPECT_EQ(detailed.Description, "cannot write /x/y.one");
  EXPECT_EQ(record([] { throw std::bad_alloc(); }).Number, 7);
  EXPECT_EQ(record([] { std::vector<int>(2).at(5); }).Number, 9);
  EXPECT_EQ(record([] { throw std::overflow_error("o"); }).Number, 6);
  EXPECT_EQ(record([] { throw std::domain_error("d"); }).Number, 5);
  // A path follows the classic description whatever it looks like; a detail replaces it.
  const struct {
    int number;
    std::string path;
    std::string description;
  } paths[] = {
      {76, "/tmp/no such/phrea.plt", "Path not found: /tmp/no such/phrea.plt"},
      {76, "out/phrea.plt", "Path not found: out/phrea.plt"},
      {76, "Run Data/phrea.plt", "Path not found: Run Data/phrea.plt"},
      {53, "phrea plot", "File not found: phrea plot"},
      {75, "Mixed Case/Tce1d.one", "Path/File access error: Mixed Case/Tce1d.one"},
      {75, ".", "Path/File access error: ./"},
      {75, "runs/..", "Path/File access error: runs/../"},
      {75, "d.", "Path/File access error: d."},
  };
  for (const auto& row : paths) {
    const ErrorRecord error = record([&] { throw RuntimeError::AtPath(row.number, row.path); });
    EXPECT_EQ(error.Number, row.number) << row.path;
    EXPECT_EQ(error.Description, row.description);
  }
  EXPECT_EQ(record([] { throw RuntimeError(76, "/tmp/out/phrea.plt"); }).Description, "/tmp/out/phrea.plt")
      << "a detail is no path";
  // What the file layer throws names the path after the description.
  const std::string missingFolder = ::testing::TempDir() + "Run Data missing/phrea.plt";
  EXPECT_EQ(record([&] { TextFileWriter(missingFolder).Commit(); }).Description, "Path not found: " + missingFolder);
  EXPECT_EQ(record([] { TextFileReader("no such folder/x y.one"); }).Description,
            "File not found: no such folder/x y.one");
  EXPECT_EQ(record([] { throw RuntimeError(9, "Subscript out of range"); }).Description, "Subscript out of range");
  const ErrorRecord size = record([] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); });
  EXPECT_EQ(size.Number, 7) << "a size failure is out of memory";
  const ErrorRecord other = record([] { throw std::runtime_error("odd failure"); });
  EXPECT_EQ(other.Number, 51);
  EXPECT_EQ(other.Description, "Internal error") << "no library text";
  EXPECT_EQ(record([] { throw 3; }).Number, 51);
}

class GuardedSteps : public testing::FrameTest {};

TEST_F(GuardedSteps, ASilentErrorEndsTheProcedureShownOnlyWhenReported) {
  struct Row {
    int failure;
    SilentResume mode;
    int answer;
    std::vector<int> done;
    std::string box;  // empty: no box
  };
  const Row rows[] = {
      {ErrSubscript, SilentResume::Allowed, vbOK, {1, 3}, ""},
      {ErrSubscript, SilentResume::Leave, vbOK, {1}, ""},
      {ErrSubscript, SilentResume::Report, vbOK, {1}, "Error"},
      {ErrFileExists, SilentResume::Leave, vbYes, {1, 3}, "Overwrite File"},  // an answered question goes on
      {ErrFileExists, SilentResume::Leave, vbNo, {1}, "Overwrite File"},
      {ErrTypeMismatch, SilentResume::Leave, vbOK, {1}, "Type Mismatch Error"},
      {ErrTypeMismatch, SilentResume::Report, vbOK, {1}, "Type Mismatch Error"},
      {ErrTypeMismatch, SilentResume::Allowed, vbOK, {1}, "Type Mismatch Error"},
  };
  for (const Row& row : rows) {
    messages.Clear();
    if (!row.box.empty()) messages.Answer(row.answer);
    std::vector<int> done;
    [&] {
      if (!GuardedStep(row.mode, [&] { done.push_back(1); }, "f.one")) return;
      if (!GuardedStep(row.mode, [&] { throw RuntimeError(row.failure); }, "f.one")) return;
      GuardedStep(row.mode, [&] { done.push_back(3); }, "f.one");
    }();
    const std::string label = std::to_string(row.failure) + " mode " + std::to_string(static_cast<int>(row.mode));
    EXPECT_EQ(done, row.done) << label;
    if (row.box.empty()) {
      EXPECT_TRUE(messages.Boxes().empty()) << label;
    } else {
      ASSERT_EQ(messages.Boxes().size(), 1u) << label;
      EXPECT_EQ(messages.Boxes()[0].title, row.box) << label;
    }
  }
}

TEST(IsSilentResume, OnlyTheSubscriptError) {
  EXPECT_TRUE(IsSilentResume(9));
  for (int n : {0, 5, 53, 58, 32755, 438}) EXPECT_FALSE(IsSilentResume(n)) << n;
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

TEST(OpenFiles, EachFileIsClosedOnceByItsOwnerOrByCloseAll) {
  App() = FrameState{};
  int closedA = 0, closedB = 0;
  {
    OpenFile a("/tmp/a.one", [&] { ++closedA; });
    OpenFile b("/tmp/b.one", [&] { ++closedB; });
    EXPECT_EQ(App().OpenFiles.Paths(), (std::vector<std::string>{"/tmp/a.one", "/tmp/b.one"}));
    a.Close();
    EXPECT_FALSE(a.IsOpen());
    EXPECT_EQ(App().OpenFiles.Count(), 1u);
    App().OpenFiles.CloseAll();
    EXPECT_FALSE(b.IsOpen());
    EXPECT_EQ(App().OpenFiles.Count(), 0u);
  }
  EXPECT_EQ(closedA, 1);
  EXPECT_EQ(closedB, 1);
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

TEST_F(ReportErrorTable, BoxesCarryTheRecordsHelpFileAndContext) {
  platform::SetHelpFile("/suite/orvanehelp.hlp");
  App().ProgramName = "phrea";
  ErrorRecord error = ErrorRecord::FromNumber(75);
  EXPECT_EQ(error.HelpFile, "/suite/orvanehelp.hlp");
  error.HelpContext = 4300;
  messages.Answer(vbOK);
  ReportError(error, "/Data/Run.two");
  platform::SetHelpFile({});
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].helpFile, "/suite/orvanehelp.hlp");
  EXPECT_EQ(messages.Boxes()[0].helpContext, 4300);
}

TEST(ErrorMessageOf, TheTablesTextWithoutABox) {
  App() = FrameState{};
  App().ProgramName = "phrea-calc";
  const ErrorMessage overflow = ErrorMessageOf(ErrorRecord::FromNumber(6));
  EXPECT_EQ(overflow.Title, "Overflow");
  EXPECT_EQ(overflow.Text.rfind("The input data has resulted in an overflow", 0), 0u);
  const ErrorMessage past = ErrorMessageOf(ErrorRecord::FromNumber(62), "/Data/Run.two");
  EXPECT_EQ(past.Title, "Improper File Name");
  EXPECT_EQ(past.Text, "/Data/Run.two is not in one of the recognized formats. \r\r Please open another file.");
  const ErrorMessage silent = ErrorMessageOf(ErrorRecord::FromNumber(9));
  EXPECT_EQ(silent.Title, "Error");
  EXPECT_EQ(silent.Text,
            "Error # 9 was generated by phrea-calc with the following description: \r\rSubscript out of range.");
  EXPECT_EQ(ErrorMessageOf(ErrorRecord::FromNumber(ErrCancel)).Title, "");
  App() = FrameState{};
}

}  // namespace
}  // namespace frame
