#include "ImageNameCache.h"

#include <cstdlib>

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
    // Built from the environment values themselves: asked on every image
    // lookup, it must cost no path building. An unset or empty folder
    // variable both mean the built-in folder.
    const char* folder = std::getenv(Image::kResourceDirectoryVariable);
    std::string context = folder ? folder : "";
    context += '\n';
    context += IconTheme::defaultSearchPathsKey();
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
