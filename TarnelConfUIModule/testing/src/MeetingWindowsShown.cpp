// What tests read of the meeting's own windows beyond their owners' public faces.
#include "confui/test/MeetingWindowsShown.h"

#include "VCommonUI/VMButton.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VPCCOptionWindow.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/gallery/VMConfWallView.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/minimal/VMConfMinimalVideoWindow.h"
#include "video/render/VPConfVideoActiveFrameView.h"

namespace confui::test {

int32_t joinAudioWindowTab()
{
    auto audio = managers::audioMgr();
    // Returns 0 both without an audio manager and while its window is not visible; the controller
    // is asked for its tab only after both checks.
    if (!audio || !audio->isAudioInfoWindowVisible())
        return 0;
    return audio->audioInfoWindowController()->getSelectedTab();
}

std::optional<ui::Rect> captionOptionsFrame()
{
    auto captions = managers::closedCaptionMgr();
    // An absent value means the options window is not up, which a caller can tell apart from an
    // empty frame.
    if (!captions || !captions->getCCOptionWindowVisible())
        return std::nullopt;
    return captions->ccOptionWindow()->frame();
}

ui::ViewRef speakerFrameView(const VPConfVideoActiveFrameViewController& speaker) { return speaker.frameView(); }

ui::ViewRef galleryView(const VMConfWallViewController& gallery) { return gallery.wallView(); }

bool isGalleryStopped(const VMConfWallViewController& gallery)
{
    auto view = gallery.wallView();
    // A gallery that has no view counts as stopped.
    return !view || view->isWallModeStopped();
}

bool minimalVideoWindowShows()
{
    auto minimal = managers::minimalVideoMgr();
    // The manager can exist without a window, so each step is checked and a gap reads as not
    // showing.
    auto window = minimal ? minimal->minimalWindow() : nullptr;
    return window && window->isVisible();
}

ui::ViewRef galleryTile(const VMConfWallViewController& gallery, uint32_t userId)
{
    auto view = gallery.wallView();
    // Null stands for a gallery without a view as well as for whatever the view answers when it
    // finds no tile.
    return view ? view->getVideoByUserId(userId) : nullptr;
}

bool showsTileMenuButton(const ui::View& tile)
{
    // A view of another type makes the cast null, so it reports no menu button instead of being
    // misread as a tile.
    const auto* videoTile = dynamic_cast<const VMConfBaseVideoView*>(&tile);
    auto more = videoTile ? videoTile->button(VMConfBaseVideoView::kMoreButtonTag) : nullptr;
    return more && !more->isHidden();
}

uint32_t meetingWindowShareUserId()
{
    auto sharing = managers::sharingViewController();
    // 0 means there is no sharing view controller; otherwise the controller's own answer is passed
    // on.
    return sharing ? sharing->getShareViewUserId() : 0;
}

uint32_t secondWindowShareUserId()
{
    auto aux = managers::auxUIMgr();
    // The auxiliary manager can exist without a viewing controller, and either gap gives 0.
    auto viewing = aux ? aux->viewingShareController() : nullptr;
    return viewing ? viewing->getShareViewUserId() : 0;
}

} // namespace confui::test
