#include "frame/modelwindow/savequestion.h"

#include "base/basic.h"

namespace frame {

bool AskSaveChanges(int& state, const std::string& subject, const Ask& ask, const std::function<bool()>& save) {
  const std::string cr = CR;
  if (state == 2) {
    const int answer = ask({subject + " Model parameters and results has been changed. " + cr + cr +
                                "Would you like to save changes now?",
                            "Data Not Saved", vbYesNoCancel + vbCritical});
    if (answer == vbYes) {
      if (!save()) return false;
      state = 0;
      return true;
    }
    return answer == vbNo;
  }
  if (state == 1)
    return ask({subject + " Model parameters has been changed, but you don't do Calculation." + cr + cr +
                    "Would you like to select Calculate first?",
                "Data Changed", vbYesNo + vbCritical}) == vbNo;
  return true;
}

}  // namespace frame
