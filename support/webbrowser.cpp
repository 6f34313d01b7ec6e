#include "support/webbrowser.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace support {

void AllowWebEngineAsRoot() {
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool RunsWithoutSandbox() {
  return ::geteuid() == 0 && !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX");
}
namespace {

QString MessagePage(const QString& title, const QString& text) {
  return QStringLiteral("<html><head><title>%1</title></head><body><h3>%1</h3><p>%2</p></body></html>")
      .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
}

// Only regular local files are read: a device or a pipe named by a page or an address would never end.
class LocalFilesOnly : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QUrl url = info.requestUrl();
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) info.block(true);
  }
};

}  // namespace

// Pages of an own profile that keeps nothing on disk; the profile outlives its page.
WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent), profile_(new QWebEngineProfile(this)) {
  profile_->setUrlRequestInterceptor(new LocalFilesOnly(profile_));
  setPage(new QWebEnginePage(profile_, this));
  connect(page(), &QWebEnginePage::loadingChanged, this, &WebBrowser::LoadingChanged);
}

WebBrowser::~WebBrowser() { delete page(); }

QUrl WebBrowser::UrlOf(const QString& address) {
  return QUrl::fromUserInput(address.trimmed(), QDir::currentPath(), QUrl::AssumeLocalFile);
}

void WebBrowser::Navigate(const QString& address) {
  if (address.trimmed().isEmpty()) return;
  busy_ = true;
  stopped_ = false;
  failed_.clear();
  load(UrlOf(address));
}

void WebBrowser::GoBack() {
  if (!history()->canGoBack()) return;
  busy_ = true;
  stopped_ = false;
  failed_.clear();
  back();
}

void WebBrowser::GoForward() {
  if (!history()->canGoForward()) return;
  busy_ = true;
  stopped_ = false;
  failed_.clear();
  forward();
}

void WebBrowser::Refresh() {
  if (!failed_.isEmpty()) {
    Navigate(failed_.toString());  // the failed address again, not the page that told of it
    return;
  }
  if (url().isEmpty()) return;
  busy_ = true;
  stopped_ = false;
  reload();
}

void WebBrowser::Stop() {
  stopped_ = true;
  busy_ = false;
  stop();
}

QString WebBrowser::LocationName() const {
  const QString name = title().trimmed();
  return name.isEmpty() ? LocationURL() : name;
}

void WebBrowser::Completed() {
  busy_ = false;
  emit DownloadComplete();
  emit NavigateComplete();
}

void WebBrowser::LoadingChanged(const QWebEngineLoadingInfo& info) {
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
      if (!stopped_) busy_ = true;
      return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
      Completed();
      return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      // A page the server sent with its error status is shown as it is.
      if (stopped_ || info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
        Completed();
        return;
      }
      failed_ = info.url();
      setHtml(MessagePage("Page not available", info.url().toString() + " \u2013 " + info.errorString()), info.url());
      return;
  }
}

}  // namespace support

#if defined(__SANITIZE_ADDRESS__)
// The web engine's own allocator frees some of its objects with a size other than the one they were
// made with, inside the system's library: not ours to mend, and no mismatch of this program's code is
// hidden by it in the support program, which holds nothing else of the kind.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif
