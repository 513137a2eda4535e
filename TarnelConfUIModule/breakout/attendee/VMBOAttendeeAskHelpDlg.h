#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMBOWarningView.h"
#include "VCommonUI/VMButton.h"
#include "participants/VMInvisibleWindow.h"

// A participant's "Ask for Help" panel inside a room: "Invite Host" asks the
// host to come (the button rests for 5 seconds), and a coloured line reports
// the host's answer for 5 seconds, or for good while the host is in the room.
class VMBOAttendeeAskHelpDlg : public VMInvisibleWindow {
public:
    static constexpr double kWidth = 400;
    static constexpr double kButtonRest = 5.0;
    static constexpr double kHelpLineTime = 5.0;

    static std::shared_ptr<VMBOAttendeeAskHelpDlg> create();
    ~VMBOAttendeeAskHelpDlg() override;

    // Asks the manager first whether the host is in this room.
    void showWindow(bool show);
    void sizeToFit();

    int32_t boUserStatus() const { return m_boUserStatus; }
    void setBoUserStatus(int32_t status);
    // 0 invited, 1 and 2 busy, 3 the host is in this room; others keep the line.
    void updateRequestResult(int32_t result);
    void OnBOControllerJoinedThisBOMeeting(bool joined);
    bool isHostInThisBo() const { return m_isHostInThisBo != 0; }
    void setIsHostInThisBo(bool inside) { m_isHostInThisBo = inside ? 1 : 0; }
    const std::string& sessionBID() const { return m_sessionBID; }
    void setSessionBID(std::string bid) { m_sessionBID = std::move(bid); }

    void onAskHelpButtonClicked();
    void autoEnableAskHelpButton();
    void autoHideHelpView();

    const std::shared_ptr<VMButton>& askHelpButton() const { return m_askHelpButton; }
    const VMBOWarningViewRef& warningView() const { return m_warningView; }
    // The answer line.
    const VMBOWarningViewRef& helpView() const { return m_helpView; }

protected:
    VMBOAttendeeAskHelpDlg();
    void init();

private:
    void schedule(const char* key, double delay, void (VMBOAttendeeAskHelpDlg::*step)());

    int32_t m_isHostInThisBo { 0 };
    int32_t m_boUserStatus { 0 };
    std::shared_ptr<VMButton> m_askHelpButton;
    VMBOWarningViewRef m_warningView;
    VMBOWarningViewRef m_helpView;
    std::string m_sessionBID;
};
