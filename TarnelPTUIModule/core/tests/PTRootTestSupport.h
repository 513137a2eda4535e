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
    ~LoggedMember() override { note("release"); }
    void note(const std::string& what) { m_log->push_back(what + " " + m_name); }

private:
    RootLog m_log;
    std::string m_name;
};

template <class Base>
class CleanUpMember final : public LoggedMember<Base> {
public:
    using LoggedMember<Base>::LoggedMember;
    void cleanUp() override { this->note("cleanUp"); }
};

template <class Base>
class CleanupMember final : public LoggedMember<Base> {
public:
    using LoggedMember<Base>::LoggedMember;
    void cleanup() override { this->note("cleanup"); }
};

template <class Base>
class CloseMember final : public LoggedMember<Base> {
public:
    using LoggedMember<Base>::LoggedMember;
    // A window member also really closes, so that the application lets go of it.
    void close() override
    {
        this->note("close");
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
        note("onDeviceStatusChanged " + std::to_string(command) + "," + std::to_string(param) + "," + std::to_string(handle));
    }
    void onMicLevelChanged(uint32_t level) override { note("onMicLevelChanged " + std::to_string(level)); }
    void onSpeakerLevelChanged(uint32_t level) override { note("onSpeakerLevelChanged " + std::to_string(level)); }
    void onVolumeChange(uint32_t volume, bool isMic) override
    {
        note("onVolumeChange " + std::to_string(volume) + "," + std::to_string(isMic));
    }
    std::string getSelectedSettingViewIdentifier() override { return selectedTab; }
    void closeSettingsWindow() override { note("closeSettingsWindow"); }
    // The page the window answers as shown.
    std::string selectedTab;
};

class RecordingMainWindow final : public LoggedMember<VPMainWindowController> {
public:
    using LoggedMember::LoggedMember;
    void signout() override { note("signout"); }
    void switchAccount() override { note("switchAccount"); }
    void onStartVideoMeeting() override { note("onStartVideoMeeting"); }
    void onSchedule() override { note("onSchedule"); }
    ui::WindowRef window() override { return mainWindow; }
    ui::WindowRef mainWindow;
};

class RecordingLogin final : public LoggedMember<VPLoginWindowController> {
public:
    using LoggedMember::LoggedMember;
    void performLoginAction() override { note("performLoginAction"); }
    void showLoginOrAuthWindow() override { note("showLoginOrAuthWindow"); }
    void closeSettingForVideoTab() override { note("closeSettingForVideoTab"); }
    void onJoinMeeting() override { note("onJoinMeeting"); }
    bool isNewVersionAvailable() override { return newVersion; }
    void showUpdateWindowWithInfo(const std::string& info) override { note("showUpdateWindowWithInfo " + info); }
    void showJoinMeetingWindow() override { note("showJoinMeetingWindow"); }
    void startQuittingPT() override { note("startQuittingPT"); }
    void cleanBeforeShuttingDown() override { note("cleanBeforeShuttingDown"); }
    void cleanUp() override { note("cleanUp"); }
    bool logged() override { return signedIn; }
    void showWindow() override { note("showWindow"); }
    void showAboutDialog() override { note("showAboutDialog"); }
    void openSettingWindow(int tab) override { note("openSettingWindow " + std::to_string(tab)); }
    VMSettingWindowController* settingWindowController() override { return settings.get(); }
    VPMainWindowController* mainWindowController() override { return pages ? pages.get() : main.get(); }

    bool newVersion { false };
    bool signedIn { false };
    std::shared_ptr<RecordingSettings> settings;
    std::shared_ptr<RecordingMainWindow> main;
    // A main window of a test's own, in place of `main`.
    std::shared_ptr<VPMainWindowController> pages;
};

class RecordingSIP final : public LoggedMember<VMSIPCallHelper> {
public:
    using LoggedMember::LoggedMember;
    void onAudioDeviceUpdated() override { note("onAudioDeviceUpdated"); }
    void cleanUp() override { note("cleanUp"); }
    bool isInSIPCall() override { return inCall; }
    VMSIPWarningDlgController* sipWarningDlgMgr() override { return warning.get(); }
    void setIsNeedCleanupAudioWhenCallEnd(bool need) override { note("setIsNeedCleanupAudioWhenCallEnd " + std::to_string(need)); }
    bool inCall { false };
    std::shared_ptr<VMSIPWarningDlgController> warning;
};

class RecordingAssistant final : public VMAssistantProcessHelper {
public:
    explicit RecordingAssistant(RootLog log)
        : m_log(std::move(log))
    {
    }
    void energizeIdleProcess() override { ++energized; }
    void onAppWilTerm() override { m_log->push_back("onAppWilTerm"); }
    int energized { 0 };

private:
    RootLog m_log;
};

// Makes recording members in the places of the classes this module does not
// build yet, and writes every creation into the log.
class RecordingRootFactory final : public VPLoaderFactory {
public:
    explicit RecordingRootFactory(RootLog log)
        : m_log(std::move(log))
    {
    }

    std::shared_ptr<VPLoginWindowController> createLoginController() override
    {
        auto made = madeMember("login", std::make_shared<RecordingLogin>(m_log, "login"));
        made->settings = std::make_shared<RecordingSettings>(m_log, "settings");
        made->main = std::make_shared<RecordingMainWindow>(m_log, "main");
        login = made;
        return made;
    }
    std::shared_ptr<VPModuleInteractionPT> createModuleInteraction() override
    {
        return madeMember("moduleInteraction", VPLoaderFactory::createModuleInteraction());
    }
    std::shared_ptr<VPPTMainMenuMgr> createMainMenuMgr() override
    {
        return madeMember("mainMenu", std::make_shared<LoggedMember<VPPTMainMenuMgr>>(m_log, "mainMenu"));
    }
    std::shared_ptr<VPConferenceStatusIndicator> createConfStatus() override
    {
        return madeMember("confStatus", VPLoaderFactory::createConfStatus());
    }
    std::shared_ptr<VPPTSystemHelper> createSystemHelper() override
    {
        return madeMember("systemHelper", VPLoaderFactory::createSystemHelper());
    }
    std::shared_ptr<VPTNPTUIHelper> createTNUIHelper() override { return madeMember("tnUIHelper", VPLoaderFactory::createTNUIHelper()); }
    std::shared_ptr<VPJoinConfHelper> createJoinConfHelper() override
    {
        return madeMember("joinConfHelper", VPLoaderFactory::createJoinConfHelper());
    }
    std::shared_ptr<VPConfWindowFollower> createConfWindowFollower() override
    {
        return madeMember("confWindowFollower", VPLoaderFactory::createConfWindowFollower());
    }
    std::shared_ptr<VPNewVersionUpdateWindowController> createUpdateWindowController() override
    {
        return madeMember("update", std::make_shared<CleanUpMember<VPNewVersionUpdateWindowController>>(m_log, "update"));
    }
    std::shared_ptr<VPPTEventsHelper> createEventsHelper() override
    {
        return madeMember("eventsHelper", VPLoaderFactory::createEventsHelper());
    }
    std::shared_ptr<VPMeetingListHelper> createMeetingListHelper() override
    {
        return madeMember("meetingList", std::make_shared<CleanupMember<VPMeetingListHelper>>(m_log, "meetingList"));
    }
    std::shared_ptr<VMIMMessageHelper> createIMMessageHelper() override
    {
        return madeMember("imMessage", std::make_shared<CleanupMember<VMIMMessageHelper>>(m_log, "imMessage"));
    }
    std::shared_ptr<VMPTNavigatorHelper> createNavigatorHelper() override
    {
        return madeMember("navigator", std::make_shared<CleanupMember<VMPTNavigatorHelper>>(m_log, "navigator"));
    }
    std::shared_ptr<VMNormalInfoWindowController> createNormalInfoWindow() override
    {
        return madeMember("infoWindow", VPLoaderFactory::createNormalInfoWindow());
    }
    std::shared_ptr<VMChatMgr> createChatMgr() override
    {
        return madeMember("chatMgr", std::make_shared<CleanUpMember<VMChatMgr>>(m_log, "chatMgr"));
    }
    std::shared_ptr<VMChatMgr> createUserNotificationChatMgr() override
    {
        return madeMember("userNotificationChatMgr",
                    std::make_shared<CleanUpMember<VPUserNotificationChatMgr>>(m_log, "userNotificationChatMgr"));
    }
    // Logged before the manager makes its own members.
    std::shared_ptr<VMPTUIMgr> createUIMgr() override
    {
        m_log->push_back("create uiMgr");
        return VPLoaderFactory::createUIMgr();
    }
    std::shared_ptr<VMSIPCallHelper> createSIPCallHelper() override
    {
        return madeMember("sip", std::make_shared<RecordingSIP>(m_log, "sip"));
    }
    std::shared_ptr<VMCallHistoryHelper> createCallHistoryHelper() override
    {
        return madeMember("callHistory", std::make_shared<CleanUpMember<VMCallHistoryHelper>>(m_log, "callHistory"));
    }
    std::shared_ptr<VMCalendarUtilHelper> createCalendarUtilHelper() override
    {
        return madeMember("calendar", std::make_shared<CleanupMember<VMCalendarUtilHelper>>(m_log, "calendar"));
    }
    std::shared_ptr<VMWaitingPromoteWindowController> createWaitingPromoteWindowController() override
    {
        return madeMember("waiting", std::make_shared<CloseMember<VMWaitingPromoteWindowController>>(m_log, "waiting"));
    }
    std::shared_ptr<VMBOJoiningDlg> createBOJoiningDlg() override
    {
        return madeMember("boJoining", std::make_shared<CloseMember<VMBOJoiningDlg>>(m_log, "boJoining"));
    }
    std::shared_ptr<VMSSLVerifyWindowController> createSSLVerifyWindowController() override
    {
        return madeMember("ssl", std::make_shared<CleanUpMember<VMSSLVerifyWindowController>>(m_log, "ssl"));
    }
    std::shared_ptr<FeedBackWindowController> createFeedbackWindowController() override
    {
        return madeMember("feedback", std::make_shared<CloseMember<FeedBackWindowController>>(m_log, "feedback"));
    }
    std::shared_ptr<VMPTUIEventCenter> createEventCenter() override
    {
        return madeMember("eventCenter", VPLoaderFactory::createEventCenter());
    }
    std::shared_ptr<VMDirectShareMgr> createDirectShareMgr() override
    {
        return madeMember("directShare", std::make_shared<CleanUpMember<VMDirectShareMgr>>(m_log, "directShare"));
    }
    std::shared_ptr<VMIMScreenShotMgr> createScreenShotMgr() override
    {
        return madeMember("screenShot", std::make_shared<CleanUpMember<VMIMScreenShotMgr>>(m_log, "screenShot"));
    }
    std::shared_ptr<VMDownloadMgr> createDownloadMgr() override
    {
        return madeMember("download", std::make_shared<CleanUpMember<VMDownloadMgr>>(m_log, "download"));
    }
    std::shared_ptr<VMPTAlertMgr> createAlertMgr() override { return madeMember("alertMgr", VPLoaderFactory::createAlertMgr()); }

    // Not retained, so that the root's releases show in the log.
    std::shared_ptr<RecordingLogin> loginRef() const { return login.lock(); }

private:
    template <class T>
    std::shared_ptr<T> madeMember(const std::string& name, std::shared_ptr<T> member)
    {
        m_log->push_back("create " + name);
        return member;
    }

    RootLog m_log;
    std::weak_ptr<RecordingLogin> login;
};

} // namespace ptui::test
