#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Geometry.h"

class VMCaptureModel;
class VPShareSelectWindowModel;

// How the share-select window builds its list of share sources and sizes
// their thumbnails; what it asks of the meeting is asked at the moment of
// the call.
namespace shareselect {

using ModelRef = std::shared_ptr<VPShareSelectWindowModel>;
using ModelList = std::vector<ModelRef>;

// The kind of list: an ordinary selection, or a remote-support request for
// a desktop or for an application.
enum SupportKind : int { kSupportNone = 0, kSupportDesktop = 1, kSupportApplication = 2 };

// The share setting types the window asks about: only the host may share;
// several may share at once.
constexpr int32_t kShareSettingHostOnly = 1;
constexpr int32_t kShareSettingMulti = 3;

// The window-list options: on-screen windows only, desktop elements left out.
constexpr uint32_t kWindowListOptions = 17;
// The largest thumbnail.
constexpr double kThumbnailWidth = 220;
constexpr double kThumbnailHeight = 110;

// One item per screen, with the capture-error picture when the screen may
// not be recorded.
ModelList getScreensModelList();
// One item per window worth sharing, in the window list's order, counted
// from 0, with a placeholder picture.
ModelList getWindowsModelList();
// Whether a window of the list is one the user may share. `ptMainWindow` is
// the pre-meeting main window's number (0: none), which is listed although
// it belongs to this process.
bool isShareableWindow(const VMCaptureModel& window, uint32_t ptMainWindow);
// The pre-meeting main window's number as the pre-meeting module reports
// it; 0 when it reports none.
uint32_t preMeetingMainWindowNumber();
// The second tab: portion of screen, computer sound only, camera, as the
// hub allows them.
ModelList getAdvancedModelList();
// The first tab: screens, whiteboard, AirPlay, cable, a blank filler after
// exactly three, then the windows.
ModelList getBasicModelList();
// The list for the kind and tab.
ModelList buildModelList(int kind, bool advancedTab);
// The second tab has anything to offer.
bool canShareAdvancedType();

// A picture's thumbnail size: at most 220 wide and 110 high, proportional,
// rounded down, each side at least 1.
ui::Size thumbnailSize(ui::Size picture);

} // namespace shareselect
