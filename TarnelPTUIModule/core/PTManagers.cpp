/*
 * Hands out the running module's shared objects as strong references, or null where there is none.
 * A request starts at the VPLoader root, goes on if needed to its login controller or UI manager,
 * and the raw pointer found is wrapped by share. A null from a live root usually means that
 * something is missing, so it goes to report, which calls the reporter set by setMissingReporter
 * or else logs the name once. The messenger adapter comes from another singleton, though the root
 * still decides whether its absence is reported.
 */
#include "core/PTManagers.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "base/Singleton.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIEventCenter.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/VPJoinConfHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTMainMenuMgr.h"
#include "core/alerts/VMNormalInfoWindowController.h"
#include "core/alerts/VPTNPTUIHelper.h"
#include "core/root/VPConfWindowFollower.h"
#include "core/root/VPModuleInteractionPT.h"
#include "core/root/VPPTEventsHelper.h"
#include "core/system/VPPTSystemHelper.h"
#include "emoji/VMDownloadMgr.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VMWaitingPromoteWindowController.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "qorlib/Logging.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMSSLVerifyWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"

namespace ptmanagers {

namespace {

// The reporter in place, and the names the running client's reporter has
// logged already. A reset of the process state between tests puts the
// running client's reporter back.
struct Reporting {
    MissingReporter reporter;
    std::set<std::string, std::less<>> logged;
};

Reporting& reporting()
{
    static base::Singleton<Reporting> state([] { return std::make_shared<Reporting>(); });
    return *state.get();
}

void logOnce(std::string_view name)
{
    // emplace tells whether the name is new, so a lookup repeated many times logs one line.
    // Changing the reporter leaves this set alone: a name logged before is not logged again
    // afterwards.
    if (!reporting().logged.emplace(name).second)
        return;
    logging::LogMessage(__FILE__, __LINE__, logging::LOG_ERROR).stream()
        << name << " is missing from the running module";
}

// The objects declared but not built yet: known, so never reported.
constexpr std::array<std::string_view, 0> kDeclaredNull {};

void report(std::string_view name)
{
    // Names in kDeclaredNull are dropped before either reporter sees them; while the array is
    // empty, every name goes through.
    if (std::ranges::find(kDeclaredNull, name) != kDeclaredNull.end())
        return;
    Reporting& state = reporting();
    // A copy: the reporter may put another in its place.
    MissingReporter reporter = state.reporter;
    // A reporter that is set takes over entirely, and the names it gets do not enter the logged
    // set.
    if (reporter)
        reporter(name);
    else
        logOnce(name);
}

// A strong reference to `object`, sharing the ownership of whoever holds it
// (a reference that owns nothing when nobody holds it through a shared_ptr).
template <class T>
std::shared_ptr<T> share(T* object)
{
    if (!object)
        return nullptr;
    // This constructor takes the ownership from the lock and the address from object. If no
    // shared_ptr holds the object, the lock is null but the result still points to it and tests
    // true, with a use count of 0; such a reference must not be kept past the object's life.
    return std::shared_ptr<T>(object->weak_from_this().lock(), object);
}

// What `get` answers on the root, null without a root; a null from a live
// root is reported as `name` unless the object is quiet.
template <class Get>
auto fromRoot(std::string_view name, Get get, bool quiet = false)
{
    // Holding the root here keeps it alive while get runs, provided a shared_ptr owns it.
    std::shared_ptr<VPLoader> root = loader();
    auto* object = root ? get(*root) : nullptr;
    // A root that is absent or not live gives a silent null.
    if (!object && !quiet && root && root->isLive())
        report(name);
    return share(object);
}

// What `get` answers on the root's UI manager; its own null is reported as
// the UI manager's.
template <class Get>
auto fromUIMgr(std::string_view name, Get get)
{
    // ptUIMgr reports its own absence, so a missing manager is named as ptmanagers.ptUIMgr and not
    // a second time under this name.
    std::shared_ptr<VMPTUIMgr> manager = ptUIMgr();
    auto* object = manager ? get(*manager) : nullptr;
    if (!object && manager && isLive())
        report(name);
    return share(object);
}

template <class Get>
auto fromLogin(Get get)
{
    // There is no name to pass because a null from the login controller is not reported; a missing
    // login controller still is, by loginController itself.
    std::shared_ptr<VPLoginWindowController> login = loginController();
    return share(login ? get(*login) : nullptr);
}

} // namespace

std::span<const std::string_view> declaredNullAccessors() { return kDeclaredNull; }

// An empty function brings the logging reporter back.
void setMissingReporter(MissingReporter reporter) { reporting().reporter = std::move(reporter); }

// Goes straight to share, as fromRoot itself begins by calling loader; a missing root is therefore
// not reported.
std::shared_ptr<VPLoader> loader() { return share(VPLoader::sharedInstance()); }

bool isLive()
{
    VPLoader* root = VPLoader::sharedInstance();
    return root && root->isLive();
}

std::shared_ptr<VPLoginWindowController> loginController()
{
    // The string is the accessor's own name: it is what the reporter receives and the key by which
    // logOnce tells repeats apart, so a name copied from another accessor would hide one of the
    // two. The accessors below follow the same pattern.
    return fromRoot("ptmanagers.loginController", [](VPLoader& r) { return r.loginController(); });
}
std::shared_ptr<VPModuleInteractionPT> moduleInteraction()
{
    return fromRoot("ptmanagers.moduleInteraction", [](VPLoader& r) { return r.moduleInteraction(); });
}
std::shared_ptr<VPPTMainMenuMgr> ptMainMenuMgr()
{
    return fromRoot("ptmanagers.ptMainMenuMgr", [](VPLoader& r) { return r.ptMainMenuMgr(); });
}
std::shared_ptr<VPConferenceStatusIndicator> confStatus()
{
    return fromRoot("ptmanagers.confStatus", [](VPLoader& r) { return r.confStatus(); });
}
std::shared_ptr<VPPTSystemHelper> systemHelper()
{
    return fromRoot("ptmanagers.systemHelper", [](VPLoader& r) { return r.systemHelper(); });
}
std::shared_ptr<VPTNPTUIHelper> ptTNUIHelper()
{
    return fromRoot("ptmanagers.ptTNUIHelper", [](VPLoader& r) { return r.ptTNUIHelper(); });
}
std::shared_ptr<VPJoinConfHelper> joinConfHelper()
{
    return fromRoot("ptmanagers.joinConfHelper", [](VPLoader& r) { return r.joinConfHelper(); });
}
std::shared_ptr<VPConfWindowFollower> confWindowFollower()
{
    return fromRoot("ptmanagers.confWindowFollower", [](VPLoader& r) { return r.confWindowFollower(); });
}
std::shared_ptr<VPNewVersionUpdateWindowController> updateWindowController()
{
    return fromRoot("ptmanagers.updateWindowController", [](VPLoader& r) { return r.updateWindowController(); });
}
std::shared_ptr<VPPTEventsHelper> ptEventsHelper()
{
    return fromRoot("ptmanagers.ptEventsHelper", [](VPLoader& r) { return r.ptEventsHelper(); });
}
std::shared_ptr<VPMeetingListHelper> meetingListController()
{
    return fromRoot("ptmanagers.meetingListController", [](VPLoader& r) { return r.meetingListController(); });
}
std::shared_ptr<VMIMMessageHelper> imMessageHelper()
{
    return fromRoot("ptmanagers.imMessageHelper", [](VPLoader& r) { return r.imMessageHelper(); });
}
std::shared_ptr<VMPTNavigatorHelper> navigatorHelper()
{
    return fromRoot("ptmanagers.navigatorHelper", [](VPLoader& r) { return r.navigatorHelper(); });
}
std::shared_ptr<VMNormalInfoWindowController> normalInfoWindow()
{
    return fromRoot("ptmanagers.normalInfoWindow", [](VPLoader& r) { return r.normalInfoWindow(); });
}
std::shared_ptr<VMChatMgr> chatMgr() { return fromRoot("ptmanagers.chatMgr", [](VPLoader& r) { return r.chatMgr(); }); }
// A null here makes the fromUIMgr accessors below null as well.
std::shared_ptr<VMPTUIMgr> ptUIMgr() { return fromRoot("ptmanagers.ptUIMgr", [](VPLoader& r) { return r.ptUIMgr(); }); }
std::shared_ptr<VMSIPCallHelper> sipCallHelper()
{
    return fromRoot("ptmanagers.sipCallHelper", [](VPLoader& r) { return r.sipCallHelper(); });
}
std::shared_ptr<VMCallHistoryHelper> callHistoryHelper()
{
    return fromRoot("ptmanagers.callHistoryHelper", [](VPLoader& r) { return r.callHistoryHelper(); });
}
std::shared_ptr<VMCalendarUtilHelper> calendarUtilHelper()
{
    return fromRoot("ptmanagers.calendarUtilHelper", [](VPLoader& r) { return r.calendarUtilHelper(); });
}

std::shared_ptr<VMWaitingPromoteWindowController> waitingPromoteWindowController()
{
    // The last argument makes the lookup quiet: null is an ordinary answer here even from a live
    // root, and callers have to test for it.
    return fromRoot("ptmanagers.waitingPromoteWindowController",
                    [](VPLoader& r) { return r.waitingPromoteWindowController(); }, true);
}
std::shared_ptr<VMSSLVerifyWindowController> sslVerifyWindowController()
{
    return fromRoot("ptmanagers.sslVerifyWindowController", [](VPLoader& r) { return r.sslVerifyWindowController(); },
                    true);
}

std::shared_ptr<VPMainWindowController> mainWindowController()
{
    // With a live root but no login controller this gives null, and the report names
    // ptmanagers.loginController.
    return fromLogin([](VPLoginWindowController& l) { return l.mainWindowController(); });
}
std::shared_ptr<VMSettingWindowController> settingWindowController()
{
    return fromLogin([](VPLoginWindowController& l) { return l.settingWindowController(); });
}

std::shared_ptr<VMPTUIEventCenter> eventCenter()
{
    // Two steps, from the root to the UI manager and from there to the event center; while the
    // root is live, a null at either step is reported under that step's own name.
    return fromUIMgr("ptmanagers.eventCenter", [](VMPTUIMgr& m) { return m.eventCenter(); });
}
std::shared_ptr<VMDirectShareMgr> directShareMgr()
{
    return fromUIMgr("ptmanagers.directShareMgr", [](VMPTUIMgr& m) { return m.directShareMgr(); });
}
std::shared_ptr<VMIMScreenShotMgr> screenShotMgr()
{
    return fromUIMgr("ptmanagers.screenShotMgr", [](VMPTUIMgr& m) { return m.screenShotMgr(); });
}
std::shared_ptr<VMDownloadMgr> downloadMgr()
{
    return fromUIMgr("ptmanagers.downloadMgr", [](VMPTUIMgr& m) { return m.downloadMgr(); });
}
std::shared_ptr<VMPTAlertMgr> alertMgr() { return fromUIMgr("ptmanagers.alertMgr", [](VMPTUIMgr& m) { return m.alertMgr(); }); }
std::shared_ptr<VMSecurityMgr> securityMgr()
{
    return fromUIMgr("ptmanagers.securityMgr", [](VMPTUIMgr& m) { return m.getSecurityMgr(); });
}

std::shared_ptr<VMMessengerAdapter> messengerAdapter()
{
    VPPTAppInterfaceAdapter* owner = VPPTAppInterfaceAdapter::sharedInstance();
    VMMessengerAdapter* messenger = owner ? owner->getMessengerHelper() : nullptr;
    // A null owner stays silent; an owner without a messenger is reported, and only while the root
    // is live.
    if (!messenger && owner && isLive())
        report("ptmanagers.messengerAdapter");
    return share(messenger);
}

} // namespace ptmanagers
