// Fixture of the frame tests: fresh frame state, scripted message boxes and program starts.
#pragma once

#include <gtest/gtest.h>

#include "frame/state.h"
#include "platform/testing/scripted.h"

namespace frame::testing {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { App() = FrameState{}; }
  void TearDown() override {
    EXPECT_EQ(messages.PendingAnswers(), 0) << "answers left unused";
    SetMousePointer(MousePointer::Default);
    App() = FrameState{};
  }

  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedProcesses processes;
};

}  // namespace frame::testing
