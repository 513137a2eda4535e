#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/test/NotificationRecorder.h"
#include "business/IQorPollAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/ShownAlerts.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "qa_polls/LaunchPollWindowController.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/polls/PollProgressWindowController.h"
#include "sim/SimConfApp.h"
#include "sim/SimPoll.h"
#include "ui/Window.h"

namespace confui::test {

// A ready meeting whose conference has a poll component: the module's own
// poll manager, sink and poll windows, on the simulated component's
// documents and the manual clock.
class PollMeetingTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp());
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_NE(PollingMgr::sharedInstance(), nullptr);
        ASSERT_NE(poll().pollUI(), nullptr) << "the meeting registered its poll sink";
    }

    sim::SimPoll& poll() { return confApp().poll(); }
    static PollingMgr& polls() { return *PollingMgr::sharedInstance(); }
    static PollsWindowMgr& windows() { return *PollsWindowMgr::sharedInstance(); }
    static std::shared_ptr<PollProgressWindowController> resultWindow() { return windows().pollProgressWin(); }
    static std::shared_ptr<LaunchPollWindowController> launchWindow() { return windows().getPollLaunchWin(); }
    static bool launchShows()
    {
        auto launch = launchWindow();
        return launch && launch->isWindowLoaded() && launch->window()->isVisible();
    }
    // The poll whose tab the launch window shows ("" when none).
    static std::string launchSelectedPoll()
    {
        auto launch = launchWindow();
        auto page = launch && launch->tabControl() ? launch->tabControl()->selectedViewItem() : nullptr;
        return page ? page->identify() : std::string();
    }
    // The user brings the result window forward, so that clicks reach its
    // controls, and it shows its rows.
    void focusResultWindow()
    {
        if (auto result = resultWindow())
            result->window()->makeKeyAndOrderFront();
        advance(0.1);
    }
    static bool resultWindowShows()
    {
        auto result = resultWindow();
        return result && result->isWindowLoaded() && result->window()->isVisible();
    }

    // The local user runs the polls (or answers them).
    void runPolls(bool host = true) { poll().answers().set(&IQorPollAPI::IsWebinarHost, host); }
    void attend(bool attendee = true) { poll().answers().set(&IQorPollAPI::IsWebinarAttendee, attendee); }

    // "p1": three questions, single, multiple and single choice.
    sim::SimPollDoc& lunchPoll(int32_t state = 0)
    {
        auto& doc = poll().addPoll("p1", "Lunch", state);
        auto& where = doc.addQuestion("q1", "Where?", 0);
        where.addAnswer("a1", "Inside");
        where.addAnswer("a2", "Outside");
        auto& what = doc.addQuestion("q2", "What?", 1);
        what.addAnswer("b1", "Soup");
        what.addAnswer("b2", "Salad");
        auto& when = doc.addQuestion("q3", "When?", 0);
        when.addAnswer("c1", "Noon");
        when.addAnswer("c2", "One");
        return doc;
    }
    // The component's documents arrive, then the poll's state changes.
    void documentsThenState(int32_t state, const std::string& pollId = "p1")
    {
        ASSERT_TRUE(poll().reportDocumentsReceived());
        ASSERT_TRUE(poll().reportStatusChanged(state, pollId));
    }
    std::string shownAlert()
    {
        auto alerts = managers::alertManager();
        return alerts ? shownNotice(*alerts) : std::string();
    }
};

} // namespace confui::test
