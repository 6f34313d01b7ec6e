#include "support/webbrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace support {
namespace {

QByteArray MessagePage(const QString& title, const QString& text) {
  return QStringLiteral("<html><head><title>%1</title></head><body><h3>%1</h3><p>%2</p></body></html>")
      .arg(title.toHtmlEscaped(), text.toHtmlEscaped())
      .toUtf8();
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent), network_(new QNetworkAccessManager(this)) {
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    Navigate(url.isRelative() ? source().resolved(url).toString() : url.toString());
  });
}

QUrl WebBrowser::UrlOf(const QString& address) {
  return QUrl::fromUserInput(address.trimmed(), QDir::currentPath(), QUrl::AssumeLocalFile);
}

bool WebBrowser::IsWeb(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

void WebBrowser::Navigate(const QString& address) {
  if (address.trimmed().isEmpty()) return;
  const QUrl url = UrlOf(address);
  if (IsWeb(url)) {
    Fetch(url);
    return;
  }
  Stop();
  Show(url);
}

void WebBrowser::GoBack() {
  if (!isBackwardAvailable()) return;
  Stop();
  backward();
  Completed();
}

void WebBrowser::GoForward() {
  if (!isForwardAvailable()) return;
  Stop();
  forward();
  Completed();
}

void WebBrowser::Show(const QUrl& url) {
  if (url == source())
    reload();
  else
    setSource(url, QTextDocument::HtmlResource);
  Completed();
}

void WebBrowser::Completed() {
  emit DownloadComplete();
  emit NavigateComplete();
}

void WebBrowser::Refresh() {
  const QUrl url = source();
  if (IsWeb(url)) {
    pages_.remove(url);
    Fetch(url);
    return;
  }
  reload();
  Completed();
}

void WebBrowser::Stop() {
  if (QNetworkReply* reply = reply_) {
    reply_ = nullptr;
    reply->abort();
    reply->deleteLater();
  }
}

QString WebBrowser::LocationName() const {
  const QString title = documentTitle().trimmed();
  return title.isEmpty() ? LocationURL() : title;
}

void WebBrowser::Fetch(const QUrl& url) {
  Stop();
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network_->get(request);
  reply_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply, url] { Fetched(reply, url); });
}

void WebBrowser::Fetched(QNetworkReply* reply, const QUrl& url) {
  reply->deleteLater();
  if (reply != reply_) return;  // stopped or replaced
  reply_ = nullptr;
  pages_[url] = reply->error() == QNetworkReply::NoError
                    ? reply->readAll()
                    : MessagePage("Page not available", url.toString() + ": " + reply->errorString());
  Show(url);
}

QVariant WebBrowser::loadResource(int type, const QUrl& name) {
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  if (IsWeb(url)) {
    if (type != QTextDocument::HtmlResource) return {};
    return pages_.value(url, MessagePage("Page not available", url.toString()));
  }
  // Only regular files are read: a device or a pipe named by a page would never end.
  if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
    if (type != QTextDocument::HtmlResource) return {};
    return MessagePage("Page not found", "The page " + url.toLocalFile() + " could not be found.");
  }
  return QTextBrowser::loadResource(type, url);
}

}  // namespace support
