#include "core/VMHangoutWindowItem.h"

std::shared_ptr<VMHangoutWindowItem> VMHangoutWindowItem::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VMHangoutWindowItem>(new VMHangoutWindowItem(contentRect, styleMask));
}
