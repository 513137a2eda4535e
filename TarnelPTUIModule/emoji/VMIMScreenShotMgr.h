#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/LocalConnection.h"
#include "base/Object.h"
#include "base/Value.h"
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

// Takes screenshots for the chats through the separate screenshot
// application: launches it with the name of a connection it answers on,
// serves that connection (captureDidSucceed: with the picture's data,
// captureFailed) and hands each result, as a VMScreenShotItem, to the chat
// manager, which routes it to the chat of the session that asked. One per
// process, made by the UI manager.
class VMIMScreenShotMgr : public base::Object, public base::LocalConnectionRootObject {
public:
    static constexpr const char* kConnectionNameFormat = "VMSS-%@%d";
    static constexpr const char* kFallbackConnectionName = "VMScreenshotConnection";
    static constexpr const char* kAppName = "/VMScreenshot.app";
    static constexpr const char* kHotkeyArgument = "launchFromHotkey";
    // The operations the screenshot application calls.
    static constexpr const char* kCaptureDidSucceed = "captureDidSucceed:";
    static constexpr const char* kCaptureFailed = "captureFailed";

    static std::shared_ptr<VMIMScreenShotMgr> create();

    void createConnection();
    // Starts the screenshot application for that session; NO when it is
    // missing or could not be launched. The picture comes back later as an
    // item through the chat manager.
    virtual bool startCaptureWithIdentifier(const std::string& identifier);
    // A screenshot asked for by the global shortcut, whose result goes to no
    // chat; NO when it cannot start.
    virtual bool startCaptureFromHotkey();
    // Runs the system's capture program, which leaves the picture on the
    // general pasteboard; when no picture comes, the pasteboard holds again
    // what it held before.
    virtual void screenshotWithSystemApp();

    void captureDidSucceed(const base::Bytes& data);
    void captureFailed();
    bool captureDidFinishedWithImage(const ui::ImageRef& image);
    // The screenshot application's executable, or nullopt without a bundle.
    static std::optional<std::filesystem::path> getScreenShotAppPath();
    virtual void cleanUp();

    // Nullopt for a capture started by the shortcut (and before any).
    const std::optional<std::string>& identifier() const { return m_identifier; }
    const std::string& uuid() const { return m_uuid; }

    bool performRemoteOperation(const std::string& operation, const std::string& argument) override;

protected:
    VMIMScreenShotMgr() = default;

private:
    static std::string connectionName();
    bool launchScreenShotApp(const std::string& argument);
    void handOn(int64_t state, const ui::ImageRef& image);

    std::optional<std::string> m_identifier;
    std::shared_ptr<base::LocalConnection> m_connection;
    std::string m_uuid;
};
