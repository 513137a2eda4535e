#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "meetingwindow/VMConfStyleActionProtocol.h"

class VMConfStyleHelper;

// The share-only meeting of a client started only to share its screen: the
// meeting window stays hidden, the share starts at once, the client leaves
// when its share ends or is cancelled before it starts, and turns normal
// when another participant's share takes over after its own had started.
class VMConfStyleActionShareOnly : public base::Object, public VMConfStyleActionProtocol {
public:
    static constexpr double kSwitchToNormalDelay = 0.1;

    // `styleHelper` (held weakly) is told to turn normal.
    static std::shared_ptr<VMConfStyleActionShareOnly> create(const std::shared_ptr<VMConfStyleHelper>& styleHelper);

    void initUI() override { m_isSharingOnlyStarted = false; }
    void onConfReady() override { }
    // The meeting window stays hidden whatever is asked.
    void showUI(bool show) override;
    bool isAble2ShowMeetingWindow() const override { return false; }
    bool isAble2ShowVideosInMeeting() const override { return false; }
    bool respondsMeetingUIEvents() const override { return m_isSharingOnlyStarted; }
    bool shouldStartShareDirectly() const override { return true; }
    bool shouldHideExitingBackgroundWindow() const override { return true; }
    void onSharingSendingStarted() override { m_isSharingOnlyStarted = true; }
    void onFailed2StartSharing() override;
    void cancelSelectingSharing() override;
    void onStopSharing(bool leavingMeeting, bool leaveSharingOnly) override;
    void onAnotherSharingActived() override;

    bool isSharingOnlyStarted() const { return m_isSharingOnlyStarted; }

protected:
    VMConfStyleActionShareOnly() = default;

private:
    bool m_isSharingOnlyStarted { false };
    std::weak_ptr<VMConfStyleHelper> m_styleHelper;
    base::Subscriptions m_subscriptions;
};
