#include "platform/help.h"

#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/msgbox.h"

namespace platform {
namespace {

std::string g_helpFile;
class HelpService* g_service = nullptr;

// One help window per program, reused by every call.
class HelpWindow : public QWidget {
 public:
  HelpWindow() {
    setWindowTitle(QStringLiteral("Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
  }
  void Open(const QString& file, const QString& anchor) {
    const QUrl url = QUrl::fromLocalFile(file);
    if (browser_->source() != url) browser_->setSource(url, QTextDocument::HtmlResource);
    if (anchor.isEmpty())
      browser_->verticalScrollBar()->setValue(0);
    else
      browser_->scrollToAnchor(anchor);
    show();
    raise();
    activateWindow();
  }

 private:
  QTextBrowser* browser_;
};

class QtHelpService : public HelpService {
 public:
  bool Show(const std::string& helpFile, int contextId) override {
    return Open(helpFile, contextId > 0 ? HelpAnchor(contextId) : std::string());
  }
  bool ShowIndex(const std::string& helpFile) override { return Open(helpFile, "index"); }

 private:
  bool Open(const std::string& helpFile, const std::string& anchor) {
    const QFileInfo info(QString::fromStdString(helpFile));
    if (helpFile.empty() || !info.isFile()) {
      MsgBox("Unable to open the help file " + helpFile + "." + "\r\r" +
                 "The help file must be present in the suite folder to view online help.",
             vbExclamation, "Help");
      return false;
    }
    if (!window_) window_ = new HelpWindow;
    window_->Open(info.absoluteFilePath(), QString::fromStdString(anchor));
    return true;
  }
  QPointer<HelpWindow> window_;
};

}  // namespace

HelpService& Help() {
  static QtHelpService qtService;
  return g_service ? *g_service : qtService;
}

void SetHelpService(HelpService* service) { g_service = service; }

void SetHelpFile(const std::string& path) { g_helpFile = path; }
const std::string& HelpFile() { return g_helpFile; }

std::string HelpAnchor(int contextId) { return std::to_string(contextId); }

}  // namespace platform
