// Messages marked unread in a chat pane: the pill that counts the marks above
// the view, the clearing of marks the user has seen, the marks the user just
// set here, a click on the pill (into the list or into the history), the
// activation of the pane and the clean-up of marks the session lost.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "base/Notification.h"
#include "base/NotificationCenter.h"
#include "base/Subscriptions.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneDesktopTestSupport.h"
#include "ui/MenuItem.h"

namespace ptui::test {
namespace {

using Times = std::optional<std::vector<int64_t>>;
using Guids = std::vector<Qor::CStringT<char>>;

// Bob's messages m0 .. m59 fill the live list, which shows its end; message i
// has the GUID "g<i>" and the server time timeOf(i). m5 is a long one. The
// session reports every message marked and takes every mark change.
class ChatPaneMarkUnreadTest : public ChatPaneDesktopTest {
protected:
    static constexpr int kCount = 60;
    static constexpr int kLong = 5;
    // A mark older and one newer than every message, which the session cannot resolve.
    static constexpr int64_t kGoneOld = 1'000;
    static constexpr int64_t kGoneNew = 9'000'000;

    static int64_t timeOf(int i) { return 2'000'000 + 1'000 * i; }
    static std::string idOf(int i) { return "m" + std::to_string(i); }
    static QorString guidOf(int i) { return QorString("g" + std::to_string(i)); }

    void SetUp() override
    {
        ChatPaneDesktopTest::SetUp();
        for (int i = 0; i < kCount; ++i) {
            Sim message = Sim().at(i).serverTimeOf(static_cast<uint64_t>(timeOf(i))).withGuid(guidOf(i).str());
            if (i == kLong)
                message.body = std::string(300, 'x');
            pane->receiveMessage(simMessage(idOf(i), message), true, false);
        }
        ASSERT_TRUE(showsTheEnd());
        // What the scrolling while filling scheduled runs before the session reports marks.
        advance(1.0);
        calls().clear();
        messenger().setAnswer(&IVelaMessenger::SearchMessageContext, true);
        for (auto change : { &IVelaChatSession::IsMessageMarkUnread, &IVelaChatSession::UnmarkUnreadMessage,
                             &IVelaChatSession::MarkMessageAsUnread })
            m_session->setAnswer(change, true);
    }

    // The session's marks: the messages of those indexes and the extra times.
    void mark(const std::vector<int>& indexes, const std::vector<int64_t>& extra = {})
    {
        std::vector<int64_t> times = extra;
        for (const int i : indexes)
            times.push_back(timeOf(i));
        m_session->setMarkedUnreadTimes(times);
    }
    // The messaging layer tells that the session's marks changed.
    static void sessionChanged() { base::NotificationCenter::defaultCenter()->post("kIM_ChatSessionUnreadUpdate"); }

    VMNewMessageReceivedView& pill() { return *pane->favoriteMsgRemindView(); }
    // The pill's count while it shows.
    std::optional<uint64_t> shown() { return pill().isHidden() ? std::nullopt : std::optional(pill().unreadMessage()); }

    std::vector<std::string> idsInView()
    {
        return list().getMessageIDArrayInRange(list().currentVisibleCharRange()).value_or(std::vector<std::string> {});
    }
    bool inView(int i)
    {
        const auto ids = idsInView();
        return std::find(ids.begin(), ids.end(), idOf(i)) != ids.end();
    }
    // The GUIDs whose marks the pane cleared, in order.
    Guids unmarked()
    {
        Guids guids;
        for (const auto& call : calls().calls(&IVelaChatSession::UnmarkUnreadMessage))
            guids.push_back(call.arg<0>());
        return guids;
    }
    Guids marked()
    {
        Guids guids;
        for (const auto& call : calls().calls(&IVelaChatSession::MarkMessageAsUnread))
            guids.push_back(call.arg<0>());
        return guids;
    }
    static bool holds(const Guids& guids, const QorString& guid)
    {
        return std::find(guids.begin(), guids.end(), guid) != guids.end();
    }
    // The GUIDs of the messages in view.
    Guids guidsInView()
    {
        Guids guids;
        for (const std::string& id : idsInView())
            guids.push_back(QorString("g" + id.substr(1)));
        return guids;
    }
    void clickPill() { pane->newMessageReceivedViewClicked(pill()); }
    size_t contextSearches() { return calls().count(&IVelaMessenger::SearchMessageContext); }
};

TEST_F(ChatPaneMarkUnreadTest, ThePillCountsTheMarksAboveTheViewHalfASecondAfterAChange)
{
    struct Case {
        const char* what;
        std::vector<int> indexes;
        std::vector<int64_t> extra;
        std::optional<uint64_t> shown;
    };
    const Case cases[] = {
        { "three marks above the view", { 0, 1, 2 }, {}, 3 },
        { "two above and one the session lost", { 0, 1 }, { kGoneOld }, 3 },
        { "only a lost mark", {}, { kGoneNew }, 1 },
        { "only a mark in view", { kCount - 1 }, {}, std::nullopt },
        { "no marks", {}, {}, std::nullopt },
    };
    // The pill reads the session's mark list only; nothing is cleared meanwhile.
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pill().setHidden(true);
        if (c.indexes.empty() && c.extra.empty())
            m_session->setMarkedUnreadTimes(std::nullopt);
        else
            mark(c.indexes, c.extra);
        sessionChanged();
        advance(0.45);
        EXPECT_EQ(shown(), std::nullopt) << "not before half a second";
        advance(0.1);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(ChatPaneMarkUnreadTest, MarksScrolledIntoViewAreClearedASecondLaterAndThePillGoes)
{
    mark({ 0, 1, 2 });
    sessionChanged();
    advance(0.5);
    ASSERT_EQ(shown(), 3u);

    scrollToTop();
    advance(0.5);
    EXPECT_EQ(shown(), std::nullopt) << "no mark is above the view any more";
    advance(0.45);
    EXPECT_TRUE(unmarked().empty()) << "not before a second";
    advance(0.1);
    const Guids cleared = unmarked();
    EXPECT_EQ(cleared, guidsInView()) << "every marked message in view, top to bottom";
    for (const int i : { 0, 1, 2 })
        EXPECT_TRUE(holds(cleared, guidOf(i))) << i;

    // Messages the session does not report marked are left alone.
    calls().clear();
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
    list().scrollPoint({ 0, 40 });
    advance(1.0);
    EXPECT_TRUE(unmarked().empty());
}

TEST_F(ChatPaneMarkUnreadTest, AMarkMadeHereStaysInViewUntilThePaneIsActivatedAgain)
{
    const int last = kCount - 1;
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
    list().setSelectedRange({ list().findMessageRangeWithMessageID(idOf(last)).location, 1 });
    pane->onMenuMarkUnread(*ui::MenuItem::create("item"));
    ASSERT_EQ(marked(), Guids { guidOf(last) });
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, true);
    mark({ last });

    ASSERT_TRUE(inView(last));
    pane->schedule2CleanVisibleAreaMarkUnreadMsg();
    advance(1.0);
    EXPECT_FALSE(unmarked().empty()) << "older marks in view are cleared";
    EXPECT_FALSE(holds(unmarked(), guidOf(last))) << "the user's own mark stays";

    calls().clear();
    pane->sessionActiveChanged(true);
    advance(1.0);
    EXPECT_TRUE(holds(unmarked(), guidOf(last)));
}

TEST_F(ChatPaneMarkUnreadTest, AMarkClearedElsewhereIsNoLongerSpared)
{
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
    list().setSelectedRange({ list().findMessageRangeWithMessageID(idOf(kCount - 1)).location, 1 });
    pane->onMenuMarkUnread(*ui::MenuItem::create("item"));
    ASSERT_EQ(pane->newAddedMarkUnreadMsgArray().size(), 1u);

    sessionChanged();
    EXPECT_TRUE(pane->newAddedMarkUnreadMsgArray().empty());
}

TEST_F(ChatPaneMarkUnreadTest, APillClickBringsTheNewestMarkAtOrAboveTheViewIntoTheList)
{
    struct Case {
        const char* what;
        std::vector<int> indexes;
        int expected;
    };
    const Case cases[] = {
        { "the newest of two above", { 3, 10 }, 10 },
        { "a long message, by its first character", { kLong }, kLong },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list().scrollToEndOfDocument();
        mark(c.indexes, { kGoneNew });
        clickPill();
        const base::Range run = list().findMessageRangeWithMessageID(idOf(c.expected));
        EXPECT_TRUE(list().currentVisibleCharRange().location <= run.location);
        EXPECT_TRUE(inView(c.expected));
        EXPECT_EQ(contextSearches(), 0u);
    }
}

TEST_F(ChatPaneMarkUnreadTest, APillClickOnAMarkNotLoadedJumpsIntoTheHistory)
{
    std::vector<base::Dictionary> jumps;
    base::Subscriptions observers;
    observers.observe("kIM_JumpToHistory", nullptr, [&](const base::Notification& note) {
        jumps.push_back(note.userInfo().value_or(base::Dictionary()));
    });
    const int64_t stored = 1'500'123;
    simMessage("stored", Sim().serverTimeOf(stored).withGuid("g-stored"));
    struct Case {
        const char* what;
        Times marks;
        bool emptyList;
        int64_t asked;
    };
    const Case cases[] = {
        { "a mark the session lost", std::vector<int64_t> { kGoneOld }, false, kGoneOld },
        { "a message the session has but the list does not", std::vector<int64_t> { stored }, false, stored },
        { "an empty list: the newest mark", std::vector<int64_t> { timeOf(1), timeOf(2) }, true, timeOf(2) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jumps.clear();
        if (c.emptyList)
            pane->cleanAllMessages();
        m_session->setMarkedUnreadTimes(c.marks);
        clickPill();
        const auto& search = calls().last(&IVelaMessenger::SearchMessageContext).arguments;
        EXPECT_EQ(std::get<0>(search), QorString(kSession));
        EXPECT_EQ(std::get<1>(search), c.asked);
        EXPECT_EQ(std::get<2>(search), 20);
        ASSERT_EQ(jumps.size(), 1u);
        EXPECT_EQ(jumps[0]["sessionID"], base::Value(kSession));
        EXPECT_EQ(jumps[0]["requestID"].stringValue(), messenger().lastRequestId().str());
        EXPECT_EQ(jumps[0]["date"].doubleValue(), static_cast<double>(c.asked / 1000));
        EXPECT_EQ(pane->searchMarkUnreadMsgSvrSideTime(), static_cast<uint64_t>(c.asked));
    }

    // A search the messenger refuses leaves everything as it was.
    jumps.clear();
    messenger().setAnswer(&IVelaMessenger::SearchMessageContext, false);
    clickPill();
    EXPECT_TRUE(jumps.empty());
    EXPECT_EQ(pane->searchMarkUnreadMsgSvrSideTime(), 0u);
}

TEST_F(ChatPaneMarkUnreadTest, AnEmptyListWithMarksShowsTheirTotal)
{
    pane->cleanAllMessages();
    mark({ 1, 2 }, { kGoneOld });
    pane->updateMarkUnreadReminderView();
    EXPECT_EQ(shown(), 3u);
}

TEST_F(ChatPaneMarkUnreadTest, AClickWithNoMarkAtOrAboveTheViewDropsTheLostMarks)
{
    // The session lists the marks newest first: the lost one, then m59 and m58.
    mark({ kCount - 2, kCount - 1 }, { kGoneNew });
    list().scrollPoint({ 0, 0 });
    clickPill();
    EXPECT_EQ(calls().count(&IVelaChatSession::ClearAllMarkedUnreadMessage), 1u);
    EXPECT_EQ(marked(), (Guids { guidOf(kCount - 1), guidOf(kCount - 2) })) << "the others marked again, newest first";
    EXPECT_EQ(contextSearches(), 0u);

    // With every mark resolvable nothing is dropped; without marks the pill just goes.
    calls().clear();
    mark({ kCount - 1 });
    clickPill();
    m_session->setMarkedUnreadTimes(std::nullopt);
    pill().setHidden(false);
    clickPill();
    EXPECT_EQ(calls().count(&IVelaChatSession::ClearAllMarkedUnreadMessage), 0u);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(pill().isHidden());
}

TEST_F(ChatPaneMarkUnreadTest, ActivationScrollsToTheEndWhenTheNewestMarkIsBelowTheView)
{
    struct Case {
        const char* what;
        std::vector<int> indexes;
        bool atEnd;
    };
    const Case cases[] = {
        { "the newest message marked", { 0, kCount - 1 }, true },
        { "only marks above", { 0, 1 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scrollToTop();
        mark(c.indexes);
        pane->sessionActiveChanged(true);
        EXPECT_EQ(showsTheEnd(), c.atEnd);
    }
}

TEST_F(ChatPaneMarkUnreadTest, AFinishedJumpClearsItsMarkOrDropsTheLostOnes)
{
    // With the list empty, the click jumps to the newest mark, m3.
    pane->cleanAllMessages();
    mark({ 3 });
    clickPill();
    ASSERT_EQ(pane->searchMarkUnreadMsgSvrSideTime(), static_cast<uint64_t>(timeOf(3)));

    pane->onJumpToSearchMarkUnreadMsg(ui::MenuItem::create("sender").get());
    EXPECT_EQ(pane->searchMarkUnreadMsgSvrSideTime(), static_cast<uint64_t>(timeOf(3))) << "only a nil sender finishes";
    pane->onJumpToSearchMarkUnreadMsg();
    EXPECT_EQ(unmarked(), Guids { guidOf(3) });
    EXPECT_EQ(pane->searchMarkUnreadMsgSvrSideTime(), 0u);
    pane->onJumpToSearchMarkUnreadMsg();
    EXPECT_EQ(unmarked().size(), 1u) << "finished once";

    // A jump to a mark whose message never comes re-validates the marks.
    mark({ 4 }, { kGoneNew });
    clickPill();
    ASSERT_EQ(pane->searchMarkUnreadMsgSvrSideTime(), static_cast<uint64_t>(kGoneNew));
    pane->onJumpToSearchMarkUnreadMsg();
    EXPECT_EQ(calls().count(&IVelaChatSession::ClearAllMarkedUnreadMessage), 1u);
    EXPECT_EQ(marked(), Guids { guidOf(4) });
    EXPECT_EQ(pane->searchMarkUnreadMsgSvrSideTime(), 0u);
}

TEST_F(ChatPaneMarkUnreadTest, AMarkSeenInTheJumpViewIsClearedOnlyWhileConnected)
{
    struct Case {
        bool connected;
        Guids cleared;
    };
    for (const Case& c : { Case { false, {} }, Case { true, { guidOf(7) } } }) {
        SCOPED_TRACE(c.connected);
        calls().clear();
        messenger().setConnected(c.connected);
        pane->unmarkUnreadInHistoryViewByXmpp(guidOf(7).str());
        EXPECT_EQ(unmarked(), c.cleared);
    }
}

} // namespace
} // namespace ptui::test
