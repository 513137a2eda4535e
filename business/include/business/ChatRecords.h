#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// The preview of a picture message sent again: its bytes (borrowed for the
// call) and their kind.
struct ChatPreviewData_s {
    const void* data { nullptr };
    int32_t length { 0 };
    int32_t kind { 0 };
};

// An edit of a sent chat message.
struct ChatEditRequest_s {
    Qor::CStringT<char> guid;
    Qor::CStringT<char> body;
    void* emojiInfo { nullptr };
    std::vector<Qor::CStringT<char>> atList; // mentioned JIDs, then the everyone entry
    int32_t atAll { 0 };
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> extra;
    int64_t extraValue { 0 };
};

// How far the upload of a message's file has got.
struct ChatUploadProgress_s {
    int32_t state { 0 };
    int32_t percentage { 0 };
    int32_t bitsPerSecond { 0 };
    int32_t transferredSize { 0 };
    int32_t errorID { 0 };
};
