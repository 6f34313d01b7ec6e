// The title, footnote and legend dialogs of charvo: "Title Attributes" (TitleForm), "Foot Note
// Properties" (FootnoteForm) and "Legend Attributes" (LegendFrm). Fonts live in ChartAttributes as
// kit font names, flags and size factors. Each returns its change flag (-1 after OK, else 0).
// Also the pieces the other attribute dialogs of charvo share: the table-border list, the font
// frame with its sample, and the OK/Cancel row.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "charvo/chart_attributes.h"

class QComboBox;
class QDialog;
class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace charvo {

int ShowTitleForm(QWidget* parent, CharvoState& s);
int ShowFootnoteForm(QWidget* parent, CharvoState& s);
int ShowLegendForm(QWidget* parent, CharvoState& s);

// Border list of the legend and statistics tables, with the StatisticsBorder value of each entry.
inline constexpr std::pair<const char*, int> kTableBorders[] = {
    {"Drop Shadow", 0}, {"Inset", 3}, {"No Border", 2}, {"Single Line", 1}};
// "cmbLegendBorder" filled and set from a StatisticsBorder (a value not in the list shows "Single Line").
QComboBox* TableBorderList(QWidget* parent, int border);

inline std::int16_t Flag(bool b) { return b ? kTrue : kFalse; }

// The font frame of a dialog: a name button, a size button (points) and the sample; either button
// opens the font dialog preset with the sample's font, and a cancel changes nothing.
class FontFrame {
 public:
  FontFrame(QWidget* parent, QFormLayout* form, const char* nameName, const char* sizeName, const char* sampleText,
            const std::string& font, int points, bool bold, bool italic, const char* nameLabel = "Font Name:",
            const char* sizeLabel = "Font Size:");
  // True when the user confirmed a font.
  bool Choose();
  std::string Name() const;
  int Points() const;
  bool Bold() const;
  bool Italic() const;
  QPushButton* NameButton() const { return name_; }
  QPushButton* SizeButton() const { return size_; }
  QLabel* Sample() const { return sample_; }

 private:
  QPushButton* name_;
  QPushButton* size_;
  QLabel* sample_;
};

// OK and Cancel in a row ("Cancel" and okName); Cancel and Esc reject; OK accepts unless the caller
// checks first (acceptOnOk false). Returns the OK button.
QPushButton* OkCancelRow(QDialog& d, QVBoxLayout* layout, const char* okName, bool acceptOnOk = true);

}  // namespace charvo
