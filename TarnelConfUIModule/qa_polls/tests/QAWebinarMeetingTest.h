#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "business/IVelaQAComponent.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimQAComponent.h"

namespace confui::test {

// A ready webinar whose Q&A component knows the local user as "me@x", a
// panelist unless a test makes them an attendee, with the module's own Q&A
// manager and the window controller it made.
class QAWebinarMeetingTest : public MeetingTest {
public:
    sim::SimQAComponent& qa() { return confApp().qaComponent(); }

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp());
        confApp().confContext().flags().webinar = true;
        qa().answers().set(&IVelaQAComponent::GetMyJID, Qor::CStringT<char>("me@x"));
        qa().answers().set(&IVelaQAComponent::IsWebinarAttendee, false);
        beforeMeetingReady();
        ASSERT_TRUE(makeMeetingReady(layer()));
        manager = managers::qaMgr();
        ASSERT_NE(manager, nullptr) << "the meeting makes its Q&A manager";
        window = manager->qaWindowController();
        ASSERT_NE(window, nullptr) << "the Q&A manager makes its window controller";
    }
    void TearDown() override
    {
        window = nullptr;
        manager = nullptr;
        MeetingTest::TearDown();
    }
    // What a test swaps in before the meeting gets ready.
    virtual void beforeMeetingReady() { }

public:
    std::shared_ptr<VMQAUIMgr> manager;
    std::shared_ptr<VMQAWindowController> window;
};

} // namespace confui::test
