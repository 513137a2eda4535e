// The module root's windows: the update, information, waiting, feedback and
// privacy windows, and the screens that pre-meeting windows open on.
#include "core/VPLoader.h"

#include "core/alerts/VMNormalInfoWindowController.h"
#include "core/root/VPConfWindowFollower.h"
#include "core/trust/VPGDPRConfirmDlg.h"
#include "core/root/VPLoaderFactory.h"
#include "mainwindow/VMBOWaitingDlg.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VMWaitingPromoteWindowController.h"
#include "settings/FeedBackWindowController.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMSSLVerifyWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {
constexpr double kFeedbackWindowDelay = 0.5;
constexpr const char* kScreenNumberKey = "NSScreenNumber";

// Takes the field by reference so that reset() empties the caller's own member. The dialog is
// closed first, while it is still reachable through that field. An empty field is left as it is,
// so a second call does nothing.
template <class Dialog>
void closeAndForget(std::shared_ptr<Dialog>& dialog)
{
    if (dialog)
        dialog->close();
    dialog.reset();
}

// Calls `make` only while the field is empty, so later calls centre and raise the same dialog
// again. Callers name Dialog explicitly because a lambda cannot be deduced as a std::function
// parameter.
template <class Dialog>
void showBOWaitingDialog(std::shared_ptr<Dialog>& dialog, const std::function<std::shared_ptr<Dialog>()>& make)
{
    if (!dialog)
        dialog = make();
    // `make` may answer null; the field then stays empty and the next call tries again.
    if (!dialog)
        return;
    dialog->center();
    dialog->makeKeyAndOrderFront();
}
} // namespace

// The two halves are independent: the login windows are closed even when there is no update
// controller to show.
void VPLoader::showUpdateWindow()
{
    if (m_updateWindowController)
        m_updateWindowController->showWindow();
    if (m_loginController) {
        m_loginController->closeVersionUpdateWindow();
        m_loginController->closeAllLoginWindows();
    }
}

bool VPLoader::isUpdateWindowExist() { return m_updateWindowController && m_updateWindowController->isWindowVisible(); }

void VPLoader::cleanBeforeShuttingDown()
{
    if (m_loginController)
        m_loginController->cleanBeforeShuttingDown();
}

void VPLoader::showTeleconfInfo()
{
    if (m_loginController)
        m_loginController->showTeleconfInfo();
}

// Asks the virtual loginController() instead of reading the field, so a root that overrides it
// also decides which settings window is found here and in isSettingWindowShow.
VMSettingWindowController* VPLoader::getAudioSettingSink()
{
    VPLoginWindowController* login = loginController();
    return login ? login->settingWindowController() : nullptr;
}

// Also goes through the virtual loginController(). isPTMainWindowAvailable and getPTScreen build
// on this method, so they follow an override too.
VPMainWindowController* VPLoader::getMeetingListEditController()
{
    VPLoginWindowController* login = loginController();
    return login ? login->mainWindowController() : nullptr;
}

// Tests that the window exists, not that it is visible.
bool VPLoader::isPTMainWindowAvailable()
{
    VPMainWindowController* main = getMeetingListEditController();
    return main && main->window();
}

bool VPLoader::isSettingWindowShow()
{
    VMSettingWindowController* settings = getAudioSettingSink();
    return settings && settings->isWindowVisible();
}

// Compares the number in each display's description, not the position in the list: 2 means the
// display numbered 2, not the third entry. Displays without a number are passed over, and no match
// gives null, so callers must be ready for that.
std::shared_ptr<ui::Screen> VPLoader::getConfScreen(int screenNumber)
{
    for (const auto& screen : ui::Screen::screens()) {
        const base::Dictionary description = screen->deviceDescription();
        const base::Value* number = description.find(kScreenNumberKey);
        if (number && number->intValue() == screenNumber)
            return screen;
    }
    return nullptr;
}

// Takes the first entry of the display list and asks mainScreen() only when the list is empty.
std::shared_ptr<ui::Screen> VPLoader::getMainScreen()
{
    const auto screens = ui::Screen::screens();
    return screens.empty() ? ui::Screen::mainScreen() : screens.front();
}

// Falls back to getMainScreen when there is no main window controller, no window, or a window that
// is on no screen.
std::shared_ptr<ui::Screen> VPLoader::getPTScreen()
{
    VPMainWindowController* main = getMeetingListEditController();
    if (ui::WindowRef window = main ? main->window() : nullptr)
        if (auto screen = window->screen())
            return screen;
    return getMainScreen();
}

ui::Rect VPLoader::calcWindowInitialRect(const ui::WindowRef& window)
{
    ui::Rect reference;
    // The meeting window's frame wins whenever there is one; the screen frame is read only without
    // it.
    if (ui::WindowRef meeting = m_confWindowFollower ? m_confWindowFollower->confWindow() : nullptr)
        reference = meeting->frame();
    else if (auto screen = ui::Screen::mainScreen())
        reference = screen->frame();
    const ui::Size size = window ? window->frame().size : ui::Size();
    // Half of the spare space goes before the window. A 400x300 window over a 1000x800 frame at
    // (100, 50) gets x = 100 + 600/2 = 400 and y = 50 + 500/2 = 300. A window larger than the
    // reference gives a negative half, so its origin lies before the reference's origin.
    return ui::Rect(reference.origin.x + (reference.size.width - size.width) / 2,
                    reference.origin.y + (reference.size.height - size.height) / 2, size.width, size.height);
}

void VPLoader::showNormalInfoWindowWithString(const std::string& text)
{
    if (!m_isPTStartQuiting && m_normalInfoWindow)
        m_normalInfoWindow->showInfoDialogWithString(text);
}

void VPLoader::showNormalInfoWindowWithAutoCloseWithString(const std::string& text)
{
    if (!m_isPTStartQuiting && m_normalInfoWindow)
        m_normalInfoWindow->showInfoDialogWithAutoCloseWithString(text);
}

// Makes the controller on the first call and reuses it later; without a factory and without an
// earlier controller nothing is shown.
void VPLoader::showWaitingWindowWithPromote(bool promote)
{
    if (!m_waitingPromoteWindowController && m_factory)
        m_waitingPromoteWindowController = m_factory->createWaitingPromoteWindowController();
    if (m_waitingPromoteWindowController)
        m_waitingPromoteWindowController->showWaitingUIWithPromote(promote);
}

// The controller is kept for the next time.
void VPLoader::closeWaitingPromoteWindow()
{
    if (m_waitingPromoteWindowController)
        m_waitingPromoteWindowController->close();
}

void VPLoader::showBOJoinWaitingWindow()
{
    // The lambda captures `this` but runs only inside this call, so it cannot outlive the root.
    if (m_factory)
        showBOWaitingDialog<VMBOJoiningDlg>(m_boJoiningDlg, [this] { return m_factory->createBOJoiningDlg(); });
}

void VPLoader::showBOLeaveWaitingWindow()
{
    if (m_factory)
        showBOWaitingDialog<VMBOLeavingDlg>(m_boLeavingDlg, [this] { return m_factory->createBOLeavingDlg(); });
}

// Handles both dialogs, so the caller need not know which one is up. Unlike the promote window's
// controller, they are dropped, and the next show asks the factory for new ones.
void VPLoader::closeBOWaitingWindow()
{
    closeAndForget(m_boJoiningDlg);
    closeAndForget(m_boLeavingDlg);
}

bool VPLoader::isFeedbackWindowShowing() { return m_feedbackWindowController && m_feedbackWindowController->isWindowVisible(); }

void VPLoader::showFeedbackWindowWithString(const std::string& text)
{
    // An open feedback window keeps its text, and nothing is scheduled while the login controller
    // reports a new version.
    if (isFeedbackWindowShowing() || (m_loginController && m_loginController->isNewVersionAvailable()))
        return;
    // The controller is made now rather than after the delay, because it has to hold the text
    // until the window appears.
    if (!m_feedbackWindowController && m_factory)
        m_feedbackWindowController = m_factory->createFeedbackWindowController();
    if (m_feedbackWindowController)
        m_feedbackWindowController->setFeedbackString(text);
    // The conditions above are not tested again when the delay ends. A second call within the 0.5
    // s finds no visible window, so it passes them and replaces the text.
    m_delayed.afterDelay(kFeedbackWindowDelay, [this] { showFeedbackWindowAfterDealy(); });
}

void VPLoader::showFeedbackWindowAfterDealy()
{
    // This method is public and can run without showFeedbackWindowWithString before it, so it must
    // be able to make the controller itself.
    if (!m_feedbackWindowController && m_factory)
        m_feedbackWindowController = m_factory->createFeedbackWindowController();
    if (!m_feedbackWindowController)
        return;
    // The controller is reused between showings, so the boxes are reset each time before the
    // window comes up.
    m_feedbackWindowController->resetCheckBoxes();
    m_feedbackWindowController->center();
    m_feedbackWindowController->showWindow();
}

void VPLoader::closeFeedbackWindow()
{
    if (m_feedbackWindowController)
        m_feedbackWindowController->close();
}

// Only makes the controller and keeps an existing one, so repeated calls are harmless; showing its
// window is left to whoever uses it.
void VPLoader::createSSLVerifyWindowController()
{
    if (!m_sslVerifyWindowController && m_factory)
        m_sslVerifyWindowController = m_factory->createSSLVerifyWindowController();
}

void VPLoader::ShowPrivacyDialog(const std::string& first, const std::string& second)
{
    const std::shared_ptr<VPGDPRConfirmDlg> dialog = m_factory ? m_factory->createGDPRConfirmDlg() : nullptr;
    // Each call makes a new dialog, which is dropped unshown if it reports that one has already
    // opened.
    if (!dialog || dialog->meetingGDPRlgHasOpened())
        return;
    // The setter takes the two texts in the opposite order to this method's parameters.
    dialog->setGDPRStringValue(second, first);
    dialog->center();
    dialog->makeKeyAndOrderFront();
}

// Leaves every on-demand field empty, so a second run finds nothing to do. The show methods would
// make new windows if called afterwards while the factory is still there.
void VPLoader::cleanUpOnDemandWindows()
{
    m_waitingPromoteWindowController.reset();
    closeBOWaitingWindow();
    if (m_sslVerifyWindowController)
        m_sslVerifyWindowController->cleanUp();
    m_sslVerifyWindowController.reset();
    closeAndForget(m_feedbackWindowController);
}
