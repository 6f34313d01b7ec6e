// Graph template files of charvo (".lin", ".bar"): the whole ChartAttributes record in one binary
// layout (little-endian Int16 and Double, texts with a 16-bit length, colours tagged as 32-bit
// integers), and the File menu's template commands.
#pragma once

#include <string>

#include "charvo/chart_attributes.h"

namespace charvo {

inline constexpr const char* kNothingToDo = "Don't Do Anything";
inline constexpr const char* kTemplateFilter = "Line Template Files(*.lin)|*.lin|Bar Template Files(*.bar)|*.bar";

// The record's bytes and back. DecodeTemplate throws RuntimeError 62 when the bytes end before the
// record does and 13 when a colour tag is no colour type (a file of another kind); the record is
// then left as it was.
std::string EncodeTemplate(const ChartAttributes& a);
ChartAttributes DecodeTemplate(const std::string& bytes);

// Whole-file read and write (53 for a missing file; the write goes through a temporary file).
void WriteTemplateFile(const std::string& path, const ChartAttributes& a);
void ReadTemplateFile(const std::string& path, ChartAttributes& a);

void LoadBarOptionsFromAttributes(CharvoState& s);
void StoreBarOptionsInAttributes(CharvoState& s);

// The file dialog of the template commands: the chosen path or kNothingToDo.
std::string ChooseTemplateFile(const CharvoState& s, const std::string& title, const std::string& presentPath);
// True when a template was read into the state.
bool OpenTemplate(CharvoState& s);
// mode "Save" writes an existing CurrentTemplatePath without a dialog; "Save As" always asks.
bool SaveTemplate(CharvoState& s, const std::string& mode);

}  // namespace charvo
