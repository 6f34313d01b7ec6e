// The support program's browser window: address list, toolbar, menus and a busy caption around
// the web browser component. One window per link chosen.
#pragma once

#include <QMainWindow>
#include <QString>
#include <map>

class QAction;
class QComboBox;
class QLabel;
class QTimer;
class QToolBar;

namespace support {

class WebBrowser;

class frmBrowser : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmBrowser(QWidget* parent = nullptr);

  // The address opened when the window loads; set before showing it.
  QString StartingAddress;
  // True while the window rearranges its own address list.
  bool SuppressNavigation = false;

  // "Back", "Forward", "Stop", "Refresh", "Home" or "Search"; other texts do nothing more than
  // switch the busy watch on.
  void RunBrowserCommand(const QString& command);

  WebBrowser* brwWebBrowser;
  QToolBar* tbToolBar;
  QWidget* picAddress;
  QLabel* lblAddress;
  QComboBox* cboAddress;
  QLabel* lblSandbox;  // shown when the pages run without the engine's sandbox
  QTimer* timTimer;
  std::map<QString, QAction*> Buttons;  // toolbar buttons by key
  std::map<QString, QAction*> Menu;     // menu items by name

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void BusyWatch();
  void NavigateComplete();
  void AddressChosen();
  bool loaded_ = false;
};

}  // namespace support
