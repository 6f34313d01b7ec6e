// "Monte Carlo": the variant chooser of a file of generated samples. It is hidden, not closed, by
// OK and Cancel and keeps its list and selection between showings. While a file loads it cannot be
// left without a choice: Cancel is disabled and the close box takes the first line as OK does.
#pragma once

#include <QDialog>
#include <string>

#include "graphs/core/plot_data.h"

class QListWidget;
class QPushButton;

namespace charvo1 {

// The number after the first ":" of the first of the variant's header lines 1..20 that contains
// word (compared in upper case); 0 when no line has it or the variant has no lines.
double FindVariantHeaderValue(const Charvo1State& state, int variant, const std::string& word);

class mcoptForm : public QDialog {
  Q_OBJECT
 public:
  explicit mcoptForm(Charvo1State& state, QWidget* parent = nullptr);

  // Takes the state and the mode of the next showing: the list follows Chooser.variantLB when the
  // items changed since the last showing.
  void Prepare(Charvo1State& state, bool whileLoading);

  void OkClick();
  void CancelClick();

  QListWidget* variantLB;
  QPushButton* Ok;
  QPushButton* Cancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  Charvo1State* state_;
  bool whileLoading_ = false;
  bool loaded_ = false;
};

}  // namespace charvo1
