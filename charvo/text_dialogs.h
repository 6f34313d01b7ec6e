// The title, footnote and legend dialogs of charvo: "Title Attributes" (TitleForm), "Foot Note
// Properties" (FootnoteForm) and "Legend Attributes" (LegendFrm). Fonts live in ChartAttributes as
// kit font names, flags and size factors. Each returns its change flag (-1 after OK, else 0).
#pragma once

#include "charvo/chart_attributes.h"

class QWidget;

namespace charvo {

int ShowTitleForm(QWidget* parent, CharvoState& s);
int ShowFootnoteForm(QWidget* parent, CharvoState& s);
int ShowLegendForm(QWidget* parent, CharvoState& s);

}  // namespace charvo
