#pragma once

// Recording stand-ins for the neighbours of the joining and leaving windows:
// the start-up object, the query helpers, and the audio, recording and
// breakout managers a UI manager of the real kind hands out. Each writes what it is asked into one
// shared list of events, so that a test sees the order across them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"

namespace confui::test {

using DialogEvents = std::vector<std::string>;

class DialogLoader final : public VPConfUILoader {
public:
    explicit DialogLoader(DialogEvents& events) : m_events(events) { }
    void leaveConfWithoutConfirm() override { m_events.push_back("loader leaveConfWithoutConfirm"); }
    void setLeaveManuallyFlag(bool flag) override { m_events.push_back(std::string("loader setLeaveManuallyFlag ") + (flag ? "YES" : "NO")); }
    void showLeaveConfConfirmWindow() override { m_events.push_back("loader showLeaveConfConfirmWindow"); }
    void showJoinMeetingLoadingWindow() override { m_events.push_back("loader showJoinMeetingLoadingWindow"); }
    void showConnectingUIBeforeMeeting() override
    {
        if (hook && *hook)
            (*hook)();
        m_events.push_back("loader showConnectingUIBeforeMeeting");
    }
    // Run first by the connecting call, so that a test sees the state then.
    std::function<void()>* hook { nullptr };
    void sendRodeFeedback() override { m_events.push_back("loader sendRodeFeedback"); }

private:
    DialogEvents& m_events;
};

class DialogConfHelper final : public VPConfHelper {
public:
    explicit DialogConfHelper(DialogEvents& events) : m_events(events) { }
    bool isSendingSharing() const override { return sendingSharing; }
    bool isOnPremVersion() const override { return onPrem; }
    bool isPTLogin() const override { return ptLogin; }
    bool isFeedbackOff() const override { return feedbackOff; }
    bool amIHost() const override { return host; }
    ui::Rect calcWindowInitialRect(const ui::Window*) const override { return initialRect; }
    void writeMonitorLog(const std::string& text, const std::string& content) override { m_events.push_back("monitor " + text + ": " + content); }

    bool sendingSharing { false };
    bool onPrem { false };
    bool ptLogin { false };
    bool feedbackOff { false };
    bool host { false };
    ui::Rect initialRect;

private:
    DialogEvents& m_events;
};

class DialogUserHelper final : public VMUserHelper {
public:
    bool amIHost() const override { return host; }
    bool host { false };
};

class DialogAudioMgr final : public VMAudioMgr {
public:
    bool isJoinAudioByTelephone() const override { return telephone; }
    bool telephone { false };
};

class DialogRecordMgr final : public VMRecordMgr {
public:
    explicit DialogRecordMgr(DialogEvents& events) : m_events(events) { }
    void stopRecording(bool endMeeting) override
    {
        m_events.push_back(std::string("stopRecording ") + (endMeeting ? "YES" : "NO"));
        if (whenStopped)
            whenStopped();
    }
    // Run at each stop, so that a test sees what had happened by then.
    std::function<void()> whenStopped;

private:
    DialogEvents& m_events;
};

class DialogBOMgr final : public VMBreakoutSessionMgr {
public:
    bool isBOHost() const override { return boHost; }
    bool isBOSession() const override { return boSession; }
    bool boHost { false };
    bool boSession { false };
};

// Puts one of each in place; the fixture's reset of the process state drops them.
struct DialogNeighbours {
    DialogEvents events;
    std::shared_ptr<DialogLoader> loader;
    std::shared_ptr<DialogConfHelper> confHelper;
    std::shared_ptr<DialogUserHelper> userHelper;
    std::shared_ptr<DialogAudioMgr> audio;
    std::shared_ptr<DialogRecordMgr> record;
    std::shared_ptr<DialogBOMgr> breakout;
    bool asleep { false };
    // Run at each stop of the sharing, after it is noted.
    std::function<void()> whenSharingStopped;
    // A UI manager of the real kind that hands out the managers above,
    // answers whether the system sleeps and notes a stop of the sharing.
    std::shared_ptr<UIMgrStandIn> uiMgr;
    std::function<void()> loaderHook;

    void install()
    {
        loader = makeShared<DialogLoader>(events);
        loader->hook = &loaderHook;
        confHelper = makeShared<DialogConfHelper>(events);
        userHelper = makeShared<DialogUserHelper>();
        installUIMgr();
        VPConfUILoader::setSharedInstance(loader);
        VPConfHelper::setSharedInstance(confHelper);
        VMUserHelper::setSharedInstance(userHelper);
    }
    void uninstall()
    {
        VPConfUILoader::setSharedInstance(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
        VMUserHelper::setSharedInstance(nullptr);
        UIMgrStandIn::uninstall();
        uiMgr.reset();
    }

private:
    void installUIMgr()
    {
        audio = std::make_shared<DialogAudioMgr>();
        record = std::make_shared<DialogRecordMgr>(events);
        breakout = std::make_shared<DialogBOMgr>();
        uiMgr = UIMgrStandIn::install();
        uiMgr->swap(&VPConfUIMgr::audioMgr, std::shared_ptr<VMAudioMgr>(audio));
        uiMgr->swap(&VPConfUIMgr::recordMgr, std::shared_ptr<VMRecordMgr>(record));
        uiMgr->swap(&VPConfUIMgr::BOMgr, std::shared_ptr<VMBreakoutSessionMgr>(breakout));
        uiMgr->answerWith(&VPConfUIMgr::isSystemSleep, [this] { return asleep; });
        uiMgr->watch(&VPConfUIMgr::onStopSharing, [this](bool leaving, bool leaveSharingOnly) {
            events.push_back(std::string("onStopSharing ") + (leaving ? "YES " : "NO ") + (leaveSharingOnly ? "YES" : "NO"));
            if (whenSharingStopped)
                whenSharingStopped();
        });
    }

    template <class T, class... Args>
    static std::shared_ptr<T> makeShared(Args&... args) { return std::shared_ptr<T>(new T(args...)); }
};

} // namespace confui::test
