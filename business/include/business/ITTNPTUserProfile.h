#pragma once

#include <cstdint>

#include "business/DialinCountry.h"
#include "business/TrackingField.h"
#include "qorlib/QorString.h"

// The signed-in user's profile as the business layer keeps it. Implemented by
// the business layer; never deleted through this interface.
class ITTNPTUserProfile {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    // 1 when the account may use the calendar.
    virtual int32_t CanAccessGoogleCalendar() = 0;                  // 6
    virtual int32_t CanAccessOutlookCalendar() = 0;                 // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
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
    virtual QorString GetUserName() = 0;                            // 23
    virtual QorString GetUserID() = 0;                              // 24
    virtual int Reserved_25() { return 0; }                         // 25
    virtual int Reserved_26() { return 0; }                         // 26
    virtual QorString GetEmail() = 0;                               // 27
    virtual int Reserved_28() { return 0; }                         // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual QorString GetPictureLocalPath() = 0;                    // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual int32_t GetLoginType() = 0;                             // 32
    virtual int Reserved_33() { return 0; }                         // 33
    virtual int Reserved_34() { return 0; }                         // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual bool IsPSTNDisable() = 0;                               // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual bool Has3rdPartyTele() = 0;                             // 42
    virtual bool IsScheduleAudioBothDisabled() = 0;                 // 43
    virtual int Reserved_44() { return 0; }                         // 44
    virtual int Reserved_45() { return 0; }                         // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual bool IsVideoVBEnable() = 0;                             // 50
    virtual int Reserved_51() { return 0; }                         // 51
    virtual const QorString& GetPMIVanityURL() = 0;                 // 52
    virtual const QorString& Get3rdPartyTeleInfo() = 0;             // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual bool AlwaysUse3rdPartyAsDefaultAudio() = 0;             // 55
    virtual bool AlwaysPreFillRandomPassWord() = 0;                 // 56
    virtual bool AlwaysUseTelephonyAsDefaultAudio() = 0;            // 57
    virtual bool AlwaysTurnOffHostVideoByDefault() = 0;             // 58
    virtual bool AlwaysTurnOffAttendeeVideoByDefault() = 0;         // 59
    virtual void GetRandomPassWord(QorString& password) = 0;        // 60
    virtual bool AlwaysUseBothAsDefaultAudio() = 0;                 // 61
    virtual bool AlwaysTurnOnHostVideoByDefault() = 0;              // 62
    virtual bool AlwaysTurnOnAttendeeVideoByDefault() = 0;          // 63
    virtual bool AlwaysEnableJoinBeforeHostByDefault() = 0;         // 64
    // The web settings let instant meetings use the personal meeting ID.
    virtual bool IsAlwaysUsePMIEnabledOnWeb() = 0;                  // 65
    virtual int Reserved_66() { return 0; }                         // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int Reserved_68() { return 0; }                         // 68
    virtual int Reserved_69() { return 0; }                         // 69
    virtual int Reserved_70() { return 0; }                         // 70
    virtual int Reserved_71() { return 0; }                         // 71
    virtual int Reserved_72() { return 0; }                         // 72
    virtual int Reserved_73() { return 0; }                         // 73
    virtual const QorString& GetRestrictJoinUserDomains() = 0;      // 74
    virtual int32_t GetSSOEnforceLogoutTimeInSeconds() = 0;         // 75
    virtual int32_t GetSSOEnforceLogoutMinutes() = 0;               // 76
    virtual uint32_t TrackingFieldsCount() = 0;                     // 77
    // False past the end.
    virtual bool TrackingFieldAt(uint32_t index, TrackingField_s& field) = 0; // 78
    virtual int Reserved_79() { return 0; }                         // 79
    virtual bool IsEnableLocalRecording() = 0;                      // 80
    virtual bool IsEnableCloudRecording() = 0;                      // 81
    virtual bool EnableAutoRecordingByDefault() = 0;                // 82
    virtual bool EnableCloudRecordingByDefault() = 0;               // 83
    virtual int Reserved_84() { return 0; }                         // 84
    virtual bool IsEnableForcePMIJBHWithPassword() = 0;             // 85
    virtual bool EnforceJoinLoginSpecifiedDomainsDefaultOn() = 0;   // 86
    virtual int Reserved_87() { return 0; }                         // 87
    virtual const DialinCountry_s& GetAvailableDialinCountry() = 0; // 88
    virtual int Reserved_89() { return 0; }                         // 89
    virtual int Reserved_90() { return 0; }                         // 90
    virtual int Reserved_91() { return 0; }                         // 91
    virtual int32_t IsEnableVelaCalendar() = 0;                     // 92
    virtual const QorString& GetCalendarUrl() = 0;                  // 93
    virtual int Reserved_94() { return 0; }                         // 94
    virtual int Reserved_95() { return 0; }                         // 95
    virtual int32_t GetDefaultEnableClientMeetingReminder() = 0;    // 96
    // The account's default meeting topic; empty when it has none.
    virtual const QorString& GetDefaultMeetingTopic() = 0; // 97
    virtual int Reserved_98() { return 0; }                         // 98
    virtual int Reserved_99() { return 0; }                         // 99
    virtual int Reserved_100() { return 0; }                        // 100
    virtual QorString GetCorvanePhoneNumber() = 0;                  // 101
    virtual const QorString& GetHostKey() = 0;                      // 102
    virtual bool IsH323Enable() = 0;                                // 103

protected:
    ITTNPTUserProfile() = default;
    ITTNPTUserProfile(const ITTNPTUserProfile&) = default;
    ITTNPTUserProfile& operator=(const ITTNPTUserProfile&) = default;
    ~ITTNPTUserProfile() = default;
};
