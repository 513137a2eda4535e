#include "SharedArtworkImages.h"

#include "base/Singleton.h"

namespace ui {

SharedArtworkImages* SharedArtworkImages::shared()
{
    static base::Singleton<SharedArtworkImages> instance([] { return std::make_shared<SharedArtworkImages>(); });
    return instance.get();
}

ImageRef SharedArtworkImages::find(const std::string& context, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    if (context != m_context)
        return nullptr;
    auto found = m_images.find(name);
    return found == m_images.end() ? nullptr : found->second;
}

void SharedArtworkImages::add(const std::string& context, const std::string& name, ImageRef image)
{
    std::lock_guard lock(m_mutex);
    if (context != m_context) {
        m_images.clear();
        m_context = context;
    }
    m_images.emplace(name, std::move(image));
}

} // namespace ui
