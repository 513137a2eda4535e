/*
 * Describes a contact through read-only queries: identity, pictures, presence and the state of the
 * friendship. There are no setters, so a holder can look at a contact but not change it through
 * this type. ITTNPTBuddyHelper hands these items out as raw pointers.
 */
#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One contact of the older pre-meeting buddy list. Implemented by the business
// layer; never deleted through this interface.
class ITTNBuddyItem {
public:
    using QorString = Qor::CStringT<char>;

    // Returned by reference, so the caller gets no copy of its own; copy the string if the value
    // must be kept.
    virtual const QorString& GetJid() = 0;                          // 0
    virtual const QorString& GetScreenName() = 0;                   // 1
    virtual const QorString& GetPicture() = 0;                      // 2
    virtual int32_t GetPresence() = 0;                              // 3
    // In XMPP the resource is the part of a full address after the slash, naming one connection of
    // the account. Together with slot 0 it matches the two arguments of
    // ITTNPTBuddyHelper::GetBuddyItemByJidAndRes.
    virtual const QorString& GetResourceID() = 0;                   // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual const QorString& GetNickName() = 0;                     // 6
    virtual bool IsTarnelUser() = 0;                                // 7
    // Negative sense: true means that the resource is absent.
    virtual bool HasNoResource() = 0;                               // 8
    virtual bool IsOnline() = 0;                                    // 9
    virtual bool IsTarnelOnline() = 0;                              // 10
    virtual const QorString& GetPictureUrl() = 0;                   // 11
    virtual const QorString& GetLocalPicturePath() = 0;             // 12
    virtual const QorString& GetProfileUrl() = 0;                   // 13
    virtual const QorString& GetUserID() = 0;                       // 14
    virtual bool IsPending() = 0;                                   // 15
    virtual bool IsAvailable() = 0;                                 // 16
    virtual bool IsNoneFriend() = 0;                                // 17

protected:
    ITTNBuddyItem() = default;
    ITTNBuddyItem(const ITTNBuddyItem&) = default;
    ITTNBuddyItem& operator=(const ITTNBuddyItem&) = default;
    ~ITTNBuddyItem() = default;
};

