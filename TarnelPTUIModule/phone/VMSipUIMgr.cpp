/*
 * Turns phone events into changes on the phone tab, the reminder strip and the chat manager. Each
 * handler looks its view up again through the main window, so nothing is held across a window's
 * lifetime and a missing view just skips that step. Service and call statuses choose which panel
 * the call view shows, while the established and terminated events also refresh the strip. A flag
 * set when dialling waits here until the dial result arrives.
 */
#include "phone/VMSipUIMgr.h"

#include "core/PTManagers.h"
#include "core/VMPTNavigatorController.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIMgr.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMCallView.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPCallsViewController.h"
#include "phone/VMSIPConfiguration.h"
#include "phone/VMSIPReminderView.h"
#include "phone/callview/CallViewStatus.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Window.h"

namespace {

// Service statuses and call statuses of the SIP call helper that change the screen.
constexpr int kUiMgrServiceRegistered = 6;
constexpr int kUiMgrServiceCalling = 20;
// Equal to kUiMgrServiceCalling but on a separate scale: this one is compared with a call's
// callStatus, the other with the configuration's status.
constexpr int kUiMgrCallRinging = 20;
constexpr int kUiMgrCallFailed = 21;
constexpr int kUiMgrCallBusy = 22;
constexpr int kUiMgrCallRejected = 24;
constexpr int kUiMgrCallTimeout = 25;
constexpr int kUiMgrCallAnswered = 26;
constexpr int kUiMgrCallInCall = 28;

// Null as soon as any link in the chain is missing. The pointer is borrowed, so callers fetch it
// for each use and do not store it.
VMSIPCallsViewController* uiMgrPhonePanel()
{
    auto uiMgr = ptmanagers::ptUIMgr();
    VPMainWindowController* main = uiMgr ? uiMgr->getMainWindowController() : nullptr;
    return main ? main->sipCallsViewController() : nullptr;
}

} // namespace

std::shared_ptr<VMSipUIMgr> VMSipUIMgr::create()
{
    auto manager = std::shared_ptr<VMSipUIMgr>(new VMSipUIMgr());
    manager->init();
    return manager;
}

VMSipUIMgr::~VMSipUIMgr() { m_subscriptions.cancelAll(); }

void VMSipUIMgr::init()
{
    // Captures a bare `this`, so the subscription must end before the manager does; the destructor
    // cancels it even if cleanUp was never called.
    m_subscriptions.observe(kAddCallHistoryNotification, nullptr,
                            [this](const base::Notification& notification) { notifyAddedCallHistory(notification); });
}

void VMSipUIMgr::cleanUp() { m_subscriptions.cancelAll(); }

std::shared_ptr<VMCallView> VMSipUIMgr::sipCallView()
{
    VMSIPCallsViewController* panel = uiMgrPhonePanel();
    return panel ? panel->sipCallView() : nullptr;
}

std::shared_ptr<VMSIPReminderView> VMSipUIMgr::sipReminderView()
{
    VMSIPCallsViewController* panel = uiMgrPhonePanel();
    return panel ? panel->sipRemindView() : nullptr;
}

void VMSipUIMgr::notifySIPServiceStatus(const std::shared_ptr<VMSIPConfiguration>& configuration)
{
    if (!configuration)
        return;
    auto view = sipCallView();
    if (!view)
        return;
    // Told before the status is looked at, so the view hears of the configuration even when the
    // service is down.
    view->onSelfSIPConfigReady();
    // A service that is down disables the controls and leaves the current panel as it is, since
    // the switch is never reached.
    if (call_view_status::isServiceDown(configuration->status))
        return view->enabledAllContorls(false);
    switch (configuration->status) {
    case kUiMgrServiceRegistered:
        view->updateUIByType(VMCallView::kTypeDial);
        view->cleanSIPDTMFTxtFieldContents();
        break;
    case kUiMgrServiceCalling:
        view->updateUIByType(VMCallView::kTypePlacing);
        break;
    default:
        break;
    }
}

void VMSipUIMgr::notifySIPCallStatus(const Item& call)
{
    if (!call)
        return;
    auto view = sipCallView();
    switch (call->callStatus) {
    case kUiMgrCallRinging:
        if (view)
            view->updateUIByType(VMCallView::kTypeRinging);
        // Outside the view check on purpose of reach: a ringing call brings the phone tab forward
        // even when no call view was found.
        navigateToSIPDialPanel();
        break;
    case kUiMgrCallFailed:
    // These three show a toast and leave the panel unchanged here, whereas busy has a panel of its
    // own.
    case kUiMgrCallRejected:
    case kUiMgrCallTimeout:
        if (view)
            view->showCallFailedToast();
        break;
    case kUiMgrCallBusy:
        if (view)
            view->updateUIByType(VMCallView::kTypeBusy);
        break;
    case kUiMgrCallAnswered:
    case kUiMgrCallInCall:
        if (view)
            view->updateUIByType(VMCallView::kTypeTalking);
        break;
    default:
        break;
    }
}

void VMSipUIMgr::notifySIPRegisterResult(int result, int respCode, const std::string& respDescription)
{
    if (auto view = sipCallView())
        view->registerResult(result, respCode, respDescription);
    // Independent of the view, so the chat manager learns the result even without a main window.
    if (auto chat = ptmanagers::chatMgr())
        chat->onSipRegisterResult(result);
}

void VMSipUIMgr::notifySIPCallPeer(const std::string&, int result)
{
    // The typed address goes only after a successful dial that asked for it. A failed one keeps
    // the text for another try.
    if (result == 0 && isClearSIPAddrInputField())
        if (auto view = sipCallView())
            view->cleanSIPURLTxtFieldContents();
    // Dropped whatever the result, so the request cannot carry over and clear the field after a
    // later dial.
    setIsClearSIPAddrInputField(false);
}

void VMSipUIMgr::notifySIPMuteStatus(bool)
{
    if (auto view = sipCallView())
        view->onMuteStatusChanged();
}

void VMSipUIMgr::notifyOnSipCallEstablished()
{
    if (auto view = sipCallView())
        view->updateUIByType(VMCallView::kTypeTalking);
    if (auto strip = sipReminderView())
        strip->reminderViewVisibleShouldChanged();
}

void VMSipUIMgr::notifyOnSipCallTerminated()
{
    auto view = sipCallView();
    if (view)
        view->updateUIByType(VMCallView::kTypeDial);
    // The strip works out for itself whether a call is still connected, so the same call serves
    // both the start and the end of one.
    if (auto strip = sipReminderView())
        strip->reminderViewVisibleShouldChanged();
    if (view)
        view->cleanSIPDTMFTxtFieldContents();
}

void VMSipUIMgr::notifySIPCallIncoming(const Item& call)
{
    if (!call)
        return;
    // Only remembers the present panel; the switch to the ringing panel comes from
    // notifySIPCallStatus.
    if (auto view = sipCallView())
        view->recordViewTypeBeforeTalking();
}

void VMSipUIMgr::notifyAddedCallHistory(const base::Notification& notification)
{
    if (auto view = sipCallView())
        view->onCallHistoryAdded(notification.object().intValue());
}

void VMSipUIMgr::sipDownloadDidFinished()
{
    auto navigator = ptmanagers::navigatorHelper();
    if (VMPTNavigatorController* controller = navigator ? navigator->navigatorController() : nullptr)
        controller->checkSIPCallsItemVisible();
    if (auto view = sipCallView())
        view->updateMissCallCount();
}

// Reached from a ringing call and from a click on the reminder strip. Without a main window the
// first and last steps fall away, but navigation is still tried.
void VMSipUIMgr::navigateToSIPDialPanel()
{
    auto uiMgr = ptmanagers::ptUIMgr();
    VPMainWindowController* main = uiMgr ? uiMgr->getMainWindowController() : nullptr;
    const ui::WindowRef window = main ? main->window() : nullptr;
    // A hidden window is reopened through the login controller before any navigation takes place.
    if (window && !window->isVisible())
        if (auto login = ptmanagers::loginController())
            login->handleReopen(false);
    if (auto navigator = ptmanagers::navigatorHelper())
        navigator->navigateToSIPCallsView();
    if (auto view = sipCallView())
        view->navigate2DialPanel();
    // Comes last, so the window takes focus with the dial panel already chosen; one that is
    // already key is left alone.
    if (window && !window->isKeyWindow())
        window->makeKeyAndOrderFront();
}
