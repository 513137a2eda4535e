#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Image.h"

// One screenshot taken for a chat: the session it goes to, the picture and
// how the capture ended.
class VMScreenShotItem : public base::Object {
public:
    static constexpr int64_t kStateFailed = 1;
    static constexpr int64_t kStateFinished = 2;

    static std::shared_ptr<VMScreenShotItem> create(std::string itemId)
    {
        auto item = std::shared_ptr<VMScreenShotItem>(new VMScreenShotItem());
        item->m_itemId = std::move(itemId);
        return item;
    }
    const std::string& itemId() const { return m_itemId; }
    const ui::ImageRef& image() const { return m_image; }
    void setImage(ui::ImageRef image) { m_image = std::move(image); }
    int64_t itemState() const { return m_itemState; }
    void setItemState(int64_t state) { m_itemState = state; }

private:
    VMScreenShotItem() = default;
    std::string m_itemId;
    ui::ImageRef m_image;
    int64_t m_itemState { 0 };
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
    // Starts the screenshot helper for that session; NO when the helper is
    // missing or could not be launched. The picture comes back later as an
    // item through the chat manager.
    virtual bool startCaptureWithIdentifier(const std::string& /*identifier*/) { return false; }

protected:
    VMIMScreenShotMgr() = default;
};
