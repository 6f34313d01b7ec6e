#include "platform/pointer.h"

namespace platform {
namespace {

WaitPointerShower& Shower() {
  static WaitPointerShower shower = nullptr;
  return shower;
}

}  // namespace

void ShowWaitPointer(bool wait) {
  if (Shower()) Shower()(wait);
}

void SetWaitPointerShower(WaitPointerShower shower) { Shower() = shower; }

}  // namespace platform
