#include "graphs/dialogs/dialogs.h"

#include <QPointer>
#include <QWidget>

#include "graphs/dialogs/AxisForm.h"
#include "graphs/dialogs/BarOpts.h"
#include "graphs/dialogs/FootnoteForm.h"
#include "graphs/dialogs/TextForms.h"
#include "graphs/dialogs/atts.h"
#include "graphs/dialogs/dialog_support.h"
#include "graphs/dialogs/frmConcValue.h"
#include "graphs/dialogs/frmMaxMinValue.h"
#include "graphs/dialogs/mcoptForm.h"

namespace charvo1 {

namespace {

int Flag(bool value) { return value ? -1 : 0; }

// The bar options and the variant dialog are made once per parent window and then only hidden and
// shown again; they go with their parent.
template <typename Dialog>
Dialog* Persistent(QPointer<Dialog>& instance, QWidget* parent, Charvo1State& state) {
  if (instance && instance->parentWidget() != parent) {
    if (!instance->parentWidget()) delete instance.data();
    instance = nullptr;
  }
  if (!instance) instance = new Dialog(state, parent);
  return instance.data();
}

QPointer<BarOpts> g_barOptions;
QPointer<mcoptForm> g_variantChooser;

template <typename Dialog>
int RunFresh(QWidget* parent, Charvo1State& state) {
  Dialog dialog(state, parent);
  return dialog.exec();
}

}  // namespace

int ShowBarOptions(QWidget* parent, Charvo1State& state) {
  BarOpts* dialog = Persistent(g_barOptions, parent, state);
  dialog->Bind(state);
  state.Graph.BarOptionsChanged = false;
  dialog->exec();
  return Flag(state.Graph.BarOptionsChanged);
}

int ShowVariantChooser(QWidget* parent, Charvo1State& state, bool whileLoading) {
  mcoptForm* dialog = Persistent(g_variantChooser, parent, state);
  dialog->Prepare(state, whileLoading);
  dialog->exec();
  return Flag(state.Graph.GraphOptionsChanged);
}

int ShowAxisAttributes(QWidget* parent, Charvo1State& state, const std::string& axisName) {
  state.Graph.EditedAxisName = axisName;
  RunFresh<AxisForm>(parent, state);
  return Flag(state.Graph.AxisAttributesChanged);
}

int ShowTitleAttributes(QWidget* parent, Charvo1State& state) {
  RunFresh<TitleForm>(parent, state);
  return Flag(state.Graph.TitleAttributesChanged);
}

int ShowLegendAttributes(QWidget* parent, Charvo1State& state) {
  RunFresh<LegendFrm>(parent, state);
  return Flag(state.Graph.LegendAttributesChanged);
}

int ShowFootnoteAttributes(QWidget* parent, Charvo1State& state) {
  RunFresh<FootnoteForm>(parent, state);
  return Flag(state.Graph.FootnotePropertiesChanged);
}

int ShowLineProperties(QWidget* parent, Charvo1State& state) {
  RunFresh<atts>(parent, state);
  return Flag(state.Graph.LinePropertiesChanged);
}

int ShowStatisticsFont(QWidget*, Charvo1State& state) {
  GraphFont& f = state.Graph.StatisticsFont;
  dialogs::FontChoice choice{dialogs::Q(f.Name), static_cast<float>(f.Size), f.Italic, f.Weight == 700};
  if (!dialogs::ChooseGraphFont(choice)) return 0;
  f.Name = dialogs::S(choice.Name);
  f.Size = static_cast<float>(choice.Size);
  f.Italic = choice.Italic;
  f.Weight = choice.Bold ? 700 : 400;
  return -1;
}

int ShowContourRange(QWidget* parent, Charvo1State& state) {
  state.Graph.ContourLevelsAccepted = 0;
  RunFresh<frmMaxMinValue>(parent, state);
  return Flag(state.Graph.ContourLevelsAccepted == 1);
}

int ShowConcentrationValue(QWidget* parent, Charvo1State& state, std::string& valueText) {
  if (RunFresh<frmConcValue>(parent, state) != QDialog::Accepted) return 0;
  valueText = dialogs::StrText(state.Graph.ContourLevelValue);
  return -1;
}

}  // namespace charvo1
