#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "ContextKeyedMap.h"
#include "ui/Image.h"

namespace ui {

// What each image name resolved to, for the resource folder and the icon
// theme's search path in use: the artwork's pixels as decoded from its file,
// the theme icon drawn for it, or nothing (a placeholder). A name asked again
// costs no look on disk, no decoding and no parsing. When the resource folder
// or the search path is no longer the one the names were resolved in,
// everything is forgotten, the theme icons parsed for it included.
//
// What it keeps is never handed out: callers make their own images from it
// (Image::imageNamed). So it lives as long as the process, like the files it
// stands for, and is not among the state that is reset between tests.
class ImageNameCache {
public:
    struct Resolution {
        BitmapImageRepRef artwork; // as decoded from the artwork's file
        ImageRef themeIcon; // the theme icon as first drawn
        // Both null: the resources and the theme have nothing for the name.
    };
    using Resolver = std::function<Resolution(const std::string& name)>;

    static ImageNameCache& shared();

    // The folder and search path names are resolved in, as one text.
    static std::string currentContext();

    // The resolution of the name in that context, from `resolve` when the
    // name is not known there yet.
    Resolution resolve(const std::string& context, const std::string& name, const Resolver& resolve);

private:
    std::mutex m_mutex;
    ContextKeyedMap<Resolution> m_names;
};

} // namespace ui
