// The programs under a window manager on a private X server, driven with real key events as a user
// drives them: what only a managed desktop shows (window sizes and stacking) is read from the server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "desktop.h"

namespace {

namespace fs = std::filesystem;
using desktop::PrivateDesktop;
using desktop::WaitUntil;

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.Ready()) GTEST_SKIP() << "no private desktop: " << screen.Missing();
    root = fs::temp_directory_path() / ("orvane_desktop_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "config" / "Orvane");
  }
  void TearDown() override { fs::remove_all(root); }

  std::string Page(const std::string& name, const std::string& title) {
    std::ofstream(root / name) << "<html><head><title>" << title << "</title></head><body><h1>" << title
                               << "</h1></body></html>";
    return "file://" + (root / name).string();
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static size_t Position(const std::vector<unsigned long>& stacking, unsigned long window) {
    return static_cast<size_t>(std::find(stacking.begin(), stacking.end(), window) - stacking.begin());
  }

  PrivateDesktop screen;
  fs::path root;
};

// Support > Link To Brelin opens the browser with room for its page; Enter in the address box, typed
// on the keyboard, opens the typed address.
TEST_F(Desktop, TheSupportBrowserShowsItsPageAndEnterOpensATypedAddress) {
  const std::string first = Page("one.html", "Page One");
  const std::string second = Page("two.html", "Page Two");
  std::ofstream(root / "config" / "Orvane" / "Support.conf") << "[Settings]\nAgencyAddress=" << first << "\n";
  screen.Start(ORVANE_SUITE_DIR "/support/support", {},
               {{"XDG_CONFIG_HOME", (root / "config").string()}, {"ORVANE_SUITE", ORVANE_SUITE_DIR}},
               (root / "support.out").string());
  const unsigned long support = screen.WaitForWindow("^Technical Support$");
  ASSERT_NE(support, 0u) << "the support window did not appear";
  screen.Keys(support, "alt+s b");
  const unsigned long browser = screen.WaitForWindow("^Page One$", 30000);
  ASSERT_NE(browser, 0u) << "the browser did not show the page";
  const auto [width, height] = screen.Size(browser);
  const auto [supportWidth, supportHeight] = screen.Size(support);
  // At least the support window's size where the screen has room for it, with the frame.
  const PrivateDesktop::Rect outer = screen.FrameGeometry(browser);
  EXPECT_GE(outer.width, std::min(supportWidth, 1366 - 16)) << "at least the support window's size";
  EXPECT_GE(outer.height, std::min(supportHeight, 768 - 40));
  EXPECT_GE(height, 400) << "room for the page below the toolbar and the address box";
  // Within the screen once it has settled (it is kept inside half a second after it is shown).
  std::this_thread::sleep_for(std::chrono::milliseconds(900));
  const PrivateDesktop::Rect placed = screen.FrameGeometry(browser);
  EXPECT_GE(placed.x, 0);
  EXPECT_GE(placed.y, 0);
  EXPECT_LE(placed.x + placed.width, 1366) << "the browser's frame runs off the screen";
  EXPECT_LE(placed.y + placed.height, 768) << "the browser's frame runs off the screen: " << placed.height
                                           << " high at y " << placed.y;

  screen.Keys(browser, "alt+a ctrl+a");
  screen.Type(browser, second);
  screen.Keys(browser, "Return");
  EXPECT_TRUE(WaitUntil([&] { return screen.Name(browser) == "Page Two"; }, 30000))
      << "the caption reads " << screen.Name(browser);
}

// The help of a message box stays in front of the program's windows while the box waits, after a
// click back on the box, and after the box is answered.
TEST_F(Desktop, TheHelpOfAMessageBoxStaysInFrontWhileTheBoxWaitsAndAfterTheAnswer) {
  const fs::path help = root / "help.html";
  std::ofstream(help) << "<html><head><title>Help</title></head><body><h2>Errors</h2></body></html>";
  const fs::path out = root / "stub.out";
  screen.Start(HELP_BOX_STUB, {help.string()}, {}, out.string());
  const unsigned long main = screen.WaitForWindow("^Main Window$");
  const unsigned long model = screen.WaitForWindow("^Model Window$");
  const unsigned long box = screen.WaitForWindow("^Path not found$");
  ASSERT_NE(main, 0u);
  ASSERT_NE(model, 0u);
  ASSERT_NE(box, 0u);
  screen.Keys(box, "Tab space");  // from OK to Help, pressed
  const unsigned long topic = screen.WaitForWindow("^Help$");
  ASSERT_NE(topic, 0u) << "Help opened no topic";
  const unsigned long again = screen.WaitForWindow("^Path not found$");  // the box, shown again for its answer
  ASSERT_NE(again, 0u);
  auto expectInFront = [&](const char* moment) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the desktop settles
    const auto stacking = screen.Stacking();
    const size_t shown = Position(stacking, topic);
    ASSERT_LT(shown, stacking.size()) << moment << ": the help window was closed";
    EXPECT_GT(shown, Position(stacking, main)) << moment << ": the help window lies under the main window";
    EXPECT_GT(shown, Position(stacking, model)) << moment << ": the help window lies under the model window";
  };
  expectInFront("after Help");
  screen.Click(again, 120, 30);  // on the box's text, as a user goes back to answer
  expectInFront("after a click on the waiting box");
  screen.Keys(again, "Tab space");  // from Help to OK, pressed
  ASSERT_TRUE(WaitUntil([&] { return Read(out).find("answered") != std::string::npos; }, 10000))
      << "the box was not answered";
  expectInFront("after the answer");
}

// The launcher's disclaimer closes only through OK: its frame offers no maximise or resize.
TEST_F(Desktop, TheDisclaimerFrameOffersNoMaximiseOrResize) {
  screen.Start(ORVANE_SUITE_DIR "/orvane", {},
               {{"XDG_CONFIG_HOME", (root / "config").string()}, {"ORVANE_SUITE", ORVANE_SUITE_DIR}},
               (root / "orvane.out").string());
  const unsigned long box = screen.WaitForWindow("^Declaimer$");
  ASSERT_NE(box, 0u) << "the disclaimer did not appear";
  const std::string actions = screen.Run("xprop -id " + std::to_string(box) + " _NET_WM_ALLOWED_ACTIONS");
  ASSERT_NE(actions.find("_NET_WM_ACTION_MOVE"), std::string::npos) << actions;
  for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
    EXPECT_EQ(actions.find(action), std::string::npos) << action << " in " << actions;
  // The window manager still offers minimise: the box the launcher waits for comes straight back.
  screen.Run("xdotool windowminimize " + std::to_string(box));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(WaitUntil([&] { return screen.Visible(box); }, 5000)) << "the disclaimer stayed minimised";
}

}  // namespace
