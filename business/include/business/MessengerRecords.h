#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"
#include "qorlib/Time.h"

// The records the chat windows hand to the messenger and read back from it:
// outgoing messages, group-chat creation, GIFs, code-snippet edits, message
// and file searches, the jump into a conversation's history, robot commands.

// Three texts that travel together in an outgoing message.
struct ChatTextTriple_s {
    Qor::CStringT<char> first;
    Qor::CStringT<char> second;
    Qor::CStringT<char> third;
};

// One outgoing message: text, GIF, code snippet, file or the end-to-end
// invitation. Fields the sender does not fill keep their starting values.
struct ChatSendMessage_s {
    int32_t messageType { 0 };   // 0 text, 12 GIF, 13 code snippet
    int32_t isE2E { 0 };
    int32_t sendKind { 0 };      // 1: the end-to-end invitation
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> body;
    Qor::CStringT<char> e2eDisplayBody;
    std::vector<Qor::CStringT<char>> atList; // mentioned JIDs, then "<session>.atall"
    std::vector<ChatTextTriple_s> furtherList;
    void* extension { nullptr }; // owned by the messenger only once a send succeeds
    Qor::CStringT<char> filePath;
    int32_t number1 { 0 };
    int32_t atAll { 0 };
    int32_t number2 { 0 };
    Qor::CStringT<char> text1;
    Qor::CStringT<char> text2;
    Qor::CStringT<char> text3;
    int64_t value { 0 };
    Qor::CStringT<char> text4;
    Qor::CStringT<char> text5;
    Qor::CStringT<char> text6;
    Qor::CStringT<char> text7;
    int32_t number3 { 0 };
    const void* previewBuffer { nullptr }; // borrowed for the call
    int32_t previewSize { 0 };
    int32_t previewFlag { 1 };
    Qor::CStringT<char> giphyID;
};

// What creating a group chat needs.
struct GroupChatCreate_s {
    std::vector<Qor::CStringT<char>> members;
    Qor::CStringT<char> name;
    Qor::CStringT<char> second;
    int32_t groupType { 0 };
};

// A GIF search or the trending list.
struct GiphyRequest_s {
    Qor::CStringT<char> searchText;
    Qor::CStringT<char> sessionID;
    int64_t count { 0 };
    Qor::CStringT<char> fourth;
};

struct GiphyDownload_s {
    Qor::CStringT<char> giphyID;
    Qor::CStringT<char> second;
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> url;
    bool isBigPicture { false };
};

// One GIF as the messenger knows it.
struct GiphyInfo_s {
    Qor::CStringT<char> id;
    Qor::CStringT<char> webURL;
    Qor::CStringT<char> localPath;
    Qor::CStringT<char> url;
    uint64_t size { 0 };
    Qor::CStringT<char> bigURL;
    uint64_t bigSize { 0 };
    Qor::CStringT<char> bigLocalPath;
    std::vector<Qor::CStringT<char>> tags;
};

// An edit of a sent code snippet.
struct CodeSnippetEdit_s {
    int64_t kind { 0 }; // 1: only the file name changed; 3 otherwise
    Qor::CStringT<char> localPath;
    Qor::CStringT<char> webFileID;
    Qor::CStringT<char> fileName;
};

// Limits a message search to one conversation.
struct MessageSearchFilter_s {
    int32_t type { 0 };      // 2 one-to-one, 1 group
    int32_t isP2P { 0 };     // 1 only when the caller said one-to-one
    Qor::CStringT<char> p2pJID;
    Qor::CStringT<char> groupID;
};

struct MessageSearchRequest_s {
    Qor::CStringT<char> key;
    int32_t first { 99 };
    int32_t second { 1 };
    std::vector<MessageSearchFilter_s> filters;
};

struct FileSearchRequest_s {
    Qor::CStringT<char> groupID;
    Qor::CStringT<char> p2pJID;
    Qor::CStringT<char> key;
    int32_t first { 99 };
    int32_t second { 1 };
    int32_t scope { 0 };
    int32_t isP2P { 0 };
};

// A jump to a point of a conversation's history.
struct JumpToMessageRequest_s {
    int32_t direction { 2 }; // 3 backwards
    Qor::CStringT<char> sessionID;
    int64_t timeStamp { 0 }; // milliseconds
    int64_t value { 0 };
    int32_t maxCount { 0 };
    int64_t further { 0 };
};

// One robot command of a session; kind 1 is a command the user can type.
struct RobotCommand_s {
    Qor::CStringT<char> value;
    int32_t kind { 0 };
    Qor::CStringT<char> command;
};

// A link preview, eleven texts.
struct LinkPreview_s {
    Qor::CStringT<char> url;
    Qor::CStringT<char> siteName;
    Qor::CStringT<char> title;
    Qor::CStringT<char> text4;
    Qor::CStringT<char> description;
    Qor::CStringT<char> imageURL;
    Qor::CStringT<char> text7;
    Qor::CStringT<char> faviconURL;
    Qor::CStringT<char> imagePath;
    Qor::CStringT<char> text10;
    Qor::CStringT<char> faviconPath;
};

// What the link crawler is asked to read.
struct LinkCrawlRequest_s {
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> messageID;
    std::vector<Qor::CStringT<char>> urls;
};
