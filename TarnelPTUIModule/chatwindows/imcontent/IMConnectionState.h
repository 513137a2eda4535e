#pragma once

#include <cstdint>
#include <memory>

#include "base/Timer.h"

class VMPTIMContentViewController;

namespace imcontent {

// The messenger connection as the contacts-and-chats panel follows it
// (contacts go offline when it drops, the forced sign-out and stream-conflict
// messages) and the check that signs the user out after the idle time that
// end-to-end encryption or single sign-on requires.
class IMConnectionState {
public:
    static constexpr const char* kLogoutWithE2ENotification = "kNoti_PT_Logout_with_E2E";
    static constexpr const char* kLogoutWithSSONotification = "kNoti_PT_Logout_with_SSO";
    static constexpr double kRecheckDelay = 1.0;
    static constexpr int kForcedSignOutAlert = 1;
    static constexpr int kStreamConflictAlert = 2;

    explicit IMConnectionState(VMPTIMContentViewController& panel);

    bool isOnline() const { return m_isOnline; }
    int64_t autoLogoutMinutes() const { return m_autoLogoutMinutes; }
    int64_t ssoAutoLogoutMinutes() const { return m_ssoAutoLogoutMinutes; }

    void connectReturn(uint32_t code);
    void disconnected();
    void startConnecting();
    // Reads both idle limits once and arms the first check.
    void setUpIdleCheck();
    void checkE2ELogout();
    // A policy in seconds as whole minutes, rounded up; 0 for none.
    static int64_t wholeMinutes(int64_t seconds);

private:
    void refreshMyInfo();
    void scheduleCheck(double delay);

    VMPTIMContentViewController& m_panel;
    bool m_isOnline { false };
    int64_t m_autoLogoutMinutes { -1 };
    int64_t m_ssoAutoLogoutMinutes { 0 };
    std::shared_ptr<base::Timer> m_check;
};

} // namespace imcontent
