#pragma once

#include <functional>
#include <memory>

#include "base/Value.h"
#include "ui/ViewController.h"

class VMChatMessageItemInfo;

// The results page of a chat's message search: the messages and files found
// for the search field's tokens, in this chat, this group or everywhere.
//
// Not built yet: create() makes none (the chat panes then have no results
// page) unless a test put its own maker in place.
class VMChatSearchResultViewCtrl : public ui::ViewController {
public:
    using Maker = std::function<std::shared_ptr<VMChatSearchResultViewCtrl>()>;

    // alloc + init; nil until the page is built.
    static std::shared_ptr<VMChatSearchResultViewCtrl> create();
    static void setMakerForTesting(Maker maker);

    // Starts the message and file searches of the request ({"info": tokens},
    // with "isP2P" and "sessionID" when the search stays in one chat).
    virtual void startSearchWithSearchInfo(const base::Dictionary& /*info*/) { }
    virtual void setIsHide(bool /*hide*/) { }
    // Empties both result lists.
    virtual void cleanData() { }
    virtual void cleanUp() { }
    // A message hit's row closes the conversation around the hit.
    virtual void hideContext(const std::shared_ptr<VMChatMessageItemInfo>& /*info*/) { }

protected:
    VMChatSearchResultViewCtrl() = default;
};
