#include "ImageNameCache.h"

#include "ThemeIconTable.h"
#include "ui/IconTheme.h"

namespace ui {

ImageNameCache& ImageNameCache::shared()
{
    static ImageNameCache cache;
    return cache;
}

std::string ImageNameCache::currentContext()
{
    std::string context = Image::resourceDirectory().string();
    for (const auto& path : IconTheme::defaultSearchPaths()) {
        context += '\n';
        context += path.string();
    }
    return context;
}

ImageNameCache::Resolution ImageNameCache::resolve(const std::string& context, const std::string& name,
                                                   const Resolver& resolve)
{
    std::lock_guard lock(m_mutex);
    if (m_names.enter(context)) {
        if (auto* table = ThemeIconTable::shared())
            table->forgetIcons();
    }
    if (const Resolution* found = m_names.find(context, name))
        return *found;
    auto resolution = resolve(name);
    m_names.add(name, resolution);
    return resolution;
}

} // namespace ui
