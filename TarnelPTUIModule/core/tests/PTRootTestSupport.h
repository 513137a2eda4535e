/*
 * Test doubles that write into one shared list of strings what happens to the members of a module
 * root: their creation, some of the calls made on them and their release. The factory is given the
 * log and answers the create methods it overrides in one of two ways. Either the real factory
 * builds the member and a wrapping reference logs the owner's release, or a recording subclass
 * takes its place and logs its own calls and destruction. Entries are only appended, so a test can
 * read the order of startup and teardown straight from the list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>
#include <type_traits>

#include "chatlists/VMIMMessageHelper.h"
#include "core/VMDirectShareMgr.h"
#include "core/alerts/VMNormalInfoWindowController.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIEventCenter.h"
#include "core/VMPTUIMgr.h"
#include "core/root/VPConfWindowFollower.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/VPJoinConfHelper.h"
#include "core/root/VPLoaderFactory.h"
#include "core/root/VPModuleInteractionPT.h"
#include "core/root/VPPTEventsHelper.h"
#include "core/VPPTMainMenuMgr.h"
#include "core/system/VPPTSystemHelper.h"
#include "core/alerts/VPTNPTUIHelper.h"
#include "emoji/VMDownloadMgr.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "mainwindow/VMBOWaitingDlg.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VMWaitingPromoteWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPUserNotificationChatMgr.h"
#include "phone/VMAssistantProcessHelper.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "settings/FeedBackWindowController.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMSSLVerifyWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "ui/Window.h"

namespace ptui::test {

// What the recording members of the module root were asked, in order; shared
// so that members released after the test's own references still write.
using RootLog = std::shared_ptr<std::vector<std::string>>;

// A member that writes its release into the log.
template <class Base>
class LoggedMember : public Base {
public:
    LoggedMember(RootLog log, std::string name)
        : m_log(std::move(log))
        , m_name(std::move(name))
    {
    }
    // Runs when the last reference to the member goes, whoever holds it. Base is destroyed after
    // this body, so anything Base lets go of is logged later.
    ~LoggedMember() override { note("release"); }
    // The name goes last, after any arguments already joined into what: "changeSettingsWindowLevel
    // 3" on a member named "settings" gives "changeSettingsWindowLevel 3 settings".
    void note(const std::string& what) { m_log->push_back(what + " " + m_name); }

private:
    RootLog m_log;
    std::string m_name;
};

template <class Base>
class CleanUpMember final : public LoggedMember<Base> {
public:
    using LoggedMember<Base>::LoggedMember;
    // Base's own cleanUp is not run. The call needs this-> because note comes from a base class
    // that depends on the template parameter.
    void cleanUp() override { this->note("cleanUp"); }
};

template <class Base>
class CloseMember final : public LoggedMember<Base> {
public:
    using LoggedMember<Base>::LoggedMember;
    // A window member also really closes, so that the application lets go of it.
    void close() override
    {
        // Noted before the real close, so whatever closing sets off, even this member's release,
        // is logged after it.
        this->note("close");
        // Decided at compile time: for a Base that is no ui::Window the call is dropped and the
        // member only notes the request.
        if constexpr (std::is_base_of_v<ui::Window, Base>)
            Base::close();
    }
};

class RecordingSettings final : public LoggedMember<VMSettingWindowController> {
public:
    using LoggedMember::LoggedMember;
    void updateAccessibilityButton() override { note("updateAccessibilityButton"); }
    void updateSideBySideModeCheckBox() override { note("updateSideBySideModeCheckBox"); }
    void changeSettingsWindowLevel(int level) override { note("changeSettingsWindowLevel " + std::to_string(level)); }
    void onDeviceStatusChanged(int32_t command, uint32_t param, uint32_t handle) override
    {
        // The arguments are joined by commas without spaces: command 2, param 1 and handle 7 give
        // "onDeviceStatusChanged 2,1,7" before the name.
        note("onDeviceStatusChanged " + std::to_string(command) + "," + std::to_string(param) + "," + std::to_string(handle));
    }
    void onMicLevelChanged(uint32_t level) override { note("onMicLevelChanged " + std::to_string(level)); }
    void onSpeakerLevelChanged(uint32_t level) override { note("onSpeakerLevelChanged " + std::to_string(level)); }
    void onVolumeChange(uint32_t volume, bool isMic) override
    {
        // std::to_string turns the bool into 1 or 0, so volume 40 on the microphone reads
        // "onVolumeChange 40,1" before the name.
        note("onVolumeChange " + std::to_string(volume) + "," + std::to_string(isMic));
    }
    // A query, so it is not logged and cannot disturb an expected order of entries.
    std::string getSelectedSettingViewIdentifier() override { return selectedTab; }
    void closeSettingsWindow() override { note("closeSettingsWindow"); }
    // The page the window answers as shown.
    std::string selectedTab;
};

class RecordingSIP final : public LoggedMember<VMSIPCallHelper> {
public:
    using LoggedMember::LoggedMember;
    void onAudioDeviceUpdated() override { note("onAudioDeviceUpdated"); }
    void cleanUp() override { note("cleanUp"); }
    bool isInSIPCall() override { return inCall; }
    // Lends a pointer that the warning field owns: null until a test fills the field, and dangling
    // once the last owner lets go.
    VMSIPWarningDlgController* sipWarningDlgMgr() override { return warning.get(); }
    void setIsNeedCleanupAudioWhenCallEnd(bool need) override { note("setIsNeedCleanupAudioWhenCallEnd " + std::to_string(need)); }
    bool inCall { false };
    std::shared_ptr<VMSIPWarningDlgController> warning;
};

// The module's own assistant entry, noting each call before it does its work.
class RecordingAssistant final : public VMAssistantProcessHelper {
public:
    explicit RecordingAssistant(RootLog log)
        : m_log(std::move(log))
    {
    }
    void energizeIdleProcess() override
    {
        // Counted, not logged, so a test can check how often this ran without the calls showing up
        // among the log's entries.
        ++energized;
        VMAssistantProcessHelper::energizeIdleProcess();
    }
    void onAppWilTerm() override
    {
        // This class does not derive from LoggedMember, so the entry is the bare method name and
        // its destruction leaves no entry.
        m_log->push_back("onAppWilTerm");
        VMAssistantProcessHelper::onAppWilTerm();
    }
    int energized { 0 };

private:
    RootLog m_log;
};

// The module's own factory, writing into the log each member it makes and
// the moment its owner lets go of it, in order; the classes the module does
// not build yet get recording members in their places.
class LoggingRootFactory final : public VPLoaderFactory {
public:
    explicit LoggingRootFactory(RootLog log)
        : m_log(std::move(log))
    {
    }

    std::shared_ptr<VPLoginWindowController> createLoginController() override
    {
        // The real member is built as an argument, before made runs, so entries its constructor
        // causes come ahead of "create login".
        return made("login", VPLoaderFactory::createLoginController());
    }
    std::shared_ptr<VPModuleInteractionPT> createModuleInteraction() override
    {
        return made("moduleInteraction", VPLoaderFactory::createModuleInteraction());
    }
    std::shared_ptr<VPPTMainMenuMgr> createMainMenuMgr() override { return made("mainMenu", VPLoaderFactory::createMainMenuMgr()); }
    std::shared_ptr<VPConferenceStatusIndicator> createConfStatus() override
    {
        return made("confStatus", VPLoaderFactory::createConfStatus());
    }
    std::shared_ptr<VPPTSystemHelper> createSystemHelper() override
    {
        return made("systemHelper", VPLoaderFactory::createSystemHelper());
    }
    std::shared_ptr<VPTNPTUIHelper> createTNUIHelper() override { return made("tnUIHelper", VPLoaderFactory::createTNUIHelper()); }
    std::shared_ptr<VPJoinConfHelper> createJoinConfHelper() override
    {
        return made("joinConfHelper", VPLoaderFactory::createJoinConfHelper());
    }
    std::shared_ptr<VPConfWindowFollower> createConfWindowFollower() override
    {
        return made("confWindowFollower", VPLoaderFactory::createConfWindowFollower());
    }
    std::shared_ptr<VPNewVersionUpdateWindowController> createUpdateWindowController() override
    {
        return made("update", VPLoaderFactory::createUpdateWindowController());
    }
    std::shared_ptr<VPPTEventsHelper> createEventsHelper() override
    {
        return made("eventsHelper", VPLoaderFactory::createEventsHelper());
    }
    std::shared_ptr<VPMeetingListHelper> createMeetingListHelper() override
    {
        return made("meetingList", VPLoaderFactory::createMeetingListHelper());
    }
    std::shared_ptr<VMIMMessageHelper> createIMMessageHelper() override
    {
        return made("imMessage", VPLoaderFactory::createIMMessageHelper());
    }
    std::shared_ptr<VMPTNavigatorHelper> createNavigatorHelper() override
    {
        return made("navigator", VPLoaderFactory::createNavigatorHelper());
    }
    std::shared_ptr<VMNormalInfoWindowController> createNormalInfoWindow() override
    {
        return made("infoWindow", VPLoaderFactory::createNormalInfoWindow());
    }
    std::shared_ptr<VMChatMgr> createChatMgr() override { return made("chatMgr", VPLoaderFactory::createChatMgr()); }
    std::shared_ptr<VMChatMgr> createUserNotificationChatMgr() override
    {
        return made("userNotificationChatMgr", VPLoaderFactory::createUserNotificationChatMgr());
    }
    // Logged before the manager makes its own members.
    std::shared_ptr<VMPTUIMgr> createUIMgr() override
    {
        m_log->push_back("create uiMgr");
        // Uses tracked directly, because made would add a second "create uiMgr" entry.
        return tracked("uiMgr", VPLoaderFactory::createUIMgr());
    }
    std::shared_ptr<VMSIPCallHelper> createSIPCallHelper() override
    {
        // The real factory is not called. The name is given twice, and both must match for "create
        // sip" to pair with the "release sip" from the destructor.
        return recorded("sip", std::make_shared<RecordingSIP>(m_log, "sip"));
    }
    std::shared_ptr<VMCallHistoryHelper> createCallHistoryHelper() override
    {
        return recorded("callHistory", std::make_shared<CleanUpMember<VMCallHistoryHelper>>(m_log, "callHistory"));
    }
    std::shared_ptr<VMCalendarUtilHelper> createCalendarUtilHelper() override
    {
        return made("calendar", VPLoaderFactory::createCalendarUtilHelper());
    }
    std::shared_ptr<VMWaitingPromoteWindowController> createWaitingPromoteWindowController() override
    {
        return made("waiting", VPLoaderFactory::createWaitingPromoteWindowController());
    }
    std::shared_ptr<VMBOJoiningDlg> createBOJoiningDlg() override { return made("boJoining", VPLoaderFactory::createBOJoiningDlg()); }
    std::shared_ptr<VMSSLVerifyWindowController> createSSLVerifyWindowController() override
    {
        return made("ssl", VPLoaderFactory::createSSLVerifyWindowController());
    }
    std::shared_ptr<FeedBackWindowController> createFeedbackWindowController() override
    {
        return recorded("feedback", std::make_shared<CloseMember<FeedBackWindowController>>(m_log, "feedback"));
    }
    std::shared_ptr<VMPTUIEventCenter> createEventCenter() override
    {
        return made("eventCenter", VPLoaderFactory::createEventCenter());
    }
    std::shared_ptr<VMDirectShareMgr> createDirectShareMgr() override
    {
        return made("directShare", VPLoaderFactory::createDirectShareMgr());
    }
    std::shared_ptr<VMIMScreenShotMgr> createScreenShotMgr() override
    {
        return recorded("screenShot", std::make_shared<CleanUpMember<VMIMScreenShotMgr>>(m_log, "screenShot"));
    }
    std::shared_ptr<VMDownloadMgr> createDownloadMgr() override
    {
        return recorded("download", std::make_shared<CleanUpMember<VMDownloadMgr>>(m_log, "download"));
    }
    std::shared_ptr<VMPTAlertMgr> createAlertMgr() override { return made("alertMgr", VPLoaderFactory::createAlertMgr()); }

private:
    // A recording member writes its own release.
    template <class T>
    std::shared_ptr<T> recorded(const std::string& name, std::shared_ptr<T> member)
    {
        // The member is not passed through tracked as well, since its release would then be logged
        // twice.
        m_log->push_back("create " + name);
        return member;
    }
    template <class T>
    std::shared_ptr<T> made(const std::string& name, std::shared_ptr<T> member)
    {
        // Written even when the factory answered null; tracked then returns null and no release
        // entry follows.
        m_log->push_back("create " + name);
        return tracked(name, std::move(member));
    }
    // The member itself, behind a reference of the owner's own whose end
    // writes "release <name>": the owner letting go is seen, whoever else
    // still holds the member.
    template <class T>
    std::shared_ptr<T> tracked(const std::string& name, std::shared_ptr<T> member)
    {
        // A shared_ptr made from a null pointer with a deleter still runs that deleter, so without
        // this check a member that was never made would log a release.
        if (!member)
            return nullptr;
        // Taken before the move below: the order in which a call's arguments are evaluated is
        // unspecified, and get() after the move would give null.
        T* object = member.get();
        // This starts a second reference count over the same object. The deleter ignores its
        // pointer argument, as the captured member still shares ownership of the object. Copies of
        // the returned reference share the new count, so the entry comes when the last of them
        // goes. If T has enable_shared_from_this, shared_from_this stays on the first count and
        // does not delay the entry.
        return std::shared_ptr<T>(object, [log = m_log, name, member = std::move(member)](T*) mutable {
            // Written before the member is dropped: if this was the last reference, the entries of
            // things the object itself releases come after its own.
            log->push_back("release " + name);
            // Dropped here and not left to the deleter's own destruction, which a remaining
            // weak_ptr to the returned reference can put off.
            member.reset();
        });
    }

    RootLog m_log;
};

} // namespace ptui::test
