#include "sharing/viewing/VPConfSharingContent.h"

#include "core/MeetingManagers.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Window.h"

std::shared_ptr<VPConfSharingContent> VPConfSharingContent::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPConfSharingContent>(new VPConfSharingContent(frame));
}

VPConfSharingContent::VPConfSharingContent(const ui::Rect& frame)
    : ui::View(frame)
{
    setFocusRingType(ui::FocusRingType::None);
}

VPConfSharingContent::~VPConfSharingContent() = default;

bool VPConfSharingContent::becomeFirstResponder()
{
    const bool accepted = ui::View::becomeFirstResponder();
    if (!accepted)
        return accepted;
    auto controller = shareMgr();
    if (auto hub = managers::shareMgr())
        hub->viewDidBecomeFirstResponderWithShareSourceId(controller ? controller->getShareViewUserId() : 0, window());
    return accepted;
}

int VPConfSharingContent::windowLevel() const
{
    auto window = this->window();
    return window ? static_cast<int>(window->level()) : 0;
}
