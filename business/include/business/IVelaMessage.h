/*
 * Gives read access to one message: its identifiers, sender, times, text, attachments and delivery
 * state, with SetRead and SetPlayed as the two calls that change it. Sessions hand these objects
 * out as plain pointers, so a caller reads from them but does not own them. What applies depends
 * on the kind of message, and several attachment getters therefore return a bool and deliver the
 * value through a reference. Slot order matters here as in IVelaChatSession, with Reserved methods
 * holding the unused positions.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "business/ChatRecords.h"
#include "qorlib/QorString.h"
#include "qorlib/Time.h"

// One chat message of the messenger. Implemented by the business layer; never
// deleted through this interface.
class IVelaMessage {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetMessageID() = 0;                    // 0
    // This identifier belongs with IVelaChatSession's GetMessageByXMPPGuid and
    // RevokeMessageByXMPPGuid; the session's other per-message calls take the text from
    // GetMessageID.
    virtual const QorString& GetXMPPGuid() = 0;                     // 1
    virtual int32_t GetMessageType() = 0;                           // 2
    virtual int32_t GetMessageState() = 0;                          // 3
    virtual bool IsPending() = 0;                                   // 4
    virtual bool IsSendingFailed() = 0;                             // 5
    virtual bool IsOffline() = 0;                                   // 6
    virtual bool IsHistorySyncMessage() = 0;                        // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual bool IsUnread() = 0;                                    // 9
    // The setter's sense is the reverse of the getter's: to carry the state over from another
    // message, pass !other->IsUnread().
    virtual void SetRead(bool read) = 0;                            // 10
    virtual bool IsPlayed() = 0;                                    // 11
    virtual void SetPlayed(bool played) = 0;                        // 12
    virtual const QorString& GetReceiverID() = 0;                   // 13
    virtual const QorString& GetSenderID() = 0;                     // 14
    virtual const QorString& GetSenderName() = 0;                   // 15
    virtual const QorString& GetSessionID() = 0;                    // 16
    virtual Qor::Time GetTimeStamp() = 0;                           // 17
    // The type matches the parameter of IVelaChatSession::GetMessageByServerSideTime, so the value
    // can be passed there directly. GetTimeStamp returns a Qor::Time instead and GetEditTime a
    // signed count, so the three need converting before they are compared.
    virtual uint64_t GetServerSideTime() = 0;                       // 18
    virtual uint64_t GetPrevMsgServerSideTime() = 0;                // 19
    // Milliseconds since 1970; 0 when never edited.
    virtual int64_t GetEditTime() = 0;                              // 20
    virtual const QorString& GetBody() = 0;                         // 21
    // Returned by value, so the caller has its own copy. The texts returned by const reference,
    // such as GetBody, live elsewhere and must be copied if they have to outlast the message.
    virtual QorString GetGiphyID() = 0;                             // 22
    virtual std::vector<QorString> GetAtList() = 0;                 // 23
    virtual int Reserved_24() { return 0; }                         // 24
    virtual bool IsAtEveryone() = 0;                                // 25
    virtual int Reserved_26() { return 0; }                         // 26
    virtual int Reserved_27() { return 0; }                         // 27
    virtual int Reserved_28() { return 0; }                         // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual QorString GetLocalFilePath() = 0;                       // 31
    virtual QorString GetPicturePreviewPath() = 0;                  // 32
    virtual bool IsFileDownloaded() = 0;                            // 33
    virtual bool IsPreviewPicDownloaded() = 0;                      // 34
    virtual int Reserved_35() { return 0; }                         // 35
    // Check the return value before reading length; GetVideoLength, GetFileInfo and
    // GetUploadProgress report the same way. Initialise the variable too, since nothing here
    // promises a value on false.
    virtual bool GetAudioLength(uint32_t& length) = 0;              // 36
    virtual bool GetVideoLength(uint32_t& length) = 0;              // 37
    // The 32-bit size can express at most 4294967295; IVelaFileInterface::GetFileSize uses 64
    // bits, so don't narrow that value to compare the two.
    virtual bool GetFileInfo(uint32_t& size, QorString& name) = 0;  // 38
    virtual bool IsFileUploaded() = 0;                              // 39
    virtual bool GetUploadProgress(ChatUploadProgress_s& progress) = 0; // 40
    virtual int Reserved_41() { return 0; }                         // 41
    // The pointer carries no type, so the caller must cast it to exactly the type it was made
    // from, and the compiler cannot check this. IVelaMessenger::TakeBackMessageExtension accepts
    // the same untyped form.
    virtual void* GetExtension() = 0;                               // 42
    virtual bool IsE2EMessage() = 0;                                // 43
    virtual int Reserved_44() { return 0; }                         // 44
    virtual int Reserved_45() { return 0; }                         // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual bool IsStickerMessage() = 0;                            // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual bool IsSupportedMessage() = 0;                          // 50
    virtual bool IsNeedTriggerUpdate() = 0;                         // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int32_t GetFilterType() = 0;                            // 54

protected:
    // Keeping these protected stops callers from creating, copying or deleting a bare
    // IVelaMessage; only an implementing class can.
    IVelaMessage() = default;
    IVelaMessage(const IVelaMessage&) = default;
    IVelaMessage& operator=(const IVelaMessage&) = default;
    ~IVelaMessage() = default;
};

