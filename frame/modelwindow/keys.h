// The keys of a model window, wherever the focus is in it (input boxes included): F1 help, F2
// Generate, F7 Calculate!, and Enter moving to the next control.
#pragma once

#include <QObject>
#include <functional>
#include <utility>

class QAction;
class QEvent;
class QMenuBar;
class QKeyEvent;
class QWidget;

namespace frame {

// When F7 calculates.
enum class KeyTrigger {
  Press,    // on the key press, which no control then gets (the air windows)
  Release,  // on the key release, after the focused control has had the press (groundwater windows)
};

struct KeyOptions {
  KeyTrigger f7 = KeyTrigger::Press;
  // True: F7 calculates with Shift, Ctrl or Alt held as well; false: only a plain F7 does.
  bool f7AnyModifier = false;
  // Enter pressed on the window itself (no control took it) moves to the next control.
  bool enterMovesOn = true;
};

// Enter moves to the next control and never presses a button; F7 calculates unless a calculation
// runs; F1 asks for the help. A key without a hook runs the window's enabled menu item of that
// shortcut (F2 Generate, F7 Calculate!, F1 Help), so that each key runs its command once; while a
// calculation runs only F1 does.
class WindowKeys : public QObject {
 public:
  struct Hooks {
    std::function<void()> calculate;
    std::function<bool()> running;
    std::function<void()> help;
  };
  WindowKeys(QWidget* window, Hooks hooks, KeyOptions options = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* ActionOf(int key) const;
  // The window's menu whose title has the letter of Alt+letter.
  std::pair<QMenuBar*, QAction*> MenuOf(const QKeyEvent& key) const;
  bool Handles(int key) const;
  bool Running() const { return hooks_.running && hooks_.running(); }
  QWidget* window_;
  Hooks hooks_;
  KeyOptions options_;
};

}  // namespace frame
