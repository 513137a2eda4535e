#include "video/render/VPConfVideoRender.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/render/VPConfVideoViewItem.h"

// The speaker view of a window shows that window's unpin button while its user
// is the one pinned there and the window shows the speaker view.
void VPConfVideoRender::updateLockBtnVisible()
{
    if (m_renderTyper != kActiveRender || !conf() || !video())
        return;
    auto pins = managers::pinVideoMgr();
    auto view = renderView();
    auto window = view ? view->window() : nullptr;
    if (!pins || !window)
        return;
    if (window == managers::confWindow()) {
        auto main = managers::mainUIMgr();
        pins->showUnlockBtnOnMainWnd(pins->isSelectedUser(m_userID) && main && main->isWindowShowingActiveVideo());
    } else if (window == managers::auxWindow()) {
        auto aux = managers::auxUIMgr();
        pins->showUnlockBtnOnAuxWnd(pins->isSecSelectedUser(m_userID) && aux && aux->isWindowShowingActiveVideo());
    }
}
