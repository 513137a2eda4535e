#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "business/MessengerRecords.h"
#include "qorlib/QorString.h"
#include "qorlib/Time.h"

// The records the messenger and its services hand to the messaging sink.
// Only the fields the module reads carry names of their own; the others keep
// their place.

// A contact group as reloaded: its ID, then its members, the members added
// and the members removed.
struct BuddyGroupRecord_s {
    Qor::CStringT<char> groupID;
    std::vector<Qor::CStringT<char>> members;
    std::vector<Qor::CStringT<char>> added;
    std::vector<Qor::CStringT<char>> removed;
};

// A member of a group chat as a group event names it.
struct GroupMember_s {
    Qor::CStringT<char> jid;
    Qor::CStringT<char> name;
};

// A call made or received in a one-to-one chat; types 51 to 54 are the call
// kinds that count as read.
struct CallActionInfo_s {
    Qor::CStringT<char> peerJID;
    Qor::CStringT<char> text2;
    Qor::Time time;
    int32_t callType { 0 };
    Qor::CStringT<char> messageID;
    int64_t serverSideTime { 0 };
    int64_t prevMsgTime { 0 };
    int64_t meetingNumber { 0 };
    int32_t isVideo { 0 };
};

// The answer to a history request.
struct HistorySyncInfo_s {
    int32_t result { 0 };
    Qor::CStringT<char> requestID;
    Qor::CStringT<char> sessionID;
    bool isFirstPage { false };
    std::vector<Qor::CStringT<char>> messageIDs;
};

// Where a searched key was found in a file: the kind of match, the positions
// and the text around them.
struct FileSearchMatch_s {
    int32_t kind { 0 };
    std::vector<int64_t> positions;
    Qor::CStringT<char> text;
};

// A file that a file search found.
struct FileSearchResult_s {
    Qor::CStringT<char> webFileID;
    Qor::CStringT<char> searchKey;
    std::vector<FileSearchMatch_s> matches;
};

// A message that a message search found.
struct MessageSearchResult_s {
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> messageID;
    Qor::CStringT<char> senderJID;
    Qor::CStringT<char> senderName;
    Qor::CStringT<char> body;
    Qor::CStringT<char> searchKey;
    int64_t timeStamp { 0 };
    std::vector<int64_t> positions;
};

// A recalled message: who sent it (owner), who recalled it (actor), in which
// session, and the system message to write about it.
struct RecallMessageInfo_s {
    Qor::CStringT<char> ownerJID;
    Qor::CStringT<char> actorJID;
    int32_t kind { 0 };
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> xmppGuid;
    int64_t timeMilliseconds { 0 };
    Qor::CStringT<char> messageID;
    int64_t serverSideTime { 0 };
    int64_t prevMsgTime { 0 };
};

// An edited message.
struct EditMessageInfo_s {
    Qor::CStringT<char> ownerJID;
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> xmppGuid;
};

// A contact's profile card as downloaded.
struct UserProfileInfo_s {
    int32_t result { 0 };
    Qor::CStringT<char> requestID;
    Qor::CStringT<char> peerJID;
    Qor::CStringT<char> name;
    Qor::CStringT<char> phone;
    Qor::CStringT<char> countryCode;
    Qor::CStringT<char> email;
    int64_t personalMeetingNumber { 0 };
    Qor::CStringT<char> personalLink;
};

// The GIFs a GIF search or the trending list answered.
struct GiphyInfoResult_s {
    int32_t result { 0 };
    Qor::CStringT<char> requestID;
    std::vector<Qor::CStringT<char>> giphyIDs;
};

// A downloaded GIF.
struct GiphyDownloadResult_s {
    int32_t result { 0 };
    Qor::CStringT<char> requestID;
    Qor::CStringT<char> url;
    Qor::CStringT<char> localPath;
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> giphyID;
};

// What another user did to a shared file. Action 0 is nothing; 3 on a code
// snippet is an edit; anything else is a deletion.
struct FileActionInfo_s {
    // The bit of flags telling that the content itself was edited.
    static constexpr uint32_t kContentEdited = 2;

    int32_t action { 0 };
    int64_t serverSideTime { 0 };
    int64_t prevMsgTime { 0 };
    Qor::CStringT<char> webFileID;
    Qor::CStringT<char> actionOwner;
    Qor::CStringT<char> fileName;
    Qor::CStringT<char> messageID;
    std::set<Qor::CStringT<char>> sessionIDs;
    uint32_t flags { 0 };
    int64_t fileSize { 0 };
    std::map<Qor::CStringT<char>, Qor::CStringT<char>> sessionMessages;
};

// The link previews the crawler read for a message.
struct CrawlResult_s {
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> messageID;
    std::vector<LinkPreview_s> previews;
};
