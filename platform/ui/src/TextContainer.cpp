/*
 * Keeps the size and line padding of a text container and tells its layout manager when either
 * really changes. It can also hand all containers of one layout manager, with their storage, over
 * to another.
 */
#include "ui/TextContainer.h"

#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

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

void TextContainer::replaceLayoutManager(const std::shared_ptr<LayoutManager>& manager)
{
    auto old = m_layoutManager.lock();
    if (!manager || old == manager)
        return;
    // With no current manager there is nothing to hand over, so only this container is added.
    if (!old) {
        manager->addTextContainer(self<TextContainer>());
        return;
    }
    auto storage = old->textStorage();
    // A copy, because the loop below empties the old manager's list and the containers are still
    // needed afterwards.
    std::vector<TextContainerRef> containers = old->textContainers();
    while (!old->textContainers().empty())
        old->removeTextContainerAtIndex(0);
    for (const auto& container : containers)
        manager->addTextContainer(container);
    // A callback already set on the new manager wins; the old manager loses its own either way.
    if (!manager->onInvalidateDisplay)
        manager->onInvalidateDisplay = std::move(old->onInvalidateDisplay);
    old->onInvalidateDisplay = nullptr;
    // The storage moves last, when the new manager already has its containers.
    if (storage) {
        storage->removeLayoutManager(old.get());
        storage->addLayoutManager(manager);
    }
}

void TextContainer::changed()
{
    if (auto manager = m_layoutManager.lock())
        manager->containerChanged();
}

} // namespace ui
