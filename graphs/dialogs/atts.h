// "Line Properties": colour and plot symbol of every curve (or contour level) and one line style for
// all; for a contour plot also the number of levels (at most 10) and their values.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "graphs/core/plot_data.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QPushButton;
class QWidget;

namespace charvo1 {

// Colour names of the sixteen colour pictures; any other colour is "&H" and its hexadecimal value.
std::string ColorName(std::uint32_t colour);
std::uint32_t ColorFromName(const std::string& name);
// Plot-symbol names, "None" for kind 0; other kinds have an empty name, other names give 0.
std::string SymbolName(int kind);
int SymbolFromName(const std::string& name);

struct LineStyleChoice {
  int PenStyle;
  int PenWidth;
};
// LineStyle(0..4), top to bottom.
inline constexpr std::array<LineStyleChoice, 5> kLineStyles = {{{2, 1}, {1, 1}, {0, 1}, {0, 2}, {0, 3}}};

// A focusable picture of the dialog: a colour, a plot symbol or a line style.
class AttsPicture : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Colour, Symbol, LineStyle };
  AttsPicture(Kind kind, int index, QWidget* parent);
  void SetColour(std::uint32_t colour);
  std::uint32_t Colour() const { return colour_; }
  int Index() const { return index_; }
  // HiLite3 beside a line-style picture.
  void SetChosen(bool chosen);
  bool Chosen() const { return chosen_; }
  QSize sizeHint() const override;

 signals:
  void Clicked(int index);
  void DoubleClicked(int index);
  void EnterPressed(int index);
  void Focused(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Kind kind_;
  int index_;
  std::uint32_t colour_ = 0;
  bool chosen_ = false;
};

class atts : public QDialog {
  Q_OBJECT
 public:
  explicit atts(Charvo1State& state, QWidget* parent = nullptr);

  enum Column { NumberColumn = 0, ValueColumn = 1, ColorColumn = 2, SymbolColumn = 3 };

  // Cell of curve row r (1-based) and column c.
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  int RowCount() const;  // curve rows
  int CurrentRow() const;  // 1-based, 0 none
  void SelectRow(int row);
  int ChosenLineStyle() const;

  void ColourPictureClick(int index);
  void ColourPictureDoubleClick(int index);
  void SymbolPictureClick(int kind);  // kind 0 is PictNone
  void LineStyleFocus(int index);
  void CountEntered();
  void OkClick();
  void CancelClick();

  QTableWidget* Grid;
  std::array<AttsPicture*, 16> Color_Pict{};
  std::array<AttsPicture*, 10> Symbol_Pict{};
  QLabel* PictNone;
  std::array<AttsPicture*, 5> LineStyle{};
  QWidget* ContourPanel;
  QLineEdit* NumBox;
  QLabel* MaxValueLabel;
  QPushButton* Ok;
  QPushButton* Cancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildContourPanel();
  void BuildGrid();
  QGroupBox* BuildColours();
  QGroupBox* BuildSymbols();
  QGroupBox* BuildLineStyles();
  void BuildButtons();
  void LoadRows();
  void SizeColumns();
  void LoadLineStyle();
  bool Contour() const { return state_.Graph.GraphType == kGraphContour; }
  void SetRowCount(int rows);
  bool GridKey(QKeyEvent* key);
  Charvo1State& state_;
  bool closing_ = false;  // OK or Cancel is closing: leaving the count box checks nothing
};

}  // namespace charvo1
