#pragma once

// Recording stand-ins for the neighbours of the joining and leaving windows:
// the start-up object, the query helpers and the UI manager with its audio,
// recording and breakout managers. Each writes what it is asked into one
// shared list of events, so that a test sees the order across them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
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

class DialogUIMgr final : public VPConfUIMgr {
public:
    explicit DialogUIMgr(DialogEvents& events)
        : audio(std::make_shared<DialogAudioMgr>())
        , record(std::make_shared<DialogRecordMgr>(events))
        , breakout(std::make_shared<DialogBOMgr>())
        , m_events(events)
    {
    }
    std::shared_ptr<VMAudioMgr> audioMgr() const override { return audio; }
    std::shared_ptr<VMRecordMgr> recordMgr() const override { return record; }
    std::shared_ptr<VMBreakoutSessionMgr> BOMgr() const override { return breakout; }
    bool isSystemSleep() const override { return asleep; }
    void onStopSharing(bool leaving, bool leaveSharingOnly) override
    {
        m_events.push_back(std::string("onStopSharing ") + (leaving ? "YES " : "NO ") + (leaveSharingOnly ? "YES" : "NO"));
        if (whenSharingStopped)
            whenSharingStopped();
    }
    std::function<void()> whenSharingStopped;

    std::shared_ptr<DialogAudioMgr> audio;
    std::shared_ptr<DialogRecordMgr> record;
    std::shared_ptr<DialogBOMgr> breakout;
    bool asleep { false };

private:
    DialogEvents& m_events;
};

// Puts one of each in place; the fixture's reset of the process state drops them.
struct DialogNeighbours {
    DialogEvents events;
    std::shared_ptr<DialogLoader> loader;
    std::shared_ptr<DialogConfHelper> confHelper;
    std::shared_ptr<DialogUserHelper> userHelper;
    std::shared_ptr<DialogUIMgr> uiMgr;
    std::function<void()> loaderHook;

    void install()
    {
        loader = makeShared<DialogLoader>(events);
        loader->hook = &loaderHook;
        confHelper = makeShared<DialogConfHelper>(events);
        userHelper = makeShared<DialogUserHelper>();
        uiMgr = makeShared<DialogUIMgr>(events);
        VPConfUILoader::setSharedInstance(loader);
        VPConfHelper::setSharedInstance(confHelper);
        VMUserHelper::setSharedInstance(userHelper);
        VPConfUIMgr::setSharedInstance(uiMgr);
    }
    void uninstall()
    {
        VPConfUILoader::setSharedInstance(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
        VMUserHelper::setSharedInstance(nullptr);
        VPConfUIMgr::setSharedInstance(nullptr);
    }

private:
    template <class T, class... Args>
    static std::shared_ptr<T> makeShared(Args&... args) { return std::shared_ptr<T>(new T(args...)); }
};

} // namespace confui::test
