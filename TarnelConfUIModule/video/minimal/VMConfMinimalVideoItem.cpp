/*
 * Builds the item with its info view first and its render second, before handing it out.
 */
#include "video/minimal/VMConfMinimalVideoItem.h"

std::shared_ptr<VMConfMinimalVideoItem> VMConfMinimalVideoItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VMConfMinimalVideoItem> item(new VMConfMinimalVideoItem(frame));
    item->createInfoView();
    item->createRender();
    return item;
}
