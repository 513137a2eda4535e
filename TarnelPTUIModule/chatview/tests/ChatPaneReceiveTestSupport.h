#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMDateAdditions.h"
#include "business/IVelaMessage.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/tests/ChatPaneTestSupport.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "qorlib/Time.h"
#include "sim/SimMessage.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace ptui::test {

// What a message of the session says; from Bob, unread, at the chat's start unless set.
struct Sim {
    Sim& from(std::string value) { sender = std::move(value); return *this; }
    Sim& ofType(int32_t value) { type = value; return *this; }
    Sim& at(double value) { secondsFromStart = value; return *this; }
    Sim& offlineAt(uint64_t value) { offline = true; serverTime = value; return *this; }
    Sim& serverTimeOf(uint64_t value) { serverTime = value; return *this; }
    Sim& withGuid(std::string value) { guid = std::move(value); return *this; }

    std::string sender { "bob@x" };
    int32_t type { 0 };
    double secondsFromStart { 0 };
    bool unread { true };
    bool offline { false };
    uint64_t serverTime { 0 };
    std::string guid;
    std::string body { "hello" };
};

// A one-to-one chat with bob@x whose pane is the shown tab of the chat
// window, the window being the main window. Messages are the simulated
// messenger's: added to the session, then read back through the session
// adapter as the chat manager hands them over.
class ChatPaneMessagesTest : public ChatPaneTest {
protected:
    using MessageRef = VMChatViewController::MessageRef;
    static constexpr const char* kBob = "bob@x";
    static constexpr const char* kSession = "bob@x";

    void SetUp() override
    {
        ChatPaneTest::SetUp();
        messenger().addBuddy(kBob).setAnswer(&IVelaBuddy::GetScreenName, QorString("Bob"));
        m_session = &messenger().addSession(kSession);
        openPane();
        host->current = kSession;
        host->window()->makeKeyAndOrderFront();
        m_start = base::Date::now().timeIntervalSince1970();
    }
    // A new pane for the chat, hosted as a tab (the old one, if any, cleaned up).
    void openPane()
    {
        if (pane)
            pane->cleanUp();
        pane = makePane(kSession);
        host->addSessionWithViewController(pane);
    }
    void TearDown() override
    {
        pane.reset();
        ChatPaneTest::TearDown();
    }

public:
    // A message of the session, as the messaging layer hands it to the pane.
    MessageRef simMessage(const std::string& id, const Sim& given = Sim())
    {
        sim::SimMessage& message = m_session->addMessage(QorString(id));
        lastSimMessage = &message;
        message.setAnswer(&IVelaMessage::GetSenderID, QorString(given.sender));
        message.setAnswer(&IVelaMessage::GetSenderName, QorString(given.sender));
        message.setAnswer(&IVelaMessage::GetSessionID, QorString(kSession));
        message.setAnswer(&IVelaMessage::GetMessageType, given.type);
        message.setAnswer(&IVelaMessage::GetBody, QorString(given.body));
        message.setAnswer(&IVelaMessage::GetTimeStamp,
                          Qor::Time::FromMilliseconds(int64_t((m_start + given.secondsFromStart) * 1000)));
        message.setAnswer(&IVelaMessage::IsUnread, given.unread);
        message.setAnswer(&IVelaMessage::IsOffline, given.offline);
        message.setAnswer(&IVelaMessage::GetServerSideTime, given.serverTime);
        message.setAnswer(&IVelaMessage::IsSupportedMessage, true);
        if (!given.guid.empty())
            message.setAnswer(&IVelaMessage::GetXMPPGuid, QorString(given.guid));
        return pane->getChatSession()->getMessageByID(id);
    }
    // Messages from Bob, m0 .. m(count-1), taken in while the list follows its end.
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            pane->receiveMessage(simMessage("m" + std::to_string(i), Sim().at(i)), true, true);
    }

    VMChatMessagesTextView& list() { return *pane->textView(); }
    // The IDs of a list's message runs, top to bottom.
    static std::vector<std::string> idsIn(VMChatMessagesTextView& shown)
    {
        std::vector<std::string> ids;
        const auto& storage = shown.textStorage();
        storage->enumerateAttribute("messageID", { 0, storage->length() }, ui::TextStorage::Direction::Forwards,
                                    [&](const ui::TextAttributes& attributes, base::Range) {
                                        const base::Value id = attributes.customValue("messageID");
                                        if (id.isString())
                                            ids.push_back(id.stringValue());
                                        return true;
                                    });
        return ids;
    }
    // The IDs of the live list's message runs, top to bottom.
    std::vector<std::string> listedIDs() { return idsIn(list()); }
    // The user scrolled up to the top of the list.
    void scrollToTop()
    {
        list().scrollPoint({ 0, 0 });
        list().setShouldAutoScroll(false);
    }
    bool showsTheEnd()
    {
        const ui::Rect visible = list().visibleRect();
        return visible.maxY() >= list().frame().height() - 1;
    }

    std::shared_ptr<VMChatViewController> pane;
    sim::SimChatSession* m_session { nullptr };
    // The business message simMessage made last.
    sim::SimMessage* lastSimMessage { nullptr };
    double m_start { 0 };
};

} // namespace ptui::test
