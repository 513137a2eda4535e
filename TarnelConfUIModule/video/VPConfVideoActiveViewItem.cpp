/*
 * Builds the active-speaker item in a fixed order: construct, add the info view, create the
 * render, then tag its type.
 */
#include "video/VPConfVideoActiveViewItem.h"

#include "video/VPConfVideoRender.h"

std::shared_ptr<VPConfVideoActiveViewItem> VPConfVideoActiveViewItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VPConfVideoActiveViewItem> item(new VPConfVideoActiveViewItem(frame));
    item->createInfoView();
    item->createRender();
    item->setRenderType(VPConfVideoRender::kActiveRender);
    return item;
}
