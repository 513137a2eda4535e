#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// What the business layer reports of a chat file's transfer, in this order.
struct QorChatFileTransferInfo_s {
    int32_t state { 0 };
    uint32_t percentage { 0 };
    uint32_t bitsPerSecond { 0 };
    uint32_t transferredSize { 0 };
    int32_t error { 0 };
};

// One chat message of the running meeting, as the conference interface hands
// it out by message id. Callers only read it during the call that fetched it.
// Implemented by the business layer; never deleted through this interface.
class IQorChatMessageItem {
public:
    using QorString = Qor::CStringT<char>;

    virtual QorString GetMessageID() = 0;                            // 0
    virtual QorString GetContent() = 0;                              // 1
    // The local user sent the message.
    virtual bool IsSelfSend() = 0;                                   // 2
    // 0 everyone, 1 all panelists, 2 one user and all panelists, 3 privately.
    virtual int32_t GetMessageType() = 0;                            // 3
    virtual int32_t GetSenderUserId() = 0;                           // 4
    // The receiver's user id, or 0 (everyone) or 1 (all panelists).
    virtual int32_t GetReceiverUserId() = 0;                         // 5
    // Messaging ids; empty when the item has none.
    virtual QorString GetSenderJID() = 0;                            // 6
    virtual QorString GetReceiverJID() = 0;                          // 7
    virtual QorString GetSenderName() = 0;                           // 8
    virtual QorString GetReceiverName() = 0;                         // 9
    // Seconds since 1 January 1970.
    virtual int64_t GetSendTime() = 0;                               // 10
    virtual bool IsFile() = 0;                                       // 11
    virtual bool IsDownloadFile() = 0;                               // 12
    virtual QorString GetFileURL() = 0;                              // 13
    virtual QorString GetFileName() = 0;                             // 14
    virtual uint64_t GetFileSize() = 0;                              // 15
    virtual QorString GetLocalFilePath() = 0;                        // 16
    // False when the item knows nothing of a transfer (`info` untouched).
    virtual bool GetFileTransferInfo(QorChatFileTransferInfo_s& info) = 0; // 17
    virtual bool IsDownloaded() = 0;                                 // 18
    virtual bool IsUploaded() = 0;                                   // 19

protected:
    IQorChatMessageItem() = default;
    IQorChatMessageItem(const IQorChatMessageItem&) = default;
    IQorChatMessageItem& operator=(const IQorChatMessageItem&) = default;
    ~IQorChatMessageItem() = default;
};
