/*
 * Describes a messenger contact through read-only queries on identity, presence, encryption
 * support, robots and phone numbers. Its layout differs from that of ITTNBuddyItem, even though
 * slots 15 to 17 ask nearly the same questions, so a pointer to one must never be cast to the
 * other. Some strings are returned by value and others by reference.
 */
#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One contact of the messenger: names, addresses, picture and presence.
// Implemented by the business layer; never deleted through this interface.
class IVelaBuddy {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetJID() = 0;                          // 0
    virtual const QorString& GetPhoneNumber() = 0;                  // 1
    virtual const QorString& GetSipPhoneNumber() = 0;               // 2
    // By value, while the strings around it are references. Binding the result to a const
    // reference keeps it alive for that scope; a raw pointer into the temporary does not.
    virtual QorString GetScreenName() = 0;                          // 3
    virtual const QorString& GetFirstName() = 0;                    // 4
    virtual const QorString& GetLastName() = 0;                     // 5
    virtual const QorString& GetEmail() = 0;                        // 6
    // Ask this before using the path of slot 8, which is a separate answer.
    virtual bool IsPictureDownloaded() = 0;                         // 7
    virtual const QorString& GetLocalPicturePath() = 0;             // 8
    // The five values of slot 10 each name a real state and leave none for unknown, so this flag
    // is the separate answer on whether presence has been synced.
    virtual bool IsPresenceSynced() = 0;                            // 9
    // 0 offline, 1 away, 2 busy, 3 available, 4 do not disturb.
    virtual int32_t GetPresence() = 0;                              // 10
    virtual int32_t GetPresenceStatus() = 0;                        // 11
    // An int32_t, while the desktop query after it is a bool; an override has to keep each type.
    virtual int32_t IsMobileOnline() = 0;                           // 12
    virtual bool IsDesktopOnline() = 0;                             // 13
    virtual int Reserved_14() { return 0; }                         // 14
    virtual bool IsPending() = 0;                                   // 15
    virtual bool IsAvailable() = 0;                                 // 16
    virtual bool IsNonFriend() = 0;                                 // 17
    // What end-to-end encryption of the kind the contact can take part in.
    virtual uint32_t GetE2EAbility(int32_t kind) = 0;               // 18
    // Three placeholders, 19 to 21; the run at 25 to 27 works the same way.
    virtual int Reserved_19() { return 0; }                         // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual bool IsSupportE2E() = 0;                                // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual bool IsVelaRoom() = 0;                                  // 24
    virtual int Reserved_25() { return 0; }                         // 25
    virtual int Reserved_26() { return 0; }                         // 26
    virtual int Reserved_27() { return 0; }                         // 27
    virtual bool IsRobot() = 0;                                     // 28
    // Belongs with slot 28, which tells whether the contact is a robot.
    virtual QorString GetRobotCmdPrefix() = 0;                      // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual QorString GetVanityUrl() = 0;                           // 31
    virtual QorString GetCountryCode() = 0;                         // 32
    // The number without the country code, which slot 32 gives separately.
    virtual QorString GetNoCountryCodePhoneNumber() = 0;            // 33
    virtual QorString GetStatusString() = 0;                        // 34

protected:
    // Protected, so contacts are passed around as pointers and cannot be copied or deleted through
    // this type.
    IVelaBuddy() = default;
    IVelaBuddy(const IVelaBuddy&) = default;
    IVelaBuddy& operator=(const IVelaBuddy&) = default;
    ~IVelaBuddy() = default;
};

