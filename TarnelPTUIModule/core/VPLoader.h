#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace base {
class Timer;
namespace dispatch {
class TimerSource;
}
} // namespace base

class FeedBackWindowController;
class VMBOJoiningDlg;
class VMBOLeavingDlg;
class VMCalendarUtilHelper;
class VMCallHistoryHelper;
class VMChatMgr;
class VMIMMessageHelper;
class VMNormalInfoWindowController;
class VMPTNavigatorHelper;
class VMPTUIMgr;
class VMSIPCallHelper;
class VMSSLVerifyWindowController;
class VMSettingWindowController;
class VPMainWindowController;
class VMWaitingPromoteWindowController;
class VPConfWindowFollower;
class VPConferenceStatusIndicator;
class VPJoinConfHelper;
class VPLoaderFactory;
class VPLoginWindowController;
class VPMeetingListHelper;
class VPModuleInteractionPT;
class VPNewVersionUpdateWindowController;
class VPPTEventsHelper;
class VPPTMainMenuMgr;
class VPPTSystemHelper;
class VPTNPTUIHelper;

// The pre-meeting module's root object: it creates and owns every long-lived
// manager of the module in a fixed order, starts sign-in once the business
// interfaces are bound, runs the 100 ms idle pump that lets the business
// layer and the assistant link do their queued work, and tears everything
// down in order.
//
// The operations that other parts of the module call are virtual, so that a
// test can put a root of its own in the shared place (setSharedInstance).
class VPLoader : public base::Object {
public:
    static constexpr double kIdleInterval = 0.1;
    static constexpr double kIdleLeeway = 0.001;

    // Creates the shared instance when none exists.
    static void initPTLoader();
    // Null before initPTLoader. Other code reaches the root and what it
    // holds through the doorway (core/PTManagers.h).
    static VPLoader* sharedInstance();
    // The doorway's chatMgr and mainWindowController, as raw pointers.
    static VMChatMgr* sharedChatMgr();
    static VPMainWindowController* sharedMainWindowController();
    // Puts `loader` in the shared instance's place (null drops it), so that
    // a test can watch what the module entry asks of the root.
    static void setSharedInstance(std::shared_ptr<VPLoader> loader);
    // The factory initPTLoader gives the next root (null: the standard one).
    static void setCreationFactory(std::shared_ptr<VPLoaderFactory> factory);
    static std::shared_ptr<VPLoader> create(std::shared_ptr<VPLoaderFactory> factory = nullptr);
    ~VPLoader() override;

    virtual void initModule();
    virtual void cleanUp();
    // Only writes a log line.
    virtual void showPTUI(uint32_t flag, int32_t type);

    // Idle pump.
    void startIdleMessageProcessing();
    void stopIdleMessageProcessing();
    void processIdleMessages();
    bool isIdlePumpRunning() const;

    virtual bool isInMeeting();
    // Whether a join by meeting ID may start now (no call in progress).
    virtual bool canJoinByIDNow();
    virtual void showUpdateWindow();
    bool isUpdateWindowExist();
    // No confirmation while the system shuts down; else whether a meeting runs.
    bool needsConfirmWhenClosingPT();
    void cleanBeforeShuttingDown();
    void showTeleconfInfo();
    // "<product domain>/support/down4j", nil without a domain.
    std::optional<std::string> getNewVersionDownloadUrl();
    void updateSystemLanguage();

    // Screens and windows.
    static std::shared_ptr<ui::Screen> getConfScreen(int screenNumber);
    static std::shared_ptr<ui::Screen> getMainScreen();
    std::shared_ptr<ui::Screen> getPTScreen();
    // The window's size centred on the meeting window, else on the main
    // screen (not rounded).
    ui::Rect calcWindowInitialRect(const ui::WindowRef& window);
    bool isPTMainWindowAvailable();
    bool isSettingWindowShow();
    VMSettingWindowController* getAudioSettingSink();
    VPMainWindowController* getMeetingListEditController();
    std::nullptr_t getFavoriteDisplayController() { return nullptr; }
    void switchPTWindowsScreen() { }

    // Information window (nothing once quitting has started).
    void showNormalInfoWindowWithString(const std::string& text);
    void showNormalInfoWindowWithAutoCloseWithString(const std::string& text);

    // Windows made when first needed.
    virtual void showWaitingWindowWithPromote(bool promote);
    virtual void closeWaitingPromoteWindow();
    virtual void showBOJoinWaitingWindow();
    virtual void showBOLeaveWaitingWindow();
    virtual void closeBOWaitingWindow();
    bool isFeedbackWindowShowing();
    // The feedback window, filled with `text`, 0.5 s later.
    virtual void showFeedbackWindowWithString(const std::string& text);
    void showFeedbackWindowAfterDealy();
    void closeFeedbackWindow();
    void createSSLVerifyWindowController();
    // The privacy notice the user must confirm.
    virtual void ShowPrivacyDialog(const std::string& first, const std::string& second);

    // Members.
    virtual VPLoginWindowController* loginController() { return m_loginController.get(); }
    virtual VMSIPCallHelper* sipCallHelper() { return m_sipCallHelper.get(); }
    virtual VMIMMessageHelper* imMessageHelper() { return m_imMessageHelper.get(); }
    virtual VMPTUIMgr* ptUIMgr() { return m_ptUIMgr.get(); }
    VPModuleInteractionPT* moduleInteraction() const { return m_moduleInteraction.get(); }
    VPPTMainMenuMgr* ptMainMenuMgr() const { return m_ptMainMenuMgr.get(); }
    VPConferenceStatusIndicator* confStatus() const { return m_confStatus.get(); }
    VPPTSystemHelper* systemHelper() const { return m_systemHelper.get(); }
    VPTNPTUIHelper* ptTNUIHelper() const { return m_ptTNUIHelper.get(); }
    VPJoinConfHelper* joinConfHelper() const { return m_joinConfHelper.get(); }
    VPConfWindowFollower* confWindowFollower() const { return m_confWindowFollower.get(); }
    VPNewVersionUpdateWindowController* updateWindowController() const { return m_updateWindowController.get(); }
    VPPTEventsHelper* ptEventsHelper() const { return m_ptEventsHelper.get(); }
    VPMeetingListHelper* meetingListController() const { return m_meetingListController.get(); }
    VMPTNavigatorHelper* navigatorHelper() const { return m_navigatorHelper.get(); }
    VMNormalInfoWindowController* normalInfoWindow() const { return m_normalInfoWindow.get(); }
    VMChatMgr* chatMgr() const { return m_chatMgr.get(); }
    VMCallHistoryHelper* callHistoryHelper() const { return m_callHistoryHelper.get(); }
    VMCalendarUtilHelper* calendarUtilHelper() const { return m_calendarUtilHelper.get(); }
    VMWaitingPromoteWindowController* waitingPromoteWindowController() const { return m_waitingPromoteWindowController.get(); }
    VMSSLVerifyWindowController* sslVerifyWindowController() const { return m_sslVerifyWindowController.get(); }
    FeedBackWindowController* feedbackWindowController() const { return m_feedbackWindowController.get(); }
    bool isPTStartQuiting() const { return m_isPTStartQuiting; }
    // Made, and neither quitting nor torn down: every member it makes at
    // start is then in its place.
    bool isLive() const { return m_live && !m_isPTStartQuiting; }
    void setIsPTStartQuiting(bool quitting) { m_isPTStartQuiting = quitting; }

protected:
    VPLoader() = default;

private:
    void init(std::shared_ptr<VPLoaderFactory> factory);
    void createInterplayAndHelpers();
    void createWindowsAndHelpers();
    void cleanUpWindowControllers();
    void cleanUpHelpers();
    void cleanUpOnDemandWindows();
    void startDispatchPump();
    void startTimerPump();

    std::shared_ptr<VPLoaderFactory> m_factory;
    std::shared_ptr<VPLoginWindowController> m_loginController;
    std::shared_ptr<VPModuleInteractionPT> m_moduleInteraction;
    std::shared_ptr<VPPTMainMenuMgr> m_ptMainMenuMgr;
    std::shared_ptr<VPConferenceStatusIndicator> m_confStatus;
    std::shared_ptr<VPPTSystemHelper> m_systemHelper;
    std::shared_ptr<VPTNPTUIHelper> m_ptTNUIHelper;
    std::shared_ptr<VPJoinConfHelper> m_joinConfHelper;
    std::shared_ptr<VPConfWindowFollower> m_confWindowFollower;
    std::shared_ptr<VPNewVersionUpdateWindowController> m_updateWindowController;
    std::shared_ptr<VPPTEventsHelper> m_ptEventsHelper;
    std::shared_ptr<VPMeetingListHelper> m_meetingListController;
    std::shared_ptr<VMIMMessageHelper> m_imMessageHelper;
    std::shared_ptr<VMPTNavigatorHelper> m_navigatorHelper;
    std::shared_ptr<VMNormalInfoWindowController> m_normalInfoWindow;
    std::shared_ptr<VMChatMgr> m_chatMgr;
    std::shared_ptr<VMPTUIMgr> m_ptUIMgr;
    bool m_isPTStartQuiting { false };
    bool m_live { false };
    std::shared_ptr<VMSIPCallHelper> m_sipCallHelper;
    std::shared_ptr<VMCallHistoryHelper> m_callHistoryHelper;
    std::shared_ptr<VMCalendarUtilHelper> m_calendarUtilHelper;

    std::shared_ptr<VMWaitingPromoteWindowController> m_waitingPromoteWindowController;
    std::shared_ptr<VMBOJoiningDlg> m_boJoiningDlg;
    std::shared_ptr<VMBOLeavingDlg> m_boLeavingDlg;
    std::shared_ptr<VMSSLVerifyWindowController> m_sslVerifyWindowController;
    std::shared_ptr<FeedBackWindowController> m_feedbackWindowController;

    std::shared_ptr<base::dispatch::TimerSource> m_idleSource;
    std::shared_ptr<base::Timer> m_idleTimer;
    // Delayed calls to the root (the feedback window), cancelled at cleanUp.
    base::Subscriptions m_delayed;
};
