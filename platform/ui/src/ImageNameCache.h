#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "ui/Image.h"

namespace ui {

// What each image name resolved to, for the resource folder and the icon
// theme's search path now in use: the artwork found (the one image every
// caller shares), the theme icon drawn for it, or nothing (a placeholder).
// A name asked again costs no look on disk and no parsing. When the resource
// folder or the search path is no longer the one the names were resolved in,
// everything is forgotten, the theme icons parsed for it included.
class ImageNameCache {
public:
    struct Resolution {
        ImageRef artwork; // shared as it is
        ImageRef themeIcon; // the theme icon as first drawn; callers get their own image of it
        // Both null: the resources and the theme have nothing for the name.
    };
    using Resolver = std::function<Resolution(const std::string& name)>;

    static ImageNameCache* shared();

    // The resolution of the name, from `resolve` when the name is not known
    // in the current folder and search path.
    Resolution resolve(const std::string& name, const Resolver& resolve);
    // The folder and search path names are resolved in, as one text.
    static std::string currentContext();

private:
    std::mutex m_mutex;
    std::string m_context;
    std::map<std::string, Resolution, std::less<>> m_names;
};

} // namespace ui
