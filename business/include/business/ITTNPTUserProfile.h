/*
 * Answers questions about the signed-in account: identity, web-side permissions, meeting defaults,
 * recording, tracking fields and upgrade details. There are no setters; the few non-const
 * reference parameters are outputs for the caller. Strings come back partly by value and partly by
 * reference, which decides how long a caller may rely on them. Long runs of placeholders returning
 * 0 keep the used methods at their numbered positions, so the order of declarations must not
 * change.
 */
#pragma once

#include <cstdint>

#include "business/AccountRecords.h"
#include "business/DialinCountry.h"
#include "business/TrackingField.h"
#include "qorlib/QorString.h"

// The signed-in user's profile as the business layer keeps it. Implemented by
// the business layer; never deleted through this interface.
class ITTNPTUserProfile {
public:
    using QorString = Qor::CStringT<char>;

    // Returned by value, so the caller owns the string. A raw character pointer taken from the
    // temporary dies at the end of the statement; store the string first.
    virtual QorString GetPresenceAddress() = 0;                     // 0
    virtual QorString GetPresenceToken() = 0;                       // 1
    virtual QorString GetPresencePassword() = 0;                    // 2
    // The user's SIP account from the web configuration; null when none.
    virtual const WebSipConfig_s* GetWebSipConfig() = 0;            // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    // 1 when the account may use the calendar.
    virtual int32_t CanAccessGoogleCalendar() = 0;                  // 6
    // An int32_t answer like slot 6, so compare it with 1 in the same way.
    virtual int32_t CanAccessOutlookCalendar() = 0;                 // 7
    // Fifteen placeholders, 8 to 22. Taking one out would move GetUserName and all that follows to
    // a wrong position.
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
    virtual QorString GetBigPictureUrl() = 0;                       // 28
    virtual QorString GetSmallPictureUrl() = 0;                     // 29
    virtual QorString GetPictureLocalPath() = 0;                    // 30
    virtual QorString GetSnsID() = 0;                               // 31
    virtual int32_t GetLoginType() = 0;                             // 32
    virtual QorString GetFirstName() = 0;                           // 33
    virtual QorString GetLastName() = 0;                            // 34
    virtual QorString GetRoomName() = 0;                            // 35
    // Needs 64 bits, so do not narrow it to an int when passing it on.
    virtual int64_t GetRoomMeetingID() = 0;                         // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual QorString GetAccountName() = 0;                         // 38
    virtual QorString GetAccountLocalPicPath() = 0;                 // 39
    // Negative sense: true means that telephone audio is off.
    virtual bool IsPSTNDisable() = 0;                               // 40
    virtual bool CanSendFeedback() = 0;                             // 41
    virtual bool Has3rdPartyTele() = 0;                             // 42
    virtual bool IsScheduleAudioBothDisabled() = 0;                 // 43
    virtual int Reserved_44() { return 0; }                         // 44
    // A 32-bit value with bits 0 to 31 only, so it cannot carry bit 42 of slot 46. Test that bit
    // on the 64-bit value with uint64_t{1} << 42, which is 4,398,046,511,104; shifting a plain
    // 32-bit int that far is undefined.
    virtual int32_t GetUserOption() = 0;                            // 45
    // Bit 42: only signed-in users of the same account may join by default.
    virtual uint64_t GetUserOptions() = 0;                          // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual bool IsVideoVBEnable() = 0;                             // 50
    virtual int Reserved_51() { return 0; }                         // 51
    // Returned by reference, unlike the name and picture strings above; copy it if it must be
    // kept.
    virtual const QorString& GetPMIVanityURL() = 0;                 // 52
    virtual const QorString& Get3rdPartyTeleInfo() = 0;             // 53
    virtual int Reserved_54() { return 0; }                         // 54
    // This flag and those in slots 57 and 61 are separate bools, and nothing in the types stops
    // two from being true, so a caller that picks one audio default has to check them in a fixed
    // order.
    virtual bool AlwaysUse3rdPartyAsDefaultAudio() = 0;             // 55
    virtual bool AlwaysPreFillRandomPassWord() = 0;                 // 56
    virtual bool AlwaysUseTelephonyAsDefaultAudio() = 0;            // 57
    // Has a counterpart in slot 62, as slot 59 has in slot 63. False here does not mean that video
    // is turned on: with both flags of a pair false, neither default is asked for.
    virtual bool AlwaysTurnOffHostVideoByDefault() = 0;             // 58
    virtual bool AlwaysTurnOffAttendeeVideoByDefault() = 0;         // 59
    // The password is written into the caller's string; there is no return value to check.
    virtual void GetRandomPassWord(QorString& password) = 0;        // 60
    virtual bool AlwaysUseBothAsDefaultAudio() = 0;                 // 61
    virtual bool AlwaysTurnOnHostVideoByDefault() = 0;              // 62
    virtual bool AlwaysTurnOnAttendeeVideoByDefault() = 0;          // 63
    virtual bool AlwaysEnableJoinBeforeHostByDefault() = 0;         // 64
    // The web settings let instant meetings use the personal meeting ID.
    virtual bool IsAlwaysUsePMIEnabledOnWeb() = 0;                  // 65
    // Eight placeholders, 66 to 73.
    virtual int Reserved_66() { return 0; }                         // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int Reserved_68() { return 0; }                         // 68
    virtual int Reserved_69() { return 0; }                         // 69
    virtual int Reserved_70() { return 0; }                         // 70
    virtual int Reserved_71() { return 0; }                         // 71
    virtual int Reserved_72() { return 0; }                         // 72
    virtual int Reserved_73() { return 0; }                         // 73
    virtual const QorString& GetRestrictJoinUserDomains() = 0;      // 74
    // In seconds, while the next method answers in minutes. Do not mix them: 90 minutes is 5,400
    // seconds.
    virtual int32_t GetSSOEnforceLogoutTimeInSeconds() = 0;         // 75
    virtual int32_t GetSSOEnforceLogoutMinutes() = 0;               // 76
    // Bounds the index of slot 78. With a count of 2, indexes 0 and 1 yield a field and index 2
    // returns false, so a loop may stop on either.
    virtual uint32_t TrackingFieldsCount() = 0;                     // 77
    // False past the end.
    virtual bool TrackingFieldAt(uint32_t index, TrackingField_s& field) = 0; // 78
    virtual QorString GetProto() = 0;                               // 79
    // This and the next flag say whether a kind of recording is enabled; slots 82 and 83
    // separately say whether it starts out as the default. Check both before preselecting one.
    virtual bool IsEnableLocalRecording() = 0;                      // 80
    virtual bool IsEnableCloudRecording() = 0;                      // 81
    virtual bool EnableAutoRecordingByDefault() = 0;                // 82
    virtual bool EnableCloudRecordingByDefault() = 0;               // 83
    virtual int Reserved_84() { return 0; }                         // 84
    virtual bool IsEnableForcePMIJBHWithPassword() = 0;             // 85
    virtual bool EnforceJoinLoginSpecifiedDomainsDefaultOn() = 0;   // 86
    virtual int Reserved_87() { return 0; }                         // 87
    // Returns a reference, so there is no null case to test, unlike GetWebSipConfig in slot 3.
    virtual const DialinCountry_s& GetAvailableDialinCountry() = 0; // 88
    // Signed, unlike the options of slot 46. Convert it to uint64_t before shifting right, since a
    // negative value would bring in copies of the sign bit.
    virtual int64_t GetSupportFeatureOptions() = 0;                 // 89
    virtual int Reserved_90() { return 0; }                         // 90
    virtual int Reserved_91() { return 0; }                         // 91
    // Declared as int32_t although the name reads like a yes or no, so an override returning bool
    // would not compile.
    virtual int32_t IsEnableVelaCalendar() = 0;                     // 92
    virtual const QorString& GetCalendarUrl() = 0;                  // 93
    virtual int Reserved_94() { return 0; }                         // 94
    virtual int Reserved_95() { return 0; }                         // 95
    virtual int32_t GetDefaultEnableClientMeetingReminder() = 0;    // 96
    // The account's default meeting topic; empty when it has none.
    virtual const QorString& GetDefaultMeetingTopic() = 0; // 97
    virtual const UpgradeInfo_s& GetUpgradeInfo() = 0;              // 98
    // The key is the input and the link the output. Both are strings, so a swap of two non-const
    // variables compiles.
    virtual void GetUpgradeLink(const QorString& key, QorString& link) = 0; // 99
    virtual int Reserved_100() { return 0; }                        // 100
    virtual QorString GetCorvanePhoneNumber() = 0;                  // 101
    virtual const QorString& GetHostKey() = 0;                      // 102
    // Last position in the table. A new method goes after it, as 104, so that the existing numbers
    // hold.
    virtual bool IsH323Enable() = 0;                                // 103

protected:
    // Protected, so the profile can only be used through the pointer or reference a caller was
    // given, never copied or deleted by it.
    ITTNPTUserProfile() = default;
    ITTNPTUserProfile(const ITTNPTUserProfile&) = default;
    ITTNPTUserProfile& operator=(const ITTNPTUserProfile&) = default;
    ~ITTNPTUserProfile() = default;
};
