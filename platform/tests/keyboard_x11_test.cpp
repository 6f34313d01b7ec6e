// The lock-key indicators read by name from a real X display (a private Xvfb server).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/keyboard.h"

#include <X11/XKBlib.h>

namespace {

class PrivateXServer {
 public:
  PrivateXServer() {
    number_ = 90 + static_cast<int>(::getpid() % 800);
    name_ = ":" + std::to_string(number_);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("Xvfb", "Xvfb", name_.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 100 && !display_; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      display_ = XOpenDisplay(name_.c_str());
    }
  }
  ~PrivateXServer() {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Display* display() const { return display_; }

 private:
  int number_ = 0;
  std::string name_;
  pid_t pid_ = -1;
  Display* display_ = nullptr;
};

unsigned int NumLockMask(Display* d) {
  return XkbKeysymToModifiers(d, XStringToKeysym("Num_Lock"));
}

TEST(X11LockKeys, TheIndicatorsAreFoundByNameAndFollowTheLockedModifiers) {
  if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb on this machine";
  PrivateXServer server;
  Display* d = server.display();
  ASSERT_NE(d, nullptr) << "the private X server did not start";
  const unsigned int numLock = NumLockMask(d);
  ASSERT_NE(numLock, 0u);
  struct Case {
    unsigned int locked;
    bool caps, num;
  };
  for (const Case& c : {Case{0, false, false}, Case{LockMask, true, false}, Case{numLock, false, true},
                        Case{LockMask | numLock, true, true}, Case{0, false, false}}) {
    XkbLockModifiers(d, XkbUseCoreKbd, LockMask | numLock, c.locked);
    XSync(d, False);
    platform::LockKeys keys;
    keys.capsLock = !c.caps;  // every field is set from the display
    keys.numLock = !c.num;
    platform::LockKeysFound found;
    ASSERT_TRUE(platform::X11LockIndicators(d, keys, found));
    EXPECT_TRUE(found.capsLock);
    EXPECT_TRUE(found.numLock);
    EXPECT_EQ(keys.capsLock, c.caps) << c.locked;
    EXPECT_EQ(keys.numLock, c.num) << c.locked;
  }
}

TEST(X11LockKeys, NoDisplayIsNoAnswer) {
  platform::LockKeys keys;
  platform::LockKeysFound found;
  EXPECT_FALSE(platform::X11LockIndicators(nullptr, keys, found));
}

}  // namespace
