#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/Value.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessengerUI.h"
#include "business/MessengerServiceSinks.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VPLoader.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/sink/VMIMMessageSink.h"
#include "ptui/test/ChatMgrRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "business/IVelaMessenger.h"
#include "sim/SimMessenger.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace ptui::test {

// The sink bridge is built by a later feature: this one writes each call it
// gets as one line ("onBuddyGroupsRemoved []") and keeps the system messages.
class SinkBridgeRecorder final : public VMIMMsgSinkWrapper {
public:
    std::vector<std::string> log;
    std::vector<std::shared_ptr<VMMessageAdapter>> systemMessages;
    std::vector<std::string> addedBuddies;
    std::vector<base::Dictionary> deletedByOther;
    std::vector<std::optional<FileHits>> fileHits;

    static std::string list(const IDs& ids)
    {
        std::string text = "[";
        for (const std::string& id : ids)
            text += (text.size() > 1 ? "," : "") + id;
        return text + "]";
    }

    void onBuddyInfoUpdated(const std::string& jid, bool presenceOnly) override
    {
        log.push_back("onBuddyInfoUpdated " + jid + (presenceOnly ? " YES" : " NO"));
    }
    void onBuddyGroupsRemoved(const IDs& groupIDs) override { log.push_back("onBuddyGroupsRemoved " + list(groupIDs)); }
    void onBuddyGroupMembersAdded(const std::string& groupID, const IDs& jids) override
    {
        log.push_back("onBuddyGroupMembersAdded " + groupID + " " + list(jids));
    }
    void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex) override
    {
        log.push_back("onPublicRoomSearchBackWithCount " + std::to_string(count) + " fromIndex " + std::to_string(fromIndex));
    }
    void onMakeGroup(int32_t result, const std::string& owner, const std::string& groupID, base::Date,
                     const std::string& requestID) override
    {
        log.push_back("onMakeGroup " + std::to_string(result) + " " + owner + " " + groupID + " " + requestID);
    }
    void onModifyGroupName(int32_t result, const std::string& owner, const std::string& groupID,
                           const std::string& newName, base::Date) override
    {
        log.push_back("onModifyGroupName " + std::to_string(result) + " " + owner + " " + groupID + " " + newName);
    }
    void onDeleteGroup(int32_t result, const std::optional<std::string>& owner, const std::string& groupID,
                       base::Date) override
    {
        log.push_back("onDeleteGroup " + std::to_string(result) + " " + owner.value_or("nil") + " " + groupID);
    }
    void onAddedToGroup(int32_t result, const std::string& owner, const std::string& groupID,
                        const BuddyList& buddies, base::Date) override
    {
        log.push_back("onAddedToGroup " + std::to_string(result) + " " + owner + " " + groupID);
        for (const auto& buddy : buddies)
            addedBuddies.push_back(buddy->getJid().value_or(""));
    }
    void onRemovedFromGroup(int32_t result, const std::string& owner, const std::string& groupID,
                            const std::string& buddyID, base::Date) override
    {
        log.push_back("onRemovedFromGroup " + std::to_string(result) + " " + owner + " " + groupID + " " + buddyID);
    }
    void onChatSessionListUpdated() override { log.push_back("onChatSessionListUpdated"); }
    void onSystemMessageReceive(const std::shared_ptr<VMMessageAdapter>& message) override
    {
        systemMessages.push_back(message);
    }
    void OnJoinRoom(const std::string& roomID, int32_t result) override
    {
        log.push_back("OnJoinRoom " + roomID + " " + std::to_string(result));
    }
    void onFileDeletedByOther(const base::Dictionary& info) override { deletedByOther.push_back(info); }
    void onFileSearchBackWithRequestID(const std::string& requestID, uint32_t result,
                                       const std::optional<FileHits>& files) override
    {
        log.push_back("onFileSearchBack " + requestID + " " + std::to_string(result));
        fileHits.push_back(files);
    }
};

// A chat window (built by a later issue) with a window for sheets.
class SheetChatWindow final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 600, 400), ui::WindowStyle::Titled)); }
};

// A chat manager that keeps the call records and removed histories it is
// told of, and has a chat window.
class ChatMgrRecorder final : public VMChatMgr {
public:
    struct Call {
        std::string meetingID;
        std::string jid;
        int32_t type;
        bool isAudio;
        std::string messageID;
    };
    std::vector<Call> calls;
    std::vector<IDs> removedHistories;
    std::shared_ptr<VMChatWindowController> window;

    std::shared_ptr<VMChatWindowController> chatWindowController() override { return window; }
    void addCallHistory(const std::string& meetingID, const std::string& jid, int32_t type, bool isAudio,
                        const std::string& messageID, base::Date) override
    {
        calls.push_back({ meetingID, jid, type, isAudio, messageID });
    }
    void onOutdatedHistoryRemoved(const IDs& sessionIDs) override { removedHistories.push_back(sessionIDs); }
};

// The module brought up over the simulated messenger, with a messaging sink
// registered for a recording bridge, and a root whose chat manager records.
class MessagingSinkTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;
    using Messenger = ns_vela_messager::IVelaMessengerUI;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        chats->window = std::make_shared<SheetChatWindow>();
        ChatMgrRootStandIn::install(chats);
        sink = std::make_unique<VMIMMessageSink>(bridge);
        sink->registerSink();
        notes.emplace();
    }
    void TearDown() override
    {
        sink.reset();
        notes.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    // Raises an event of the messenger on the sink it was given.
    template <class M, class... Args>
    void raise(M operation, Args&&... args)
    {
        ASSERT_TRUE(layer().raise(operation, std::forward<Args>(args)...)) << "no sink registered";
    }
    // A contact the messenger knows, with a screen name.
    sim::SimBuddy& person(const char* jid, const char* name)
    {
        auto& buddy = messenger().addBuddy(jid);
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        return buddy;
    }
    // I am me@x, known as "Me".
    void signInAsMe()
    {
        messenger().setMyself("me@x");
        person("me@x", "Me");
    }
    // The userInfo of the last notification of that name; empty when none.
    base::Dictionary info(std::string_view name)
    {
        const auto last = notes->last(name);
        if (!last) {
            ADD_FAILURE() << "no " << name << " was posted";
            return {};
        }
        return last->userInfo().value_or(base::Dictionary {});
    }
    // The system messages stored, as (session, buddy, body, type).
    std::vector<std::tuple<std::string, std::string, std::string, int32_t>> stored()
    {
        std::vector<std::tuple<std::string, std::string, std::string, int32_t>> lines;
        for (const auto& call : calls().calls(&IVelaMessenger::InsertSystemMessage))
            lines.emplace_back(std::get<0>(call.arguments).str(), std::get<1>(call.arguments).str(),
                               std::get<2>(call.arguments).str(), std::get<4>(call.arguments));
        return lines;
    }

    std::shared_ptr<SinkBridgeRecorder> bridge = std::make_shared<SinkBridgeRecorder>();
    std::shared_ptr<ChatMgrRecorder> chats = std::make_shared<ChatMgrRecorder>();
    std::unique_ptr<VMIMMessageSink> sink;
    // Every notification posted from the end of SetUp on.
    std::optional<base::test::NotificationRecorder> notes;
};

} // namespace ptui::test
