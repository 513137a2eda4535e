/*
 * Keeps parsed vector images by path and reuses one while the file's size and modification time
 * both still match.
 */
#include "SvgFileCache.h"

namespace ui {

SvgFileCache& SvgFileCache::shared()
{
    static SvgFileCache cache;
    return cache;
}

SvgImageRef SvgFileCache::imageForFile(const std::filesystem::path& path, const Parser& parse)
{
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    if (error)
        return nullptr;
    // Held through the parse too, so callers after the same file wait for one parse; the parser
    // must not call back into this cache.
    std::lock_guard lock(m_mutex);
    if (auto found = m_entries.find(path);
        found != m_entries.end() && found->second.modified == modified && found->second.size == size)
        return found->second.image;
    auto image = parse(path);
    m_entries[path] = Entry { modified, size, image };
    return image;
}

} // namespace ui
