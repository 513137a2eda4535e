/*
 * Takes screenshots for the chat by launching a separate capture program and receiving its answer
 * over a named local connection. The connection is registered at creation, and its name is the
 * launch argument that lets the program call back. Answers arrive in performRemoteOperation and
 * end in handOn, which wraps the picture or the failure in an item for the chat manager. The
 * stored identifier ties an answer to its request; with none stored, answers are dropped. A second
 * way runs the system's capture tool and leaves the picture on the pasteboard.
 */
#include "emoji/VMIMScreenShotMgr.h"

#include <unistd.h>

#include "base/CodeBundle.h"
#include "base/Log.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "ui/Pasteboard.h"
#include "ui/RunningApplication.h"
#include "ui/ScreenCaptureTool.h"
#include "ui/Workspace.h"

std::shared_ptr<VMIMScreenShotMgr> VMIMScreenShotMgr::create()
{
    std::shared_ptr<VMIMScreenShotMgr> manager(new VMIMScreenShotMgr());
    // The connection needs a shared pointer to the manager as its root object, so it is made here,
    // once that pointer exists, and not in the constructor.
    manager->createConnection();
    return manager;
}

// "VMSS-" + the running application's bundle identifier + its process id, so
// that two running copies never share a name.
std::string VMIMScreenShotMgr::connectionName()
{
    // The parts are joined without a separator: identifier "a.b" and process 412 give
    // "VMSS-a.b412".
    const std::string name = "VMSS-" + base::CodeBundle::bundleIdentifier(base::CodeBundle::mainBundlePath())
                             + std::to_string(::getpid());
    return base::LocalConnection::isValidName(name) ? name : kFallbackConnectionName;
}

void VMIMScreenShotMgr::createConnection()
{
    m_connection = base::LocalConnection::create();
    // The root object is set before the name is registered, so a caller that finds the name also
    // finds something to answer it.
    m_connection->setRootObject(std::static_pointer_cast<base::LocalConnectionRootObject>(self<VMIMScreenShotMgr>()));
    m_uuid = connectionName();
    if (!m_connection->registerName(m_uuid))
        base::Log::error("screenshot", "cannot register the connection " + m_uuid);
}

std::optional<std::filesystem::path> VMIMScreenShotMgr::getScreenShotAppPath()
{
    const std::filesystem::path frameworks = base::CodeBundle::privateFrameworksPath(base::CodeBundle::mainBundlePath());
    if (frameworks.empty())
        return std::nullopt;
    // The strings are joined as they stand, so a separator must come from one of them.
    const std::filesystem::path bundle(frameworks.string() + kAppName);
    std::error_code error;
    if (!std::filesystem::is_directory(bundle, error))
        return std::nullopt;
    return base::CodeBundle::executablePath(bundle);
}

bool VMIMScreenShotMgr::launchScreenShotApp(const std::string& argument)
{
    const auto path = getScreenShotAppPath();
    std::error_code error;
    // This also covers a bundle whose executable path leads to no regular file; the error-code
    // form returns false instead of throwing.
    if (!path || !std::filesystem::is_regular_file(*path, error))
        return false;
    ui::Workspace* workspace = ui::Workspace::sharedWorkspace();
    ui::RunningApplicationRef application = workspace ? workspace->launchApplication(*path, { argument }) : nullptr;
    if (!application)
        return false;
    application->activateWithOptions(ui::RunningApplication::kActivateAllWindows);
    return true;
}

bool VMIMScreenShotMgr::startCaptureWithIdentifier(const std::string& identifier)
{
    // The identifier is stored before the launch so that it is there for the answer. A second
    // request overwrites it, and later answers then go to the newer one.
    m_identifier = identifier;
    return launchScreenShotApp(m_uuid);
}

bool VMIMScreenShotMgr::startCaptureFromHotkey()
{
    // With no identifier, a picture or failure coming back over the connection is not passed to
    // the chat.
    m_identifier.reset();
    return launchScreenShotApp(kHotkeyArgument);
}

// The capture program answers through the general pasteboard. The user's own
// contents are kept and put back when no picture came (the capture was
// cancelled), so that a screenshot never costs the clipboard for nothing.
void VMIMScreenShotMgr::screenshotWithSystemApp()
{
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    const auto saved = pasteboard->pasteboardItems();
    // Clearing first is what gives the test below its meaning: an image left from before would
    // otherwise pass for a new capture.
    pasteboard->clearContents();
    ui::ScreenCaptureTool::sharedTool()->runAndWait({ "-i", ui::ScreenCaptureTool::kClipboardArgument });
    if (pasteboard->readImage())
        return;
    pasteboard->clearContents();
    pasteboard->writeObjects(saved);
}

bool VMIMScreenShotMgr::performRemoteOperation(const std::string& operation, const std::string& argument)
{
    // True means the operation was known, not that its data was usable. Empty or undecodable
    // picture data is dropped by captureDidSucceed, and the caller still gets true.
    if (operation == kCaptureDidSucceed) {
        captureDidSucceed(base::Bytes(argument.begin(), argument.end()));
        return true;
    }
    if (operation == kCaptureFailed) {
        captureFailed();
        return true;
    }
    return false;
}

void VMIMScreenShotMgr::captureDidSucceed(const base::Bytes& data)
{
    if (data.empty())
        return;
    if (ui::ImageRef image = ui::Image::imageWithData(data))
        captureDidFinishedWithImage(image);
}

bool VMIMScreenShotMgr::captureDidFinishedWithImage(const ui::ImageRef& image)
{
    if (!image || !m_identifier)
        return false;
    handOn(VMScreenShotItem::kStateFinished, image);
    return true;
}

void VMIMScreenShotMgr::captureFailed()
{
    base::Log::info("screenshot", "captureFailed");
    if (m_identifier)
        handOn(VMScreenShotItem::kStateFailed, nullptr);
}

void VMIMScreenShotMgr::handOn(int64_t state, const ui::ImageRef& image)
{
    // Both callers check m_identifier before coming here, and a new caller must do the same, as it
    // is dereferenced without a test. It is not cleared afterwards.
    auto item = VMScreenShotItem::create(*m_identifier);
    item->setItemState(state);
    item->setImage(image);
    if (auto chats = ptmanagers::chatMgr())
        chats->screenShotReceivedWithInfo(item);
}

void VMIMScreenShotMgr::cleanUp()
{
    m_identifier.reset();
    m_uuid.clear();
    // The member is emptied before the connection is invalidated, so a second cleanUp finds
    // nothing to do.
    if (auto connection = std::exchange(m_connection, nullptr))
        connection->invalidate();
}
