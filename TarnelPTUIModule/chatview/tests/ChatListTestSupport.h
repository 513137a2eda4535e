#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMDateAdditions.h"
#include "base/DateFormatter.h"
#include "base/Strings.h"
#include "business/IVelaChatSession.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "core/VMMessageAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/QorSettings.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessenger.h"
#include "ui/TextStorage.h"

namespace ptui::test {

// A pane that answers what the list asks and notes the voice cells it is given.
class RecordingListDelegate : public VMChatMessagesTextViewDelegate {
public:
    std::optional<bool> isDisableShare() override { return disableShare; }
    std::optional<ui::ImageRef> getImageByFriendID(const std::string& jid) override
    {
        avatarRequests.push_back(jid);
        return ui::ImageRef();
    }
    void updateCurrentVoiceCell(const std::shared_ptr<VMPTIMVoiceCell>& cell) override { voiceCells.push_back(cell); }

    std::optional<bool> disableShare;
    std::vector<std::string> avatarRequests;
    std::vector<std::shared_ptr<VMPTIMVoiceCell>> voiceCells;
};

// One paragraph of the list: its range, text and custom attributes at its start.
struct ListRun {
    base::Range range;
    std::u16string text;
    ui::TextAttributes attributes;
    int32_t uiType() const { return attributes.customValue("UIType").intValue(); }
    base::Value value(const std::string& key) const { return attributes.customValue(key); }
};

// The pre-meeting module brought up with a signed-in user "me@x", one chat
// session "s1" and the live list of that session.
class ChatListTest : public PreMeetingTest {
protected:
    using MessageRef = VMChatMessagesTextView::MessageRef;
    static constexpr const char* kMe = "me@x";
    static constexpr const char* kBob = "bob@x";

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        messenger().setMyself(kMe);
        m_session = &messenger().addSession("s1");
        m_list = makeList(false);
        m_list->setListDelegate(m_delegate);
        m_noon = noonToday();
    }
    void TearDown() override
    {
        m_list->cleanUp();
        m_list.reset();
        PreMeetingTest::TearDown();
    }

public:
    // Used by the tables' lambdas as well.
    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    sim::SimChatSession& session() { return *m_session; }
    VMChatMessagesTextView& list() { return *m_list; }

    static std::shared_ptr<VMChatMessagesTextView> makeList(bool history)
    {
        auto view = VMChatMessagesTextView::create(ui::Rect(0, 0, 800, 600));
        view->setSessionID(std::string("s1"));
        view->setIsHistory(history);
        return view;
    }

    // Midday of the clock's day, so that minutes either side stay on it.
    static base::Date noonToday()
    {
        base::DateFormatter day;
        day.setDateFormat("yyyy-MM-dd HH:mm");
        return *day.dateFromString(VMDateAdditions::stringWithPattern(base::Date::now(), "yyyy-MM-dd") + " 12:00");
    }
    // The clock's day at noon, moved by seconds.
    base::Date at(double seconds) const { return base::Date(m_noon.timeIntervalSince1970() + seconds); }

    static MessageRef message(const std::string& id, const std::string& sender, base::Date time, int32_t type = 0,
                              const std::string& body = "hi")
    {
        auto result = VMMessageAdapter::init();
        result->m_msgID = id;
        // Named as the simulated messenger names it: a GUID that is not its ID.
        result->m_XMPPGuid = sim::SimChatSession::defaultXMPPGuidOf(Qor::CStringT<char>(id)).str();
        result->m_senderID = sender;
        result->m_senderName = sender;
        result->m_timeStamp = time;
        result->m_msgType = type;
        result->m_msgBody = body;
        result->m_isSupportedMessage = true;
        return result;
    }

    // The product's web address, as the settings give it.
    static void setProductDomain(const char* domain)
    {
        Qor::GetAppContext()->WriteString("conf.webserver", domain, Qor::CStringT<char>("PT"));
    }

    // The list's paragraphs in order.
    static std::vector<ListRun> runsOf(const VMChatMessagesTextView& view)
    {
        std::vector<ListRun> runs;
        const auto& storage = view.textStorage();
        const std::u16string& text = storage->characters();
        uint64_t start = 0;
        for (uint64_t i = 0; i < text.size(); ++i) {
            if (text[i] != 0x2029)
                continue;
            runs.push_back({ { start, i + 1 - start }, text.substr(start, i + 1 - start), storage->attributesAtIndex(start) });
            start = i + 1;
        }
        return runs;
    }

protected:
    std::vector<ListRun> runs() const { return runsOf(*m_list); }
    static std::vector<int32_t> kindsOf(const std::vector<ListRun>& runs)
    {
        std::vector<int32_t> kinds;
        for (const auto& run : runs)
            kinds.push_back(run.uiType());
        return kinds;
    }
    static ui::ParagraphStyle styleOf(const ListRun& run)
    {
        return run.attributes.paragraphStyle.value_or(ui::ParagraphStyle());
    }
    template <class Cell>
    static std::shared_ptr<Cell> cellOf(const ListRun& run)
    {
        return run.attributes.attachment ? std::dynamic_pointer_cast<Cell>(run.attributes.attachment->cell) : nullptr;
    }

    sim::SimChatSession* m_session { nullptr };
    std::shared_ptr<VMChatMessagesTextView> m_list;
    std::shared_ptr<RecordingListDelegate> m_delegate { std::make_shared<RecordingListDelegate>() };
    base::Date m_noon;
};

} // namespace ptui::test
