#include "air/ui/indoor/SoilTextureForm.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "air/core/indoor/indoor.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"

namespace air::ui {

namespace {

// General form of a single-precision value: at most seven significant digits.
QString General(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return QString::fromLatin1(buffer).toUpper();
}

void SetColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

}  // namespace

SoilTextureForm::SoilTextureForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SoilTextureForm");
  setWindowTitle("Soil Texture Properties");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  frame_ = new QGroupBox(this);
  frame_->setObjectName("SoilTextureFrame");
  auto* frameLayout = new QVBoxLayout(frame_);
  const std::string cubed = "\u00b3";
  const char* captions[11] = {" Saturated Water Content:",        " Soil Water-Filled Porosity:",
                              " Residual Water Content:",         " van Genuchten Parameter (Alpha1):",
                              " van Genuchten Parameter (N):",    " van Genuchten Parameter (M):",
                              " Arithemetic Mean Particle Diameter: ", " Dry Bulk Density:",
                              " Soil Saturated Hydraulic Conductivity:", " Soil Water-Filled Porosity in Cap Zone:",
                              " Height of Capillary Zone:"};
  const std::string volume = "cm" + cubed + "/cm" + cubed;
  const std::string units[11] = {volume, volume, volume, "", "", "", "cm", "g/cm" + cubed, "cm/s", volume, "cm"};
  for (int i = 0; i < 11; ++i) {
    auto* panel = new QGroupBox(captions[i], frame_);
    panel->setObjectName(QString("PanelParams%1").arg(i));
    auto* row = new QHBoxLayout(panel);
    auto* box = new QLineEdit(panel);
    box->setObjectName(QString("txtParams%1").arg(i));
    box->installEventFilter(this);
    auto* unit = new QLabel(QString::fromStdString(units[i]), panel);
    unit->setMinimumWidth(70);
    row->addWidget(box, 1);
    row->addWidget(unit);
    frameLayout->addWidget(panel);
    panels_[static_cast<size_t>(i)] = panel;
    boxes_[static_cast<size_t>(i)] = box;
    units_[static_cast<size_t>(i)] = unit;
  }
  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("cmdOK");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(frame_);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  resize(460, 560);
  CenterForm(this);

  const std::string& name = indoor::Indoor().CurrentSoilTexture;
  frame_->setTitle(QString::fromStdString(frame::Trim(name) + " Properties"));
  const auto& table = indoor::SoilTextureTable();
  const indoor::SoilTextureRow* row = &table[0];
  for (size_t r = 1; r <= 12; ++r)
    if (frame::LCase(table[r].Name) == frame::LCase(name)) {
      row = &table[r];
      break;
    }
  const float values[11] = {row->SaturatedWaterContent, row->WaterFilledPorosity, row->ResidualWaterContent,
                            row->Alpha,  row->N, row->M, row->MeanParticleDiameter, row->DryBulkDensity,
                            row->SaturatedConductivity, row->CapZoneWaterFilledPorosity, row->CapillaryHeight};
  for (int i = 0; i < 11; ++i) boxes_[static_cast<size_t>(i)]->setText(General(values[i]));
}

bool SoilTextureForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    const QColor color = event->type() == QEvent::FocusIn ? QColor(Qt::blue) : QColor(Qt::black);
    for (int i = 0; i < 11; ++i) {
      if (watched != boxes_[static_cast<size_t>(i)]) continue;
      SetColor(panels_[static_cast<size_t>(i)], color);
      if (i == 2 || i == 5 || i == 6) SetColor(units_[static_cast<size_t>(i)], color);
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace air::ui
