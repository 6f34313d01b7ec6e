// Driving real modal windows from a test.
#pragma once

#include <functional>
#include <string>

#include <QStringList>

class QFileDialog;
class QWidget;

namespace platform::testing {

// Runs action with the next modal widget that becomes active (a QMessageBox, a dialog, a modal
// window shown by exec()), polling from the event loop. When none appears within timeoutMs the
// current test fails. Call it before the code that opens the modal window.
void WhenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Runs action with the first visible top-level widget whose window title is title.
void WhenWindow(const std::string& title, std::function<void(QWidget*)> action, int timeoutMs = 5000);

// The files a file dialog's view lists in its folder, sorted, once the folder has been read (at most
// timeoutMs): the names its filter shows, no folders and no name the filter greys out.
QStringList ListedFiles(QFileDialog* dialog, int timeoutMs = 3000);

}  // namespace platform::testing
