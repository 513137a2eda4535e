/*
 * Keeps a layer's animations as a list of key and animation pairs, in the order they were added.
 * Adding under a used key removes the old entry first, so the replacement goes to the end.
 */
#include "ui/Layer.h"

#include <algorithm>

namespace ui {

void Layer::addAnimation(LayerAnimation animation, const std::string& key)
{
    removeAnimationForKey(key);
    m_animations.emplace_back(key, std::move(animation));
}

const LayerAnimation* Layer::animationForKey(const std::string& key) const
{
    auto found = std::find_if(m_animations.begin(), m_animations.end(), [&](const auto& entry) { return entry.first == key; });
    // The pointer refers to the stored entry, so don't hold it while animations are added or
    // removed.
    return found == m_animations.end() ? nullptr : &found->second;
}

void Layer::removeAnimationForKey(const std::string& key)
{
    std::erase_if(m_animations, [&](const auto& entry) { return entry.first == key; });
}

std::vector<std::string> Layer::animationKeys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : m_animations)
        keys.push_back(entry.first);
    return keys;
}

} // namespace ui
