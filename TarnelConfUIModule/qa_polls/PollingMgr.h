#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Singleton.h"
#include "qa_polls/PollingData.h"

class IVelaPollingDoc;
namespace base {
class Timer;
}

// The meeting's bridge to the business layer's poll component, one per
// process: every poll window sends its requests and asks its role and count
// questions here, and takes its snapshots from here. It keeps whether the
// poll documents have arrived, whether the local user has submitted the
// unfinished poll, and runs the one-second elapsed-time timer of the running
// poll. The one poll sink (PollingObserver) is registered with the poll
// component at init and removed when the manager goes.
//
// Requests answer only whether the business layer took them; their outcome
// arrives later through the sink. Without the poll or conference interface
// requests answer NO, counts 0 and snapshots null.
class PollingMgr : public base::Object {
public:
    static PollingMgr* sharedInstance() { return sharedSlot().get(); }
    ~PollingMgr() override;

    // Each takes a poll id (empty: none) and answers whether the request was taken.
    bool startPoll(const std::string& pollId);
    bool reStartPoll(const std::string& pollId);
    bool closePoll(const std::string& pollId);
    bool sharePollResult(const std::string& pollId);
    bool stopPollSharing(const std::string& pollId);
    bool submitPoll(const std::string& pollId);
    bool fetchPoll();

    // Writes the local user's choice of one answer to the business layer;
    // nothing when an id, the poll, its question or the answer is missing.
    void saveAnswerResult(const std::string& pollId, const std::string& questionId, const std::string& answerId, bool result);

    int32_t getPollingCount() const;
    PollingDataRef getPollingByIndex(int32_t index) const;
    PollingDataRef getPollingByID(const std::string& pollId) const;
    // 1-based position; 0 for no id or no poll component.
    int32_t getPollingIndexByID(const std::string& pollId) const;
    // The page where polls are written: "" when the business layer gives
    // none, nullopt without the poll component.
    std::optional<std::string> getPollingEditUrl() const;
    // Users expected to vote.
    int32_t getTotalUserCount() const;
    int32_t getVoteUserCountByPollingID(const std::string& pollId) const;

    // The poll component's role tests; isWebinarHost says the local user runs the polls.
    bool isWebinarHost() const;
    bool isWebinarPanelist() const;
    bool isWebinarAttendee() const;
    bool isAllowPanelistVote() const;
    // Conference command 108 (YES) or 109 (NO).
    void saveAllowPanelistVoteState(bool allowed);
    // Conference command 70.
    void editPollForMeeting();
    // Whether the poll button and the poll menu item are offered.
    virtual bool hasPollCapability() const;

    // A snapshot of a poll document; null for none. Question and answer
    // items the business layer answers null for are left out.
    static PollingDataRef getPollingData(IVelaPollingDoc* doc);

    void onPollingDataReceived() { m_pollingDataReceived = true; }
    bool pollReady() const { return m_pollingDataReceived; }

    // The repeating elapsed-time timer: started only when none runs; each
    // tick adds a second and has the result window redraw its time.
    void startTimer(double interval);
    void stopTimer();
    void onTimer(base::Timer& timer);
    bool hasTimer() const { return m_pollTimer != nullptr; }

    int64_t elaspedTime() const { return m_elaspedTime; }
    void setElaspedTime(int64_t seconds) { m_elaspedTime = seconds; }
    bool hasSubmitPolling() const { return m_hasSubmitPolling; }
    void setHasSubmitPolling(bool submitted) { m_hasSubmitPolling = submitted; }

    // Run for every meeting's UI: forgets the documents and the timer,
    // registers the poll sink, and has the original host's polls edited.
    void init();
    void cleanUp();

protected:
    PollingMgr() = default;

private:
    static base::Singleton<PollingMgr>& sharedSlot();
    // Sends a request on the poll component; NO without id or component.
    template <class Request>
    bool send(const std::string& pollId, Request request);

    bool m_pollingDataReceived { false };
    std::shared_ptr<base::Timer> m_pollTimer;
    int64_t m_elaspedTime { 0 };
    bool m_hasSubmitPolling { false };
};
