// The suite help, opened at a context id.
#pragma once

#include <string>

class QWidget;

namespace platform {

class HelpService {
 public:
  virtual ~HelpService() = default;
  // Opens helpFile at contextId (0: the contents). Returns false, after telling the user, when the
  // help file is missing.
  virtual bool Show(const std::string& helpFile, int contextId) = 0;
  // Opens helpFile at its index of topics (the anchor "index"; the top when there is none).
  virtual bool ShowIndex(const std::string& helpFile) { return Show(helpFile, 0); }
  // Shows the topic above owner (a modal box or window) and usable while owner is up, in front of
  // it whatever the user clicks; once owner is hidden the topic passes to the window owner was shown
  // for, or stays open as a window of its own.
  virtual bool ShowAbove(QWidget* owner, const std::string& helpFile, int contextId) {
    (void)owner;
    return Show(helpFile, contextId);
  }
};

HelpService& Help();
void SetHelpService(HelpService* service);

// File name of the suite help file in the suite folder.
inline constexpr const char* kSuiteHelpFileName = "orvanehelp.hlp";

// The program's help file (set at start-up) and a call on it.
void SetHelpFile(const std::string& path);
const std::string& HelpFile();
// The topic shows in front of the modal window the user works in (the window in front of a modal
// one would not take input), else on its own.
bool ShowHelp(int contextId);
// The topic in front of window, usable while window stays open and modal.
bool ShowHelpFor(QWidget* window, int contextId);
inline bool ShowHelpIndex() { return Help().ShowIndex(HelpFile()); }

// The help file is HTML; topic <id> is the anchor named by the decimal id (<a name="3100">).
std::string HelpAnchor(int contextId);

}  // namespace platform
