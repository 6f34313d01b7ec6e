// The services of a program without windows: a box written to standard error and answered with its
// cancelling button, an input box answered with an empty text, a test's service in its place.
#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "platform/pointer.h"

namespace platform {
namespace {

TEST(HeadlessMessages, EachBoxIsWrittenAndAnsweredWithItsCancellingButton) {
  const struct {
    int style;
    int answer;
  } cases[] = {
      {vbOKOnly, vbOK},
      {vbOKOnly + vbCritical, vbOK},
      {vbOKCancel, vbCancel},
      {vbAbortRetryIgnore + vbExclamation, vbAbort},
      {vbYesNoCancel + vbQuestion + vbDefaultButton3, vbCancel},
      {vbYesNo + vbQuestion, vbNo},
      {vbYesNo + vbDefaultButton2, vbNo},
      {vbRetryCancel + vbCritical, vbCancel},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MsgBox("First line\rsecond line", c.style, "Title"), c.answer) << c.style;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Title: First line\nsecond line\n") << c.style;
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(InputBox("Name?", "Ask", "default"), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Ask: Name?\n");
  ShowWaitPointer(true);  // no window system: nothing to show, nothing fails
  ShowWaitPointer(false);
}

class Answering : public MessageService {
 public:
  int Show(const std::string&, int, const std::string&) override { return vbYes; }
  std::string Input(const std::string&, const std::string&, const std::string&) override { return "typed"; }
};

TEST(HeadlessMessages, AnInstalledServiceAnswersInstead) {
  Answering answering;
  SetMessageService(&answering);
  EXPECT_EQ(MsgBox("Go on?", vbYesNo), vbYes);
  EXPECT_EQ(InputBox("Name?"), "typed");
  SetMessageService(nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(MsgBox("Go on?", vbYesNo), vbNo);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Go on?\n");
}

}  // namespace
}  // namespace platform
