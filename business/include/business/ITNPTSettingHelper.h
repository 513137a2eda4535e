/*
 * Gives access to settings by fixed position in a table of virtual calls. Only the general bits
 * and the messenger idle time can be changed here; the other settings are read-only through this
 * type. Well over half of the positions are placeholders that return 0 and keep the real methods
 * at their numbers.
 */
#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// The business layer's setting helper: the user's pre-meeting settings.
// Implemented by the business layer; never deleted through this interface.
class ITNPTSettingHelper {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    // Passes the whole 32-bit value with no mask, so to change one bit, read slot 2, alter the bit
    // and write the result back. With 0x5 stored, adding bit 1 means passing 0x5 | 0x2 = 0x7;
    // passing 0x2 alone would leave out bits 0 and 2.
    virtual void SetGeneralSettings(uint32_t bits) = 0;             // 1
    virtual uint32_t GetGeneralSettings() = 0;                      // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual bool GetStartWhenLaunchWindows() = 0;                   // 5
    virtual bool GetShowOnlineUser() = 0;                           // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual bool GetShowProfilePicture() = 0;                       // 12
    // Eleven placeholders, 13 to 23, keep the login flags at 24 to 26.
    virtual int Reserved_13() { return 0; }                         // 13
    virtual int Reserved_14() { return 0; }                         // 14
    virtual int Reserved_15() { return 0; }                         // 15
    virtual int Reserved_16() { return 0; }                         // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual int Reserved_18() { return 0; }                         // 18
    virtual int Reserved_19() { return 0; }                         // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    // This flag and the next two are phrased in the negative: false is the answer that leaves the
    // login method on offer.
    virtual bool IsGoogleLoginDisabled() = 0;                       // 24
    virtual bool IsFacebookLoginDisabled() = 0;                     // 25
    virtual bool IsSSOLoginDisable() = 0;                           // 26
    virtual int Reserved_27() { return 0; }                         // 27
    // Counted in minutes; multiply by 60 for a timer in seconds, so 15 becomes 900.
    virtual int32_t GetMessengerGoIdleInMinutes() = 0;              // 28
    virtual void SetMessengerGoIdleInMinutes(int32_t minutes) = 0;  // 29
    // Domains separated by "&" or ";".
    virtual const QorString& GetRestrictedLoginDomains() = 0;       // 30

protected:
    // Protected, so code holding a pointer or reference to the interface can neither copy through
    // it nor delete it.
    ITNPTSettingHelper() = default;
    ITNPTSettingHelper(const ITNPTSettingHelper&) = default;
    ITNPTSettingHelper& operator=(const ITNPTSettingHelper&) = default;
    ~ITNPTSettingHelper() = default;
};

