// "Bar Chart Options": number of bars, bar colour and fill pattern, and which parts of the Monte
// Carlo bar chart show. The dialog is hidden, not closed, by OK and Cancel, and keeps its controls'
// state between showings. Clicks on the check boxes, colours and patterns go into the dialog's own
// copy of the options, which the chart takes on OK; Cancel and a refused OK leave the chart's
// options as they were.
#pragma once

#include <QDialog>
#include <QFrame>
#include <array>
#include <cstdint>

#include "graphs/core/plot_data.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace charvo1 {

// One colour panel clr(i): shows its colour, border setting 2 when marked.
class ColourPanel : public QFrame {
  Q_OBJECT
 public:
  ColourPanel(int index, QWidget* parent);
  std::uint32_t Colour() const { return colour_; }
  void SetColour(std::uint32_t colour);
  void SetMarked(bool marked);
  bool Marked() const { return marked_; }

 signals:
  void Clicked(int index);
  void DoubleClicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int index_;
  std::uint32_t colour_ = 0;
  bool marked_ = false;
};

// BarFillFrame: the seven pattern swatches and the raised frame BFHL(0..3) around the chosen one.
// Positions are the dialog's design in twips, drawn at 15 twips per pixel.
class FillPatternFrame : public QWidget {
  Q_OBJECT
 public:
  explicit FillPatternFrame(QWidget* parent);
  void SetFillColour(std::uint32_t colour);
  std::uint32_t FillColour() const { return fill_; }
  void SetFramed(int swatch);
  int Framed() const { return framed_; }
  // The swatch under a point given in twips inside the frame, -1 for none.
  static int SwatchAt(int xTwips, int yTwips);
  QSize sizeHint() const override;

 signals:
  void Pressed(int swatch);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint32_t fill_;
  int framed_ = 0;
};

class BarOpts : public QDialog {
  Q_OBJECT
 public:
  explicit BarOpts(Charvo1State& state, QWidget* parent = nullptr);

  // The state the next showing works on.
  void Bind(Charvo1State& state) { state_ = &state; }

  // BarFillStyle of each swatch.
  static constexpr std::array<int, 7> kSwatchFillStyle = {-2, 3, 0, 4, 1, 5, 2};

  void SelectFillPattern(int swatch);
  void ColourClick(int panel);
  void ColourDoubleClick(int panel);
  void OkClick();
  void CancelClick();

  QComboBox* Combo;
  QCheckBox* showBarsCh;
  QCheckBox* showLineCh;
  QCheckBox* showPercentagesCheckBox;
  QCheckBox* showStatisticsCB;
  std::array<ColourPanel*, 16> clr{};
  FillPatternFrame* BarFillFrame;
  QPushButton* Ok;
  QPushButton* Cancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormLoad();
  Charvo1State* state_;
  BarChartOptions options_;  // what the controls have chosen
  bool loaded_ = false;
};

}  // namespace charvo1
