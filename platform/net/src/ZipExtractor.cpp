/*
 * Unpacks a zip archive into a newly created folder and removes that folder again when unpacking
 * fails. extract opens the archive and hands it to an Extraction, which first judges the whole
 * list of entries and only then writes folders, files and links, in that order. Paths are walked
 * one component at a time from the destination's descriptor, without following links. Size limits
 * are applied twice: to the sizes the archive declares and to the bytes that really come out. The
 * first refusal ends the run, and its text reaches the caller through m_problem.
 */
#include "net/ZipExtractor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

#include "ArchivePaths.h"
#include "base/WriteAll.h"
#include "ProblemText.h"

namespace net {

namespace {

// A link target is gathered in memory, so its size is bounded separately from that of files.
constexpr uint64_t kMaxLinkTarget = 4096;

enum class EntryKind { Directory, File, Link };

// Filled by describe and classify. The size is only what the archive declares, and copyData
// refuses data beyond it; mode matters for files alone.
struct Entry {
    zip_uint64_t index { 0 };
    std::string name;
    std::vector<std::string> components;
    EntryKind kind { EntryKind::File };
    uint64_t size { 0 };
    mode_t mode { 0644 };
};

// Closes a descriptor when it goes out of scope.
class FdGuard {
public:
    explicit FdGuard(int fd = -1) : m_fd(fd) { }
    ~FdGuard() { reset(); }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Plain permissions of a file: execute bits kept, no set-id, sticky or
// group/other write bits.
mode_t fileMode(mode_t unixMode)
{
    // 022 takes write access from group and others: 0775 becomes 0755. A mode without owner bits,
    // such as the 0 of an archive without Unix modes, becomes 0644; otherwise owner read is added,
    // so 0200 becomes 0600.
    mode_t mode = unixMode & 0777 & ~mode_t(022);
    return (mode & 0700) ? mode | 0400 : 0644;
}

// One unpacking: the open archive, the destination folder and the running total.
class Extraction {
public:
    // The archive, the descriptor and the limits are borrowed and must outlive this object.
    Extraction(zip_t* archive, int root, const ArchiveLimits& limits)
        : m_archive(archive), m_root(root), m_limits(limits) { }

    bool run()
    {
        std::vector<Entry> entries;
        // The whole list is judged first, so a bad path late in it stops the run before any entry
        // is written.
        if (!plan(entries))
            return false;
        // Links last: by then every folder an entry needs is a real folder.
        for (auto kind : { EntryKind::Directory, EntryKind::File, EntryKind::Link })
            for (const auto& entry : entries)
                if (entry.kind == kind && !unpack(entry))
                    return false;
        return true;
    }

    const std::string& problem() const { return m_problem; }

private:
    // Always false, so that a check can record its reason and fail in one return statement.
    bool refuse(const std::string& name, const std::string& why)
    {
        m_problem = "refused entry \"" + name + "\": " + why;
        return false;
    }

    bool plan(std::vector<Entry>& entries)
    {
        zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count < 0 || static_cast<uint64_t>(count) > m_limits.maxEntries) {
            m_problem = "the archive holds more than " + std::to_string(m_limits.maxEntries) + " entries";
            return false;
        }
        uint64_t declared = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            Entry entry;
            if (!describe(static_cast<zip_uint64_t>(i), entry))
                return false;
            // With a total limit of 100, entries of 60 and 50 bytes stop at the second, when the
            // sum reaches 110.
            declared += entry.size;
            if (declared > m_limits.maxTotalSize) {
                m_problem = "the archive unpacks to more than " + std::to_string(m_limits.maxTotalSize) + " bytes";
                return false;
            }
            // An entry that names the destination itself has no components and needs no work.
            // Dropping it lets writeFile and makeLink rely on a last component.
            if (!entry.components.empty())
                entries.push_back(std::move(entry));
        }
        return true;
    }

    bool describe(zip_uint64_t index, Entry& entry)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            m_problem = "cannot read entry " + std::to_string(index);
            return false;
        }
        entry.index = index;
        entry.name = stat.name;
        entry.size = stat.size;
        auto components = safeEntryComponents(entry.name);
        if (!components)
            return refuse(entry.name, "its path is absolute or leaves the folder");
        entry.components = std::move(*components);
        if (!classify(entry))
            return false;
        if (entry.size > m_limits.maxEntrySize)
            return refuse(entry.name, "it is larger than " + std::to_string(m_limits.maxEntrySize) + " bytes");
        // Has to follow classify, since only a folder may stand for the destination itself.
        if (entry.components.empty() && entry.kind != EntryKind::Directory)
            return refuse(entry.name, "it has no name");
        return true;
    }

    bool classify(Entry& entry)
    {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(m_archive, entry.index, 0, &system, &attributes);
        // Unix archives keep the mode in the upper 16 bits: 0x81A40000 gives 0100644, a regular
        // file. For other systems, or when the attributes cannot be read, the mode is 0 and the
        // name alone decides.
        const mode_t unixMode = system == ZIP_OPSYS_UNIX ? static_cast<mode_t>(attributes >> 16) : 0;
        const bool slash = entry.name.back() == '/';
        // Tested before the slash, so a link whose name ends in one is still treated as a link.
        if (S_ISLNK(unixMode)) {
            entry.kind = EntryKind::Link;
            return entry.size <= kMaxLinkTarget || refuse(entry.name, "its link target is too long");
        }
        if (S_ISDIR(unixMode) || slash) {
            entry.kind = EntryKind::Directory;
            return true;
        }
        // A mode without type bits passes as a file; devices, pipes and sockets do not.
        if ((unixMode & S_IFMT) != 0 && !S_ISREG(unixMode))
            return refuse(entry.name, "it is neither a file, a folder nor a link");
        entry.kind = EntryKind::File;
        entry.mode = fileMode(unixMode);
        return true;
    }

    bool unpack(const Entry& entry)
    {
        switch (entry.kind) {
        case EntryKind::Directory: return makeFolder(entry);
        case EntryKind::File: return writeFile(entry);
        case EntryKind::Link: return makeLink(entry);
        }
        return false;
    }

    // Opens the folder that holds the first `depth` components, making the
    // folders that are missing. Every step refuses to follow a link.
    int openFolder(const Entry& entry, size_t depth)
    {
        // A copy of the root descriptor, because each step closes the folder it leaves and m_root
        // must stay open. For a/b/c.txt and depth 2 the walk opens a, then b inside it; depth 0
        // gives the root.
        FdGuard folder(::dup(m_root));
        for (size_t i = 0; i < depth && folder.get() >= 0; ++i) {
            const char* name = entry.components[i].c_str();
            // An existing name is no error here; whether it is a real folder is settled by the
            // open below.
            if (::mkdirat(folder.get(), name, 0755) != 0 && errno != EEXIST)
                break;
            // The new folder is opened before reset closes the old one, which the call still
            // needs.
            folder.reset(::openat(folder.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
        if (folder.get() < 0) {
            refuse(entry.name, "its folder is a link or a file");
            return -1;
        }
        return folder.release();
    }

    bool makeFolder(const Entry& entry)
    {
        FdGuard folder(openFolder(entry, entry.components.size()));
        return folder.get() >= 0;
    }

    bool writeFile(const Entry& entry)
    {
        FdGuard folder(openFolder(entry, entry.components.size() - 1));
        if (folder.get() < 0)
            return false;
        // O_EXCL makes a second entry with the same path fail instead of overwriting the first.
        FdGuard out(::openat(folder.get(), entry.components.back().c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, entry.mode));
        if (out.get() < 0)
            return refuse(entry.name, std::string("cannot create it: ") + std::strerror(errno));
        return copyData(entry, [&](const char* data, size_t size) { return base::writeAll(out.get(), std::string_view(data, size)) == 0; });
    }

    bool makeLink(const Entry& entry)
    {
        std::string target;
        // The whole target is read and judged before this entry's folder or link is made; the size
        // limit in classify keeps it to 4096 bytes.
        if (!copyData(entry, [&](const char* data, size_t size) { return target.append(data, size), true; }))
            return false;
        if (!isSafeLinkTarget(target))
            return refuse(entry.name, "its link target \"" + target + "\" leaves its folder");
        FdGuard folder(openFolder(entry, entry.components.size() - 1));
        if (folder.get() < 0)
            return false;
        if (::symlinkat(target.c_str(), folder.get(), entry.components.back().c_str()) != 0)
            return refuse(entry.name, std::string("cannot create the link: ") + std::strerror(errno));
        return true;
    }

    // Streams an entry's data to `sink`, counting what really comes out.
    template <class Sink>
    bool copyData(const Entry& entry, Sink sink)
    {
        zip_file_t* file = zip_fopen_index(m_archive, entry.index, 0);
        if (!file)
            return refuse(entry.name, zip_error_strerror(zip_get_error(m_archive)));
        std::vector<char> buffer(64 * 1024);
        uint64_t written = 0;
        bool ok = true;
        for (;;) {
            zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
            if (got < 0) {
                ok = refuse(entry.name, zip_error_strerror(zip_file_get_error(file)));
                break;
            }
            if (got == 0)
                break;
            written += static_cast<uint64_t>(got);
            m_total += static_cast<uint64_t>(got);
            // Checked before the data goes to the sink: an entry declared as 10 bytes whose first
            // read gives 12 is refused with nothing written. m_total runs across all entries,
            // links included.
            if (written > entry.size || written > m_limits.maxEntrySize || m_total > m_limits.maxTotalSize) {
                ok = refuse(entry.name, "it unpacks to more than allowed");
                break;
            }
            if (!sink(buffer.data(), static_cast<size_t>(got))) {
                ok = refuse(entry.name, std::string("cannot write it: ") + std::strerror(errno));
                break;
            }
        }
        zip_fclose(file);
        return ok;
    }

    zip_t* m_archive;
    int m_root;
    const ArchiveLimits& m_limits;
    uint64_t m_total { 0 };
    std::string m_problem;
};

zip_t* openArchive(int fd, std::string& problem)
{
    int own = ::dup(fd);
    // The copy shares its position with the caller's descriptor, so this rewinds both.
    if (own < 0 || ::lseek(own, 0, SEEK_SET) != 0) {
        problem = std::string("cannot read the archive: ") + std::strerror(errno);
        if (own >= 0)
            ::close(own);
        return nullptr;
    }
    int error = 0;
    // On success the archive owns the descriptor and closes it when discarded; on failure it is
    // still ours to close. ZIP_CHECKCONS asks for stricter consistency checks on opening.
    zip_t* archive = zip_fdopen(own, ZIP_CHECKCONS, &error);
    if (!archive) {
        ::close(own);
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        problem = std::string("not a readable zip archive: ") + zip_error_strerror(&details);
        zip_error_fini(&details);
    }
    return archive;
}

} // namespace

bool ZipExtractor::extract(const std::filesystem::path& archive, const std::filesystem::path& destination,
                           const ArchiveLimits& limits, std::string* problem)
{
    FdGuard fd(::open(archive.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        say(problem, "cannot open " + archive.string() + ": " + std::strerror(errno));
        return false;
    }
    return extract(fd.get(), destination, limits, problem);
}

bool ZipExtractor::extract(int archiveFd, const std::filesystem::path& destination, const ArchiveLimits& limits,
                           std::string* problem)
{
    std::string why;
    zip_t* archive = openArchive(archiveFd, why);
    if (!archive)
        return say(problem, why), false;
    // mkdir fails on an existing path, so nothing is unpacked over older content, and that content
    // is not removed on this way out.
    if (::mkdir(destination.c_str(), 0755) != 0) {
        say(problem, "cannot create " + destination.string() + ": " + std::strerror(errno));
        zip_discard(archive);
        return false;
    }
    FdGuard root(::open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Extraction extraction(archive, root.get(), limits);
    bool ok = root.get() >= 0 && extraction.run();
    zip_discard(archive);
    root.reset();
    if (!ok) {
        // An empty problem here means that run was never reached because the folder did not open.
        say(problem, extraction.problem().empty() ? "cannot open " + destination.string() : extraction.problem());
        std::error_code ignored;
        std::filesystem::remove_all(destination, ignored);
    }
    return ok;
}

} // namespace net
