/*
 * Collects entries in memory and writes them with libzip in the order they were added. Files,
 * folders and links differ in their Unix mode; a link stores its target as content.
 */
#include "net/test/ZipBuilder.h"

#include <sys/stat.h>
#include <zip.h>

namespace net::test {

ZipBuilder& ZipBuilder::file(std::string name, std::string content, uint32_t mode)
{
    // Keeps the permission bits alone, so a caller's mode cannot change the entry type.
    m_entries.push_back({ std::move(name), std::move(content), S_IFREG | (mode & 07777) });
    return *this;
}

ZipBuilder& ZipBuilder::folder(std::string name)
{
    if (name.empty() || name.back() != '/')
        name += '/';
    m_entries.push_back({ std::move(name), {}, S_IFDIR | 0755 });
    return *this;
}

ZipBuilder& ZipBuilder::link(std::string name, std::string target)
{
    m_entries.push_back({ std::move(name), std::move(target), S_IFLNK | 0777 });
    return *this;
}

bool ZipBuilder::write(const std::filesystem::path& path) const
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& entry : m_entries) {
        // The buffer is not copied: m_entries must stay unchanged until zip_close() reads it.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // libzip owns the source only once zip_file_add() succeeds.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // The Unix mode sits in the upper 16 bits.
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         entry.unixMode << 16);
    }
    return zip_close(archive) == 0;
}

} // namespace net::test
