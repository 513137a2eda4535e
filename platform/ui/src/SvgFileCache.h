#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

#include "ui/SvgImage.h"

namespace ui {

// The vector images parsed from files, for the life of the process: a file is
// read and parsed again only when its size or modification time changed.
// A parsed image never changes, so sharing one between any callers at any
// time is the same as parsing the file again; this is why the cache is not
// among the process's resettable state.
class SvgFileCache {
public:
    using Parser = std::function<SvgImageRef(const std::filesystem::path&)>;

    static SvgFileCache& shared();

    // The file's image, from `parse` when not known or changed; null, and
    // nothing kept, when the file cannot be read.
    SvgImageRef imageForFile(const std::filesystem::path& path, const Parser& parse);

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size { 0 };
        SvgImageRef image;
    };

    std::mutex m_mutex;
    std::map<std::filesystem::path, Entry> m_entries;
};

} // namespace ui
