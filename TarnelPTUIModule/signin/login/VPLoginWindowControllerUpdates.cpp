// Which update prompt shows, and when: the optional new-version prompt, the
// exit-update prompt after a meeting, or the module root's forced-update window.
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"

#include "core/VPLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VPAboutWindowController.h"
#include "mainwindow/VPMainWindowController.h"
#include "signin/VMMeetingExitUpdateWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"

namespace {

// Gives the pointer back only while the window is visible, so callers can test and use it in one
// condition.
VPAboutWindowController* visibleAbout(VPAboutWindowController* about)
{
    return about && about->isWindowVisible() ? about : nullptr;
}

} // namespace

// The other methods here test both prompts for null, so they may be called before this has run.
void VPLoginWindowController::createUpdatePrompts()
{
    m_versionUpdateWindowController = VPNewVersionUpdateWindowController::create();
    m_exitAndUpdateWindow = VMMeetingExitUpdateWindowController::create();
}

void VPLoginWindowController::setDownloadWindowMaker(DownloadWindowMaker maker)
{
    // Must come after createUpdatePrompts(), since a maker given earlier reaches neither prompt.
    // The first prompt is passed the maker itself and the second takes it by move, so the order
    // matters.
    if (m_versionUpdateWindowController)
        m_versionUpdateWindowController->setDownloadWindowMaker(maker);
    if (m_exitAndUpdateWindow)
        m_exitAndUpdateWindow->setDownloadWindowMaker(std::move(maker));
}

void VPLoginWindowController::newVersionReadyNotification(const base::Notification& notification)
{
    const bool forced = VPPTSinkEventHandler::parseNotify(notification).boolValue();
    // Each report overwrites the last, so a later optional one ends the forced state. It is stored
    // before any return because forcedUpdateWindowTakesOver() reads it on later calls.
    m_lastUpdateForced = forced;
    if (m_versionUpdateWindowController)
        m_versionUpdateWindowController->setIsNewVersionAvailable(true);
    // A visible About window shows the news itself, and no prompt comes on top of it.
    if (VPAboutWindowController* about = visibleAbout(m_aboutWindowController.get())) {
        about->switchToNewVersionTab();
        return;
    }
    auto root = ptmanagers::loader();
    // An optional update does not interrupt a meeting. The availability flag set above remains, so
    // isNewVersionAvailable() still answers true.
    if (!forced && root && root->isInMeeting())
        return;
    showUpdateWindow();
}

// The forced-update window stays, or comes, in place of any prompt once a
// forced report arrived.
bool VPLoginWindowController::forcedUpdateWindowTakesOver()
{
    auto root = ptmanagers::loader();
    // True tells the caller to show nothing of its own. A forced window that already exists is
    // left as it is.
    if (root && root->isUpdateWindowExist())
        return true;
    if (!m_lastUpdateForced)
        return false;
    if (root)
        root->showUpdateWindow();
    return true;
}

void VPLoginWindowController::showUpdateWindow()
{
    if (forcedUpdateWindowTakesOver())
        return;
    // Only one prompt should be up: a loaded exit prompt is closed before this one shows, and
    // showUpdateWindowWithInfo() does the reverse.
    if (m_exitAndUpdateWindow && m_exitAndUpdateWindow->isWindowLoaded())
        closeVersionUpdateWindow();
    if (m_versionUpdateWindowController)
        m_versionUpdateWindowController->newVersionReady();
    if (m_mainWindowController)
        m_mainWindowController->updateNewVersionPrompt();
}

void VPLoginWindowController::showUpdateWindowWithInfo(const std::string& info)
{
    if (forcedUpdateWindowTakesOver())
        return;
    if (m_versionUpdateWindowController && m_versionUpdateWindowController->isWindowLoaded())
        closeVersionUpdateWindow();
    if (m_exitAndUpdateWindow)
        m_exitAndUpdateWindow->showExitAndUpdateWindow(info);
    if (m_mainWindowController)
        m_mainWindowController->updateNewVersionPrompt();
}

// Closes both prompts, not just the new-version one, which is why each show method can use it to
// clear away the other.
void VPLoginWindowController::closeVersionUpdateWindow()
{
    if (m_versionUpdateWindowController)
        m_versionUpdateWindowController->close();
    if (m_exitAndUpdateWindow)
        m_exitAndUpdateWindow->close();
}

bool VPLoginWindowController::isNewVersionAvailable()
{
    return m_versionUpdateWindowController && m_versionUpdateWindowController->isNewVersionAvailable();
}

void VPLoginWindowController::autoUpdateCheckFailedNotification(const base::Notification&)
{
    // The result of a check appears only in an open About window; otherwise the failure passes
    // silently.
    if (VPAboutWindowController* about = visibleAbout(m_aboutWindowController.get()))
        about->switchToErrorTab();
}

void VPLoginWindowController::noNewVersionNotification(const base::Notification&)
{
    if (VPAboutWindowController* about = visibleAbout(m_aboutWindowController.get()))
        about->switchToNoNewVersionTab();
}

// The business layer's own download progress: the installer download window
// shows its own, so nothing is shown here.
void VPLoginWindowController::downloadProgressUpdatedNotification(const base::Notification&) { }

void VPLoginWindowController::confUpdateWindowNotification(const base::Notification&)
{
    // Goes straight to the module root, without looking at the forced flag, the prompts or the
    // About window.
    if (auto root = ptmanagers::loader())
        root->showUpdateWindow();
}
