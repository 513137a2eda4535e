#pragma once

#include <mutex>
#include <string>

#include "ContextKeyedMap.h"
#include "ui/Image.h"

namespace ui {

// The artwork images handed out by name: one image per name, shared by every
// caller, for the resource folder in use. Reset with the process's state (a
// caller may change the image it was given: its size, its template flag).
class SharedArtworkImages {
public:
    static SharedArtworkImages* shared();

    // Null when the name has no shared image in that context.
    ImageRef find(const std::string& context, const std::string& name);
    void add(const std::string& context, const std::string& name, ImageRef image);

private:
    std::mutex m_mutex;
    ContextKeyedMap<ImageRef> m_images;
};

} // namespace ui
