/*
 * Defines the calls through which the rest of the program reads and changes one conversation,
 * without seeing the class that does the work. Messages come out either as IVelaMessage pointers,
 * from the lookups, or as lists of message IDs, from the page calls; GetMessageByID leads from an
 * ID to the message. The same ID then names the message for resending, downloading, deleting and
 * marking. The number after each method is its position in declaration order, which the common C++
 * ABIs also use as its virtual table slot, so implementer and callers must be built with the same
 * order.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "business/ChatRecords.h"
#include "business/Forward.h"
#include "qorlib/QorString.h"

// One chat session of the messenger: a one-to-one chat or a group chat, its
// messages, unread marks and drafts. Implemented by the business layer; never
// deleted through this interface.
class IVelaChatSession {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetSessionID() = 0;                    // 0
    // Decides which of the next two pointers can be used: for a group, GetSessionBuddy is null and
    // GetSessionGroup is the one to ask.
    virtual bool IsGroup() = 0;                                     // 1
    // Null for a group.
    virtual IVelaBuddy* GetSessionBuddy() = 0;                      // 2
    // Null for a one-to-one chat.
    virtual IVelaGroup* GetSessionGroup() = 0;                      // 3
    virtual IVelaMessage* GetLastMessage() = 0;                     // 4
    // Unsigned, so check for 0 before computing a last index: in an empty session, count - 1 wraps
    // to 4294967295.
    virtual uint32_t GetMessageCount() = 0;                         // 5
    virtual uint32_t GetUnreadMessageCount() = 0;                   // 6
    virtual void CleanUnreadMessageCount() = 0;                     // 7
    virtual bool HasMoreMessages() = 0;                             // 8
    // Answers in two parts, the return value and serverTime. The time is signed here but unsigned
    // in GetMessageByServerSideTime, so rule out negative values before converting: -1 would
    // become 18446744073709551615.
    virtual bool HasMoreMessagesAtServerSide(int64_t& serverTime) = 0; // 9
    // The Reserved methods have bodies, so an implementing class need not override them, but each
    // one still occupies a slot. Removing this one would move HasUnreadMessageAtMe from 13 to 12
    // and shift everything after it.
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual bool HasUnreadMessageAtMe() = 0;                        // 13
    virtual bool HasUnreadMessageAtAll() = 0;                       // 14
    virtual int Reserved_15() { return 0; }                         // 15
    virtual int Reserved_16() { return 0; }                         // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual int Reserved_18() { return 0; }                         // 18
    virtual int Reserved_19() { return 0; }                         // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual IVelaMessage* GetMessageByServerSideTime(uint64_t serverTime) = 0; // 21
    // Oldest first.
    virtual bool GetMessages(std::vector<IVelaMessage*>& messages, uint32_t start, uint32_t count, int32_t flags, int64_t& dirtyTime) = 0; // 22
    virtual void CheckAutoDownloadForMessage(const QorString& messageId) = 0; // 23
    virtual int64_t GetReadedMessageTime() = 0;                     // 24
    virtual bool ResendPendingMessage(const QorString& messageId, const QorString& extra) = 0; // 25
    virtual bool ResendPendingGiphyMessage(const QorString& messageId) = 0; // 26
    virtual bool ResendPendingE2EImageMessage(const QorString& messageId, const QorString& placeholder, const ChatPreviewData_s& preview) = 0; // 27
    // An empty path: the default place.
    virtual bool DownloadFileForMessage(const QorString& messageId, const QorString& path) = 0; // 28
    virtual void SetInputStatus(int32_t status) = 0;                // 29
    // Takes the XMPP GUID, whereas DeleteMessage and EditMessage's neighbours work on message IDs.
    // Both are plain QorString, so the compiler accepts the wrong one.
    virtual bool RevokeMessageByXMPPGuid(const QorString& guid, int32_t flags) = 0; // 30
    virtual bool EditMessage(const ChatEditRequest_s& request) = 0; // 31
    // Takes no starting message, unlike GetPrePageMessages, which is given one. Keep the requestId
    // it fills in: CancelMessagesRequest needs it to name the request.
    virtual bool GetNewestMessagesPage(std::vector<QorString>& messageIds, QorString& requestId, int32_t& direction, int32_t pageSize) = 0; // 32
    virtual int Reserved_33() { return 0; }                         // 33
    // A status other than 0: the page is not complete.
    virtual bool GetPrePageMessages(const QorString& messageId, std::vector<QorString>& messageIds, QorString& requestId, int32_t& status, int32_t pageSize) = 0; // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual bool DeleteMessage(const QorString& messageId) = 0;     // 37
    virtual bool DeleteLocalMessage(const QorString& messageId, int32_t flags) = 0; // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual IVelaMessage* GetMessageByIndex(uint32_t index) = 0;    // 40
    virtual IVelaMessage* GetMessageByID(const QorString& messageId) = 0; // 41
    virtual IVelaMessage* GetMessageByXMPPGuid(const QorString& guid) = 0; // 42
    virtual int Reserved_43() { return 0; }                         // 43
    virtual bool ContainMoreMessages() = 0;                         // 44
    virtual int Reserved_45() { return 0; }                         // 45
    virtual void ClearSyncedFlag() = 0;                             // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual bool HasAnyNewMessagesForReload() = 0;                  // 49
    virtual void SaveMessageDraft(const QorString& draft) = 0;      // 50
    // Returns no status, so pass in an empty string; otherwise text left over in the variable
    // could be taken for a draft.
    virtual void GetMessageDraft(QorString& draft) = 0;             // 51
    virtual int32_t SendAddonMessage(const QorString& text, QorString& messageId, const QorString& jid) = 0; // 52
    virtual bool MarkMessageAsUnread(const QorString& messageId) = 0; // 53
    virtual bool UnmarkUnreadMessage(const QorString& messageId) = 0; // 54
    virtual int Reserved_55() { return 0; }                         // 55
    virtual int Reserved_56() { return 0; }                         // 56
    virtual bool ClearAllMarkedUnreadMessage() = 0;                 // 57
    virtual int Reserved_58() { return 0; }                         // 58
    // Yields server times, not message IDs, while IsMessageMarkUnread and UnmarkUnreadMessage want
    // IDs. GetMessageByServerSideTime, after a conversion to uint64_t, bridges the two.
    virtual bool GetMarkedUnreadMessages(std::vector<int64_t>& serverTimes) = 0; // 59
    virtual bool IsMessageMarkUnread(const QorString& messageId) = 0; // 60
    virtual bool SearchMarkUnreadMessageCtx(int64_t timeStamp, int32_t flags, uint32_t maxNumber, QorString& context) = 0; // 61
    virtual void CancelMessagesRequest(const QorString& requestId) = 0; // 62

protected:
    // Protected, so only implementing classes can construct, copy or destroy this part, and
    // deleting an IVelaChatSession pointer does not compile. The destructor is not virtual and
    // takes no slot, which leaves GetSessionID at 0.
    IVelaChatSession() = default;
    IVelaChatSession(const IVelaChatSession&) = default;
    IVelaChatSession& operator=(const IVelaChatSession&) = default;
    ~IVelaChatSession() = default;
};

