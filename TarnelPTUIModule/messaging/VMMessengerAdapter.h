#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/VPAppAdapterBase.h"

class FileContentMgr;
class IVelaMessenger;
class LinkCrawler;

// The messenger facade: chat sessions, blocking and the connection state of
// the messaging service, over the business layer's messenger.
//
// Not built yet: the operations its callers use are declared and answer
// nil, NO or the empty text; the adapter owner does not create it until it is
// built (a test can put a recording one in its place).
class VMMessengerAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VMMessengerAdapter> create();

    virtual IVelaMessenger* getMessenger() { return nullptr; }
    virtual IVelaMessenger* getIMMessager() { return getMessenger(); }
    virtual FileContentMgr* getFileContentMgr() { return nullptr; }
    virtual LinkCrawler* getLinkCrawler() { return nullptr; }
    virtual std::string getMySelfJID() { return {}; }
    virtual bool blackListIsSessionBlocked(std::string_view) { return false; }
    virtual bool blackListSetSessionBlocked(std::string_view, bool) { return false; }
    virtual bool isConnectionGood() { return false; }
    // Drops the kept own JID; the adapter stays usable.
    virtual void cleanup() { }

protected:
    VMMessengerAdapter() = default;
};
