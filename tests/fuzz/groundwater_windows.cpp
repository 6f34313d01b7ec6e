// The groundwater model windows under damaged files: the real File > Open (the skeleton's keep,
// show, check and restore) and File > Save of the five kinds of window.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/unsatForm.h"
#include "platform/application.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {
namespace {

using phrea::ui::GroundwaterWindow;

// A kind of window: the sample it opens first, the new model it starts on, its File menu items.
struct WindowKind {
  const char* sample;
  const char* model;
  const char* aquifer;
  const char* source;
  bool multi;
  std::function<std::unique_ptr<GroundwaterWindow>()> make;
  int open, save, saveAs;
};

const WindowKind* KindOf(const std::string& ext) {
  static const std::map<std::string, WindowKind> kinds = {
      {".one", {"phrea/tce1d.one", "One Dimensional", "Semi-Infinite", "Dirichlet", false,
                [] { return std::make_unique<phrea::ui::inputForm>(); }, 20, 30, 40}},
      {".two", {"phrea/trench2d.two", "Two Dimensional", "Infinite", "Finite / Patch", false,
                [] { return std::make_unique<phrea::ui::inputForm>(); }, 20, 30, 40}},
      {".tri", {"phrea/tankfarm3d.tri", "Three Dimensional", "Infinite", "Finite / Patch", false,
                [] { return std::make_unique<phrea::ui::inputForm>(); }, 20, 30, 40}},
      {".mc1", {"phrea/tcedce1d.mc1", "One Dimensional", "Semi-Infinite", "Dirichlet", true,
                [] { return std::make_unique<phrea::ui::MCInputForm>(); }, 20, 30, 40}},
      {".mc2", {"phrea/trench2d.mc2", "Two Dimensional", "Infinite", "Finite / Patch", true,
                [] { return std::make_unique<phrea::ui::MCInputForm>(); }, 20, 30, 40}},
      {".mc3", {"phrea/tankfarm3d.mc3", "Three Dimensional", "Infinite", "Finite / Patch", true,
                [] { return std::make_unique<phrea::ui::MCInputForm>(); }, 20, 30, 40}},
      {".u1d", {"phrea/lagoon.u1d", "Unsaturated One Dimensional", "Infinite", "Dirichlet", false,
                [] { return std::make_unique<phrea::ui::unsatForm>(); }, 20, 30, 40}},
      {".mcu", {"phrea/lagoon.mcu", "Unsaturated One Dimensional", "Infinite", "Dirichlet", true,
                [] { return std::make_unique<phrea::ui::MCUnsatForm>(); }, 20, 30, 40}},
      {".var", {"phrea/spill.var", "Time Varying", "Linear", "Point (instantaneous)", false,
                [] { return std::make_unique<phrea::ui::tedisform>(); }, 10, 20, 30}},
  };
  const auto found = kinds.find(ext);
  return found == kinds.end() ? nullptr : &found->second;
}

// The widgets' application, made on first use in the process that drives the windows. It lives
// until the process ends: destroyed among the other statics at exit, it would outlive what it uses.
void StartApplication() {
  static platform::Application* app = nullptr;
  if (app) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvane_fuzz";
  static char* argv[] = {name, nullptr};
  app = new platform::Application(argc, argv);
}

double Seconds(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A saved file without its title and comments block (their line breaks settle at the next save).
std::string Texts(const std::string& bytes) {
  const size_t begin = bytes.find("\r\n[Begin Title]\r\n"), end = bytes.find("\r\n[End Comments]\r\n");
  if (begin == std::string::npos || end == std::string::npos || end < begin) return bytes;
  return bytes.substr(0, begin) + bytes.substr(end);
}

// Where two saves part: the first line that differs, as it stands in each.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t line = 1, begin = 0;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
    if (a[i] == '\n') {
      ++line;
      begin = i + 1;
    }
  const auto lineAt = [begin](const std::string& text) {
    const size_t end = text.find('\r', begin);
    return text.substr(begin, std::min<size_t>(end == std::string::npos ? text.size() : end, begin + 120) - begin);
  };
  return "line " + std::to_string(line) + ": \"" + lineAt(a) + "\" then \"" + lineAt(b) + "\"";
}

}  // namespace

void PrepareGroundwaterWindows() {
  InstallQuietMessages();
  StartApplication();
  // A window made and shown once: the fonts and styles every later window shares are loaded.
  phrea::ProgramState& state = phrea::State();
  const phrea::ProgramState fresh = state;
  state.ModelData.ModelName = "One Dimensional";
  state.ModelData.AquiferKind = "Semi-Infinite";
  state.ModelData.SourceKind = "Dirichlet";
  state.ModelLoaded = true;
  state.NewModelAccepted = true;
  { const phrea::ui::inputForm window; }
  state = fresh;
}

std::string GroundwaterWindowFault(const std::string& input, const std::string& ext, bool coreAccepted,
                                   double coreSeconds) {
  const WindowKind* kind = KindOf(ext);
  if (!kind) return {};
  StartApplication();
  phrea::ProgramState& state = phrea::State();
  const phrea::ProgramState fresh = state;  // the program as it starts
  phrea::ui::Windows() = phrea::ui::WindowState{};
  frame::App().TemporaryDataPath = ScratchPath("");
  frame::App().GroundWaterDataPath = ScratchPath("");
  state.ModelData.ModelName = kind->model;
  state.ModelData.AquiferKind = kind->aquifer;
  state.ModelData.SourceKind = kind->source;
  state.IsMultiChemical = kind->multi;
  state.ModelLoaded = true;
  state.NewModelAccepted = true;
  std::unique_ptr<GroundwaterWindow> w = kind->make();
  // Closing asks nothing of a window whose model is saved.
  struct Closed {
    std::unique_ptr<GroundwaterWindow>& window;
    ~Closed() {
      phrea::State().DataState = 0;
      window.reset();
    }
  } closed{w};

  // The sample of the kind, opened and saved as the window's file: the same bytes.
  const std::string sample = SamplePath(kind->sample), own = ScratchPath("window" + ext);
  std::remove(own.c_str());
  {
    const OpenDialogChooses chooses(sample, own);
    w->MenuFileClick(kind->open);
    if (state.ModelData.DataFilePath != sample) return "the window does not open the sample " + sample;
    w->MenuFileClick(kind->saveAs);
  }
  const std::string earlier = ReadBytes(own);
  if (earlier != ReadBytes(sample))
    return "Save As after an unedited Open of the sample writes other bytes, " + FirstDifference(ReadBytes(sample), earlier);

  const std::string title = w->windowTitle().toStdString(), inputBytes = ReadBytes(input);
  const int dataState = state.DataState;
  double windowSeconds = 0;
  {
    const OpenDialogChooses chooses(input);
    windowSeconds += Seconds([&] { w->MenuFileClick(kind->open); });
  }
  const bool opened = state.ModelData.DataFilePath == input;
  if (!opened) {
    if (w->windowTitle().toStdString() != title) return "a refused window Open changed the title";
    if (state.DataState != dataState) return "a refused window Open changed the save state";
    if (state.ModelData.DataFilePath != own) return "a refused window Open changed the model's file";
    if (ReadBytes(input) != inputBytes) return "a refused window Open wrote the refused file";
    w->MenuFileClick(kind->save);
    if (ReadBytes(own) != earlier)
      return "Save after a refused window Open writes other bytes than before, " + FirstDifference(earlier, ReadBytes(own));
    return {};
  }
  if (!coreAccepted) return "the window opens a file the reader refuses";
  // The window's Save of what it opened, opened again and saved: the same model.
  windowSeconds += Seconds([&] { w->MenuFileClick(kind->save); });
  const std::string first = ReadBytes(input);
  if (windowSeconds > 2 && windowSeconds > 50 * coreSeconds + 1)
    return "the window's Open and Save take " + std::to_string(windowSeconds) + " s, the read " +
           std::to_string(coreSeconds) + " s";
  if (state.DataState != 0) return "the window's Save after its Open leaves the model marked changed";
  phrea::ProgramState read = fresh;
  try {
    phrea::ReadDataFile(read, input);
  } catch (...) {
    return "the window's save of an opened file is refused by the reader";
  }
  // That save, opened in the window and saved as another file of its kind (an older-layout file
  // may have carried the extension of another).
  const std::string savedExt = GroundwaterExtension(first);
  const std::string reopened = ScratchPath("window-reopened" + savedExt), again = ScratchPath("window-again" + savedExt);
  WriteBytes(reopened, first);
  std::remove(again.c_str());
  {
    const OpenDialogChooses chooses(reopened, again);
    w->MenuFileClick(kind->open);
    if (state.ModelData.DataFilePath != reopened) return "the window's save of an opened file does not open again";
    w->MenuFileClick(kind->saveAs);
  }
  if (Texts(ReadBytes(again)) != Texts(first))
    return "the window's save opened again saves differently, " + FirstDifference(first, ReadBytes(again)) +
           " (last message: " + TakeLastMessage() + ")";
  return {};
}

}  // namespace orvane::fuzz
