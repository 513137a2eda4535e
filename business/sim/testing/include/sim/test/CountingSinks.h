/*
 * Two independent in-process tallies, one for Q&A reports and one for breakout reports. Each
 * override drops its arguments and adds one to its object's own counter, which a test reads
 * directly. The sinks keep no order, kind or payload, and need no calls in a set order.
 */
#pragma once

// Sinks that take every report and only count them: for tests that need a
// sink registered so the reports reach somewhere, and look at nothing else.

#include <cstdint>
#include <vector>

#include "business/IQorBOEventSink.h"
#include "business/IVelaQAUI.h"

namespace sim::test {

// The overrides share one counter, so different kinds of report add up: one OnAddQuestion followed
// by one OnQuestionDismissed leaves it at 2, with no way to tell which came first.
class CountingQASink final : public IVelaQAUI {
public:
    void OnStartConnecting() override { ++heard; }
    void NotifyConnectResult(bool) override { ++heard; }
    void OnReloadAll() override { ++heard; }
    void OnAddQuestion(const QorString&, bool) override { ++heard; }
    void OnAddAnswer(const QorString&, bool) override { ++heard; }
    void OnAnswerSenderNameChanged(const QorString&, const QorString&) override { ++heard; }
    void OnRecieveQuestion(const QorString&) override { ++heard; }
    void OnRecieveAnswer(const QorString&) override { ++heard; }
    void OnQuestionMarkedAsAnswered(const QorString&) override { ++heard; }
    void OnChattedAttendeeUpdated(const uint32_t&) override { ++heard; }
    void OnQuestionDismissed(const QorString&) override { ++heard; }
    void OnQuestionReopened(const QorString&) override { ++heard; }
    void OnQuestionUpvoted(const QorString&, bool) override { ++heard; }
    void OnQuestionUpvoteRevoked(const QorString&, bool) override { ++heard; }
    void OnUserStartComposing(const QorString&) override { ++heard; }
    void OnUserEndComposing(const QorString&) override { ++heard; }
    void OnUserStartLivingReply(const QorString&) override { ++heard; }
    void OnUserEndLivingReply(const QorString&) override { ++heard; }
    void OnUserListChanged() override { ++heard; }
    void OnAttendeeRemoved(const uint32_t&) override { ++heard; }
    void OnWebinarAttendeeRaisedHand(uint32_t) override { ++heard; }
    void OnWebinarAttendeeLoweredHand(uint32_t) override { ++heard; }
    void OnWebinarAttendeeGuestStatusChanged(uint32_t, bool) override { ++heard; }

    // Starts at 0 for each object and nothing here resets it, so a test that wants the count for
    // one step must compare with an earlier reading or write 0 itself. It is a plain int without
    // locking, so reports and reads must not overlap across threads.
    int heard { 0 };
};

class CountingBOSink final : public IQorBOEventSink {
public:
    // The list arrives by non-const reference but is left untouched, and one call counts once
    // however many users it holds, even when it is empty.
    void OnBOUserListUpdated(std::vector<tagQorBOUserUpdateInfo>&) override { ++heard; }
    void OnMasterConfUserListUpdated(const std::vector<QorString>&, const std::vector<QorString>&,
                                     const std::vector<QorString>&) override
    {
        ++heard;
    }
    void OnMasterConfHostChanged(const QorString&, bool) override { ++heard; }
    void OnBOControlStatusChanged(int32_t) override { ++heard; }
    void OnBOControllerJoinedThisBO() override { ++heard; }
    void OnBOControllerLeftThisBO() override { ++heard; }
    void OnIgnoredEventA() override { ++heard; }
    void OnBOStoppingTick(int32_t) override { ++heard; }
    void OnHelpRequestReceived(const QorString&) override { ++heard; }
    // The pointer is never dereferenced or kept, so a null is counted like a live object and its
    // lifetime does not matter here.
    void OnBOStartRequestReceived(IQorBOObject*) override { ++heard; }
    void OnBOStopRequestReceived(int32_t) override { ++heard; }
    void OnHelpRequestHandleResultReceived(int32_t) override { ++heard; }
    void OnIgnoredEventB() override { ++heard; }
    void OnNewBroadcastMessageReceived(const QorString&, uint32_t) override { ++heard; }
    void OnBOSwitchRequestReceived(IQorBOObject*) override { ++heard; }

    // Separate from the Q&A sink's counter, and counts the OnIgnoredEventA and OnIgnoredEventB
    // calls as well.
    int heard { 0 };
};

} // namespace sim::test
