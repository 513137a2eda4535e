/*
 * Works out which views a local recording should show and hands that layout to the record API,
 * either to start recording or to update the layout. setRecordContent chooses between a no-video,
 * a video and a sharing layout from the current meeting state and owns the block table. The
 * main-view and share builders fill one block, while the thumbnail and gallery builders write from
 * a given index and answer how many blocks they wrote, which is added to the count.
 * setScreenResolution stands apart and sends one screen size packed into a single number.
 */
#include "audio/VMRecordMgr.h"

#include <array>

#include "audio/VMRecordBlockInfo.h"
#include "business/IQorConfContext.h"
#include "business/IQorRecordAPI.h"
#include "business/RecordLayout.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Screen.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {

// These numbers go to the record API inside the blocks and the layout, so renumbering a value
// changes what the API is told.
enum RecordBlockKind : uint8_t { kRecordPlaceholderBlock = 1, kRecordVideoBlock = 3, kRecordShareBlock = 11 };
enum RecordLayoutType : int32_t { kRecordSpeakerLayout = 0, kRecordGalleryLayout = 1, kRecordDesktopShareLayout = 2, kRecordWindowShareLayout = 3,
                            kRecordDualMonitorShareLayout = 4, kRecordNoVideoLayout = 5 };
// A block that follows the active speaker rather than one user.
constexpr int32_t kRecordActiveSpeaker = 1;
// An end index, not a number of tiles: the share block takes index 0, so the gallery fills 1 to 5,
// at most five tiles.
constexpr int32_t kRecordSplitViewGalleryLimit = 6;

// Every rectangle value is the point coordinate truncated toward zero.
void setRecordRect(int32_t (&target)[4], const ui::Rect& rect)
{
    // The order is x, y, width, height: a rectangle at (10.8, -3.9) sized 160 by 90 becomes 10,
    // -3, 160, 90.
    target[0] = static_cast<int32_t>(rect.origin.x);
    target[1] = static_cast<int32_t>(rect.origin.y);
    target[2] = static_cast<int32_t>(rect.size.width);
    target[3] = static_cast<int32_t>(rect.size.height);
}

// The small fixed video of a share layout.
void setRecordSmallVideo(RecordLayoutBlock& block, int32_t userId)
{
    // destRect is left as it was; the origin is fixed at 0,0, so the rectangle carries a size but
    // no position.
    block.userId = userId;
    block.kind = kRecordVideoBlock;
    setRecordRect(block.viewRect, ui::Rect(0, 0, 160, 90));
}

VPConfHelper* recordLayoutHelper() { return VPConfHelper::sharedConfHelper(); }

bool recordInDualMode()
{
    auto uiMgr = managers::uiMgr();
    return uiMgr && uiMgr->isDualMode();
}

// Without a helper the answer is false, so sending and receiving both count as off and
// setRecordContent takes a video layout.
bool recordHelperSays(bool (VPConfHelper::*query)() const)
{
    auto* helper = recordLayoutHelper();
    return helper && (helper->*query)();
}

int32_t recordUserCount()
{
    auto* helper = recordLayoutHelper();
    return helper ? helper->getUserCount() : 0;
}

int32_t recordActiveVideoId()
{
    auto video = managers::confVideoMgr();
    return video ? video->activeVideoID() : 0;
}

uint32_t recordMyUserId()
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getMyUserId() : 0;
}

} // namespace

void VMRecordMgr::setRecordContent(int32_t content)
{
    IQorRecordAPI* api = recordApi();
    if (!api)
        return;
    // The layout holds just a pointer into this local table, so it must not be used after this
    // function returns.
    std::array<RecordLayoutBlock, RecordLayout::kMaxBlocks> blocks {};
    RecordLayout layout;
    layout.blocks = blocks.data();
    auto main = managers::mainUIMgr();
    const bool gallery = main && main->isWallViewMode();
    // Tested first, so a meeting without video gets the single placeholder only while nothing is
    // shared; the block's other fields keep their initial values.
    if (VMConfHelper::getShareStatus() == 0 && recordHelperSays(&VPConfHelper::isNoVideoMeeting)) {
        layout.layoutType = kRecordNoVideoLayout;
        layout.count = 1;
        blocks[0].kind = kRecordPlaceholderBlock;
    } else if (!recordHelperSays(&VPConfHelper::isSendingSharing) && !recordHelperSays(&VPConfHelper::isReceivingSharing)) {
        // Dual mode rules out the gallery layout even when the wall view is on; the single
        // main-view block is recorded instead.
        if (!recordInDualMode() && gallery) {
            layout.layoutType = kRecordGalleryLayout;
            layout.count += getWallViewVideoBlocksForRecording(blocks.data(), 0, RecordLayout::kMaxBlocks);
        } else {
            layout.count = 1;
            blocks[0].kind = kRecordVideoBlock;
            getMainViewBlockForRecording(blocks[0]);
        }
    } else {
        layout.layoutType = kRecordDesktopShareLayout;
        // A starting value: the sending builder replaces it with the local user, and the receiving
        // one with the sharing user unless the meeting is view-only.
        blocks[0].userId = kRecordActiveSpeaker;
        blocks[0].kind = kRecordShareBlock;
        layout.count = 1;
        GetShareBlockForRecording(blocks[0], layout.layoutType);
        // Must follow the share builder, which writes desktop or window into layoutType when
        // sending; set earlier, the dual-monitor type would be lost.
        if (recordInDualMode())
            layout.layoutType = kRecordDualMonitorShareLayout;
        if (main && main->isShowSharingWithSplitView()) {
            if (gallery) {
                // With seven users in the wall view, indexes 1 to 5 are filled, 5 is returned and
                // the count becomes 6.
                layout.count += getWallViewVideoBlocksForRecordingInSplitView(blocks.data(), 1, kRecordSplitViewGalleryLimit);
            } else {
                setRecordSmallVideo(blocks[1], recordActiveVideoId());
                layout.count += 1;
            }
        } else {
            layout.count += getThumbnailVideoBlocksForRecording(blocks.data(), 1, RecordLayout::kMaxBlocks);
        }
    }
    // Nonzero content starts a recording in m_startFolder; zero sends the same layout as an
    // update.
    if (content != 0)
        startRecordingWithFilePath(m_startFolder, &layout);
    else
        api->UpdateRecordLayout(&layout);
}

// Needs a non-empty folder and a layout, otherwise it logs and leaves. The folder is stored in the
// conference context before the start call, and that happens even when there is no record API.
void VMRecordMgr::startRecordingWithFilePath(const std::optional<std::string>& folder, const RecordLayout* layout)
{
    if (!folder || folder->empty()) {
        writeMonitor("startRecordingWithFilePath, file is nil");
        return;
    }
    if (!layout) {
        writeMonitor("startRecordingWithFilePath, inVideoList is nil");
        return;
    }
    std::string path = *folder;
    // The folder is known to be non-empty here, which back() requires; "/tmp/rec" becomes
    // "/tmp/rec/", and a path already ending in a slash is unchanged.
    if (path.back() != '/')
        path += '/';
    const Qor::CStringT<char> utf8(path.c_str());
    if (IQorConfContext* context = VMConfHelper::getConfContext())
        context->SetLocalRecordFolder(utf8);
    if (IQorRecordAPI* api = recordApi()) {
        writeMonitor("start local record");
        api->StartRecord(utf8, layout, 0);
    }
}

// ---- Block builders -----------------------------------------------------------------------------------------------

void VMRecordMgr::GetShareBlockForRecording(RecordLayoutBlock& block, int32_t& layoutType) const
{
    // Sending wins if both states hold; if neither does, the block and the layout type stay as the
    // caller set them.
    if (recordHelperSays(&VPConfHelper::isSendingSharing))
        getSendingShareBlockForRecording(block, layoutType);
    else if (recordHelperSays(&VPConfHelper::isReceivingSharing))
        getMainViewBlockForRecording(block);
}

void VMRecordMgr::getSendingShareBlockForRecording(RecordLayoutBlock& block, int32_t& layoutType) const
{
    setRecordRect(block.destRect, ui::Rect());
    auto sending = managers::sharingSendingController();
    // Without a sending controller this is false, so the type becomes window share and the frame
    // stays a default rectangle.
    const bool desktop = sending && sending->isShareDesktop();
    layoutType = desktop ? kRecordDesktopShareLayout : kRecordWindowShareLayout;
    ui::Rect frame;
    if (sending)
        frame = desktop ? sending->getSharedScreenFrame() : sending->getSharedWindowFrame();
    setRecordRect(block.viewRect, frame);
    block.userId = static_cast<int32_t>(recordMyUserId());
}

// Works in two parts: the first takes the rectangles and the user from the sharing view, the
// second takes them from the main window when that shows video.
void VMRecordMgr::getMainViewBlockForRecording(RecordLayoutBlock& block) const
{
    setRecordRect(block.destRect, ui::Rect());
    if (recordHelperSays(&VPConfHelper::isReceivingSharing)) {
        // In dual mode the sharing view is taken from the auxiliary window; without that window's
        // manager the main sharing view controller is used.
        auto aux = recordInDualMode() ? managers::auxUIMgr() : nullptr;
        auto sharing = aux ? aux->viewSharingController() : managers::sharingViewController();
        if (sharing) {
            ui::Rect viewRect;
            ui::Rect destRect;
            sharing->getRecordingViewRect(&viewRect, &destRect);
            setRecordRect(block.viewRect, viewRect);
            setRecordRect(block.destRect, destRect);
            if (!recordHelperSays(&VPConfHelper::isViewOnly))
                block.userId = static_cast<int32_t>(sharing->getShareViewUserId());
        }
    }
    auto main = managers::mainUIMgr();
    // On this return the block keeps what the receiving part, or else the caller, put there.
    if (!main || !main->isWindowShowingVideo() || recordHelperSays(&VPConfHelper::isReceivingSharing2MainWnd))
        return;
    setRecordRect(block.viewRect, main->getWindowRect());
    if (!managers::confVideoMgr())
        return;
    auto pin = managers::pinVideoMgr();
    const int32_t users = recordUserCount();
    // Alone, the own id is recorded; with two users and no pin, the block follows the active
    // speaker; otherwise it takes the active video's id. A count of 1 proves the helper exists,
    // since a missing helper counts as 0 users.
    if (users == 1)
        block.userId = static_cast<int32_t>(recordLayoutHelper()->getMyUserID());
    else if (users == 2 && !(pin && pin->hasPinUserOnMainWnd()))
        block.userId = kRecordActiveSpeaker;
    else
        block.userId = recordActiveVideoId();
}

int32_t VMRecordMgr::getThumbnailVideoBlocksForRecording(RecordLayoutBlock* table, int32_t first, int32_t limit) const
{
    auto thumbnails = managers::thumbnailController();
    // The index check also protects the two single-video cases below, which write table[first]
    // without testing the limit themselves.
    if (!table || !thumbnails || first >= limit)
        return 0;
    const bool receiving = recordHelperSays(&VPConfHelper::isReceivingSharing);
    const bool dual = recordInDualMode();
    // While sending in dual mode one small video stands for the thumbnails: the own user when
    // alone, else the active speaker.
    if (!receiving && dual && recordHelperSays(&VPConfHelper::isSendingSharing)) {
        setRecordSmallVideo(table[first], recordUserCount() == 1 ? static_cast<int32_t>(recordMyUserId()) : kRecordActiveSpeaker);
        return 1;
    }
    auto main = managers::mainUIMgr();
    // One small video is enough here too; in gallery mode no single video is the main one, so the
    // block follows the active speaker.
    if (receiving && (dual || (main && main->isWindowShowingVideo()))) {
        const bool gallery = main && main->isWallViewMode();
        setRecordSmallVideo(table[first], gallery ? kRecordActiveSpeaker : recordActiveVideoId());
        return 1;
    }
    int32_t index = first;
    for (const VMRecordBlockInfo& info : thumbnails->getVideosArrayForRecording()) {
        if (index >= limit)
            break;
        table[index].userId = info.userId;
        table[index].kind = kRecordVideoBlock;
        setRecordRect(table[index].viewRect, info.viewRect);
        ++index;
    }
    return index - first;
}

int32_t VMRecordMgr::getWallViewVideoBlocksForRecording(RecordLayoutBlock* table, int32_t first, int32_t limit) const
{
    int32_t written = 0;
    fillGalleryBlocks(table, first, limit, false, written);
    return written;
}

int32_t VMRecordMgr::getWallViewVideoBlocksForRecordingInSplitView(RecordLayoutBlock* table, int32_t first, int32_t limit) const
{
    int32_t written = 0;
    fillGalleryBlocks(table, first, limit, true, written);
    return written;
}

// A gallery tile without a user takes no index.
void VMRecordMgr::fillGalleryBlocks(RecordLayoutBlock* table, int32_t first, int32_t limit, bool fixedSize, int32_t& written) const
{
    auto gallery = managers::getWallViewController();
    // written is untouched on this return, so both callers set it to 0 beforehand and report no
    // blocks.
    if (!table || !gallery)
        return;
    int32_t index = first;
    for (const VMRecordBlockInfo& info : gallery->getVideoBlocksForRecording()) {
        if (index >= limit)
            break;
        if (info.userId == 0)
            continue;
        // Split view needs just the user ids from the tiles, as their on-screen rectangles are
        // replaced by the small fixed one.
        if (fixedSize) {
            setRecordSmallVideo(table[index], info.userId);
        } else {
            table[index].userId = info.userId;
            table[index].kind = kRecordVideoBlock;
            setRecordRect(table[index].viewRect, info.viewRect);
        }
        ++index;
    }
    // Skipped tiles are not counted: users 5, 0, 7 with first 1 fill indexes 1 and 2, and written
    // is 2.
    written = index - first;
}

// The largest screen: one wider or taller than the largest so far replaces
// both values.
void VMRecordMgr::setScreenResolution()
{
    int32_t width = 0;
    int32_t height = 0;
    for (const auto& screen : ui::Screen::screens()) {
        if (!screen)
            continue;
        const ui::Rect frame = screen->frame();
        // Either dimension is enough: after 1920 by 1080, a screen of 1080 by 1920 is taller and
        // replaces both, giving 1080 by 1920.
        if (frame.size.width > width || frame.size.height > height) {
            width = static_cast<int32_t>(frame.size.width);
            height = static_cast<int32_t>(frame.size.height);
        }
    }
    IQorRecordAPI* api = recordApi();
    if (!api)
        return;
    // Height goes in the upper 16 bits and width in the lower: 1920 by 1080 gives 1080 * 65536 +
    // 1920 = 70780800. A width above 65535 would spill into the height, and with no screens 0 is
    // sent.
    api->SetScreenResolution((static_cast<uint32_t>(height) << 16) | static_cast<uint32_t>(width));
}
