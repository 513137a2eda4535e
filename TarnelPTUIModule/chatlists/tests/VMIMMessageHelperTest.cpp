// The messaging helper: what a sign-in registers with the business layer and
// in which order, clean-up and new sinks after it, and the end of a voice
// message's playback passed to the chat manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "business/IPrivateStickerMgr.h"
#include "business/ITNPTAppAPI.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMIMStickerUISink.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

// The steps of the recording neighbours and of the business layer in one
// order: a neighbour's step is filed before the business calls made after it.
class Steps {
public:
    // The constructor takes the call log that note() measures positions against and since() merges
    // with.
    explicit Steps(sim::test::TypedCallLog calls)
        : m_calls(calls)
    {
    }
    // A step is filed under the number of business calls logged so far. Noted after three calls,
    // it gets position 3 and so sorts before entries[3], the fourth call.
    void note(std::string step) { m_noted.push_back({ m_calls.size(), std::move(step) }); }
    // Everything since `from`, the business calls as "Interface::Operation".
    std::vector<std::string> since(size_t from) const
    {
        const auto entries = m_calls.entries();
        std::vector<std::string> steps;
        size_t next = 0;
        // Merges the two lists, both already in time order. The index runs one past the last entry
        // so that steps noted after the final business call still come out. Positions in m_noted
        // must not decrease: were the call log cleared between two notes, an old large position
        // would hold back the later small ones.
        for (size_t index = 0; index <= entries.size(); ++index) {
            // The cursor moves over steps older than `from` as well, or the later ones would never
            // be reached. The cut is made by call position, so a step filed at exactly `from`
            // belongs to the result.
            for (; next < m_noted.size() && m_noted[next].first == index; ++next)
                if (index >= from)
                    steps.push_back(m_noted[next].second);
            if (index < entries.size() && index >= from)
                steps.push_back(entries[index].interfaceName + "::" + entries[index].operation);
        }
        return steps;
    }

private:
    sim::test::TypedCallLog m_calls;
    // Each pair holds the number of calls logged at the time of the note, then the step's text.
    std::vector<std::pair<size_t, std::string>> m_noted;
};

class RecordingUserListEvents final : public VMIMUserListEvents {
public:
    explicit RecordingUserListEvents(Steps& steps)
        : m_steps(steps)
    {
    }
    // The flag becomes part of the text, so a test can tell a good sign-in from a failed one by
    // comparing strings.
    void loginFinished(bool flag) override { m_steps.note(flag ? "loginFinished YES" : "loginFinished NO"); }

private:
    Steps& m_steps;
};

// Its overrides note the step and do not call the base class, so the bridge itself makes no
// business calls that would mix with the expected ones.
class RecordingBridge final : public VMIMMsgSinkWrapper {
public:
    static std::shared_ptr<RecordingBridge> create(Steps& steps)
    {
        // The constructor is private, which rules out make_shared, hence the plain new. The user
        // list events get the same Steps, so that loginFinished and registerUISink land in one
        // order.
        std::shared_ptr<RecordingBridge> bridge(new RecordingBridge(steps));
        bridge->setUserListEvents(std::make_shared<RecordingUserListEvents>(steps));
        return bridge;
    }
    void registerUISink() override { m_steps.note("registerUISink"); }
    void unregisterUISink() override { m_steps.note("unregisterUISink"); }
    void cleanup() override { m_steps.note("bridge cleanup"); }

private:
    explicit RecordingBridge(Steps& steps)
        : m_steps(steps)
    {
    }
    // A reference, not a copy: the fixture's Steps has to outlive the bridge.
    Steps& m_steps;
};

class RecordingEmoji final : public VMCustomEmojiMgr {
public:
    explicit RecordingEmoji(Steps& steps)
        : m_steps(steps)
    {
    }
    void onPrepareRegister() override { m_steps.note("onPrepareRegister"); }
    void onUnregistered() override { m_steps.note("onUnregistered"); }

private:
    Steps& m_steps;
};

// The chat manager's answer to the end of a sound, and the handles it was asked about.
class VoiceChatMgr final : public VMChatMgr {
public:
    // The handle is filed before the answer is given, so a test can check separately whether the
    // manager was asked and what came of its answer.
    bool audioVoiceEndWithHandle(uint64_t handle) override
    {
        handles.push_back(handle);
        return answer;
    }
    std::vector<uint64_t> handles;
    bool answer { true };
};

class VMIMMessageHelperTest : public PreMeetingTest {
protected:
    // The order matters: the emoji manager keeps a reference to *steps, so Steps is made first,
    // and the chat manager has its emoji manager before it goes into the root. The recording sinks
    // come last, once the root is installed.
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        steps.emplace(calls());
        chat = std::make_shared<VoiceChatMgr>();
        chat->setCustomEmojiMgr(std::make_shared<RecordingEmoji>(*steps));
        installRootWith({ nullptr, nullptr, chat, nullptr, nullptr });
        useRecordingSinks(helper());
    }
    void TearDown() override
    {
        VPLoader::setSharedInstance(nullptr);
        chat.reset();
        PreMeetingTest::TearDown();
    }

    static VMIMMessageHelper& helper() { return *ptmanagers::imMessageHelper(); }
    // The helper's sinks made again, as recording ones.
    void useRecordingSinks(VMIMMessageHelper& target)
    {
        // The old sinks go before the makers are swapped, and createIMSink() then builds through
        // the new ones. The second maker stays null, which leaves the sticker sink to the helper
        // itself: the sign-in test still finds one.
        target.destroyIMSink();
        target.setMakers({ [this] { return RecordingBridge::create(*steps); }, nullptr });
        target.createIMSink();
    }
    // Posts a sign-in result the way the helper would hear of it. Result 0 counts as success in
    // these tests, and 5 stands for a failure.
    static void signInResult(int64_t result)
    {
        VPPTSinkEventHandler::notifyWparamLparam(kNotiLoginTN, result, 0);
    }
    // The steps of one action, from the business layer's point of view and the neighbours'.
    template <class Action>
    std::vector<std::string> stepsOf(Action action)
    {
        // The position is read before the action runs, so that calls left by the set-up or an
        // earlier action are cut off.
        const size_t from = calls().size();
        action();
        return steps->since(from);
    }

    // Optional because Steps has no default constructor and is filled in SetUp. It is declared
    // before `chat` and so destroyed after it, which suits the emoji manager's reference.
    std::optional<Steps> steps;
    std::shared_ptr<VoiceChatMgr> chat;
};

TEST_F(VMIMMessageHelperTest, ASuccessfulSignInRegistersTheMessagingSinkThenTheStickerSink)
{
    const auto done = stepsOf([] { signInResult(0); });
    const std::vector<std::string> expected { "loginFinished YES", "registerUISink", "ITNPTAppPrimaryAPI::GetPrivateStickerMgr",
                                              "onPrepareRegister", "IPrivateStickerMgr::SetUISink" };
    // What came before the first loginFinished is dropped, and the assert keeps a missing one from
    // being used as the start of a range.
    auto first = std::find(done.begin(), done.end(), expected.front());
    ASSERT_NE(first, done.end()) << ::testing::PrintToString(done);
    std::vector<std::string> ours(first, done.end());
    // Steps that are not in the expected list are removed, since a sign-in may set off others.
    // Repeated expected steps stay: a second registerUISink would give six steps against five and
    // fail.
    std::erase_if(ours, [&](const std::string& step) {
        return std::find(expected.begin(), expected.end(), step) == expected.end();
    });
    EXPECT_EQ(ours, expected) << ::testing::PrintToString(done);
    ASSERT_NE(helper().imStickerUISink(), nullptr);
    EXPECT_EQ(ptApp().privateStickerMgr().callback(), helper().imStickerUISink());
}

TEST_F(VMIMMessageHelperTest, AFailedSignInRegistersNothing)
{
    const auto done = stepsOf([] { signInResult(5); });
    // Counts the unwanted steps instead of comparing the whole list, so whatever else a failed
    // sign-in sets off does not matter here.
    for (const char* step : { "loginFinished YES", "registerUISink", "onPrepareRegister",
                              "ITNPTAppPrimaryAPI::GetPrivateStickerMgr", "IPrivateStickerMgr::SetUISink" })
        EXPECT_EQ(std::count(done.begin(), done.end(), step), 0) << step;
    EXPECT_EQ(ptApp().privateStickerMgr().callback(), nullptr);
}

TEST_F(VMIMMessageHelperTest, WithoutAChatManagerTheStickerSinkIsStillSet)
{
    std::vector<std::string> missing;
    // Looking up the absent chat manager is expected here, so the reporter only collects the
    // names. It captures a local by reference and is replaced again before the test ends.
    ptmanagers::setMissingReporter([&missing](std::string_view name) { missing.emplace_back(name); });
    installRootWithoutChatMgr();
    ASSERT_EQ(ptmanagers::chatMgr(), nullptr);
    // The root was just replaced, so the recording sinks have to be put in place again.
    useRecordingSinks(helper());

    signInResult(0);
    ptmanagers::setMissingReporter(&failUnlessDeclared);
    EXPECT_EQ(ptApp().privateStickerMgr().callback(), helper().imStickerUISink());
    EXPECT_NE(helper().imStickerUISink(), nullptr);
}

TEST_F(VMIMMessageHelperTest, CleanUpFreesTheMessagingSinkFirstAndASecondCleanUpDoesNothing)
{
    // The sign-in gives the business layer a sticker sink, so that the clean-up has one to take
    // back.
    signInResult(0);
    const auto cleaned = stepsOf([] { helper().cleanup(); });
    const std::vector<std::string> expected { "bridge cleanup", "onUnregistered", "ITNPTAppPrimaryAPI::GetPrivateStickerMgr",
                                              "IPrivateStickerMgr::SetUISink" };
    // The exact list is compared without filtering, because the clean-up is called directly and
    // nothing else should take part.
    EXPECT_EQ(cleaned, expected);
    // The business layer is handed a null sink, so it keeps no pointer to the sink that is freed.
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::SetUISink).arg<0>(), nullptr);
    EXPECT_EQ(helper().imSinkWrapper(), nullptr);
    EXPECT_EQ(helper().imStickerUISink(), nullptr);

    EXPECT_TRUE(stepsOf([] { helper().cleanup(); }).empty()) << "nothing is left to free";
}

TEST_F(VMIMMessageHelperTest, AResetAfterTheSinksWereDestroyedBuildsNewSinks)
{
    helper().destroyIMSink();
    ASSERT_EQ(helper().imSinkWrapper(), nullptr);

    const auto done = stepsOf([] { helper().resetIMSink(); });
    // One step only: the reset makes a new sticker sink but does not set it with the business
    // layer, or IPrivateStickerMgr::SetUISink would be listed too.
    EXPECT_EQ(done, (std::vector<std::string> { "registerUISink" }));
    EXPECT_NE(helper().imSinkWrapper(), nullptr);
    EXPECT_NE(helper().imStickerUISink(), nullptr);
}

TEST_F(VMIMMessageHelperTest, OnlyTheEndOfAPlaybackReachesTheChatManager)
{
    // `answered` is what the helper has to return, and `asked` tells whether the chat manager must
    // have seen handle 7.
    struct Case {
        uint32_t status;
        uint32_t result;
        bool chatAnswer;
        bool answered;
        bool asked;
    };
    // Only status 0 with result 1 is passed on, and then the chat manager's own answer comes back,
    // true or false. In the last two rows it would say true, yet the helper returns false without
    // asking.
    const Case cases[] = {
        { 0, 1, true, true, true },
        { 0, 1, false, false, true },
        { 0, 0, true, false, false },
        { 3, 1, true, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status << " result " << c.result);
        // One chat manager serves the rows, so the handles of the row before are cleared.
        chat->handles.clear();
        chat->answer = c.chatAnswer;
        EXPECT_EQ(helper().onDeviceStatusChanged(c.status, c.result, 7), c.answered);
        EXPECT_EQ(chat->handles, c.asked ? std::vector<uint64_t> { 7 } : std::vector<uint64_t> {});
    }
}

} // namespace
} // namespace ptui::test
