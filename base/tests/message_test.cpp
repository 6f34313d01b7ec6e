#include "base/message.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace frame {
namespace {

std::vector<std::string> Prompts(const std::vector<Message>& messages) {
  std::vector<std::string> prompts;
  for (const Message& m : messages) prompts.push_back(m.prompt);
  return prompts;
}

TEST(RunMessages, KeptByTheInnermostOnceEachAndNoneLost) {
  // Told while no collector lives: kept for the next outermost one.
  RunMessages::Tell({"before", "T", vbInformation});
  RunMessages::Tell({"before", "T", vbInformation});
  RunMessages run;
  EXPECT_EQ(Prompts(run.Kept()), (std::vector<std::string>{"before"}));
  RunMessages::Tell({"a", "T", vbExclamation});
  {
    RunMessages inner;  // an inner one neither sees nor takes the outer one's messages
    EXPECT_TRUE(inner.Kept().empty());
    RunMessages::Tell({"b", "T", vbCritical});
    RunMessages::Tell({"b", "T", vbCritical});
    RunMessages::Tell({"b", "other title", vbCritical});
    EXPECT_EQ(Prompts(inner.Take()), (std::vector<std::string>{"b", "b"}));
    EXPECT_TRUE(inner.Kept().empty());
  }
  RunMessages::Tell({"a", "T", vbExclamation});
  RunMessages::Tell({"c", "T", vbOKOnly});
  const std::vector<Message> kept = run.Take();
  EXPECT_EQ(Prompts(kept), (std::vector<std::string>{"before", "a", "c"}));
  EXPECT_EQ(kept[1].style, vbExclamation);
  EXPECT_EQ(kept[1].title, "T");
  EXPECT_TRUE(run.Kept().empty());
  // Taken is gone: the same message told again is kept again.
  RunMessages::Tell({"a", "T", vbExclamation});
  EXPECT_EQ(Prompts(run.Kept()), (std::vector<std::string>{"a"}));
}

TEST(RunMessages, TellingFromWorkerThreadsLosesNone) {
  RunMessages run;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([t] {
      for (int i = 0; i < 200; ++i) RunMessages::Tell({std::to_string(t * 1000 + i), "T", vbOKOnly});
    });
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(run.Kept().size(), 800u);
}

}  // namespace
}  // namespace frame
