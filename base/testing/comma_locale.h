// A decimal-comma LC_NUMERIC locale for tests of locale-free number conversions.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

namespace frame::testing {

// Switches LC_NUMERIC to a locale with "," as decimal point for the test's lifetime; Active() is
// false when no such locale can be made on this machine. The locale is compiled into the build
// tree with localedef when the system has none installed.
class CommaLocale {
 public:
  CommaLocale() {
    previous_ = std::setlocale(LC_NUMERIC, nullptr);
    active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (!active_) {
      const std::string dir = std::string(ORVANE_SUITE_DIR) + "/../test-locales";
      // Built under a temporary name and renamed, so that tests running side by side never see a
      // half-written locale.
      const std::string target = dir + "/de_DE.UTF-8";
      const std::string make = "mkdir -p '" + dir + "' && (test -d '" + target + "' || { t='" + target +
                               ".'$$; localedef -i de_DE -f UTF-8 \"$t\" >/dev/null 2>&1; mv -T \"$t\" '" +
                               target + "' 2>/dev/null || rm -rf \"$t\"; test -d '" + target + "'; })";
      if (std::system(make.c_str()) == 0) {
        setenv("LOCPATH", dir.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  bool Active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace frame::testing
