#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ViewController.h"

// The contents page (files and images) of a chat session.
//
// Not built yet: nothing makes the page (initWithSessionID answers nil
// unless a maker was put in place); only what the chat panes ask of it.
class VMChatGroupContentViewController : public ui::ViewController {
public:
    using Maker = std::function<std::shared_ptr<VMChatGroupContentViewController>(const std::string& sessionID)>;

    // The page of a session; nil while there is no maker.
    static std::shared_ptr<VMChatGroupContentViewController> initWithSessionID(const std::string& sessionID);
    // The maker of the pages (null: none are made), for the code that builds it and for tests.
    static void setMaker(Maker maker);

    virtual bool isVisable() { return false; }
    // YES reloads the current page's data; NO drops all data 600 s later.
    virtual void setIsVisable(bool /*visible*/) { }
    virtual void setIsNotRoom(bool /*notRoom*/) { }
    virtual void setIsOneToOneChat(bool /*oneToOne*/) { }
    virtual bool isOneToOneChat() { return false; }
    virtual void cleanAllData() { }
    // Reloads the shown tab's files or images when its data was dropped.
    virtual void reloadCurrentTypeData() { }
    // The shown page's loading spinner.
    virtual void startAnimationIfNeed() { }
    virtual void stopAnimationIfNeed() { }
    // A file or image list reply.
    virtual void onRequestBackWith(int32_t /*result*/, const std::string& /*requestID*/,
                                   const std::vector<std::string>& /*fileIDs*/, int64_t /*timeStamp*/) { }
    virtual void cleanUp() { }

protected:
    VMChatGroupContentViewController() = default;
};
