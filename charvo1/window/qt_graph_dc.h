// GraphDC on QPainter: the device context of the window's image, the printer page and the
// clipboard picture. Pens, brushes and fonts live in the context's object table, so they outlast
// the painter of one redraw; coordinates are device units.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <map>

#include "charvo1/draw/graph_dc.h"

class QPainter;
class QPaintDevice;

namespace charvo1 {

class QtGraphDC : public GraphDC {
 public:
  QtGraphDC();
  // Draws with painter until End (the selected objects are set on it); measuring without a painter
  // uses device.
  void Begin(QPainter* painter);
  void End();
  void SetMeasuringDevice(QPaintDevice* device) { device_ = device; }
  // Objects created and not yet deleted (stock objects excluded).
  int ObjectCount() const { return static_cast<int>(objects_.size()) - 3; }

  DcObject CreatePen(int style, int width, std::uint32_t colour) override;
  DcObject CreateBrushIndirect(const DcLogBrush& brush) override;
  DcObject CreateFontIndirect(const DcLogFont& font) override;
  DcObject SelectObject(DcObject object) override;
  bool DeleteObject(DcObject object) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Polygon(const std::vector<DcPoint>& points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextHeight() override;
  int TextWidth(const std::string& text) override;

 private:
  enum class Kind { Pen, Brush, Font };
  struct Object {
    Kind kind = Kind::Pen;
    QPen pen;
    QBrush brush;
    QFont font;
    int escapement = 0;
  };
  DcObject Add(Object object);
  const Object& Selected(Kind kind) const;
  QFont MeasuringFont() const;

  std::map<DcObject, Object> objects_;
  DcObject next_ = 1;
  DcObject stockPen_ = 0, stockBrush_ = 0, stockFont_ = 0;
  DcObject pen_ = 0, brush_ = 0, font_ = 0;
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
  QPoint position_;
};

}  // namespace charvo1
