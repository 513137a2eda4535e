#pragma once

#include <memory>

#include <string>

#include "base/Object.h"

// One screenshot taken for a chat: the session it goes to.
class VMScreenShotItem : public base::Object {
public:
    static std::shared_ptr<VMScreenShotItem> create(std::string itemId)
    {
        auto item = std::shared_ptr<VMScreenShotItem>(new VMScreenShotItem());
        item->m_itemId = std::move(itemId);
        return item;
    }
    const std::string& itemId() const { return m_itemId; }

private:
    VMScreenShotItem() = default;
    std::string m_itemId;
};

// Takes screenshots for the chats through the screenshot helper.
//
// Not built yet: only what the UI manager asks of it, doing nothing.
class VMIMScreenShotMgr : public base::Object {
public:
    virtual void cleanUp() { }
    // A screenshot asked for by the global shortcut; NO when it cannot start.
    virtual bool startCaptureFromHotkey() { return false; }
    virtual void screenshotWithSystemApp() { }

protected:
    VMIMScreenShotMgr() = default;
};
