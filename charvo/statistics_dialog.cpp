#include "charvo/statistics_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charvo/text_dialogs.h"
#include "base/basic.h"

namespace charvo {

int ShowStatisticsForm(QWidget* parent, CharvoState& s, const std::function<void()>& showNow) {
  ChartAttributes& c = s.Chart;
  QDialog d(parent);
  d.setObjectName("MCStatistics");
  d.setWindowTitle("Monte Carlo Statitistics");
  d.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(&d);

  auto* attributes = new QGroupBox("Statistics Attributes", &d);
  auto* form = new QFormLayout(attributes);
  auto* title = new QLineEdit(QString::fromStdString(frame::Trim(c.StatisticsTitle)), attributes);
  title->setObjectName("LegendTitle");
  form->addRow("Statistics Title:", title);
  FontFrame font(&d, form, "LegendFont", "LegendFontSize", "AaBbCcDdEeFfXxYyZz", c.TableFont,
                 TableTextSizeToPoints(c.TableTextSize), c.TableBold != 0, c.TableItalic != 0);
  QComboBox* border = TableBorderList(&d, c.StatisticsBorder);
  form->addRow("Border:", border);
  layout->addWidget(attributes);

  auto* locationFrame = new QGroupBox("Statistics Annotation Location", &d);
  auto* grid = new QGridLayout(locationFrame);
  auto* locations = new QButtonGroup(&d);
  for (int i = 0; i < 18; ++i) {
    auto* option = new QRadioButton(kStatisticsLocations[i].first, locationFrame);
    option->setObjectName(QString("optLocation%1").arg(i));
    locations->addButton(option, i);
    grid->addWidget(option, i % 6, i / 6);
    if (kStatisticsLocations[i].second == c.StatisticsLocation) option->setChecked(true);
  }
  layout->addWidget(locationFrame);
  OkCancelRow(d, layout, "OK");

  QObject::connect(locations, &QButtonGroup::idClicked, &d, [&](int i) {
    c.StatisticsLocation = static_cast<std::int16_t>(kStatisticsLocations[i].second);
    showNow();
  });
  QObject::connect(border, QOverload<int>::of(&QComboBox::activated), &d, [&](int) {
    c.StatisticsBorder = static_cast<std::int16_t>(border->currentData().toInt());
    showNow();
  });

  const std::int16_t location = c.StatisticsLocation, shownBorder = c.StatisticsBorder;
  if (d.exec() != QDialog::Accepted) {
    // What acted at once was a preview: the box goes back to where and how it was.
    if (c.StatisticsLocation != location || c.StatisticsBorder != shownBorder) {
      c.StatisticsLocation = location;
      c.StatisticsBorder = shownBorder;
      showNow();
    }
    return 0;
  }
  c.StatisticsTitle = title->text().toStdString();
  c.TableFont = font.Name();
  c.TableBold = Flag(font.Bold());
  c.TableItalic = Flag(font.Italic());
  c.TableTextSize = PointsToTableTextSize(font.Points());
  c.StatisticsBorder = static_cast<std::int16_t>(border->currentData().toInt());
  showNow();
  return -1;
}

}  // namespace charvo
