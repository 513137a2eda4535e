#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "business/PTAppSinkRecords.h"
#include "qorlib/QorString.h"

// The presence part of the pre-meeting sink: the first seven slots of the
// sink's own table. None of them carries an operation.
class IPTAppSink_VelaPresence {
public:
    virtual int PresenceReserved_0() { return 0; } // 0
    virtual int PresenceReserved_1() { return 0; } // 1
    virtual int PresenceReserved_2() { return 0; } // 2
    virtual int PresenceReserved_3() { return 0; } // 3
    virtual int PresenceReserved_4() { return 0; } // 4
    virtual int PresenceReserved_5() { return 0; } // 5
    virtual int PresenceReserved_6() { return 0; } // 6

protected:
    IPTAppSink_VelaPresence() = default;
    IPTAppSink_VelaPresence(const IPTAppSink_VelaPresence&) = default;
    IPTAppSink_VelaPresence& operator=(const IPTAppSink_VelaPresence&) = default;
    ~IPTAppSink_VelaPresence() = default;
};

// The pre-meeting sink's second table. Slots 4 to 6 are the partner softphone
// events of the primary table (53, 55, 54); the primary table declares them
// with the same names, so one override answers both tables.
class ITNPTAppSinkExt {
public:
    using QorString = Qor::CStringT<char>;

    virtual int SinkExtReserved_0() { return 0; }                          // 0
    virtual int SinkExtReserved_1() { return 0; }                          // 1
    virtual int SinkExtReserved_2() { return 0; }                          // 2
    virtual int SinkExtReserved_3() { return 0; }                          // 3
    virtual void OnCorvaneMeetingStatus(int32_t, const int64_t*) { }       // 4 (status, meetingNumber)
    virtual void OnCorvaneCommandResult(const CorvaneCommandResult_s*) { } // 5
    virtual void OnCorvaneUserState(const CorvaneUserState_s*) { }         // 6

protected:
    ITNPTAppSinkExt() = default;
    ITNPTAppSinkExt(const ITNPTAppSinkExt&) = default;
    ITNPTAppSinkExt& operator=(const ITNPTAppSinkExt&) = default;
    ~ITNPTAppSinkExt() = default;
};

// The pre-meeting sink: everything the business layer reports to the
// pre-meeting module (sign-in results, buddy and IM events, meeting lists,
// update checks, prompts). The business layer calls it by slot, so the order
// below is fixed: 76 slots in the table it shares with its presence base.
// Every slot answers "nothing happened" until the module overrides it.
class ITNPTAppSink : public IPTAppSink_VelaPresence, public ITNPTAppSinkExt {
public:
    using QorString = Qor::CStringT<char>;
    using DomainUserList = std::vector<DomainUserSearchEntry_s>;

    virtual ~ITNPTAppSink() = default; // 7, 8

    virtual void OnPTAppEvent(uint32_t, uint32_t) { } // 9 (event, value)
    // `itemOrValue` is a business item for item events, a number otherwise.
    virtual void OnIMEvent(uint32_t, uint32_t, uintptr_t) { } // 10 (event, ignored, itemOrValue)
    virtual void OnFavoriteEvent(int32_t, uint32_t) { }       // 11 (kind, result)
    // `item` is the event's record or business item, or null.
    virtual void OnIPCEvent(uint32_t, uint32_t, void*) { }      // 12 (event, value, item)
    // `record` is a ScheduleResult_s, an ITNMeetingItem or null, by event.
    virtual void OnScheduleEvent(uint32_t, uint32_t, void*) { } // 13 (event, result, record)
    virtual int Reserved_14() { return 0; }                     // 14
    virtual void OnDomainUserSearchResult(uint32_t, uint32_t, uint32_t, const DomainUserList*) { } // 15 (ignored, result, ignored, entries)
    virtual void OnFavoriteAvatarReady(const QorString&) { }              // 16 (userID)
    virtual void OnTranscodeRecordings(const QorString&, int64_t) { }     // 17 (paths, fileID)
    virtual void OnPairingResult(int64_t, uint32_t) { }                   // 18 (meetingID, result)
    virtual void OnOpenPath(const QorString&) { }                         // 19 (path)
    virtual int Reserved_20() { return 0; }                               // 20
    virtual void OnReleaseNote(const QorString&, const QorString&) { }    // 21 (version, note)
    virtual int OnProxyAuthenticationRequest(const QorString&, uint32_t, const QorString&) { return 0; } // 22 (host, port, description)
    virtual int Reserved_23() { return 0; }                                // 23
    virtual int Reserved_24() { return 0; }                                // 24
    virtual int Reserved_25() { return 0; }                                // 25
    virtual int Reserved_26() { return 0; }                                // 26
    virtual int Reserved_27() { return 0; }                                // 27
    virtual int Reserved_28() { return 0; }                                // 28
    virtual void OnSSOVanityURL(uint32_t, uint32_t, const QorString&) { }  // 29 (ignored, result, url)
    virtual int Reserved_30() { return 0; }                                // 30
    virtual int Reserved_31() { return 0; }                                // 31
    virtual int OnCertificateEvent(VelaCertEvent_s*) { return 0; }         // 32 (item)
    virtual void OnDirectShareStatus(uint32_t) { }                         // 33 (status)
    virtual int Reserved_34() { return 0; }                                // 34
    virtual void OnGoogleSignInResult(const QorString&, uint32_t, const QorString&) { }                      // 35 (result, errorCode, errorText)
    virtual void OnGoogleRefreshTokenResult(const QorString&, const QorString&, int32_t, const QorString&) { } // 36 (result, refreshToken, errorCode, errorText)
    virtual void OnFacebookSignInResult(const QorString&, uint32_t, int32_t, const QorString&) { }           // 37 (result, expiresIn, errorCode, errorText)
    virtual int Reserved_38() { return 0; }                                                                   // 38
    virtual void OnIPAddressChanged(const QorString&, const QorString&) { }                                  // 39 (oldIP, newIP)
    virtual void OnRestrictedDomain(int32_t, int32_t) { }                                                    // 40 (kind, code)
    virtual int OnSIPSDKCheckUpdate(const QorString&, const QorString&, const QorString&, const QorString&, int32_t) { return 0; } // 41 (version, downloadURL, releaseNote, requestId, result)
    virtual int Reserved_42() { return 0; }                                                                  // 42
    virtual int OnCheckUpdateResult(const QorString&, const QorString&, const QorString&, const QorString&, uint32_t) { return 0; } // 43 (version, downloadURL, releaseNote, requestId, result)
    virtual int Reserved_44() { return 0; }                                 // 44
    virtual int IsInSIPCall() { return 0; }                                 // 45
    virtual int Reserved_46() { return 0; }                                 // 46
    virtual int Reserved_47() { return 0; }                                 // 47
    virtual void OnPrivacyNotice(const QorString&, const QorString&) { }    // 48 (first, second)
    virtual void OnSignOutRequest() { }                                     // 49
    virtual int Reserved_50() { return 0; }                                 // 50
    virtual void OnInvalidVersion(const QorString&) { }                     // 51 (version)
    virtual int Reserved_52() { return 0; }                                 // 52
    void OnCorvaneMeetingStatus(int32_t, const int64_t*) override { }       // 53, also ext 4 (status, meetingNumber)
    void OnCorvaneUserState(const CorvaneUserState_s*) override { }         // 54, also ext 6
    void OnCorvaneCommandResult(const CorvaneCommandResult_s*) override { } // 55, also ext 5
    virtual int OnDeviceStatusChanged(uint32_t, uint32_t, uint32_t) { return 1; } // 56 (status, param, handle)
    virtual int OnDeviceLevelChanged(uint32_t, uint32_t, int32_t) { return 1; }   // 57 (level, ignored, isMicrophone)
    virtual int Reserved_58() { return 1; }                                 // 58
    // Hand one integer to the native handler registry under the id named.
    virtual void NotifyHandlers_Id1(int32_t) { }                            // 59
    virtual void NotifyHandlers_Id6(int32_t) { }                            // 60
    virtual void NotifyHandlers_Id9(int32_t) { }                            // 61
    virtual void NotifyHandlers_Id14(int32_t) { }                           // 62
    virtual int Reserved_63() { return 0; }                                 // 63
    virtual int Reserved_64() { return 0; }                                 // 64
    virtual int Reserved_65() { return 0; }                                 // 65
    virtual int Reserved_66() { return 0; }                                 // 66
    virtual int Reserved_67() { return 0; }                                 // 67
    virtual int Reserved_68() { return 0; }                                 // 68
    virtual int Reserved_69() { return 0; }                                 // 69
    virtual void NotifyHandlers_Id7(int32_t) { }                            // 70
    virtual void NotifyHandlers_Id11(int32_t) { }                           // 71
    virtual void NotifyHandlers_Id12(int32_t) { }                           // 72
    virtual void OnSSOSitesFetched(uint32_t) { }                            // 73 (value)
    // Adds the sink's handler part to the registry.
    virtual void RegisterNotificationHandler() { }                          // 74
    virtual int Reserved_75() { return 0; }                                 // 75

protected:
    ITNPTAppSink() = default;
    ITNPTAppSink(const ITNPTAppSink&) = default;
    ITNPTAppSink& operator=(const ITNPTAppSink&) = default;
};
