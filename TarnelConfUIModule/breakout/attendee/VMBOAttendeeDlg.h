#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMBOWarningView.h"
#include "VCommonUI/VMButton.h"
#include "participants/VMInvisibleWindow.h"

// A participant's room panel: "You have been assigned to Breakout Room:" with
// "Join Breakout Room" or "Return to Main Session", and, while the rooms
// close, the countdown that returns the participant to the main session by
// itself when it reaches 1.
//
// Status: 1 and 3 not in the room, 2 inside, 4 the rooms are closing.
class VMBOAttendeeDlg : public VMInvisibleWindow {
public:
    static constexpr double kWidth = 400;
    // No countdown runs.
    static constexpr int32_t kNoCountdown = 999999999;

    static std::shared_ptr<VMBOAttendeeDlg> create();
    ~VMBOAttendeeDlg() override;

    void showWindow(bool show);
    void sizeToFit();

    int32_t boUserStatus() const { return m_boUserStatus; }
    void setBoUserStatus(int32_t status);
    const std::string& sessionName() const { return m_sessionName; }
    void setSessionName(std::string name);
    const std::string& sessionBID() const { return m_sessionBID; }
    void setSessionBID(std::string bid) { m_sessionBID = std::move(bid); }
    // -1 once the countdown returned the participant.
    int32_t secondsRemain() const { return m_secondsRemain; }
    // Only stores: the panel's own tick goes on from there.
    void setSecondsRemain(int32_t seconds) { m_secondsRemain = seconds; }
    // Shows the countdown at `seconds` and ticks it down once a second.
    void updateRemainSeconds(int32_t seconds);

    void onJoinButtonClicked();
    void onLeaveButtonClicked();
    void onTick();

    const std::shared_ptr<VMButton>& joinButton() const { return m_joinButton; }
    const std::shared_ptr<VMButton>& leaveButton() const { return m_leaveButton; }
    const VMBOWarningViewRef& warningView() const { return m_warningView; }
    const VMBOWarningViewRef& sessionNameView() const { return m_sessionNameView; }
    // The countdown lines.
    const VMBOWarningViewRef& warningView2() const { return m_warningView2; }
    const VMBOWarningViewRef& warningView3() const { return m_warningView3; }

protected:
    VMBOAttendeeDlg();
    void init();

private:
    int32_t m_boUserStatus { 0 };
    int32_t m_secondsRemain { kNoCountdown };
    std::shared_ptr<VMButton> m_joinButton;
    std::shared_ptr<VMButton> m_leaveButton;
    VMBOWarningViewRef m_warningView;
    VMBOWarningViewRef m_sessionNameView;
    std::string m_sessionName;
    VMBOWarningViewRef m_warningView2;
    VMBOWarningViewRef m_warningView3;
    std::string m_sessionBID;
};
