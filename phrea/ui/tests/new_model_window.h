// A model window of the groundwater program on a new model, as the new-model dialog leaves it: the
// window tests open each kind of window this way.
#pragma once

#include <functional>
#include <memory>

#include "frame/modelwindow/modelwindow.h"
#include "phrea/ui/uistate.h"

namespace phrea::ui::testing {

// The call that opens a Form on a new model of the kinds given.
template <typename Form>
std::function<std::unique_ptr<frame::ModelWindow>()> NewModelWindow(const char* model, const char* aquifer,
                                                                    const char* source, bool multi) {
  return [=] {
    ProgramState& s = State();
    s.ModelData.ModelName = model;
    s.ModelData.AquiferKind = aquifer;
    s.ModelData.SourceKind = source;
    s.IsMultiChemical = multi;
    s.ModelLoaded = true;
    s.NewModelAccepted = true;
    return std::unique_ptr<frame::ModelWindow>(std::make_unique<Form>());
  };
}

}  // namespace phrea::ui::testing
