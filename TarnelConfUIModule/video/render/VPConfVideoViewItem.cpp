/*
 * Holds one video on screen and links its render with the decorations around it. Commands from the
 * owner go down to the render, and the render calls back to fill the information strip or show the
 * name panel. A frame change resizes the subviews while their video is locked, then tells the
 * render, then lays out the strip. Once cleanUp has run there is no render or strip: forwarded
 * calls do nothing, and the queries answer 0 or false.
 */
#include "video/render/VPConfVideoViewItem.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/render/VPConfVideoDrawingView.h"
#include "video/render/VPConfVideoRender.h"

namespace {

// Sends `operation` to every subview the video interface draws into, in
// subview order.
template <class Operation>
void forEachDrawingView(const ui::View& item, Operation operation)
{
    // Iterates over a local copy, so the operation may change the subviews without disturbing the
    // loop.
    const auto children = item.subviews();
    for (const auto& subview : children) {
        if (auto drawing = std::dynamic_pointer_cast<VPConfVideoDrawingView>(subview))
            operation(*drawing);
    }
}

} // namespace

VPConfVideoViewItemRef VPConfVideoViewItem::create(const ui::Rect& frame)
{
    // The constructor is protected, which rules out make_shared. The two steps below run after
    // construction because createRender needs a shared pointer to this item.
    auto item = VPConfVideoViewItemRef(new VPConfVideoViewItem(frame));
    item->createInfoView();
    item->createRender();
    return item;
}

void VPConfVideoViewItem::createInfoView()
{
    // Only a starting frame; updateInfoView replaces it with the one from the layout manager.
    m_infoView = VMConfRenderViewInfoTipView::create({ 0, 0, frame().size.width, 20 });
    addSubview(m_infoView);
}

void VPConfVideoViewItem::createRender()
{
    m_render = VPConfVideoRender::create(self<VPConfVideoViewItem>(), VPConfVideoRender::kTileRender);
}

void VPConfVideoViewItem::setFrame(const ui::Rect& rect)
{
    // An unchanged frame needs no layout, but the render still passes the size on.
    if (rect == frame()) {
        if (m_render)
            m_render->notifySizeInfo(rect);
        return;
    }
    lockVideo();
    ui::View::setFrame(rect);
    const auto children = subviews();
    // This stretches every subview, the strip included, over the whole item: at 320 by 180 each
    // gets 0, 0, 320, 180. The updateInfoView call at the end gives the strip its own place back,
    // so it must follow.
    for (const auto& subview : children)
        subview->setFrame({ 0, 0, rect.size.width, rect.size.height });
    unlockVideo();
    if (m_render)
        m_render->onVideoSizeChanged(rect);
    updateInfoView();
}

void VPConfVideoViewItem::setRenderType(int32_t type)
{
    if (m_render)
        m_render->setRenderType(type);
}

void VPConfVideoViewItem::startVideo(bool show, bool clearRender)
{
    if (m_render)
        m_render->startVideo(show, clearRender);
}

void VPConfVideoViewItem::showPreview(bool preview)
{
    if (m_render)
        m_render->showPreview(preview);
}

void VPConfVideoViewItem::removeUser()
{
    if (m_render)
        m_render->removeUser();
}

void VPConfVideoViewItem::removeAndCleanUser()
{
    if (m_render)
        m_render->removeAndCleanUser();
}

void VPConfVideoViewItem::destroyRender()
{
    if (m_render)
        m_render->destroyRender();
}

uint32_t VPConfVideoViewItem::userID() const { return m_render ? m_render->userID() : 0; }

void VPConfVideoViewItem::setUserID(uint32_t userId)
{
    if (m_render)
        m_render->setUserID(userId);
}

void VPConfVideoViewItem::updateWithUserId(uint32_t userId)
{
    if (m_render)
        m_render->updateWithUserId(userId);
}

void VPConfVideoViewItem::updateWithType(int32_t code)
{
    if (m_render)
        m_render->updateWithType(code);
}

void VPConfVideoViewItem::setMouseHoverd(bool hovered)
{
    if (m_render)
        m_render->setMouseHoverd(hovered);
}

bool VPConfVideoViewItem::isPreviewing() const { return m_render && m_render->isPreviewing(); }

void VPConfVideoViewItem::updateAspectMode(uint32_t userId)
{
    if (m_render)
        m_render->updateAspectMode(userId);
}

void VPConfVideoViewItem::forceRenderUpdate()
{
    if (m_render)
        m_render->updateRenderContainer(true);
}

void VPConfVideoViewItem::setShowUserNameAtTop(bool atTop)
{
    if (m_render)
        m_render->setShowUserNameAtTop(atTop);
    updateInfoView();
}

void VPConfVideoViewItem::addInfoItem(const VMConfRenderViewInfoTipItemRef& item)
{
    if (m_infoView)
        m_infoView->addInfoItem(item);
}

void VPConfVideoViewItem::drawAllInfos()
{
    if (m_infoView)
        m_infoView->drawAllInfos();
}

void VPConfVideoViewItem::clearAllInfos()
{
    if (m_infoView)
        m_infoView->clearAllInfos();
}

void VPConfVideoViewItem::updateInfoView()
{
    if (!m_infoView)
        return;
    auto layout = managers::layoutMgr();
    ui::Rect strip = layout ? layout->getVideoViewInfoTipViewRect(this, false) : ui::Rect {};
    // The left cover moves the strip and narrows it by the same amount, so its right edge stays
    // put. A strip at 0, 0 of 320 by 20 with covers 28 and 10 becomes 28, 10 of 292 by 20.
    strip.origin.x += m_infoCoverLeft;
    strip.size.width -= m_infoCoverLeft;
    strip.origin.y += m_infoCoverBottom;
    m_infoView->setFrame(strip);
    // The items are kept and only drawn again in the new frame; choosing them is the render's job.
    drawAllInfos();
}

void VPConfVideoViewItem::setInfoViewCover(double left, double bottom)
{
    // Repeated calls with the same cover cost no layout or drawing.
    if (left == m_infoCoverLeft && bottom == m_infoCoverBottom)
        return;
    m_infoCoverLeft = left;
    m_infoCoverBottom = bottom;
    updateInfoView();
}

// The panel is created on first need and then reused.
void VPConfVideoViewItem::showAvatarView()
{
    if (!m_avatarView)
        m_avatarView = VMConfRenderAvatarView::create(bounds());
    // Guards against adding the panel twice when it is already showing.
    if (m_avatarView->superview().get() != this)
        addSubview(m_avatarView);
    // While hidden the panel is no subview and misses the resizing in setFrame, so its size is
    // brought up to date here.
    m_avatarView->setFrame(bounds());
}

void VPConfVideoViewItem::hideAvatarView()
{
    if (m_avatarView && m_avatarView->superview())
        m_avatarView->removeFromSuperview();
}

// Has no effect until showAvatarView has created the panel.
void VPConfVideoViewItem::setAvatarViewUserName(const std::string& name)
{
    if (m_avatarView)
        m_avatarView->setUserName(name);
}

void VPConfVideoViewItem::lockVideo()
{
    forEachDrawingView(*this, [](VPConfVideoDrawingView& view) { view.lockVideo(); });
}

void VPConfVideoViewItem::unlockVideo()
{
    forEachDrawingView(*this, [](VPConfVideoDrawingView& view) { view.unlockVideo(); });
}

void VPConfVideoViewItem::resetVideoItem()
{
    m_isActive = false;
    m_activeChanged = false;
    // Lets the next user's name appear once even while the toolbar is hidden.
    m_infoShowedBefore = false;
    clearAllInfos();
    // The panel survives for reuse, so the old name is wiped before it is hidden.
    setAvatarViewUserName("");
    hideAvatarView();
    if (m_render)
        m_render->resetForRecycleUse();
}

void VPConfVideoViewItem::cleanUp()
{
    // The render goes first, while the strip and the panel it may call back to still exist. A
    // second cleanUp finds null pointers and does nothing.
    if (m_render)
        m_render->cleanUp();
    m_render = nullptr;
    if (m_infoView) {
        m_infoView->cleanup();
        if (m_infoView->superview())
            m_infoView->removeFromSuperview();
        m_infoView = nullptr;
    }
    if (m_avatarView) {
        m_avatarView->cleanUp();
        if (m_avatarView->superview())
            m_avatarView->removeFromSuperview();
        m_avatarView = nullptr;
    }
}
