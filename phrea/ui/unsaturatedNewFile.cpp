#include "phrea/ui/unsaturatedNewFile.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "phrea/core/modeldata.h"

namespace phrea::ui {

namespace {
template <size_t N>
QGroupBox* OptionGroup(const char* caption, std::array<QRadioButton*, N>& options,
                       const std::array<const char*, N>& captions, QWidget* parent) {
  auto* group = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(group);
  for (size_t i = 0; i < N; ++i) {
    options[i] = new QRadioButton(captions[i], group);
    layout->addWidget(options[i]);
  }
  options[0]->setChecked(true);
  return group;
}
}  // namespace

unsaturatedNewFile::unsaturatedNewFile(QWidget* parent)
    : PlaceholderNewModelDialog(parent, "unsaturatedNewFile", "New Unsaturated Ground Water Model") {
  Body()->addWidget(OptionGroup<2>("Chemicals", optChemicals, {"Single-Species Models", "Multiple-Species Models"}, this));
  Body()->addWidget(OptionGroup<2>("Contaminant", Contaminant, {"Dirichlet", "Dirichlet/Exp. Decay"}, this));
}

void unsaturatedNewFile::StoreChoice() {
  ProgramState& state = State();
  state.IsMultiChemical = optChemicals[1]->isChecked();
  state.ModelData.ModelName = "Unsaturated One Dimensional";
  state.ModelData.SourceKind = Contaminant[1]->isChecked() ? "Dirichlet/Exp. Decay" : "Dirichlet";
}

}  // namespace phrea::ui
