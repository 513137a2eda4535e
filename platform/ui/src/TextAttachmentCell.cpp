/*
 * Gives a text attachment cell its size, from its image or from one shared rule that
 * setPlainTextAttachmentCellSizing installs. The rule sits beside its mutex in a single heap
 * object, and readers take a copy under the lock.
 */
#include "ui/TextAttachmentCell.h"

#include <mutex>
#include <typeinfo>

#include "base/Singleton.h"
#include "ui/TextAttachmentCellSizing.h"

namespace ui {

namespace {

struct PlainCellSizing {
    std::mutex mutex;
    TextAttachmentCellSizing rule;
};

PlainCellSizing& plainCellSizing()
{
    // Not deleted here: the registered callback only empties the rule, so the mutex stays usable
    // afterwards.
    static PlainCellSizing* sizing = [] {
        auto* made = new PlainCellSizing();
        base::SingletonRegistry::add([made] {
            std::lock_guard lock(made->mutex);
            made->rule = nullptr;
        });
        return made;
    }();
    return *sizing;
}

TextAttachmentCellSizing currentPlainCellSizing()
{
    auto& sizing = plainCellSizing();
    std::lock_guard lock(sizing.mutex);
    // Returned by value, so the rule runs after the lock is released and may itself install
    // another rule without deadlock.
    return sizing.rule;
}

} // namespace

void setPlainTextAttachmentCellSizing(TextAttachmentCellSizing rule)
{
    auto& sizing = plainCellSizing();
    std::lock_guard lock(sizing.mutex);
    sizing.rule = std::move(rule);
}

TextAttachmentCellRef TextAttachmentCell::create(ImageRef image)
{
    return TextAttachmentCellRef(new TextAttachmentCell(std::move(image)));
}

Size TextAttachmentCell::cellSize() const
{
    // An exact type test: a subclass that inherits this method gets its image size even while a
    // rule is set.
    if (typeid(*this) == typeid(TextAttachmentCell))
        if (auto rule = currentPlainCellSizing())
            return rule(*this);
    return m_image ? m_image->size() : Size {};
}

} // namespace ui
