/*
 * Ties each create operation to the concrete class behind it, so the root and the UI manager need
 * not know how their members are made. The operations pass on what the class's own maker returns,
 * unchecked, and keep no reference. The two chat managers take more: chatMgrMakers gives them
 * callbacks for the windows and helpers they make themselves. The UI manager receives this factory
 * and can make its own members through it.
 */
#include "core/root/VPLoaderFactory.h"

#include "core/VMDirectShareMgr.h"
#include "core/alerts/VMNormalInfoWindowController.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIEventCenter.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/root/VPConfWindowFollower.h"
#include "emoji/VMDownloadMgr.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/trust/VPGDPRConfirmDlg.h"
#include "core/VPJoinConfHelper.h"
#include "core/root/VPModuleInteractionPT.h"
#include "core/root/VPPTEventsHelper.h"
#include "core/VPPTMainMenuMgr.h"
#include "core/system/VPPTSystemHelper.h"
#include "core/alerts/VPTNPTUIHelper.h"
#include "mainwindow/VMBOWaitingDlg.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VMWaitingPromoteWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "chatlists/VMChatNotificationWindowController.h"
#include "chatlists/VMIMMessageHelper.h"
#include "chatlists/VMUserProfileMgr.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPUserNotificationChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "settings/FeedBackWindowController.h"
#include "signin/VMSSLVerifyWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "signin/VPLoginWindowController.h"

// Uses new directly because the constructor is protected and std::make_shared could not reach it.
std::shared_ptr<VPLoaderFactory> VPLoaderFactory::create() { return std::shared_ptr<VPLoaderFactory>(new VPLoaderFactory()); }

// The order of the definitions here has no effect; the order of creation is the caller's.
std::shared_ptr<VMCallHistoryHelper> VPLoaderFactory::createCallHistoryHelper() { return VMCallHistoryHelper::create(); }

std::shared_ptr<VPLoginWindowController> VPLoaderFactory::createLoginController() { return VPLoginWindowController::create(); }

// The object subscribes to its notifications inside init, so it can be called back as soon as this
// returns. When it is created therefore matters, not only that it is.
std::shared_ptr<VPModuleInteractionPT> VPLoaderFactory::createModuleInteraction() { return VPModuleInteractionPT::init(); }

std::shared_ptr<VPPTMainMenuMgr> VPLoaderFactory::createMainMenuMgr() { return VPPTMainMenuMgr::create(); }

std::shared_ptr<VPConferenceStatusIndicator> VPLoaderFactory::createConfStatus() { return VPConferenceStatusIndicator::init(); }

std::shared_ptr<VPPTSystemHelper> VPLoaderFactory::createSystemHelper() { return VPPTSystemHelper::create(); }

std::shared_ptr<VPTNPTUIHelper> VPLoaderFactory::createTNUIHelper() { return VPTNPTUIHelper::create(); }

std::shared_ptr<VPJoinConfHelper> VPLoaderFactory::createJoinConfHelper() { return VPJoinConfHelper::init(); }

// This one also listens from init on. The caller must hold the result: once the last reference
// goes, the destructor cancels the subscription and the window is forgotten.
std::shared_ptr<VPConfWindowFollower> VPLoaderFactory::createConfWindowFollower() { return VPConfWindowFollower::init(); }

std::shared_ptr<VPPTEventsHelper> VPLoaderFactory::createEventsHelper() { return VPPTEventsHelper::init(); }

std::shared_ptr<VPMeetingListHelper> VPLoaderFactory::createMeetingListHelper() { return VPMeetingListHelper::create(); }

std::shared_ptr<VMSIPCallHelper> VPLoaderFactory::createSIPCallHelper() { return VMSIPCallHelper::create(); }

std::shared_ptr<VMCalendarUtilHelper> VPLoaderFactory::createCalendarUtilHelper() { return VMCalendarUtilHelper::create(); }

// Nothing is remembered between calls, here or in the other operations, so an owner that wants a
// single window must store the first result.
std::shared_ptr<VPNewVersionUpdateWindowController> VPLoaderFactory::createUpdateWindowController()
{
    return VPNewVersionUpdateWindowController::create();
}

std::shared_ptr<VMIMMessageHelper> VPLoaderFactory::createIMMessageHelper() { return VMIMMessageHelper::create(); }

std::shared_ptr<VMPTNavigatorHelper> VPLoaderFactory::createNavigatorHelper() { return VMPTNavigatorHelper::create(); }

std::shared_ptr<VMNormalInfoWindowController> VPLoaderFactory::createNormalInfoWindow()
{
    return VMNormalInfoWindowController::create();
}

namespace {

// What either chat manager makes of the chat side's windows.
VMChatMgr::Makers chatMgrMakers()
{
    VMChatMgr::Makers makers;
    makers.bubble = [] { return VMChatNotificationWindowController::create(); };
    makers.chatWindow = [] { return VMChatWindowController::create(); };
    makers.customEmojiMgr = [] {
        // The emoji manager takes a maker of its own, given in the inner braces. It makes the
        // emoji window with no chat window controller attached, hence the nullptr.
        return VMCustomEmojiMgr::create({ [] { return VMChatEmojiWindowController::initWithchatWindowController(nullptr); } });
    };
    makers.notifySettingHelper = [] { return VMNotificationSettingHelper::create(); };
    // The only maker with an argument: the chat manager supplies the pane, which is passed on to
    // the new window.
    makers.singleChatWindow = [](const VMChatMgr::ViewControllerRef& pane) { return VMChatSingleChatWindow::create(pane); };
    makers.userProfileMgr = [] { return VMUserProfileMgr::create(); };
    return makers;
}

} // namespace

// Each call builds a fresh set of makers, so the managers share no callback objects.
std::shared_ptr<VMChatMgr> VPLoaderFactory::createChatMgr() { return VMChatMgr::create(chatMgrMakers()); }

// The result is typed as a VMChatMgr, so callers use either manager in the same way. The system
// version is not looked at here; choosing between the two operations is up to the caller.
std::shared_ptr<VMChatMgr> VPLoaderFactory::createUserNotificationChatMgr()
{
    return VPUserNotificationChatMgr::create(chatMgrMakers());
}

// Passes a shared reference to this very factory. If a test replaces the factory with a derived
// one, the UI manager receives that one too, and its overrides also apply to the UI manager's
// members.
std::shared_ptr<VMPTUIMgr> VPLoaderFactory::createUIMgr() { return VMPTUIMgr::create(self<VPLoaderFactory>()); }

std::shared_ptr<VMPTUIEventCenter> VPLoaderFactory::createEventCenter() { return VMPTUIEventCenter::create(); }

std::shared_ptr<VMDirectShareMgr> VPLoaderFactory::createDirectShareMgr() { return VMDirectShareMgr::create(); }

// Kept apart from createUIMgr so that making the UI manager does not by itself require a security
// manager.
std::shared_ptr<VMSecurityMgr> VPLoaderFactory::createSecurityMgr() { return VMSecurityMgr::create(); }

std::shared_ptr<VMPTAlertMgr> VPLoaderFactory::createAlertMgr() { return VMPTAlertMgr::create(); }

std::shared_ptr<VMIMScreenShotMgr> VPLoaderFactory::createScreenShotMgr() { return VMIMScreenShotMgr::create(); }

std::shared_ptr<VMDownloadMgr> VPLoaderFactory::createDownloadMgr() { return VMDownloadMgr::create(); }

std::shared_ptr<VMWaitingPromoteWindowController> VPLoaderFactory::createWaitingPromoteWindowController()
{
    return VMWaitingPromoteWindowController::create();
}

std::shared_ptr<VMBOJoiningDlg> VPLoaderFactory::createBOJoiningDlg() { return VMBOJoiningDlg::create(); }

std::shared_ptr<VMBOLeavingDlg> VPLoaderFactory::createBOLeavingDlg() { return VMBOLeavingDlg::create(); }

std::shared_ptr<FeedBackWindowController> VPLoaderFactory::createFeedbackWindowController()
{
    return FeedBackWindowController::create();
}

// No frame is passed, so the dialog's own default applies.
std::shared_ptr<VPGDPRConfirmDlg> VPLoaderFactory::createGDPRConfirmDlg() { return VPGDPRConfirmDlg::initWithFrame(); }

std::shared_ptr<VMSSLVerifyWindowController> VPLoaderFactory::createSSLVerifyWindowController()
{
    return VMSSLVerifyWindowController::create();
}
