// The support program's main window "Technical Support": a picture, links that open browser
// windows, the contact and about boxes. Its placement is kept in the per-user settings.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

class QLabel;

namespace support {

class frmBrowser;

// The per-user settings of the program: application "Support", section "Settings".
inline constexpr const char* kSettingsOrganization = "Orvane";
inline constexpr const char* kSettingsApplication = "Support";

// Web addresses of the two links and of the browser's search page, from the settings (neutral
// defaults when absent).
QString LaboratoryAddress();
QString AgencyAddress();
QString SearchAddress();

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  // Loads the window with its stored bounds (the bounds of its normal state).
  explicit frmMain(QWidget* parent = nullptr);

  // A new browser window at address, shown maximised and not modally.
  frmBrowser* OpenBrowser(const QString& address);
  std::vector<frmBrowser*> Browsers() const;

  QWidget* vsElastic1;
  QLabel* Image1;
  std::map<QString, QAction*> Menu;  // menu items by name

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int ToPixelsX(double twips) const;
  int ToPixelsY(double twips) const;
  long ToTwipsX(int pixels) const;
  long ToTwipsY(int pixels) const;
  std::vector<QPointer<frmBrowser>> browsers_;  // in the order they were opened
};

}  // namespace support
