// The query helper's window-server geometry (windows of any process by
// number, in the server's global space) and the running system's version.
#include "core/VPConfHelper.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <unistd.h>

#include "core/MeetingManagers.h"
#include "devices/DisplayServices.h"
#include "sharing/VMShareMgr.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"
#include "video/VPConfVideoMgr.h"

namespace {

// The displays a window is looked for on.
constexpr uint32_t kMaxDisplaysOfWindow = 4;
// The window list a window number is looked up in: windows on screen,
// without the desktop's own (the platform's options value 17).
constexpr uint32_t kValidWindowsOptions = devices::kWindowListOptionOnScreenOnly | devices::kWindowListExcludeDesktopElements;
// The frame the title-bar height is measured with.
constexpr double kTitleBarProbeSize = 500;

// The description of exactly that one window; null otherwise.
std::optional<base::Dictionary> describeWindow(uint32_t windowId)
{
    // A number that no longer belongs to a window may bring back an empty list, so the size is
    // tested before the first entry is touched.
    base::Array described = devices::DisplayServices::windowDescriptions({ windowId });
    if (described.size() != 1 || !described[0].dictionary())
        return std::nullopt;
    // Returned as a copy, because the array that holds the dictionary ends with this function.
    return *described[0].dictionary();
}

// A dotted version as one number: at most three parts, weighted 10000, 100, 1.
int64_t weightedVersion(std::string_view text)
{
    // Example: "10.14.6" gives 10 * 10000 + 14 * 100 + 6 = 101406. Comparing these sums orders
    // versions correctly as long as the second and third parts stay below 100.
    static constexpr int64_t kWeights[] = { 10000, 100, 1 };
    int64_t total = 0;
    size_t part = 0;
    // The "<=" lets a text that ends in a dot yield one last empty part, which counts as 0. A
    // fourth part and anything after it are ignored.
    for (size_t start = 0; part < 3 && start <= text.size(); ++part) {
        size_t end = text.find('.', start);
        std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int64_t value = 0;
        // A piece that does not start with a number leaves value at 0, and reading stops at the
        // first other character, so "6b2" counts as 6.
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        total += value * kWeights[part];
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return total;
}

} // namespace

bool VPConfHelper::getWindowProperty(uint32_t windowId, std::string_view key, int32_t* outValue) const
{
    // The description is held in a local because the value found below points into it.
    auto description = describeWindow(windowId);
    const base::Value* value = description ? description->find(key) : nullptr;
    if (!value || !value->isNumber())
        return false;
    const double number = value->doubleValue();
    // The range is tested before the cast, since converting a double that does not fit into
    // int32_t is undefined. A fraction within the range is cut off: 24.9 becomes 24.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return false;
    if (outValue)
        *outValue = static_cast<int32_t>(number);
    return true;
}

int32_t VPConfHelper::getProcessIDByWindowID(uint32_t windowId) const
{
    int32_t owner = 0;
    return getWindowProperty(windowId, devices::kWindowOwnerPIDKey, &owner) ? owner : 0;
}

bool VPConfHelper::isCurrentProcessWindow(uint32_t windowId) const
{
    const int32_t owner = getProcessIDByWindowID(windowId);
    // Zero stands for "owner unknown" and must be ruled out first; otherwise it would match a
    // pre-meeting process id that is itself 0.
    if (owner == 0)
        return false;
    auto video = managers::confVideoMgr();
    return owner == static_cast<int32_t>(getpid()) || (video && owner == video->ptProcessID());
}

bool VPConfHelper::isValidWindowID(int64_t windowId) const
{
    // The test must come before the narrowing cast in the loop: 4294967297 would otherwise turn
    // into 1 and could match a real window.
    if (windowId <= 0 || windowId > std::numeric_limits<uint32_t>::max())
        return false;
    for (uint32_t number : devices::DisplayServices::windowList(kValidWindowsOptions))
        if (number == static_cast<uint32_t>(windowId))
            return true;
    return false;
}

bool VPConfHelper::getWindowBounds(uint32_t windowId, ui::Rect* outRect) const
{
    auto description = describeWindow(windowId);
    const base::Value* bounds = description ? description->find(devices::kWindowBoundsKey) : nullptr;
    ui::Rect rect;
    const bool read = bounds && bounds->dictionary() && devices::DisplayServices::rectFromDictionary(*bounds->dictionary(), rect);
    const base::Value* onscreen = description ? description->find(devices::kWindowIsOnscreenKey) : nullptr;
    // A missing on-screen flag counts as off screen. The rectangle is then cleared, but the result
    // still says whether the bounds were read, so YES may come with a zero rectangle.
    if (!(onscreen && onscreen->boolValue()))
        rect = ui::kZeroRect;
    // For a window without a description *outRect keeps the caller's old value.
    if (outRect && (read || description))
        *outRect = rect;
    return read;
}

ui::Rect VPConfHelper::getWindowFrameFromWindowId(uint32_t windowId) const
{
    ui::Rect rect;
    // The zero rectangle has two meanings here: the bounds could not be read, or the window is off
    // screen.
    return getWindowBounds(windowId, &rect) ? rect : ui::kZeroRect;
}

uint32_t VPConfHelper::getDisplayIdFromWindow(uint32_t windowId) const
{
    ui::Rect bounds;
    if (!getWindowBounds(windowId, &bounds))
        return 0;
    auto displays = devices::DisplayServices::displaysWithRect(bounds, kMaxDisplaysOfWindow);
    // A window that spans several displays is given the first one in the returned list. Zero means
    // none, which getDisplayRectfromWindow relies on.
    return displays.empty() ? 0 : displays.front();
}

ui::Rect VPConfHelper::getDisplayRectfromWindow(uint32_t windowId) const
{
    const uint32_t display = getDisplayIdFromWindow(windowId);
    return display != 0 ? devices::DisplayServices::displayBounds(display) : ui::kZeroRect;
}

ui::Rect VPConfHelper::getInitialReferenceRect() const
{
    if (isSendingSharing()) {
        auto share = managers::shareMgr();
        auto screen = share ? share->getFITScreen() : nullptr;
        // While sharing there is no falling back to the meeting window: without a share manager or
        // screen the reference is the zero rectangle.
        return screen ? screen->frame() : ui::kZeroRect;
    }
    auto window = managers::confWindow();
    return window ? window->frame() : ui::kZeroRect;
}

ui::Rect VPConfHelper::calcWindowInitialRect(const ui::Window* window) const
{
    const ui::Rect reference = getInitialReferenceRect();
    const ui::Size size = window ? window->frame().size : ui::Size {};
    // Half the spare room goes on each side. With a reference at (100, 50) sized 1000 x 800 and a
    // window of 400 x 300, the origin is (100 + 300, 50 + 250) = (400, 300). A window larger than
    // the reference starts before its edge, and a null window gives an empty rectangle at the
    // centre.
    return ui::Rect(reference.origin.x + (reference.size.width - size.width) / 2,
                    reference.origin.y + (reference.size.height - size.height) / 2, size.width, size.height);
}

float VPConfHelper::getTitleBarHeightWithStyleMask(int32_t styleMask) const
{
    const ui::Rect probe(0, 0, kTitleBarProbeSize, kTitleBarProbeSize);
    const ui::Rect content = ui::Window::contentRectForFrameRect(probe, static_cast<uint32_t>(styleMask));
    // The height is what the content loses from the 500-point frame: content 478 high means a
    // title bar of 22.
    return static_cast<float>(kTitleBarProbeSize) - static_cast<float>(content.size.height);
}

int VPConfHelper::getSystemVersion() const
{
    // Just the middle part of the version: 10.14.6 gives 14.
    return static_cast<int>(ui::SystemInfo::shared()->operatingSystemVersion().minorVersion);
}

bool VPConfHelper::isSystemVersionOlderThan(std::string_view version) const
{
    auto product = ui::SystemInfo::shared()->productVersion();
    if (!product)
        return true;
    // Strictly older: "10.14" against "10.14.0" compares 101400 with 101400 and gives NO.
    return weightedVersion(*product) < weightedVersion(version);
}
