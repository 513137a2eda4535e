/*
 * Gives callers one abstract table for reading and changing a meeting: text, numbers, times and
 * switches go in through setters and come out through getters, while phone countries, alternative
 * hosts and tracking fields travel as whole lists or records. The class holds no data, so each
 * answer comes from the implementing object. The number after an operation is its position in the
 * virtual table, from 0 to 202. Caller and implementation must agree on these positions, so the
 * declaration order is part of the contract, and placeholders with a body hold the positions
 * between named operations.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "business/BossInfo.h"
#include "business/CallOutCountry.h"
#include "business/DialinCountry.h"
#include "business/PhoneCountryRecord.h"
#include "business/TrackingField.h"
#include "qorlib/QorString.h"

// A meeting as the business layer describes it (number, topic, times, options).
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class ITNMeetingItem {
public:
    using QorString = Qor::CStringT<char>;

    // A placeholder has a body, so an implementing class can leave it alone and still be concrete.
    // It takes one table entry all the same: without Reserved_0 and Reserved_1, SetMeetingTopic
    // would move from 2 to 0, and callers built with the old order would reach the wrong
    // operation. To turn a placeholder into a real operation, put exactly one virtual function in
    // its place.
    virtual int Reserved_0() { return 0; }                         // 0
    virtual int Reserved_1() { return 0; }                         // 1
    // In this first stretch the writing calls come first (2 to 18) and the reading calls follow
    // from 19, so a setter and its getter are far apart. From 41 to 54 each setter is directly
    // followed by its getter.
    virtual void SetMeetingTopic(const QorString& topic) = 0;       // 2
    virtual void SetMeetingID(const QorString& meetingId) = 0;      // 3
    // Unsigned here but signed in GetMeetingNumber at 21. The two types share the range 0 to
    // 9223372036854775807, so a number inside it, such as 123456789, has the same value in both.
    virtual void SetMeetingNumber(uint64_t number) = 0;             // 4
    virtual int Reserved_5() { return 0; }                         // 5
    virtual void SetMeetingHostID(const QorString& hostId) = 0;     // 6
    virtual int Reserved_7() { return 0; }                         // 7
    virtual void SetMeetingHostName(const QorString& hostName) = 0; // 8
    virtual void SetMeetingPassword(const QorString& password) = 0; // 9
    // Whole minutes, while the start time counts seconds, so multiply by 60 before adding the two:
    // a start of 1000000 with 90 minutes ends at 1000000 + 5400 = 1005400.
    virtual void SetDurationInMinutes(uint32_t minutes) = 0;        // 10
    // Seconds since 1970 UTC.
    virtual void SetStartTime(const int64_t& secondsSince1970) = 0; // 11
    virtual void SetMeetingOption(uint64_t option) = 0;             // 12
    // Takes a std::string where the other text setters take a QorString, so a caller holding a
    // QorString has to convert it first. GetToken at 32 answers the same std::string type.
    virtual void SetToken(const std::string& token) = 0;            // 13
    virtual void SetVCAddress(const QorString& address) = 0;        // 14
    virtual int Reserved_15() { return 0; }                        // 15
    // Adds one attendee per call. The four arguments share one type, so the compiler accepts them
    // in any order; keep to name, e-mail, user id, url.
    virtual void AddAttendeeInfo(const QorString& name, const QorString& email, const QorString& userId, const QorString& url) = 0; // 16
    virtual void SetPhoneID(int32_t phoneId) = 0;                   // 17
    virtual void SetCallInNumber(const QorString& number) = 0;      // 18
    // The text getters that answer a const reference expose storage held by the implementation.
    // Copy the result into a QorString of your own when it must outlast the item or a later change
    // to it.
    virtual const QorString& GetMeetingTopic() = 0;                 // 19
    virtual const QorString& GetMeetingID() = 0;                    // 20
    virtual int64_t GetMeetingNumber() = 0;                         // 21
    // Can only be read through this table: SetMeetingNumber at 4 is the one setter for a number.
    virtual int64_t GetOriginalMeetingNumber() = 0;                 // 22
    virtual int Reserved_23() { return 0; }                        // 23
    virtual const QorString& GetMeetingHostID() = 0;                // 24
    virtual const QorString& GetMeetingHostName() = 0;              // 25
    virtual const QorString& GetMeetingPassword() = 0;              // 26
    virtual const QorString& GetJoinMeetingUrl() = 0;               // 27
    virtual uint32_t GetDurationInMinutes() = 0;                    // 28
    // Answers a reference, not a value. Assigning it to a plain int64_t takes a snapshot that
    // later changes do not touch; keeping the reference ties the reader to the lifetime of storage
    // it does not own.
    virtual const int64_t& GetStartTime() = 0;                      // 29
    virtual uint64_t GetMeetingOption() = 0;                        // 30
    virtual int Reserved_31() { return 0; }                        // 31
    virtual const std::string& GetToken() = 0;                      // 32
    virtual const QorString& GetPingServer() = 0;                   // 33
    virtual const QorString& GetVCAddress() = 0;                    // 34
    virtual uint32_t GetCount() = 0;                                // 35
    virtual int Reserved_36() { return 0; }                        // 36
    virtual int32_t GetPhoneID() = 0;                               // 37
    virtual const QorString& GetCallInNumber() = 0;                 // 38
    virtual int Reserved_39() { return 0; }                        // 39
    virtual int32_t GetMeetingStatus() = 0;                         // 40
    // 2 a one-time meeting, 3 a recurring one.
    virtual void SetScheduleType(int32_t type) = 0;                 // 41
    // The return type is a plain int32_t, which does not confine the answer to 2 and 3, so a
    // switch over it needs a branch for other values.
    virtual int32_t GetScheduleType() = 0;                          // 42
    // Carries only a yes or no; the password text goes through SetMeetingPassword at 9. Nothing in
    // this interface ties the two together, so a caller that changes one must decide about the
    // other as well.
    virtual void SetHasPassword(bool has) = 0;                      // 43
    virtual bool HasPassword() = 0;                                 // 44
    virtual void SetGoogleCalendarUrl(const QorString& url) = 0;    // 45
    virtual const QorString& GetGoogleCalendarUrl() = 0;            // 46
    virtual void SetInviteEmailContent(const QorString& text) = 0;  // 47
    virtual const QorString& GetInviteEmailContent() = 0;           // 48
    virtual void SetGmailInviteUrl(const QorString& url) = 0;       // 49
    virtual const QorString& GetGmailInviteUrl() = 0;               // 50
    virtual void SetYahooInviteUrl(const QorString& url) = 0;       // 51
    virtual const QorString& GetYahooInviteUrl() = 0;               // 52
    // A second text next to the one set at 47, with its own getter. A caller that rewrites the
    // invitation has to consider both, since the interface itself does not derive one from the
    // other.
    virtual void SetInviteEmailContentWithTime(const QorString& text) = 0; // 53
    virtual const QorString& GetInviteEmailContentWithTime() = 0;   // 54
    // The name to join with.
    virtual void SetJoinUserName(const QorString& userName) = 0;    // 55
    // Six placeholders, 56 to 61, keep SetCanJoinBeforeHost at 62.
    virtual int Reserved_56() { return 0; }                        // 56
    virtual int Reserved_57() { return 0; }                        // 57
    virtual int Reserved_58() { return 0; }                        // 58
    virtual int Reserved_59() { return 0; }                        // 59
    virtual int Reserved_60() { return 0; }                        // 60
    virtual int Reserved_61() { return 0; }                        // 61
    virtual void SetCanJoinBeforeHost(bool can) = 0;                // 62
    virtual bool CanJoinBeforeHost() = 0;                           // 63
    virtual bool IsTodayMeeting() = 0;                              // 64
    virtual bool IsPersonalMeetingID() = 0;                         // 65
    // How the service may call the user for audio (0: never).
    virtual int32_t GetCallOutType() = 0;                           // 66
    // The meeting's telephone audio is run by an outside telephony provider.
    virtual bool IsTspAudio() = 0;                                  // 67
    virtual int Reserved_68() { return 0; }                        // 68
    virtual int Reserved_69() { return 0; }                        // 69
    virtual int Reserved_70() { return 0; }                        // 70
    virtual int Reserved_71() { return 0; }                        // 71
    virtual int Reserved_72() { return 0; }                        // 72
    // The start time counts from 1970 UTC, so two meetings can be ordered by their seconds alone,
    // without this zone.
    virtual const QorString& GetTimeZone() = 0;                     // 73
    virtual int Reserved_74() { return 0; }                        // 74
    virtual int Reserved_75() { return 0; }                        // 75
    virtual void SetSharingOnlyMeeting(bool sharingOnly) = 0;       // 76
    virtual bool IsSharingOnlyMeeting() = 0;                        // 77
    // True means off, and IsHostVideoOff answers in the same sense, so a control that shows "video
    // on" has to be inverted: checked is passed as false. The same sense holds for the pairs up to
    // 87. From 88 to 91 it turns round, and true means on.
    virtual void TurnOffVideoForHost(bool off) = 0;                 // 78
    virtual bool IsHostVideoOff() = 0;                              // 79
    virtual void TurnOffVideoForAttendee(bool off) = 0;             // 80
    virtual bool IsAttendeeVideoOff() = 0;                          // 81
    virtual void TurnOffVoip(bool off) = 0;                         // 82
    virtual bool IsVoipOff() = 0;                                   // 83
    virtual void TurnOffTelephony(bool off) = 0;                    // 84
    // Telephone audio is switched off for the meeting.
    virtual bool IsTelephonyOff() = 0;                            // 85
    // A switch apart from TurnOffTelephony at 84, with its own getter, so reading one says nothing
    // certain about the other.
    virtual void TurnOffSelfTelephony(bool off) = 0;                // 86
    virtual bool IsSelfTelephonyOff() = 0;                          // 87
    virtual void TurnOnCNMeeting(bool on) = 0;                      // 88
    virtual bool IsCNMeetingOn() = 0;                               // 89
    virtual void TurnOnSignedInUserMeeting(bool on) = 0;            // 90
    virtual bool IsSignedInUserMeetingOn() = 0;                     // 91
    virtual int Reserved_92() { return 0; }                        // 92
    virtual bool IsWebinarMeeting() = 0;                            // 93
    virtual int Reserved_94() { return 0; }                        // 94
    virtual int Reserved_95() { return 0; }                        // 95
    // This choice can be written and read back, while IsPersonalMeetingID at 65 can only be read.
    // They are separate entries, so do not use the answer of one for the other.
    virtual void SetUsePMIAsMeetingID(bool use) = 0;                // 96
    virtual bool IsUsePMIAsMeetingID() = 0;                         // 97
    // Bit 0x2000: only signed-in users of the host's account may join.
    virtual uint64_t GetExtendMeetingOption() = 0;                  // 98
    // Eleven placeholders, 99 to 109, lie between GetExtendMeetingOption at 98 and its setter at
    // 110.
    virtual int Reserved_99() { return 0; }                        // 99
    virtual int Reserved_100() { return 0; }                       // 100
    virtual int Reserved_101() { return 0; }                       // 101
    virtual int Reserved_102() { return 0; }                       // 102
    virtual int Reserved_103() { return 0; }                       // 103
    virtual int Reserved_104() { return 0; }                       // 104
    virtual int Reserved_105() { return 0; }                       // 105
    virtual int Reserved_106() { return 0; }                       // 106
    virtual int Reserved_107() { return 0; }                       // 107
    virtual int Reserved_108() { return 0; }                       // 108
    virtual int Reserved_109() { return 0; }                       // 109
    // Takes the whole 64-bit value and has no mask argument, so a caller changing one bit has to
    // pass the others along. Starting from 0x2001, clearing the signed-in-users bit means passing
    // 0x2001 & ~0x2000 = 0x0001; setting it again means 0x0001 | 0x2000 = 0x2001.
    virtual void SetExtendMeetingOption(uint64_t option) = 0;       // 110
    virtual int Reserved_111() { return 0; }                       // 111
    virtual int Reserved_112() { return 0; }                       // 112
    virtual int Reserved_113() { return 0; }                       // 113
    virtual int Reserved_114() { return 0; }                       // 114
    virtual int Reserved_115() { return 0; }                       // 115
    virtual int Reserved_116() { return 0; }                       // 116
    virtual int Reserved_117() { return 0; }                       // 117
    virtual int Reserved_118() { return 0; }                       // 118
    virtual int Reserved_119() { return 0; }                       // 119
    virtual int Reserved_120() { return 0; }                       // 120
    virtual int32_t GetMeetingCapacity() = 0;                       // 121
    virtual int Reserved_122() { return 0; }                       // 122
    // Here the getter stands before its setter, the reverse of the pairs from 41 to 54. The same
    // goes for 145 and 146, 156 and 157, 160 and 161, and 169 and 170. Swapping two such lines to
    // make the order uniform would exchange their table entries.
    virtual const QorString& GetInviteEmailSubject() = 0;           // 123
    virtual void SetInviteEmailSubject(const QorString& subject) = 0; // 124
    virtual int Reserved_125() { return 0; }                       // 125
    virtual int Reserved_126() { return 0; }                       // 126
    virtual int Reserved_127() { return 0; }                       // 127
    virtual int Reserved_128() { return 0; }                       // 128
    virtual const QorString& GetWebinarRegisterURL() = 0;           // 129
    virtual int Reserved_130() { return 0; }                       // 130
    virtual bool IsH323Enabled() = 0;                             // 131
    virtual int Reserved_132() { return 0; }                       // 132
    // Differs from GetCallOutType at 66 only in the case of one letter. Both take no arguments and
    // answer an int32_t, so the compiler accepts either name; check which entry a call needs.
    virtual int32_t GetCalloutType() = 0;                           // 133
    virtual int Reserved_134() { return 0; }                       // 134
    // The countries the meeting can call out to.
    virtual const std::vector<CallOutCountry_s>& GetCallOutCountries() = 0; // 135
    // The meeting's dial-in numbers, one record per number.
    virtual const std::vector<PhoneCountryRecord>& GetCallInCountries() = 0; // 136
    // The id of the country whose numbers the Dial In tab shows first.
    virtual QorString GetDefaultCallInCountry() = 0;                // 137
    // The outside telephony provider's instructions, as one text.
    virtual QorString GetTspAudioInfo() = 0;                        // 138
    // The outside telephony provider's call-in details: label and value pairs.
    virtual const std::vector<std::pair<QorString, QorString>>& GetTspCallInInfo() = 0; // 139
    virtual int Reserved_140() { return 0; }                        // 140
    virtual int Reserved_141() { return 0; }                        // 141
    virtual int Reserved_142() { return 0; }                        // 142
    virtual int Reserved_143() { return 0; }                        // 143
    virtual int Reserved_144() { return 0; }                        // 144
    virtual const QorString& GetOtherTeleConfInfo() = 0;            // 145
    virtual void SetOtherTeleConfInfo(const QorString& info) = 0;   // 146
    virtual int Reserved_147() { return 0; }                        // 147
    virtual int Reserved_148() { return 0; }                        // 148
    // The password of the meeting the user is in.
    virtual const QorString& GetConfPassword() = 0;                 // 149
    virtual int Reserved_150() { return 0; }                        // 150
    virtual int Reserved_151() { return 0; }                        // 151
    virtual int Reserved_152() { return 0; }                        // 152
    virtual int Reserved_153() { return 0; }                        // 153
    virtual int Reserved_154() { return 0; }                        // 154
    virtual int Reserved_155() { return 0; }                        // 155
    virtual const QorString& GetRestrictJoinUserDomains() = 0;      // 156
    virtual void SetRestrictJoinUserDomains(const QorString& domains) = 0; // 157
    virtual int Reserved_158() { return 0; }                        // 158
    virtual int Reserved_159() { return 0; }                        // 159
    // Only the e-mail of each record is used.
    virtual const std::vector<BossInfo>& GetAlternativeHosts() = 0; // 160
    // Takes the complete list, as there is no call to add or drop a single host. To add one, copy
    // the vector from GetAlternativeHosts, append to the copy and pass that: two hosts and a new
    // one go in as three. The getter's vector is const and cannot be edited in place.
    virtual void SetAlternativeHosts(const std::vector<BossInfo>& hosts) = 0; // 161
    virtual int Reserved_162() { return 0; }                        // 162
    virtual int Reserved_163() { return 0; }                        // 163
    virtual int Reserved_164() { return 0; }                        // 164
    virtual int Reserved_165() { return 0; }                        // 165
    virtual int Reserved_166() { return 0; }                        // 166
    virtual int Reserved_167() { return 0; }                        // 167
    virtual int Reserved_168() { return 0; }                        // 168
    // Exchanged as a whole list too: copy the vector, change the copy and hand it to
    // SetTrackingFields. Passing only the changed field would describe a list of one.
    virtual const std::vector<TrackingField_s>& GetTrackingFields() = 0; // 169
    virtual void SetTrackingFields(const std::vector<TrackingField_s>& fields) = 0; // 170
    virtual int Reserved_171() { return 0; }                        // 171
    // The telephony provider's merge code.
    virtual QorString GetTspMergeCode() = 0;                        // 172
    virtual int Reserved_173() { return 0; }                        // 173
    virtual int Reserved_174() { return 0; }                        // 174
    virtual int Reserved_175() { return 0; }                        // 175
    virtual int Reserved_176() { return 0; }                        // 176
    virtual int Reserved_177() { return 0; }                        // 177
    virtual int Reserved_178() { return 0; }                        // 178
    virtual int Reserved_179() { return 0; }                        // 179
    virtual int Reserved_180() { return 0; }                        // 180
    // Has no getter in this table, so a caller that needs the value later has to keep it.
    virtual void SetEnableAutoRecordingMtgLevelFirst(bool enable) = 0; // 181
    // Local and cloud recording are two separate pairs, 182 with 183 and 184 with 185. The types
    // allow both to be on, both off, or just one on.
    virtual bool IsEnableLocalRecording() = 0;                      // 182
    virtual void SetEnableLocalRecording(bool enable) = 0;          // 183
    virtual bool IsEnableCloudRecording() = 0;                      // 184
    virtual void SetEnableCloudRecording(bool enable) = 0;          // 185
    virtual int Reserved_186() { return 0; }                        // 186
    virtual int Reserved_187() { return 0; }                        // 187
    virtual int Reserved_188() { return 0; }                        // 188
    virtual int Reserved_189() { return 0; }                        // 189
    virtual void SetEnableMuteOnEntry(bool enable) = 0;             // 190
    virtual bool IsEnableMuteOnEntry() = 0;                         // 191
    // Five placeholders, 192 to 196, keep the dial-in country pair at 197 and 198.
    virtual int Reserved_192() { return 0; }                        // 192
    virtual int Reserved_193() { return 0; }                        // 193
    virtual int Reserved_194() { return 0; }                        // 194
    virtual int Reserved_195() { return 0; }                        // 195
    virtual int Reserved_196() { return 0; }                        // 196
    // The record's list of all countries is not used.
    virtual void SetAvailableDialinCountries(const DialinCountry_s& countries) = 0; // 197
    // Answers a record by value, unlike the list getters above, so assigning to its fields changes
    // only the caller's object. Pass the edited record to SetAvailableDialinCountries to hand the
    // change to the meeting.
    virtual DialinCountry_s GetAvailableDialinCountries() = 0;      // 198
    // The host is in another meeting, so this one waits.
    virtual bool IsHostInAnotherMeeting() = 0;                      // 199
    // Why the participant waits for the host: 1 the start is more than 12
    // hours away, 3 a webinar's practice session, anything else the usual wait.
    virtual int32_t GetWaitingState() = 0;                          // 200
    // The webinar's own video flag, which silences the waiting card's video notice.
    virtual bool IsWebinarVideoFlagOn() = 0;                        // 201
    // The kind of meeting; 3 is a meeting after whose recordings no tip shows.
    virtual int32_t GetMeetingType() = 0;                           // 202

protected:
    ITNMeetingItem() = default;
    // Copying is left to derived classes. Through the interface alone it would slice: only this
    // empty base would be copied, and none of the implementing object's data.
    ITNMeetingItem(const ITNMeetingItem&) = default;
    ITNMeetingItem& operator=(const ITNMeetingItem&) = default;
    // Being protected, it makes a delete through an ITNMeetingItem pointer fail to compile. Being
    // non-virtual, it takes no table entry; making it virtual would add to the table that both
    // sides rely on.
    ~ITNMeetingItem() = default;
};
