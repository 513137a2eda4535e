#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace net::test {

// Writes zip archives for tests, hostile ones included: names are taken as
// they stand ("../evil", "/etc/x"), and links are stored as links.
class ZipBuilder {
public:
    ZipBuilder& file(std::string name, std::string content, uint32_t mode = 0644);
    ZipBuilder& folder(std::string name);
    ZipBuilder& link(std::string name, std::string target);

    bool write(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string name;
        std::string content;
        uint32_t unixMode;
    };
    std::vector<Entry> m_entries;
};

} // namespace net::test
