// File > Open Template, Save Template and Save Template As: the file dialogs, the checks and the
// template record of the program (TemplateInfo).
#pragma once

#include <string>

#include "graphs/core/plot_data.h"
#include "charvo1/templates/graph_template.h"

namespace charvo1 {

class TemplateInfo {
 public:
  // The chosen path, or kNothingChosen when nothing is to be done (cancel, a missing file to open,
  // an existing file not to be replaced).
  std::string ChooseTemplateFile(const GraphModel& m, const std::string& dialogTitle, const std::string& currentPath);
  // Reads a chosen template and applies it; TemplateFilePath names the file even when its kind is
  // refused. A file that cannot be read is reported and nothing is applied.
  void OpenTemplate(GraphModel& m);
  // saveAs: always asks for the file; otherwise writes the current template file when it exists.
  void SaveTemplate(GraphModel& m, bool saveAs);

  GraphTemplate& Record() { return template_; }

 private:
  GraphTemplate template_;
};

}  // namespace charvo1
