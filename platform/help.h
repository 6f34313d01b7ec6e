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
  // Shows the topic above owner, a modal box, and usable while the box is up; once the box is
  // hidden the topic stays open as a window of its own.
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
inline bool ShowHelp(int contextId) { return Help().Show(HelpFile(), contextId); }
inline bool ShowHelpIndex() { return Help().ShowIndex(HelpFile()); }

// The help file is HTML; topic <id> is the anchor named by the decimal id (<a name="3100">).
std::string HelpAnchor(int contextId);

}  // namespace platform
