#include "phrea/core/drivers/kernels.h"

#include "phrea/core/drivers/onedim.h"
#include "kernels/unisol/unisol.h"
#include "platform/library.h"

namespace phrea {
namespace {

template <typename Fn>
void Bind(platform::Library& library, Fn*& target, const char* name) {
  target = library.Function<Fn>(name);
}

platform::Library& UnisolLibrary() {
  static platform::Library library("unisol");
  return library;
}

decltype(&::exerfc) g_exerfc = nullptr;
decltype(&::root1) g_root1 = nullptr;
decltype(&::root3) g_root3 = nullptr;

double ExerfcCall(double a, double b) {
  double r = 0.0;
  g_exerfc(a, b, &r);
  return r;
}
bool Root1Call(double p, double* roots) { return g_root1(p, roots) != 0; }
bool Root3Call(double p1, double p2, double* roots) { return g_root3(p1, p2, roots) != 0; }

}  // namespace

const OneDimFunctions& UnisolFunctions() {
  static OneDimFunctions functions;
  if (!functions.Exerfc) {
    platform::Library& library = UnisolLibrary();
    Bind(library, g_exerfc, "exerfc");
    Bind(library, g_root1, "root1");
    Bind(library, g_root3, "root3");
    functions.Root1 = Root1Call;
    functions.Root3 = Root3Call;
    functions.Exerfc = ExerfcCall;
  }
  return functions;
}

const BisolFunctions& Bisol() {
  static platform::Library library("bisol");
  static BisolFunctions functions;
  if (!functions.FL) {
    BisolFunctions bound;
    Bind(library, bound.IC, "cnrml_IC");
    Bind(library, bound.IL, "cnrml_IL");
    Bind(library, bound.IG, "cnrml_IG");
    Bind(library, bound.FL, "cnrml_FL");
    Bind(library, bound.ICGrid, "cnrml_IC_grid");
    Bind(library, bound.ILGrid, "cnrml_IL_grid");
    Bind(library, bound.IGGrid, "cnrml_IG_grid");
    Bind(library, bound.FLGrid, "cnrml_FL_grid");
    functions = bound;
  }
  return functions;
}

const TrisolFunctions& Trisol() {
  static platform::Library library("trisol");
  static TrisolFunctions functions;
  if (!functions.FL) {
    TrisolFunctions bound;
    Bind(library, bound.IC, "cnrml_3IC");
    Bind(library, bound.IL, "cnrml_3IL");
    Bind(library, bound.FL, "cnrml_3FL");
    Bind(library, bound.ICGrid, "cnrml_3IC_grid");
    Bind(library, bound.ILGrid, "cnrml_3IL_grid");
    Bind(library, bound.FLGrid, "cnrml_3FL_grid");
    functions = bound;
  }
  return functions;
}

}  // namespace phrea
