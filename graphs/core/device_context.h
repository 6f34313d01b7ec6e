// The drawing surface of the graphing utility: the classic device-context calls that the plot
// symbols and painters use. The graph window implements it on QPainter (screen, printer,
// clipboard); tests use a recording fake.
#pragma once

#include <cstdint>
#include <vector>

namespace charvo1 {

// Handle of a pen or brush created on a device context; 0 is no object.
using DcObject = std::uint32_t;

struct DcPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const DcPoint& o) const { return x == o.x && y == o.y; }
};

// Pen styles (PenStyle of CurveAttributes) and brush styles of the classic calls.
enum DcPenStyle : int { PenSolid = 0, PenDash = 1, PenDot = 2, PenNull = 5 };
enum DcBrushStyle : int { BrushSolid = 0, BrushNull = 1, BrushHatched = 2 };

struct DcLogBrush {
  int Style = BrushSolid;
  std::uint32_t Colour = 0;  // 32-bit RGB, red in the low byte
  int Hatch = 0;
};

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;
  virtual DcObject CreatePen(int style, int width, std::uint32_t colour) = 0;
  virtual DcObject CreateBrushIndirect(const DcLogBrush& brush) = 0;
  // Selects a pen or brush and returns the object of the same kind it replaces.
  virtual DcObject SelectObject(DcObject object) = 0;
  virtual bool DeleteObject(DcObject object) = 0;
  // Device units, y growing downwards.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Filled with the current brush, outlined with the current pen.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void Polygon(const std::vector<DcPoint>& points) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
};

}  // namespace charvo1
