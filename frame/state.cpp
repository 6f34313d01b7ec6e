#include "frame/state.h"

#include "platform/pointer.h"

namespace frame {

FrameState& App() {
  static FrameState state;
  return state;
}

void SetMousePointer(MousePointer pointer) {
  App().Pointer = pointer;
  platform::ShowWaitPointer(pointer == MousePointer::Hourglass);
}

}  // namespace frame
