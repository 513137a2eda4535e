/*
 * Builds the ordered lists of share sources for the share-select window and, apart from that,
 * computes thumbnail sizes. buildModelList picks a list by kind and tab: the basic list joins
 * screens, fixed sources and windows, while a support request gets windows or screens alone.
 * Permissions, camera count and system version are read again on each call, and no list is kept
 * here between calls. Where a manager is absent, a default such as zero or "not allowed" stands
 * in, so the caller still gets a list.
 */
#include "sharing/select/ShareSelectList.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "VCommonUI/VMCaptureHelper.h"
#include "VCommonUI/VMCaptureModel.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "business/IQorConfContext.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "ui/Image.h"
#include "ui/ImageNames.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoMgr.h"

namespace shareselect {

namespace {

// The pre-meeting module's event asking for its main window's number.
constexpr int32_t kPTMainWindowEventType = 11;
constexpr int32_t kPTMainWindowEventSubType = 0;
// Windows drawn at most this opaque are invisible.
constexpr double kInvisibleAlpha = 0.00001;
constexpr const char* kCaptureErrorImage = "share_getCaptureError";
// The first system version that offers the cable item.
constexpr int kCableSystemVersion = 10;

// Narrows the view from both ends and copies only what is left; text of blanks alone gives an
// empty string.
std::string trimmedName(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// The untitled auxiliary windows of the two office applications that list them.
bool isOfficeAuxiliaryWindow(const std::string& owner, const std::string& title)
{
    return (owner == "Microsoft Word" || owner == "Microsoft Excel") && (title.empty() || title == owner);
}

// A type for which no model comes back is skipped, so the list gets no null entry from here.
void addFixed(ModelList& list, int32_t type)
{
    if (auto model = VPShareSelectWindowModel::fixedModelWithType(type))
        list.push_back(std::move(model));
}

// Without a helper or a context the whiteboard counts as allowed.
bool isWhiteboardExcluded()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    IQorConfContext* context = helper ? helper->getConfContext() : nullptr;
    return context && context->IsWhiteboardShareDisabled();
}

// An absent helper gives 0, which is below kCableSystemVersion and so leaves the cable item out.
int listSystemVersion()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getSystemVersion() : 0;
}

int32_t listCameraCount()
{
    auto video = managers::confVideoMgr();
    return video ? video->getCameraCount() : 0;
}

} // namespace

ModelList getScreensModelList()
{
    ModelList models;
    // Asked once before the loop, so one answer holds for all screens of the list.
    const bool recording = VMCaptureHelper::isScreenRecordingOn();
    for (const auto& capture : VMCaptureHelper::getScreenShots()) {
        auto model = VPShareSelectWindowModel::modelWithCaptureModel(capture);
        if (!model)
            continue;
        model->setSharingType(ShareTypeScreen);
        if (!recording)
            model->setImage(VPConfImageHelper::getConfImage(kCaptureErrorImage));
        models.push_back(std::move(model));
    }
    return models;
}

uint32_t preMeetingMainWindowNumber()
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    if (!bridge)
        return 0;
    const base::Value number = bridge->vmPTData().getEventValueForType(kPTMainWindowEventType, kPTMainWindowEventSubType);
    // A null value becomes 0, which isShareableWindow takes as "no main window to make an
    // exception for".
    return number.isNull() ? 0 : number.unsignedIntValue();
}

bool isShareableWindow(const VMCaptureModel& window, uint32_t ptMainWindow)
{
    // Only windows at level 0, the normal window level, pass; floating panels and menus sit at
    // other levels.
    if (window.level() != 0)
        return false;
    const std::string owner = trimmedName(window.appName());
    if (isOfficeAuxiliaryWindow(owner, trimmedName(window.windowName())) || owner == "castrel")
        return false;
    if (window.alphaValue() < kInvisibleAlpha)
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool ownWindow = helper && helper->isCurrentProcessWindow(window.windowID());
    // Windows of other processes pass. One of this process passes only as the pre-meeting main
    // window, and the test against 0 keeps an unknown number from matching.
    return !ownWindow || (ptMainWindow != 0 && window.windowID() == ptMainWindow);
}

ModelList getWindowsModelList()
{
    ModelList models;
    const uint32_t ptMainWindow = preMeetingMainWindowNumber();
    const auto placeholder = ui::Image::imageNamed(ui::ImageName::IconViewTemplate);
    int32_t order = 0;
    for (const auto& capture : VMCaptureHelper::getWindowInfo(kWindowListOptions)) {
        if (!capture || !isShareableWindow(*capture, ptMainWindow))
            continue;
        auto model = VPShareSelectWindowModel::modelWithCaptureModel(capture);
        if (!model)
            continue;
        model->setSharingType(ShareTypeWindow);
        // The number advances only for a window that is kept, so the order has no gaps: if the
        // second of three windows is rejected, the others get 0 and 1.
        model->setOrder(order++);
        model->setImage(placeholder);
        models.push_back(std::move(model));
    }
    return models;
}

ModelList getAdvancedModelList()
{
    ModelList models;
    auto hub = managers::shareMgr();
    if (!hub)
        return models;
    if (hub->canShareFrame())
        addFixed(models, ShareTypeFrame);
    if (hub->canShareComputerAudioOnly())
        addFixed(models, ShareTypeSoundOnly);
    // Permission alone is not enough: with no camera attached the item is left out.
    if (hub->canShareCamera() && listCameraCount() >= 1)
        addFixed(models, ShareTypeCamera);
    return models;
}

ModelList getBasicModelList()
{
    ModelList models = getScreensModelList();
    if (!isWhiteboardExcluded())
        addFixed(models, ShareTypeWhiteboard);
    addFixed(models, ShareTypeAirPlay);
    if (listSystemVersion() >= kCableSystemVersion)
        addFixed(models, ShareTypeCable);
    // A row of three keeps the windows starting on a row of their own.
    if (models.size() == 3)
        addFixed(models, ShareTypeNone);
    ModelList windows = getWindowsModelList();
    models.insert(models.end(), windows.begin(), windows.end());
    return models;
}

ModelList buildModelList(int kind, bool advancedTab)
{
    switch (kind) {
    case kSupportApplication:
        return getWindowsModelList();
    case kSupportDesktop:
        return getScreensModelList();
    default:
        // If nothing advanced can be shared, the second tab falls back to the basic list instead
        // of showing an empty one. The two support kinds ignore the tab.
        return advancedTab && canShareAdvancedType() ? getAdvancedModelList() : getBasicModelList();
    }
}

bool canShareAdvancedType()
{
    auto hub = managers::shareMgr();
    if (!hub)
        return false;
    // Repeats the conditions of getAdvancedModelList; a source added to one must be added to the
    // other, or the tab and its list disagree.
    return (hub->canShareCamera() && listCameraCount() >= 1) || hub->canShareFrame() || hub->canShareComputerAudioOnly();
}

ui::Size thumbnailSize(ui::Size picture)
{
    const double w = picture.width;
    const double h = picture.height;
    ui::Size size = picture;
    if (w > kThumbnailWidth || h > kThumbnailHeight) {
        // The limits are 220 by 110, so a picture at least twice as wide as high is bound by its
        // width: 3000 by 1000 gives 220 by 73. Others are bound by their height: 1920 by 1080
        // gives 195 by 110.
        if (w >= 2 * h)
            size = ui::Size { kThumbnailWidth, std::floor(h * kThumbnailWidth / w) };
        else
            size = ui::Size { std::floor(w * kThumbnailHeight / h), kThumbnailHeight };
    }
    // Rounding down can reach 0, as for 10000 by 10, where the height of 0.22 becomes 0 and is
    // raised to 1.
    return ui::Size { std::max(size.width, 1.0), std::max(size.height, 1.0) };
}

} // namespace shareselect
