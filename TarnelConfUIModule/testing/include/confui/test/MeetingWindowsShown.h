#pragma once

// What the meeting's own windows show, read by tests outside the folders that
// own those windows.

#include <cstdint>
#include <optional>

#include "ui/Geometry.h"
#include "ui/View.h"

class VMConfWallViewController;
class VPConfVideoActiveFrameViewController;

namespace confui::test {

// The tab the meeting's join-audio window shows; 0 while it is not shown.
int32_t joinAudioWindowTab();
// The frame of the caption options window; none while it is not shown.
std::optional<ui::Rect> captionOptionsFrame();
// The speaker frame a speaker view controller shows; null before it has one.
ui::ViewRef speakerFrameView(const VPConfVideoActiveFrameViewController& speaker);
// The gallery view of a gallery controller; null before it has one.
ui::ViewRef galleryView(const VMConfWallViewController& gallery);
// Whether a gallery controller's view has its tiles' videos stopped (true
// without a view).
bool isGalleryStopped(const VMConfWallViewController& gallery);
// Whether the meeting's minimal video window is on screen.
bool minimalVideoWindowShows();
// The gallery's tile showing that user; null when no tile shows them.
ui::ViewRef galleryTile(const VMConfWallViewController& gallery, uint32_t userId);
// Whether a video tile shows its participant-menu button (false for a view
// that is no video tile).
bool showsTileMenuButton(const ui::View& tile);
// The sharer whose share the meeting window shows; 0 for none.
uint32_t meetingWindowShareUserId();
// The sharer whose share the second window shows; 0 for none or without one.
uint32_t secondWindowShareUserId();

} // namespace confui::test
