/*
 * Builds the info view, then the render, so callers get a complete item.
 */
#include "video/minimal/VMConfSmallVideoItem.h"

VMConfSmallVideoItemRef VMConfSmallVideoItem::create(const ui::Rect& frame)
{
    auto item = VMConfSmallVideoItemRef(new VMConfSmallVideoItem(frame));
    item->createInfoView();
    item->createRender();
    return item;
}
