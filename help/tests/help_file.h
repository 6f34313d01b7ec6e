// The built suite help file as the tests read it: its topics by anchor and the results its worked
// examples quote for the shipped sample models.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace helptest {

// The whole help file of the built suite ("" when it is missing).
std::string HelpFileText();

// Plain text of each anchored topic: from the anchor to the next heading, tags removed and blanks
// collapsed. Every anchor of a heading gets that heading's text (without the heading itself).
std::map<std::string, std::string> TopicTexts(const std::string& html);

// The number a worked example quotes for a sample, written in the help as
// <b class="result" data-sample="phrea/tce1d.one">0.4321</b>; nullopt when there is none.
std::optional<std::string> QuotedResult(const std::string& html, const std::string& sample);

// True when value rounds to the quoted text at the digits the text shows (0.4321: within 0.00005).
bool MatchesQuoted(double value, const std::string& quoted);

// Path of a shipped sample model ("phrea/tce1d.one") in the source tree.
std::string SamplePath(const std::string& sample);

// Folder the sample generators write to when ORVANE_WRITE_SAMPLES names one; "" otherwise.
std::string SampleOutputFolder();

}  // namespace helptest
