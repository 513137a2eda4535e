/*
 * One table of images for the whole process, guarded by a mutex in both find and add; add enters
 * the context first, so that the image is filed under it.
 */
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
    const ImageRef* found = m_images.find(context, name);
    // The reference is copied while the lock is held, as found points into the map.
    return found ? *found : nullptr;
}

void SharedArtworkImages::add(const std::string& context, const std::string& name, ImageRef image)
{
    std::lock_guard lock(m_mutex);
    m_images.enter(context);
    m_images.add(name, std::move(image));
}

} // namespace ui
