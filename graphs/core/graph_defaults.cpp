#include "graphs/core/graph_defaults.h"

#include <cmath>
#include <string>

#include "base/basic.h"

namespace charvo1 {

void InitColorTable(GraphModel& graph) {
  graph.ColorTable = {Rgb(0, 0, 0),     Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(0, 255, 0),
                      Rgb(0, 255, 255), Rgb(0, 0, 255),   Rgb(255, 0, 255), Rgb(255, 128, 0),
                      Rgb(128, 64, 0),  Rgb(128, 0, 0),   Rgb(128, 128, 0), Rgb(0, 128, 0),
                      Rgb(0, 128, 128), Rgb(0, 0, 128),   Rgb(128, 0, 128), Rgb(128, 128, 128)};
}

void SetDefaultGraphAttributes(GraphModel& graph) {
  auto font = [](GraphFont& f, double size, int weight, double baseSize) {
    f.Name = "Times New Roman";
    f.BaseName = "Times New Roman";
    f.Italic = false;
    f.Size = size;
    f.Weight = weight;
    f.BaseSize = baseSize;
  };
  font(graph.TitleFont, 16, 700, 18);
  font(graph.XAxisLabelFont, 10, 400, 12);
  font(graph.YAxisLabelFont, 10, 400, 12);
  font(graph.AxisNumberFont, 8, 400, 10);
  font(graph.LegendFont, 7, 400, 12);
  font(graph.FootnoteFont, 6, 400, 8);
  font(graph.StatisticsFont, 8, 400, 8);

  const std::uint32_t curveColours[16] = {
      Rgb(255, 0, 0),   Rgb(255, 128, 1), Rgb(255, 255, 1), Rgb(0, 255, 1),   Rgb(0, 255, 255), Rgb(1, 0, 255),
      Rgb(255, 0, 255), Rgb(144, 96, 48), Rgb(0, 0, 0),     Rgb(128, 0, 0),   Rgb(128, 128, 1), Rgb(0, 128, 1),
      Rgb(0, 128, 128), Rgb(1, 0, 128),   Rgb(128, 0, 128), Rgb(255, 255, 255)};
  for (int i = 1; i <= 16; ++i) graph.DefaultCurveColors[i] = curveColours[i - 1];

  if (graph.CurveAttributes.size() < 11) graph.CurveAttributes.resize(11);
  for (int i = 1; i <= 10; ++i) {
    CurveAttribute& c = graph.CurveAttributes[i];
    c.Colour = graph.DefaultCurveColors[i];
    c.Symbol = i;
    c.PenStyle = PenSolid;
    c.PenWidth = 1;
  }
}

void DrawPlotSymbol(DeviceContext& dc, std::int32_t x, std::int32_t y, int kind, std::int32_t penWidth,
                    const CurveAttribute& attributes, double twipsPerPixelY) {
  const DcObject brush = dc.CreateBrushIndirect(DcLogBrush{BrushSolid, attributes.Colour, 0});
  const DcObject oldBrush = dc.SelectObject(brush);
  const DcObject pen = dc.CreatePen(PenSolid, penWidth, attributes.Colour);
  const DcObject oldPen = dc.SelectObject(pen);

  const int a = static_cast<int>(frame::RoundHalfEven(45.0 / twipsPerPixelY));
  auto line = [&](int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
  };
  switch (kind) {
    case 1:
      dc.Ellipse(x - a, y - a, x + a, y + a);
      break;
    case 2:
      dc.Polygon({{x - a, y - a}, {x + a, y - a}, {x + a, y + a}, {x - a, y + a}, {x - a, y - a}});
      break;
    case 3:
      dc.Polygon({{x - a, y + a}, {x + a, y + a}, {x, y - a}, {x - a, y + a}});
      break;
    case 4:
      line(x, y - a, x, y + a);
      line(x - a, y, x + a, y);
      line(x - a, y - a, x + a, y + a);
      line(x - a, y + a, x + a, y - a);
      break;
    case 5:
      line(x, y - a, x, y + a);
      line(x - a, y, x + a, y);
      break;
    case 6:
      line(x - a, y - a, x + a, y + a);
      line(x - a, y + a, x + a, y - a);
      break;
    case 7:
      dc.Polygon({{x, y - a}, {x + a, y}, {x, y + a}, {x - a, y}, {x, y - a}});
      break;
    case 8:
      dc.Polygon({{x, y}, {x - a, y - a}, {x + a, y - a}, {x, y}, {x + a, y + a}, {x - a, y + a}, {x, y}});
      break;
    case 9:
      dc.Polygon({{x - a, y - a}, {x + a, y - a}, {x, y + a}, {x - a, y - a}});
      break;
    case 10:
      dc.Polygon({{x, y}, {x - a, y + a}, {x - a, y - a}, {x, y}, {x + a, y - a}, {x + a, y + a}, {x, y}});
      break;
    case 11: {
      const double pi = static_cast<double>(3.141593f);
      std::vector<DcPoint> star(11);
      for (int n = 0; n <= 4; ++n) {
        const double theta = pi * (72.0 * n) / 180.0;
        const double phi = pi * (36.0 + 72.0 * n) / 180.0;
        star[2 * n] = {static_cast<std::int32_t>(frame::RoundHalfEven(x - a * std::sin(theta))),
                       static_cast<std::int32_t>(frame::RoundHalfEven(y - a * std::cos(theta)))};
        star[2 * n + 1] = {static_cast<std::int32_t>(frame::RoundHalfEven(x - (a / 3.0) * std::sin(phi))),
                           static_cast<std::int32_t>(frame::RoundHalfEven(y - (a / 3.0) * std::cos(phi)))};
      }
      star[10] = star[0];
      dc.Polygon(star);
      break;
    }
    default:
      break;
  }

  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  dc.DeleteObject(pen);
  dc.DeleteObject(brush);
}

void RoundVariantRange(VariantSet& set) {
  MonteCarloVariant& v = set.Variants[1];
  auto split = [](const std::string& text, std::string& mantissa, std::string& exponent) {
    const size_t e = text.find('E');
    mantissa = text.substr(0, e);
    exponent = e == std::string::npos ? std::string() : text.substr(e);
  };
  auto stepOf = [](const std::string& mantissa) {
    const double m = std::floor(frame::Val(mantissa) * 10);
    return m;
  };
  std::string mantissa, exponent;

  split(frame::Format(v.Minimum, "0.0000###E+##"), mantissa, exponent);
  {
    const double m = stepOf(mantissa);
    const double r = std::fmod(m, 5.0);
    v.Minimum = frame::Val(frame::ShortestText((m - r) / 10) + exponent);
  }

  if (1 - v.Maximum < 0.0001 && v.Maximum < 1 && v.Maximum > 0.001) {
    v.Maximum = 1;
    return;
  }
  split(frame::Format(v.Maximum, "0.0000##E+##"), mantissa, exponent);
  const double m = stepOf(mantissa);
  const double r = std::fmod(m, 5.0);
  v.Maximum = frame::Val(frame::ShortestText((m + 5 - r) / 10) + exponent);
}

bool FilterLevelKey(int& keyCode) {
  if ((keyCode >= '0' && keyCode <= '9') || keyCode == '.' || keyCode == '-' || keyCode == 8) return true;
  keyCode = 0;
  return false;
}

FormPosition CenterFormHigh(double screenWidth, double screenHeight, double formWidth, double formHeight) {
  return {(screenWidth - formWidth) / 2, (screenHeight - formHeight) / 2 - 600};
}

void CleanUpOnExit() {}

}  // namespace charvo1
