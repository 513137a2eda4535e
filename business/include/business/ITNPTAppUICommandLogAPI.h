#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// The second table of the pre-meeting application interface: reports of what
// the user did in which window or menu, as a command code and a parameter
// text. The reports change nothing the module sees. Implemented by the
// business layer; never deleted through it.
class ITNPTAppUICommandLogAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual void IconTray(int32_t command, const QorString& param) = 0;                      // 0
    virtual int UICmdReserved_1() { return 0; }                     // 1
    virtual void SettingDlg(int32_t command, const QorString& param) = 0;                    // 2
    virtual void StartGroupVideo(int32_t command, uint32_t buddyCount, uint32_t emailCount) = 0; // 3
    virtual void BuddyList(int32_t command, const QorString& param) = 0;                     // 4
    virtual void ChatWindow(int32_t command, const QorString& param) = 0;                    // 5
    virtual void MainWindow(int32_t command, const QorString& param) = 0;                    // 6
    virtual void BubbleWindow(int32_t command, const QorString& param) = 0;                  // 7
    virtual void LoginWindow(int32_t command, const QorString& param) = 0;                   // 8
    virtual void InviteBuddyWindow(int32_t command, const QorString& param) = 0;             // 9
    virtual void CallingWindow(int32_t command, const QorString& param) = 0;                 // 10

protected:
    ITNPTAppUICommandLogAPI() = default;
    ITNPTAppUICommandLogAPI(const ITNPTAppUICommandLogAPI&) = default;
    ITNPTAppUICommandLogAPI& operator=(const ITNPTAppUICommandLogAPI&) = default;
    ~ITNPTAppUICommandLogAPI() = default;
};
