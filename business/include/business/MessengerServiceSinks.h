#pragma once

#include <cstdint>
#include <vector>

#include "business/MessengerUIRecords.h"
#include "qorlib/QorString.h"

// The four smaller callback interfaces of the messenger's services, which
// the messaging sink implements beside the messenger's own. Called on the
// main thread, by position.

namespace ns_vela_messager {

// The public-room search's answers; handed to the search each time a search
// or a next page starts. It has no destructor of its own.
class IVelaPublicRoomSearchSink {
public:
    virtual void OnSearchResult(int32_t result, uint32_t fromIndex, uint32_t count) = 0; // 0
    virtual void OnJoinRoomResult(const Qor::CStringT<char>& roomID, int32_t result) = 0; // 1

protected:
    IVelaPublicRoomSearchSink() = default;
    IVelaPublicRoomSearchSink(const IVelaPublicRoomSearchSink&) = default;
    IVelaPublicRoomSearchSink& operator=(const IVelaPublicRoomSearchSink&) = default;
    ~IVelaPublicRoomSearchSink() = default;
};

// The group-member reader's answer: a group's members were read.
class AsynReadGroupMemberUICallback {
public:
    virtual ~AsynReadGroupMemberUICallback() = default;                                  // 0, 1
    virtual void OnGroupMembersRead(const Qor::CStringT<char>& sessionID,
                                    const std::vector<GroupMember_s>& members) = 0;      // 2
};

} // namespace ns_vela_messager

namespace ns_im_crawler {

// The link crawler's answers: previews read, and their pictures downloaded.
class CrawlerUICallback {
public:
    virtual ~CrawlerUICallback() = default;                                              // 0, 1
    virtual void OnURLCrawled(const CrawlResult_s& crawl) = 0;                           // 2
    virtual void OnPreviewImageDownloaded(uint32_t result, const Qor::CStringT<char>& requestID) = 0; // 3
    virtual void OnFaviconDownloaded(uint32_t result, const Qor::CStringT<char>& requestID) = 0; // 4
};

} // namespace ns_im_crawler

namespace ns_unsupport_message {

// The unsupported-message service's answer: a session's messages this client
// cannot show were refreshed.
class UnsupportMessageUICallBack {
public:
    virtual ~UnsupportMessageUICallBack() = default;                                     // 0, 1
    virtual void OnUnsupportMessagesRefreshed(int32_t flag, int32_t value, const Qor::CStringT<char>& sessionID,
                                              const Qor::CStringT<char>& messageID) = 0; // 2
};

} // namespace ns_unsupport_message
