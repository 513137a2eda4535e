#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"

// The all-files browser of the chat window's "##contents##" tab.
//
// Not built yet: the chat window makes none, so selecting the contents entry
// shows its empty tab and title only.
class VMChatContentViewController : public base::Object {
public:
    virtual ui::ViewRef view() { return nullptr; }
    virtual void initUI() { }
    virtual void startAnimationIfNeed() { }
    virtual void stopAnimationIfNeed() { }
    virtual bool isVisable() { return false; }
    virtual void setIsVisable(bool /*visible*/) { }
    virtual void cleanAllData() { }
    virtual void reloadCurrentTypeData() { }
    virtual void onQueryFilesSharedWithMeResponse(const std::string& /*requestID*/, int32_t /*result*/,
                                                  const std::vector<std::string>& /*fileIDs*/, int64_t /*timeStamp*/) { }
    virtual void cleanUp() { }
};
