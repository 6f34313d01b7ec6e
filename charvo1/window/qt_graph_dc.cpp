#include "charvo1/window/qt_graph_dc.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>

#include "charvo1/common/graph_fonts.h"

namespace charvo1 {

namespace {

QColor ColourOf(std::uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

Qt::PenStyle PenStyleOf(int style) {
  switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// The platform's hatch styles in their order: horizontal, vertical, falling (\), rising (/),
// cross, diagonal cross.
Qt::BrushStyle HatchOf(int hatch) {
  switch (hatch) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    case 5: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

}  // namespace

QtGraphDC::QtGraphDC() {
  Object pen;
  pen.kind = Kind::Pen;
  pen.pen = QPen(Qt::black, 1);
  stockPen_ = pen_ = Add(pen);
  Object brush;
  brush.kind = Kind::Brush;
  brush.brush = QBrush(Qt::white);
  stockBrush_ = brush_ = Add(brush);
  // The window's default text font: Arial 7.5 points bold.
  Object font;
  font.kind = Kind::Font;
  font.font = QFont(InstalledFamily("Arial"));
  font.font.setPixelSize(10);
  font.font.setBold(true);
  stockFont_ = font_ = Add(font);
}

DcObject QtGraphDC::Add(Object object) {
  const DcObject handle = next_++;
  objects_[handle] = std::move(object);
  return handle;
}

const QtGraphDC::Object& QtGraphDC::Selected(Kind kind) const {
  const DcObject h = kind == Kind::Pen ? pen_ : kind == Kind::Brush ? brush_ : font_;
  return objects_.at(h);
}

void QtGraphDC::Begin(QPainter* painter) {
  painter_ = painter;
  if (!painter_) return;
  painter_->setBackgroundMode(Qt::TransparentMode);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  painter_->setPen(Selected(Kind::Pen).pen);
  painter_->setBrush(Selected(Kind::Brush).brush);
}

void QtGraphDC::End() { painter_ = nullptr; }

DcObject QtGraphDC::CreatePen(int style, int width, std::uint32_t colour) {
  Object o;
  o.kind = Kind::Pen;
  o.pen = QPen(ColourOf(colour), width < 1 ? 1 : width, PenStyleOf(style), width > 1 ? Qt::RoundCap : Qt::FlatCap,
               Qt::RoundJoin);
  return Add(o);
}

DcObject QtGraphDC::CreateBrushIndirect(const DcLogBrush& brush) {
  Object o;
  o.kind = Kind::Brush;
  if (brush.Style == BrushNull) o.brush = QBrush(Qt::NoBrush);
  else if (brush.Style == BrushHatched) o.brush = QBrush(ColourOf(brush.Colour), HatchOf(brush.Hatch));
  else o.brush = QBrush(ColourOf(brush.Colour));
  return Add(o);
}

DcObject QtGraphDC::CreateFontIndirect(const DcLogFont& font) {
  Object o;
  o.kind = Kind::Font;
  o.font = QFont(InstalledFamily(font.FaceName));
  o.font.setPixelSize(std::max(1, std::abs(font.Height)));
  o.font.setWeight(font.Weight >= 700 ? QFont::Bold : QFont::Normal);
  o.font.setItalic(font.Italic != 0);
  o.escapement = font.Escapement;
  return Add(o);
}

DcObject QtGraphDC::SelectObject(DcObject object) {
  auto it = objects_.find(object);
  if (it == objects_.end()) return 0;
  DcObject* slot = it->second.kind == Kind::Pen ? &pen_ : it->second.kind == Kind::Brush ? &brush_ : &font_;
  const DcObject previous = *slot;
  *slot = object;
  if (painter_) {
    if (it->second.kind == Kind::Pen) painter_->setPen(it->second.pen);
    if (it->second.kind == Kind::Brush) painter_->setBrush(it->second.brush);
  }
  return previous;
}

bool QtGraphDC::DeleteObject(DcObject object) {
  if (object == stockPen_ || object == stockBrush_ || object == stockFont_) return false;
  auto it = objects_.find(object);
  if (it == objects_.end()) return false;
  // A selected object falls back to the stock one.
  if (pen_ == object) SelectObject(stockPen_);
  if (brush_ == object) SelectObject(stockBrush_);
  if (font_ == object) font_ = stockFont_;
  objects_.erase(it);
  return true;
}

void QtGraphDC::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void QtGraphDC::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (painter_) painter_->drawLine(position_, to);
  position_ = to;
}

void QtGraphDC::Ellipse(int left, int top, int right, int bottom) {
  if (painter_) painter_->drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized());
}

void QtGraphDC::Polygon(const std::vector<DcPoint>& points) {
  if (!painter_ || points.empty()) return;
  QPolygon polygon;
  for (const DcPoint& p : points) polygon << QPoint(p.x, p.y);
  painter_->drawPolygon(polygon);
}

void QtGraphDC::Rectangle(int left, int top, int right, int bottom) {
  if (!painter_) return;
  painter_->drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized());
}

QFont QtGraphDC::MeasuringFont() const { return Selected(Kind::Font).font; }

void QtGraphDC::TextOut(int x, int y, const std::string& text) {
  if (!painter_) return;
  const Object& f = Selected(Kind::Font);
  painter_->save();
  painter_->setFont(f.font);
  painter_->setPen(QPen(Qt::black));
  const QFontMetrics metrics(f.font, painter_->device());
  painter_->translate(x, y);
  if (f.escapement != 0) painter_->rotate(-f.escapement / 10.0);
  painter_->drawText(QPoint(0, metrics.ascent()), QString::fromStdString(text));
  painter_->restore();
}

int QtGraphDC::TextHeight() {
  QPaintDevice* device = painter_ ? painter_->device() : device_;
  const QFontMetrics metrics = device ? QFontMetrics(MeasuringFont(), device) : QFontMetrics(MeasuringFont());
  return metrics.ascent() + metrics.descent();
}

int QtGraphDC::TextWidth(const std::string& text) {
  QPaintDevice* device = painter_ ? painter_->device() : device_;
  const QFontMetrics metrics = device ? QFontMetrics(MeasuringFont(), device) : QFontMetrics(MeasuringFont());
  return metrics.horizontalAdvance(QString::fromStdString(text));
}

}  // namespace charvo1
