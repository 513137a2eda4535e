#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"

class VPInvitationItemAdapter;
class VPMeetingItemAdapter;

// Holds a join or a call acceptance that arrives while a meeting runs: the
// running meeting is made to leave, and the request runs 0.1 s after the host
// reports that the new meeting's user interface exists. One request waits at
// most; the newest wins.
class VPJoinConfHelper : public base::Object {
public:
    static std::shared_ptr<VPJoinConfHelper> init();
    ~VPJoinConfHelper() override;

    // Accepts an incoming call now, or after the running meeting has left.
    int acceptVideoCall(const std::shared_ptr<VPInvitationItemAdapter>& invitation, const std::string& templ);
    // A refusal goes at once; an acceptance waits for a running meeting to
    // leave.
    void webJoinConfirm(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join);

    bool needJoin() const { return m_needJoin; }
    // Runs the waiting request, if any, and forgets it.
    void executeInvocation();
    void reset();
    void cleanup();

protected:
    VPJoinConfHelper() = default;

private:
    // Keeps `request` as the one waiting request.
    void createInvocation(std::function<void()> request);
    void onConfInstanceDidCreated();

    std::function<void()> m_invocationJoin;
    bool m_needJoin { false };
    base::Subscriptions m_subscriptions;
};
