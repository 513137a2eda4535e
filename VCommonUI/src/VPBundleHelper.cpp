/*
 * Finds localized strings, images and files in one resource folder. The string table is read at
 * the first lookup and kept, behind a mutex, until cleanUp drops it; the next lookup then reads it
 * again. A key without an entry gives fallback text, while a file that is not found gives an empty
 * path.
 */
#include "VCommonUI/VPBundleHelper.h"

#include <memory>
#include <mutex>
#include <optional>

#include "base/StringsTable.h"
#include "base/Singleton.h"

namespace {

// The loaded table, read on first use.
struct LoadedTable {
    std::mutex mutex;
    std::optional<base::StringsTable::Table> table;
};

LoadedTable* loadedTable()
{
    static base::Singleton<LoadedTable> instance([] { return std::make_shared<LoadedTable>(); });
    return instance.get();
}

std::optional<std::string> lookUp(std::string_view key)
{
    auto* loaded = loadedTable();
    if (!loaded)
        return std::nullopt;
    // Held while the file is read as well, so simultaneous first lookups read it once and cleanUp
    // cannot drop the table during a search.
    std::lock_guard lock(loaded->mutex);
    if (!loaded->table)
        loaded->table = base::StringsTable::read(VPBundleHelper::resBundle() / VPBundleHelper::kStringTable);
    auto found = loaded->table->find(std::string(key));
    if (found == loaded->table->end())
        return std::nullopt;
    // Returned as a copy, which stays valid after the table is dropped.
    return found->second;
}

std::string resourceFileName(std::string_view name, std::string_view type)
{
    std::string file(name);
    // "icon" with type "png" gives "icon.png"; an empty type leaves the name as it is.
    if (!type.empty())
        file.append(".").append(type);
    return file;
}

// A name is a file name of the folder, never a path that could leave it.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

} // namespace

std::string VPBundleHelper::localizedString(std::string_view key)
{
    return lookUp(key).value_or(std::string(key));
}

std::string VPBundleHelper::localizedString(std::string_view key, std::string_view value)
{
    if (auto text = lookUp(key))
        return *text;
    // An empty fallback counts as none, so the key itself is shown.
    return std::string(value.empty() ? key : value);
}

ui::ImageRef VPBundleHelper::getImageByName(std::string_view name)
{
    return ui::Image::imageNamed(name);
}

ui::ImageRef VPBundleHelper::resBundleImageForResource(std::string_view name, std::string_view type)
{
    if (name.empty())
        return nullptr;
    return ui::Image::imageNamed(resourceFileName(name, type));
}

ui::ImageRef VPBundleHelper::getAvatarByPath(const std::string& path)
{
    if (path.empty())
        return nullptr;
    auto image = ui::Image::imageWithContentsOfFile(path);
    // An image that loads but is not valid also becomes null, so callers need just one test.
    return image && image->isValid() ? image : nullptr;
}

std::string VPBundleHelper::resBundlePathForResource(std::string_view name, std::string_view type)
{
    std::string file = resourceFileName(name, type);
    // Both forms are checked: a type can bring in a slash, as "a" with "b/c" gives "a.b/c", and an
    // empty name with type "png" would otherwise pass as ".png".
    if (!isPlainFileName(name) || !isPlainFileName(file))
        return {};
    // The resource folder comes first, so its file wins over one of the same name under images.
    for (const auto& folder : { resBundle(), resBundle() / "images" }) {
        std::error_code error;
        // With an error code passed in, a missing or unreadable folder counts as no match instead
        // of throwing.
        if (std::filesystem::is_regular_file(folder / file, error))
            return (folder / file).string();
    }
    return {};
}

std::string VPBundleHelper::mainResBundlePathForResource(std::string_view name, std::string_view type)
{
    // The application's resources and the framework's share one folder here.
    return resBundlePathForResource(name, type);
}

std::filesystem::path VPBundleHelper::resBundle() { return ui::Image::resourceDirectory(); }

void VPBundleHelper::cleanUp()
{
    if (auto* loaded = loadedTable()) {
        std::lock_guard lock(loaded->mutex);
        // Only the table goes; its holder and mutex stay for the next lookup.
        loaded->table.reset();
    }
}
