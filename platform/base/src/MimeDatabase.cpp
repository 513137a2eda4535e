/*
 * Answers which MIME type a file extension has and whether one type is a kind of another, from the
 * text files of the shared MIME database. The constructor reads each folder in turn into three
 * maps: extensions to types, types to their parents, and aliases to the names they stand for.
 * Lookups only read these maps. A conformance question first replaces aliases, then climbs the
 * parents until the wanted type or media type turns up.
 */
#include "base/MimeDatabase.h"

#include <cstdlib>
#include <fstream>

#include "base/Singleton.h"
#include "base/Strings.h"

namespace base {

namespace {

// Subclass chains are short; a deeper one is a loop in a broken database.
constexpr int kMaxConformanceDepth = 16;

// Relative and empty entries are skipped: "/opt/share:data::/usr/share" gives "/opt/share/mime"
// and "/usr/share/mime". The order matters, as the earlier folder wins between patterns of equal
// weight.
std::vector<std::filesystem::path> machineMimeDirectories()
{
    const char* variable = std::getenv("XDG_DATA_DIRS");
    std::string dirs = variable && *variable ? variable : "/usr/local/share:/usr/share";
    std::vector<std::filesystem::path> folders;
    for (const auto& dir : componentsSeparatedByString(dirs, ":"))
        if (!dir.empty() && dir.front() == '/')
            folders.push_back(std::filesystem::path(dir) / "mime");
    return folders;
}

// "*.png" gives "png"; a pattern with any other wildcard gives nothing.
std::optional<std::string> extensionOfPattern(std::string_view pattern)
{
    // Three characters is the least that leaves an extension after "*.". Only the leading star is
    // cut, so "*.tar.gz" gives "tar.gz", while a plain name such as "makefile" gives nothing.
    if (pattern.size() < 3 || pattern.substr(0, 2) != "*.")
        return std::nullopt;
    std::string_view extension = pattern.substr(2);
    if (extension.find_first_of("*?[") != std::string_view::npos)
        return std::nullopt;
    return std::string(extension);
}

std::string mediaTypeOf(std::string_view type) { return std::string(type.substr(0, type.find('/'))); }

} // namespace

MimeDatabase* MimeDatabase::sharedDatabase()
{
    static Singleton<MimeDatabase> instance([] { return std::make_shared<MimeDatabase>(machineMimeDirectories()); });
    return instance.get();
}

MimeDatabase::MimeDatabase(const std::vector<std::filesystem::path>& mimeDirectories)
{
    for (const auto& folder : mimeDirectories) {
        readGlobs(folder / "globs2");
        readPairs(folder / "subclasses", m_parents);
        readPairs(folder / "aliases", m_aliases);
    }
}

// Lines of "weight:type:pattern[:flags]". An extension keeps the heaviest
// pattern, and among equal weights the first one read.
void MimeDatabase::readGlobs(const std::filesystem::path& file)
{
    // A file that cannot be opened yields no lines, so a folder may lack any of the three files.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        auto fields = componentsSeparatedByString(line, ":");
        if (fields.size() < 3 || fields[1].find('/') == std::string::npos)
            continue;
        auto extension = extensionOfPattern(fields[2]);
        if (!extension)
            continue;
        Glob glob;
        glob.weight = std::atoi(fields[0].c_str());
        glob.type = fields[1];
        glob.caseSensitive = fields.size() > 3 && fields[3].find("cs") != std::string::npos;
        // "50:text/x-c++src:*.C:cs" is kept under "C" and "50:text/x-csrc:*.c" under "c", so the
        // two live side by side. Patterns without the flag are folded here and must be looked up
        // folded.
        std::string key = glob.caseSensitive ? *extension : asciiLowercase(*extension);
        auto found = m_extensions.find(key);
        if (found == m_extensions.end())
            m_extensions.emplace(std::move(key), std::move(glob));
        else if (glob.weight > found->second.weight)
            found->second = std::move(glob);
    }
}

// Lines of "type other-type".
void MimeDatabase::readPairs(const std::filesystem::path& file,
                             std::multimap<std::string, std::string, std::less<>>& into)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto space = line.find(' ');
        if (line.empty() || line.front() == '#' || space == std::string::npos || space + 1 >= line.size())
            continue;
        // A multimap, because a type may have several parents; pairs from later folders add to the
        // earlier ones and replace none.
        into.emplace(line.substr(0, space), line.substr(space + 1));
    }
}

std::optional<std::string> MimeDatabase::typeForExtension(std::string_view extension) const
{
    if (extension.empty())
        return std::nullopt;
    // A case-sensitive pattern matches only as written; the others in any case.
    if (auto exact = m_extensions.find(extension); exact != m_extensions.end() && exact->second.caseSensitive)
        return exact->second.type;
    // The folded key can hit a case-sensitive entry that is itself lowercase. Asked for "C" when
    // only a case-sensitive "c" is known, the lookup must refuse it.
    auto folded = m_extensions.find(asciiLowercase(extension));
    if (folded == m_extensions.end() || (folded->second.caseSensitive && folded->first != extension))
        return std::nullopt;
    return folded->second.type;
}

std::optional<std::string> MimeDatabase::typeOfFile(const std::filesystem::path& path) const
{
    std::string extension = path.filename().extension().string();
    // The extension comes with its dot, so "photo." leaves just "." and has no type. Only the last
    // part counts: "a.tar.gz" asks for "gz".
    if (extension.size() < 2)
        return std::nullopt;
    return typeForExtension(std::string_view(extension).substr(1));
}

// Follows one alias step only; a name that is no alias comes back unchanged.
std::string MimeDatabase::canonical(std::string_view type) const
{
    auto alias = m_aliases.find(type);
    return alias == m_aliases.end() ? std::string(type) : alias->second;
}

bool MimeDatabase::typeConformsTo(std::string_view type, std::string_view supertype) const
{
    if (type.empty() || supertype.empty())
        return false;
    // A supertype without a slash names a whole media type: "image" accepts "image/png". It is
    // compared as it stands, without an alias lookup.
    const bool mediaType = supertype.find('/') == std::string_view::npos;
    const std::string target = mediaType ? std::string(supertype) : canonical(supertype);
    return conformsVisiting(canonical(type), target, 0);
}

// Depth-first climb in which a type conforms to itself. If image/svg+xml has the parent
// application/xml, it conforms to "image" at depth 0 and to "application/xml" at depth 1. The
// depth limit is what ends a cycle of parents.
bool MimeDatabase::conformsVisiting(const std::string& type, std::string_view supertype, int depth) const
{
    if (depth > kMaxConformanceDepth)
        return false;
    if (type == supertype || mediaTypeOf(type) == supertype)
        return true;
    auto [first, last] = m_parents.equal_range(type);
    // Parents may be written under an alias, while m_parents is searched by the canonical name.
    for (auto parent = first; parent != last; ++parent)
        if (conformsVisiting(canonical(parent->second), supertype, depth + 1))
            return true;
    return false;
}

bool MimeDatabase::extensionConformsToImage(std::string_view extension) const
{
    auto type = typeForExtension(extension);
    return type && typeConformsTo(*type, "image");
}

} // namespace base
