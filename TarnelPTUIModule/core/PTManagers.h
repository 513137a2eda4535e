#pragma once

// The one doorway to the pre-meeting module's long-lived objects: the module
// root, what the root and its UI manager hold, and the messenger adapter.
// Each accessor asks, at the moment of the call, the object that owns what it
// answers, and hands out a std::shared_ptr, null when the owner or the object
// does not exist, so a caller writes
//
//     if (auto chat = ptmanagers::chatMgr())
//         chat->reloadAll();
//
// and never a lookup of its own.
//
// Missing is loud. Most of these objects the running module always holds:
// the root makes them as it is made and drops them only as it is torn down.
// When such an accessor answers null while its owner is live (made, and not
// yet quitting or tearing down), the accessor tells the missing reporter its
// name ("ptmanagers.<accessor>") before answering null. The running client's
// reporter logs an error once per name; the module's test fixtures fail the
// running test unless the project's list of what is still declared names it.
// Before the root exists, while it is being made and once it tears down, an
// accessor answers null quietly: the creation and teardown orders rely on it.
//
// The accessors marked "quiet" answer objects that are legitimately absent
// in a live module (before sign-in, or until a window is first needed); they
// never report.

#include <functional>
#include <memory>
#include <span>
#include <string_view>

class VMCalendarUtilHelper;
class VMCallHistoryHelper;
class VMChatMgr;
class VMDirectShareMgr;
class VMDownloadMgr;
class VMIMMessageHelper;
class VMIMScreenShotMgr;
class VMMessengerAdapter;
class VMNormalInfoWindowController;
class VMPTAlertMgr;
class VMPTNavigatorHelper;
class VMPTUIEventCenter;
class VMPTUIMgr;
class VMSIPCallHelper;
class VMSSLVerifyWindowController;
class VMSecurityMgr;
class VMSettingWindowController;
class VMWaitingPromoteWindowController;
class VPConfWindowFollower;
class VPConferenceStatusIndicator;
class VPJoinConfHelper;
class VPLoader;
class VPLoginWindowController;
class VPMainWindowController;
class VPMeetingListHelper;
class VPModuleInteractionPT;
class VPNewVersionUpdateWindowController;
class VPPTEventsHelper;
class VPPTMainMenuMgr;
class VPPTSystemHelper;
class VPTNPTUIHelper;

// Named apart from the in-meeting module's `managers` so that a name in the
// project's declared list, and a call in either module, says which module's
// doorway it is.
namespace ptmanagers {

// Told the name of a held object that is missing from a live owner.
using MissingReporter = std::function<void(std::string_view name)>;
// Puts `reporter` in place; null puts back the running client's, which logs
// an error once per name.
void setMissingReporter(MissingReporter reporter);
// The accessors ("ptmanagers.<accessor>") whose objects are declared but not
// built yet: they answer null in a running client and are never reported.
std::span<const std::string_view> declaredNullAccessors();

// The module root (sharedInstance); quiet: null before the module starts and
// once it ends.
std::shared_ptr<VPLoader> loader();
// Whether the root is live: made, and neither quitting nor tearing down.
bool isLive();

// What the root holds from the moment it is made.
std::shared_ptr<VPLoginWindowController> loginController();
std::shared_ptr<VPModuleInteractionPT> moduleInteraction();
std::shared_ptr<VPPTMainMenuMgr> ptMainMenuMgr();
std::shared_ptr<VPConferenceStatusIndicator> confStatus();
std::shared_ptr<VPPTSystemHelper> systemHelper();
std::shared_ptr<VPTNPTUIHelper> ptTNUIHelper();
std::shared_ptr<VPJoinConfHelper> joinConfHelper();
std::shared_ptr<VPConfWindowFollower> confWindowFollower();
std::shared_ptr<VPNewVersionUpdateWindowController> updateWindowController();
std::shared_ptr<VPPTEventsHelper> ptEventsHelper();
std::shared_ptr<VPMeetingListHelper> meetingListController();
std::shared_ptr<VMIMMessageHelper> imMessageHelper();
std::shared_ptr<VMPTNavigatorHelper> navigatorHelper();
std::shared_ptr<VMNormalInfoWindowController> normalInfoWindow();
std::shared_ptr<VMChatMgr> chatMgr();
std::shared_ptr<VMPTUIMgr> ptUIMgr();
std::shared_ptr<VMSIPCallHelper> sipCallHelper();
std::shared_ptr<VMCallHistoryHelper> callHistoryHelper();
std::shared_ptr<VMCalendarUtilHelper> calendarUtilHelper();

// The root's windows made when first needed; quiet.
std::shared_ptr<VMWaitingPromoteWindowController> waitingPromoteWindowController();
std::shared_ptr<VMSSLVerifyWindowController> sslVerifyWindowController();

// The sign-in controller's windows; quiet: the main window exists from
// sign-in to sign-out, the settings window once it is first opened.
std::shared_ptr<VPMainWindowController> mainWindowController();
std::shared_ptr<VMSettingWindowController> settingWindowController();

// What the root's UI manager holds from the moment it is made (the security
// manager is made on its first request).
std::shared_ptr<VMPTUIEventCenter> eventCenter();
std::shared_ptr<VMDirectShareMgr> directShareMgr();
std::shared_ptr<VMIMScreenShotMgr> screenShotMgr();
std::shared_ptr<VMDownloadMgr> downloadMgr();
std::shared_ptr<VMPTAlertMgr> alertMgr();
std::shared_ptr<VMSecurityMgr> securityMgr();

// The messenger adapter of the business adapters' owner, held for the whole
// life of a live root.
std::shared_ptr<VMMessengerAdapter> messengerAdapter();

} // namespace ptmanagers
