/*
 * Runs the life of the main window's controller, from creation to teardown. create builds the
 * object and init subscribes it to the application's notifications, which then drive its handlers
 * for as long as the subscriptions last. loadWindow builds the layout and wires its delegates, and
 * windowDidLoad fills the window through the other parts of the class. cleanUp undoes all this
 * once, whether called directly or from the destructor, and closes the window as its last step.
 */
#include "mainwindow/VPMainWindowController.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/RunLoop.h"
#include "chatlists/VMIMMessageHelper.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "scheduling/VPScheduleWindowController.h"
#include "signin/VPUpdateDownloadWindowController.h"
#include "ui/Application.h"
#include "ui/Control.h"

std::shared_ptr<VPMainWindowController> VPMainWindowController::create(Makers makers)
{
    std::shared_ptr<VPMainWindowController> controller(new VPMainWindowController());
    // Ownership comes before init, because weak_from_this, and what is built on it, gives nothing
    // until a shared_ptr holds the object.
    controller->init(std::move(makers));
    return controller;
}

// A controller that never ran init (a test's recording one) has nothing to tear down.
VPMainWindowController::~VPMainWindowController()
{
    // An earlier direct cleanUp makes this second call return at once.
    if (m_initialized)
        cleanUp();
}

void VPMainWindowController::init(Makers makers)
{
    m_makers = std::move(makers);
    m_initialized = true;
    registerObservers();
    initNotificationsPSO();
    m_invitationCallMgr = m_makers.invitationCalls ? m_makers.invitationCalls() : VPCMDWindowManager::create();
}

void VPMainWindowController::observe(const char* name,
                                     void (VPMainWindowController::*handler)(const base::Notification&))
{
    m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& notification) {
        // A handler such as the logout ones can lead to the controller being released, so this
        // reference holds it until the handler returns. The lambda itself captures a plain this,
        // which is why cleanUp has to cancel the subscriptions.
        auto keepAlive = self<VPMainWindowController>();
        (this->*handler)(notification);
    });
}

void VPMainWindowController::registerObservers()
{
    observe("Noti_MyInfoReady", &VPMainWindowController::myInfoReadyNotification);
    observe("Noti_MyPicReady", &VPMainWindowController::myPicReadyNotification);
    observe("Noti_IMCmd_Invitation", &VPMainWindowController::imCmdInvitationNotification);
    observe("Noti_IPC_CallPListChange", &VPMainWindowController::callPListChangeNotification);
    observe("Noti_My_Account_Updated", &VPMainWindowController::onMyAccountUpdated);
    observe(kBounceSettingKey, &VPMainWindowController::onBounceTypeChanged);
    observe("kNoti_PT_Logout_with_E2E", &VPMainWindowController::onLogoutWithE2E);
    observe("kNoti_PT_Logout_with_SSO", &VPMainWindowController::onLogoutWithSSO);
    observe("Noti_IMCmd_Accept", &VPMainWindowController::onIMAccept);
    observe("Noti_IMCmd_Decline", &VPMainWindowController::onIMDecline);
    observe("kIM_MyVCardIsReady", &VPMainWindowController::onMyVCardIsReady);
    observe("SettingDndStatusNotification", &VPMainWindowController::onMyStatusChanged);
    observe("kIM_IndicationCallActionNotification", &VPMainWindowController::onHostCancelInComingCall);
}

void VPMainWindowController::loadWindow()
{
    m_outlets = makeMainWindowLayout();
    setWindow(m_outlets->window);
    m_outlets->window->setDelegate(self<VPMainWindowController>());
    m_outlets->meetingListTable->setDataSource(self<VPMainWindowController>());
    m_outlets->meetingListTable->setDelegate(self<VPMainWindowController>());
    m_outlets->meetingListController->awakeFromNib();
}

void VPMainWindowController::windowDidLoad()
{
    intUIAfterWindowDidLoad();
    m_outlets->window->setAutorecalculatesKeyViewLoop(true);
    if (auto navigator = ptmanagers::navigatorHelper())
        navigator->relayoutItemViews();
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->cleanup();
    // The handler is called directly with a notification made here, so the window takes up the
    // account's data now and need not wait for the next post.
    myInfoReadyNotification(base::Notification("Noti_MyInfoReady"));
    if (auto helper = ptmanagers::imMessageHelper())
        helper->resetIMSink();
}

namespace {

template <class Owned>
void mwTearDown(std::shared_ptr<Owned>& owned)
{
    // The member is emptied before cleanUp runs, so code that comes back to it during the teardown
    // finds null and not a half-torn object. A null pointer is skipped.
    if (auto dropped = std::move(owned))
        dropped->cleanUp();
}

void mwUnbind(const ui::ControlRef& control)
{
    // Without action and target, a button that outlives the controller no longer calls into it.
    if (control) {
        control->setAction(nullptr);
        control->setTarget(nullptr);
    }
}

} // namespace

void VPMainWindowController::cleanUp()
{
    if (!m_initialized || m_cleanedUp)
        return;
    // Set before the first step, so a call that re-enters cleanUp from one of the steps below
    // returns immediately.
    m_cleanedUp = true;
    // Alive until the clean-up returns, unless it runs from the destructor.
    const std::shared_ptr<base::Object> keepAlive = weak_from_this().lock();
    auto sip = ptmanagers::sipCallHelper();
    // The dialog is given the same this that the start and join actions pass to it as their
    // delegate.
    if (VMSIPWarningDlgController* warning = sip ? sip->sipWarningDlgMgr() : nullptr)
        warning->closeWhenDelegateRelease(this);
    // Null when the window was never loaded. The pointer stays valid to the end, since m_outlets
    // itself is not reset here.
    const MainWindowOutlets* o = m_outlets.get();
    if (o) {
        o->statusInfo->cleanup();
        for (const ui::ControlRef& control : std::initializer_list<ui::ControlRef> {
                 o->hangoutButton, o->sharOnlyButton, o->joinMeetingButton, o->scheduleMeetingButton,
                 o->presentShare2RoomButton, o->buttonMeetingListRefresh, o->openPTLogButton, o->newStatusButton,
                 o->settingButton, o->updateButton })
            mwUnbind(control);
        o->myPhoto->cleanup();
        o->myName->cleanup();
        o->mainTopMenu->cancelTracking();
        o->mainTopMenu->setDelegate(nullptr);
    }
    m_delayed.cancelAll();
    if (auto chat = ptmanagers::chatMgr())
        chat->cleanUp();
    if (auto* application = ui::Application::sharedApplication())
        application->dockTile().setBadgeLabel({});
    m_subscriptions.cancelAll();
    mwTearDown(m_scheduleWindowController);
    mwTearDown(m_invitationCallMgr);
    mwTearDown(m_downloadWindowcontroller);
    if (m_outlets)
        mwTearDown(m_outlets->meetingListController);
    mwTearDown(m_IMContentViewController);
    // The tab view needs the item's pointer to remove it, so this comes before the member is
    // cleared.
    if (m_sipTabViewItem && o)
        o->tabView->removeTabViewItem(m_sipTabViewItem.get());
    m_sipTabViewItem = nullptr;
    if (m_sipCallsViewController) {
        // The call view leaves its parent while its controller still exists to hand it out; after
        // mwTearDown the member is null.
        if (auto view = m_sipCallsViewController->sipCallView())
            view->removeFromSuperview();
        mwTearDown(m_sipCallsViewController);
    }
    removeAndCleanStartMeetingConfirm();
    m_noteRequestID = std::nullopt;
    m_snnozeStartTime = std::nullopt;
    m_currentUser = nullptr;
    m_touchBar = nullptr;
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        if (bridge->vmPMainWindowController().get() == static_cast<base::Object*>(this))
            bridge->setVmPMainWindowController(nullptr);
    if (o)
        o->window->close();
}
