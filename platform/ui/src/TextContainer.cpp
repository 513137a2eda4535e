#include "ui/TextContainer.h"

#include "ui/LayoutManager.h"

namespace ui {

std::shared_ptr<TextContainer> TextContainer::create(Size size)
{
    return std::shared_ptr<TextContainer>(new TextContainer(size));
}

void TextContainer::setContainerSize(Size size)
{
    if (size == m_size)
        return;
    m_size = size;
    changed();
}

void TextContainer::setLineFragmentPadding(double padding)
{
    if (padding == m_lineFragmentPadding)
        return;
    m_lineFragmentPadding = padding;
    changed();
}

void TextContainer::changed()
{
    if (auto manager = m_layoutManager.lock())
        manager->containerChanged();
}

} // namespace ui
