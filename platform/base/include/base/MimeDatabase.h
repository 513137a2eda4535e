#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The desktop's shared MIME database (the freedesktop.org shared-mime-info
// files): the type a file name's extension stands for, and whether one type
// conforms to another through the database's subclass and alias lists, so
// that callers ask "is this a picture?" as they would of the platform's
// uniform type identifiers.
class MimeDatabase final {
public:
    // The machine's database: the "mime" folder of every directory in
    // XDG_DATA_DIRS (by default /usr/local/share and /usr/share), the first
    // directory's entries winning.
    static MimeDatabase* sharedDatabase();

    // A database read from these "mime" folders, the first winning. Folders
    // without the files are skipped; lines that are not entries are ignored.
    explicit MimeDatabase(const std::vector<std::filesystem::path>& mimeDirectories);

    // The type of an extension ("png", "JPG"), without its dot; nil when no
    // plain "*.ext" pattern of the database names it. Case counts only for
    // the patterns the database marks case-sensitive.
    std::optional<std::string> typeForExtension(std::string_view extension) const;
    // The type of the file name's extension; nil without one.
    std::optional<std::string> typeOfFile(const std::filesystem::path& path) const;

    // Whether `type` is `supertype`, an alias of it, or a subclass of it at any
    // depth. A supertype without a slash is a media type ("image"): every type
    // of that media type, or a subclass of one, conforms to it.
    bool typeConformsTo(std::string_view type, std::string_view supertype) const;
    // Whether the extension's type conforms to the image type.
    bool extensionConformsToImage(std::string_view extension) const;

private:
    struct Glob {
        int weight { 50 };
        std::string type;
        bool caseSensitive { false };
    };

    void readGlobs(const std::filesystem::path& file);
    void readPairs(const std::filesystem::path& file, std::multimap<std::string, std::string, std::less<>>& into);
    std::string canonical(std::string_view type) const;
    bool conformsVisiting(const std::string& type, std::string_view supertype, int depth) const;

    // Extension, lower-cased unless case-sensitive, to its best pattern.
    std::map<std::string, Glob, std::less<>> m_extensions;
    std::multimap<std::string, std::string, std::less<>> m_parents;
    std::multimap<std::string, std::string, std::less<>> m_aliases;
};

} // namespace base
