/*
 * Builds a page from its identifier, title and view; its index stays 0 until setIndex is called.
 */
#include "qa_polls/VMTabViewItem.h"

VMTabViewItemRef VMTabViewItem::create(std::string identify, std::string title, ui::ViewRef view)
{
    VMTabViewItemRef item(new VMTabViewItem());
    item->m_identify = std::move(identify);
    item->m_title = std::move(title);
    item->m_view = std::move(view);
    return item;
}
