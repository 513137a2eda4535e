#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

class VPFriend;

// The shared file-sharing window, which picks recipients for a file.
//
// Not built yet: only what the buddy-list events and the chat manager ask of
// it, doing nothing;
// nothing makes the shared window yet.
class VMFileSharingWindowController : public base::Object {
public:
    // The shared window; nil while there is none.
    static VMFileSharingWindowController* defaultWindowController();
    // Puts a window in the shared place (null empties it), for the code that
    // makes it and for tests.
    static void setDefaultWindowController(std::shared_ptr<VMFileSharingWindowController> controller);

    // Adds server search results for its recipient field.
    virtual void addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& /*rows*/,
                                        const std::string& /*key*/) { }
    virtual void updateUserInfo(const std::shared_ptr<VPFriend>& /*user*/) { }
    virtual void close() { }

protected:
    VMFileSharingWindowController() = default;
};
