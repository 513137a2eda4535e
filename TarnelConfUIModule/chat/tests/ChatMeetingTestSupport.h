#pragma once

// A ready meeting with the real chat (its manager, window controller and the
// toolbar that tips it) on the simulated conference: Ann (17) and Bob (23)
// take part, and messages arrive through the in-meeting sink's chat event.
// The meeting window's side panel holds its own content, journaled
// (DockedPanelMeeting.h), whose chat section the test docks or collapses. The chat window's recipient list follows the simulated roster.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMSpeecher.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorConfUIAPI.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPConfChatMgr.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "confui/test/DockedPanelMeeting.h"
#include "core/MeetingManagers.h"
#include "sim/SimChatStore.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfStatus.h"
#include "sim/SimUser.h"

namespace confui::test {

class ChatMeetingTest : public MeetingTest {
protected:
    static constexpr int32_t kAnn = 17;
    static constexpr int32_t kBob = 23;
    using Contents = sim::SimChatMessageItem::Contents;

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp());
        confApp().addUser(kLocalUserId).info().screenName = "Me";
    }
    void TearDown() override
    {
        controller = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    // The meeting's UI made again with the journaled side panel content, then
    // the meeting gets ready; a webinar when asked.
    void ready(bool webinar = false)
    {
        makeLocalUser(confApp());
        confApp().addUser(kAnn).info().screenName = "Ann";
        confApp().addUser(kBob).info().screenName = "Bob";
        confApp().confContext().flags().webinar = webinar;
        auto windows = MainUIFactoryStandIn::create();
        windows->answerWith(&VMMainUIFactory::createSidePanelMgr, [this] {
            return VMSidePanelMgr::create([this] {
                content = DockedPanelContent::create(panelJournal);
                return content;
            });
        });
        auto factory = UIMgrFactoryStandIn::create();
        factory->answerWith(&VPConfUIMgrFactory::createMainUIMgr, [windows] { return VMMainUIMgr::create(windows); });
        ui = UIMgrStandIn::takeOver(factory);
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_NE(chat(), nullptr);
        controller = chat()->chatInMeetingWindowController();
        ASSERT_NE(controller, nullptr);
        VMSpeecher::clearSpokenStrings();
    }

    // The local user's role and the meeting's chat rules; meetAs then sets
    // the chat up again as the meeting does when it gets ready.
    struct ChatRole {
        bool webinar { false };
        bool host { false };
        bool viewOnly { false };
        uint8_t privilege { 1 };
        bool allowed { true };
        bool privateOff { false };
    };
    void applyRole(const ChatRole& role)
    {
        confApp().confContext().flags().webinar = role.webinar;
        confApp().user(kLocalUserId)->info().host = role.host;
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, role.host);
        confApp().user(kLocalUserId)->info().viewOnlyAttendee = role.viewOnly;
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, role.viewOnly);
        confApp().confStatus().answers().set(&IQorConfStatus::GetAttendeeChatPriviledge, role.privilege);
        confApp().chat().setAttendeeChatAllowed(role.allowed);
        confApp().confContext().answers().set(&IQorConfContext::IsPrivateChatOff, role.privateOff);
    }
    void meetAs(const ChatRole& role)
    {
        applyRole(role);
        chat()->onConfReady();
    }

    // The recipient list rebuilt from the roster, then that recipient chosen.
    void choose(int32_t userId)
    {
        controller->updateUserList();
        ASSERT_TRUE(controller->selectFriendById(userId, std::nullopt, true)) << userId << " is not listed";
    }

    static std::shared_ptr<VPConfChatMgr> chat() { return managers::chatMgr(); }

    // A message the conference keeps under `id`, announced by its chat event.
    void receive(const std::string& id, Contents contents)
    {
        confApp().chat().addMessage(id).contents() = std::move(contents);
        layer().raise(&IQorConfUIAPI::OnChatMessage, Qor::CStringT<char>(id.c_str()));
    }
    static Contents text(int32_t from, std::string fromName, const std::string& body, int32_t type = 0, int32_t to = 0,
                         std::string toName = "")
    {
        Contents c;
        c.senderId = from;
        c.senderName = Qor::CStringT<char>(fromName.c_str());
        c.receiverId = to;
        c.receiverName = Qor::CStringT<char>(toName.c_str());
        c.messageType = type;
        c.content = Qor::CStringT<char>(body.c_str());
        c.sendTime = 1700000000;
        return c;
    }
    static std::vector<std::string> spoken() { return VMSpeecher::spokenStrings(); }
    static bool wasSpoken(const std::string& text)
    {
        const auto all = spoken();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    PanelJournal panelJournal;
    std::shared_ptr<DockedPanelContent> content;
    std::shared_ptr<UIMgrStandIn> ui;
    std::shared_ptr<VPChatInMeetingWindowCtrl> controller;
};

} // namespace confui::test
