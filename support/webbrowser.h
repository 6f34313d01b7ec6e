// The support program's web browser component on the platform's web engine: history, busy state,
// the page's name, and a page that says so when a page cannot be loaded.
#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QWebEngineLoadingInfo;
class QWebEngineProfile;

namespace support {

// The web engine's sandbox does not run for the superuser: turns it off for a process run as root
// (unless the environment already says), before the application object is made.
void AllowWebEngineAsRoot();
// True when the pages run without the engine's sandbox (the program runs as root).
bool RunsWithoutSandbox();

class WebBrowser : public QWebEngineView {
  Q_OBJECT
 public:
  explicit WebBrowser(QWidget* parent = nullptr);
  ~WebBrowser() override;

  // Goes to an address: a URL, or a local path (absolute, or relative to the current folder).
  // An empty address goes nowhere.
  void Navigate(const QString& address);
  void GoBack();
  void GoForward();
  void Refresh();
  void Stop();
  void GoSearch() { Navigate(searchPage_); }
  void SetSearchPage(const QString& address) { searchPage_ = address; }

  // True from a navigation request until its page (or the page saying it failed) is shown.
  bool Busy() const { return busy_; }
  // The page's title, or its address when it has none.
  QString LocationName() const;
  QString LocationURL() const { return url().toString(); }

  static QUrl UrlOf(const QString& address);

 signals:
  void NavigateComplete();
  void DownloadComplete();

 private:
  void LoadingChanged(const QWebEngineLoadingInfo& info);
  void Completed();

  QWebEngineProfile* profile_;
  QString searchPage_;
  bool busy_ = false;
  bool stopped_ = false;
  QUrl failed_;  // the address the shown failure page stands for
};

}  // namespace support
