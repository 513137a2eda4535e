/*
 * Drives the Phone tab of a signed-in main window from the user's side and from the assistant's
 * side. Typing, Enter and the call button go through the real views, while service statuses and
 * call answers arrive as assistant messages. What the client asked of the assistant is read back
 * by decoding the messages recorded on the phone's channel. SetUp() fixes the time zone and text
 * metric before the window is made, so that layout and displayed times don't depend on the
 * machine.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssistantSIPMessages.h"
#include "VCommonUI/VMGradientButton.h"
#include "base/TimeZone.h"
#include "business/CallHistoryMgr.h"
#include "business/IVelaBuddy.h"
#include "core/PTManagers.h"
#include "core/VMPTNavigatorHelper.h"
#include "phone/VMCallView.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallsViewController.h"
#include "phone/VMSipUIMgr.h"
#include "phone/widgets/VMSIPInputField.h"
#include "ptui/test/MainWindowTestSupport.h"
#include "qorlib/ArchiveFormat.h"
#include "sim/SimCallHistoryMgr.h"
#include "ui/TextMeasurer.h"

namespace ptui::test {

// The signed-in main window as the running client makes it, its phone
// registered (service status 6), the Phone tab open; the clock's wall time is
// 19:00 on 12 December 2025 in New York. Contacts and calls go into the
// simulated messenger and call history.
class PhoneTabTest : public mainwindow::test::MainWindowTest {
protected:
    // Message types to pass to sentField(), which compares them with GetType() of each sent
    // message.
    static constexpr int kDialInMeetingType = 40110;
    static constexpr int kResponseCallType = 40108;
    static constexpr int kSendDTMFType = 40118;

    // The base fixture comes first because the messenger used here belongs to it. The user and the
    // screen name are set before signing in, so the window already finds them when it is made.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("America/New_York"));
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        ptApp().messenger().setMyself(Qor::CStringT<char>("me@example.com")).setAnswer(&IVelaBuddy::GetScreenName, Qor::CStringT<char>("Rui Costa"));
        openSignedInWithPhone();
        main().window()->makeKeyAndOrderFront();
        openPhoneTab();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // The default time zone is shared by the whole process, so it is put back for later tests,
        // after the base fixture has torn down.
        base::TimeZone::resetDefaultTimeZone();
    }

    static void openPhoneTab()
    {
        ptmanagers::navigatorHelper()->navigateToSIPCallsView();
        // Runs the work that the navigation left on the main run loop, so the tab is ready when
        // this returns.
        base::RunLoop::main()->runPending();
    }
    VMCallView& callView()
    {
        // The view is looked up again on each call instead of being kept, so callers get the one
        // the controller holds now.
        auto view = main().sipCallsViewController()->sipCallView();
        EXPECT_TRUE(view) << "the main window makes the real phone tab";
        return *view;
    }
    VMSIPInputField& numberField() { return *callView().sipUrlTxtField(); }
    static VMSipUIMgr& uiMgr() { return *SignedInPhone::helper().sipCallUIHelper(); }

    void addContact(const std::string& jid, const std::string& name, const std::string& sipNumber)
    {
        auto& buddy = ptApp().messenger().addBuddy(Qor::CStringT<char>(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, Qor::CStringT<char>(name));
        buddy.setAnswer(&IVelaBuddy::GetSipPhoneNumber, Qor::CStringT<char>(sipNumber));
    }
    // The user types `text` into the number field.
    void type(const std::string& text)
    {
        main().window()->makeFirstResponder(callView().sipUrlTxtField());
        // Characters go in one at a time, as key presses do, so the field reacts after each one.
        // The loop goes by bytes, so `text` should be plain ASCII.
        for (char c : text)
            numberField().insertText(std::string(1, c));
    }
    void pressEnter() { numberField().doCommandBySelector("insertNewline:"); }
    // Calls the click handler directly, so whether the button is enabled plays no part.
    void clickCallButton() { callView().onDialBtnClicked(*callView().dialBtn()); }
    // The assistant reports the phone service's status.
    static void serviceReports(int status)
    {
        SignedInPhone::assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(status));
    }
    // The assistant answers the last call request.
    static void callRequestAnswered(int result)
    {
        SignedInPhone::assistantSays(assistantMessage<CTNMBMessage_Assistant_SIP_CallPeerResponse>(result));
    }
    // The text fields of the requests of `type` sent to the assistant so far.
    std::vector<std::string> sentField(int type, const std::string& field) const
    {
        std::vector<std::string> values;
        if (phone->channels.empty())
            return values;
        // Only the latest channel is searched; requests sent on an earlier one are not found.
        for (const auto& msg : phone->channels.back()->sent) {
            if (msg->GetType() != type)
                continue;
            const auto record = Qor::Archive::DecodeArchiveRecord({ msg->GetData(), msg->GetDataLength() });
            // A message that can't be decoded, lacks the field or holds it as something other than
            // a string adds nothing. The result can therefore be shorter than the number of
            // requests, and its indexes need not match theirs.
            for (const auto& entry : record ? record->fields : std::vector<Qor::Archive::ArchiveField> {})
                if (auto* text = entry.name == field ? std::get_if<std::string>(&entry.value) : nullptr)
                    values.push_back(*text);
        }
        return values;
    }
    // A call of the history, `minutesAgo` before the clock's wall time.
    void addHistoryCall(int type, const std::string& id, const std::string& number, int state, int direction, double minutesAgo,
                        const std::string& calleeJid = {})
    {
        vCallHistory_s call;
        call.callType = type;
        call.direction = direction;
        call.callID = Qor::CStringT<char>(id);
        call.callNumber = Qor::CStringT<char>(number);
        call.calleeJid = Qor::CStringT<char>(calleeJid);
        // The same jid fills both sides, so the other party is found whatever the direction.
        call.callerJid = Qor::CStringT<char>(calleeJid);
        call.callState = state;
        // Start times are in milliseconds since 1970. For example, 90 minutes is 5400 seconds, or
        // 5,400,000 ms before now, which shows as 17:30; more than 1140 minutes falls on the day
        // before.
        call.startTime = static_cast<int64_t>((base::Date::now().timeIntervalSince1970() - minutesAgo * 60) * 1000);
        ptApp().callHistoryMgr().AddCallHistory(call);
    }
};

} // namespace ptui::test
