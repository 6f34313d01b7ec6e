// The support program's web browser component on QTextBrowser: local pages are read directly,
// web pages are fetched over the network first; history, busy state and the page's name.
#pragma once

#include <QMap>
#include <QNetworkReply>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

class QNetworkAccessManager;

namespace support {

class WebBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit WebBrowser(QWidget* parent = nullptr);

  // Goes to an address: a URL, or a local path (absolute, or relative to the current folder).
  // An empty address goes nowhere.
  void Navigate(const QString& address);
  void GoBack();
  void GoForward();
  void Refresh();
  void Stop();
  void GoSearch() { Navigate(searchPage_); }
  void SetSearchPage(const QString& address) { searchPage_ = address; }

  // True while a page is being fetched.
  bool Busy() const { return reply_ != nullptr; }
  // The page's title, or its address when it has none.
  QString LocationName() const;
  QString LocationURL() const { return source().toString(); }

  static QUrl UrlOf(const QString& address);

 signals:
  void NavigateComplete();
  void DownloadComplete();

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  // Shows url (loaded again when it is the current page) and tells that the navigation is done.
  void Show(const QUrl& url);
  void Completed();
  void Fetch(const QUrl& url);
  void Fetched(QNetworkReply* reply, const QUrl& url);
  static bool IsWeb(const QUrl& url);

  QNetworkAccessManager* network_;
  QPointer<QNetworkReply> reply_;
  QMap<QUrl, QByteArray> pages_;  // fetched web pages by address
  QString searchPage_;
};

}  // namespace support
