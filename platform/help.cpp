#include "platform/help.h"

#include <QApplication>
#include <QEvent>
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
  // A window of owner, which the window system keeps above it and its modality leaves usable.
  void KeepAbove(QWidget* owner) {
    if (owner_ == owner) return;
    if (owner_) Release();
    owner_ = owner;
    setParent(owner, Qt::Dialog);
    owner->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == owner_ && event->type() == QEvent::Hide) Release();
    // A click back into the owner raises it: the topic goes back in front of it.
    if (watched == owner_ && event->type() == QEvent::WindowActivate && isVisible()) raise();
    return QWidget::eventFilter(watched, event);
  }

 private:
  // The box is gone: the window passes to the window the box was shown for, so that it stays above
  // the program's windows (and usable beside a modal one); without one it stands alone.
  void Release() {
    QWidget* previous = owner_;
    previous->removeEventFilter(this);
    owner_ = nullptr;
    QWidget* next = previous->parentWidget() ? previous->parentWidget()->window() : nullptr;
    const bool shown = isVisible();
    if (next && next != previous && next->isVisible()) {
      owner_ = next;
      setParent(next, Qt::Dialog);
      next->installEventFilter(this);
    } else {
      setParent(nullptr, Qt::Window);
    }
    if (shown) {
      show();
      raise();
      activateWindow();
    }
  }

  QTextBrowser* browser_;
  QPointer<QWidget> owner_;
};

class QtHelpService : public HelpService {
 public:
  bool Show(const std::string& helpFile, int contextId) override {
    return Open(helpFile, contextId > 0 ? HelpAnchor(contextId) : std::string());
  }
  bool ShowIndex(const std::string& helpFile) override { return Open(helpFile, "index"); }
  bool ShowAbove(QWidget* owner, const std::string& helpFile, int contextId) override {
    if (!owner) return Show(helpFile, contextId);
    if (!window_) window_ = new HelpWindow;
    window_->KeepAbove(owner);
    return Show(helpFile, contextId);
  }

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

std::string HelpAnchor(int contextId) { return std::to_string(contextId); }

bool ShowHelpFor(QWidget* window, int contextId) {
  return window ? Help().ShowAbove(window, HelpFile(), contextId) : Help().Show(HelpFile(), contextId);
}

bool ShowHelp(int contextId) { return ShowHelpFor(QApplication::activeModalWidget(), contextId); }

}  // namespace platform
