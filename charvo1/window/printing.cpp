// Printing, printer set-up and the clipboard of the graph window.
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "charvo1/window/graph_window.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace charvo1 {

namespace {

QPageLayout::Orientation OrientationOf(int classic) {
  return classic == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

}  // namespace

void GraphWindow::Print() {
  GraphModel& m = state_.Graph;
  QPrinter& printer = platform::CurrentPrinter().Device();
  QtGraphDC printerDC;
  QPainter painter;

  // Puts the window's own surface, scale, fonts and pens back, whichever way printing ends.
  struct Restore {
    GraphWindow* w;
    QtGraphDC* printerDC;
    QPainter* painter;
    bool switched = false;
    ~Restore() {
      GraphModel& m = w->state_.Graph;
      printerDC->End();
      if (switched) {
        DeleteGraphFonts(w->surface_);
        DeletePens(w->surface_);
      }
      if (painter->isActive()) painter->end();
      w->surface_.DrawDC = &w->screenDC_;
      w->surface_.IsPrinter = false;
      w->surface_.PrinterPortrait = false;
      m.DeviceTwipsPerPixelX = m.DeviceTwipsPerPixelY = w->ScreenTwipsPerPixel();
      if (switched) {
        CreateGraphFonts(w->state_, w->surface_);
        CreatePens(w->surface_, false);
      }
      w->surface_.PenBoost = 0;
      frame::SetMousePointer(frame::MousePointer::Default);
    }
  } restore{this, &printerDC, &painter};

  if (!frame::GuardedStep(frame::SilentResume::Leave, [&] {
        printer.setDocName(QString::fromStdString(m.Texts.Title));
        printer.setPageOrientation(OrientationOf(printerOrientation_));
      }))
    return;
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  if (!painter.begin(&printer)) {
    frame::GuardedStep(frame::SilentResume::Leave, [] { throw frame::RuntimeError(frame::ErrDeviceUnavailable); });
    return;
  }
  printerDC.SetMeasuringDevice(&printer);
  printerDC.Begin(&painter);

  // The window's fonts and pens give way to the printer's for the page.
  DeleteGraphFonts(surface_);
  DeletePens(surface_);
  restore.switched = true;
  surface_.DrawDC = &printerDC;
  surface_.IsPrinter = true;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  surface_.PrinterPortrait = page.height() > page.width();
  m.DeviceTwipsPerPixelX = 1440.0 / printer.logicalDpiX();
  m.DeviceTwipsPerPixelY = 1440.0 / printer.logicalDpiY();
  CreateGraphFonts(state_, surface_);
  surface_.PenBoost = 3;
  CreatePens(surface_, true);

  surface_.FrameLeft = 0;
  surface_.FrameTop = 0;
  surface_.FrameRight = Nearest(printer.width() * m.DeviceTwipsPerPixelX);
  surface_.FrameBottom = Nearest(printer.height() * m.DeviceTwipsPerPixelY);
  surface_.MonteListLeft = monteList_->x() * ScreenTwipsPerPixel();
  surface_.MonteListTop = monteList_->y() * ScreenTwipsPerPixel();
  surface_.MonteListLines = std::max(1, monteList_->count());
  const bool listShown = monteList_->isVisible();
  RedrawGraph();
  monteList_->setVisible(listShown);
  painter.end();
}

void GraphWindow::PrinterSetup() {
  QPrinter& printer = platform::CurrentPrinter().Device();
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    printer.setPageOrientation(OrientationOf(printerOrientation_));
    if (!platform::Dialogs().PrinterSetup()) throw frame::RuntimeError(frame::ErrCancel);
    printerOrientation_ = printer.pageLayout().orientation() == QPageLayout::Portrait ? 1 : 2;
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void GraphWindow::CopyToClipboard() {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  clipboard->setImage(image_);
}

}  // namespace charvo1
