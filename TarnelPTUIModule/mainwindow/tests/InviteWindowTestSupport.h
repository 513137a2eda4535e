#pragma once

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BackgroundQueue.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "mainwindow/invite/HangoutWindowOutlets.h"
#include "business/IVelaBuddy.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMessenger.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimPTApp.h"
#include "ui/Pasteboard.h"
#include "ui/Workspace.h"

namespace invitewindow::test {

using QorString = Qor::CStringT<char>;

// The module brought up as the host does, over a simulated messenger: the
// invite window is the one the sign-in window's controller made. Addresses
// the workspace is asked to open are recorded.
class InviteWindowTest : public ptui::test::PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
        ptApp().setInMeeting(true);
    }
    void TearDown() override
    {
        base::dispatch::waitForBackgroundWork();
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        PreMeetingTest::TearDown();
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    VMMessengerAdapter& facade() { return *ptmanagers::messengerAdapter(); }
    // A contact of the list that is a buddy of mine, with a screen name.
    sim::SimBuddy& contact(const char* jid, const char* name)
    {
        auto& buddy = messenger().addBuddy(jid);
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        m_buddies.insert(jid);
        messenger().setMyBuddies(m_buddies);
        return buddy;
    }

    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    VPHangoutWindow2Controller& invite() { return *login().hangoutWindow2Controller(); }
    const HangoutWindowOutlets& outlets() { return *invite().outlets(); }
    sim::SimMeetingItem& meeting() { return *ptApp().currentMeetingItem(); }

    // A running meeting with that ID and number.
    void inMeeting(const char* meetingID, uint64_t number)
    {
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCurrentMeetingID, QorString(meetingID));
        ptApp().setActiveMeeting(number);
    }
    // Every tab's condition: messenger connected with a room, H.323, telephony with call-out.
    void everyTabAvailable()
    {
        messenger().setConnected(true);
        auto& room = messenger().addBuddy("room1@rooms");
        messenger().addBuddyGroup("rooms", 0, true).setMembers({ &room });
        meeting().setAnswer(&ITNMeetingItem::IsH323Enabled, true);
        meeting().setAnswer(&ITNMeetingItem::GetCalloutType, 2);
    }
    void messengerConnected() { messenger().setConnected(true); }
    void gateways(const char* list)
    {
        sim::SimPTApp::TeleConfInfo info;
        info.h323Gateway = QorString(list);
        ptApp().setTeleConfInfo(info);
    }
    void telephony(bool off, int32_t calloutType)
    {
        meeting().setAnswer(&ITNMeetingItem::IsTelephonyOff, off);
        meeting().setAnswer(&ITNMeetingItem::GetCalloutType, calloutType);
    }
    // No tab's condition holds.
    void resetConditions()
    {
        messenger().setConnected(false);
        ptApp().setTeleConfInfo(std::nullopt);
        meeting().setAnswer(&ITNMeetingItem::IsH323Enabled, false);
        telephony(false, 0);
    }
    // Loads the window (opened from a meeting at the given level) and shows it.
    void show(const char* meetingID = "m-1", int level = 3)
    {
        invite().resetWindowLevel(base::Value(level), std::string(meetingID), base::Value(123456789));
        invite().showHangoutWindow();
    }
    std::vector<std::string> tabs()
    {
        std::vector<std::string> identifiers;
        for (const auto& item : outlets().vmTabView->tabViewItems())
            identifiers.push_back(item->identifier().stringValue());
        return identifiers;
    }
    std::string selectedTab() { return outlets().vmTabView->selectedTabViewItem()->identifier().stringValue(); }
    // Work gathered on the background queue, handed back to the main thread.
    void finishBackgroundWork()
    {
        base::dispatch::waitForBackgroundWork();
        runLoop().runPending();
    }
    std::optional<std::string> pasteboardText() { return ui::Pasteboard::generalPasteboard()->stringForType(); }

    std::vector<std::string> opened;

private:
    std::set<QorString> m_buddies;
};

} // namespace invitewindow::test
