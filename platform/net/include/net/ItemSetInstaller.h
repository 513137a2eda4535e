#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace net {

// One item (a file or a folder) of an unpacked package and the folder it
// goes into, under its own name.
struct PlacedItem {
    std::filesystem::path source;
    std::filesystem::path folder;
};

// Puts several items of an unpacked package into their folders together,
// with the user's own rights. Every item is first copied under a hidden
// staging name beside its place (so on the same file system); only once all
// copies are whole are they renamed into place, each old item stepping aside
// first. A failure on the way puts every old item back and removes every new
// one: afterwards the items are either all new or all as they were.
class ItemSetInstaller {
public:
    // Copies `source` (recursively, links as links) to `target`, which does
    // not exist yet; answers the error, empty on success.
    using Copier = std::function<std::error_code(const std::filesystem::path& source, const std::filesystem::path& target)>;

    static std::error_code copyItem(const std::filesystem::path& source, const std::filesystem::path& target);

    // Without a copier, copyItem.
    explicit ItemSetInstaller(Copier copier = {});

    // False, with `problem` saying why, when an item is missing, a folder
    // cannot be made, a copy fails or an item cannot be put in place.
    bool install(const std::vector<PlacedItem>& items, std::string& problem) const;

private:
    struct Step;
    bool stageAll(const std::vector<PlacedItem>& items, std::vector<Step>& steps, std::string& problem) const;
    static bool placeAll(std::vector<Step>& steps, std::string& problem);
    static void undo(std::vector<Step>& steps);
    static void removeStaged(std::vector<Step>& steps);

    Copier m_copier;
};

} // namespace net
