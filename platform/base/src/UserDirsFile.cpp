/*
 * Finds the folder that a text of shell-style assignments, such as KEY="$HOME/Music", gives for
 * one key. The file is read up to a size limit, its text is cut into lines, and each line is
 * matched against the key, unquoted and turned into a path. A line that fails at one of these
 * steps is passed over, so a damaged line does not spoil the others.
 */
#include "base/UserDirsFile.h"

#include <fstream>
#include <iterator>
#include <string>

namespace base {

namespace {

constexpr std::string_view kHomeVariable = "$HOME";

std::string_view trimmedFront(std::string_view text)
{
    // Counting '\r' as a blank lets lines that end in "\r\n" pass the check for text after the
    // closing quote.
    const size_t start = text.find_first_not_of(" \t\r");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The value of a double-quoted shell word at the start of `text`, escapes
// undone; nullopt without the closing quote, with anything but blanks after
// it, or with a control character inside.
std::optional<std::string> quotedValue(std::string_view text)
{
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string value;
    size_t at = 1;
    for (; at < text.size() && text[at] != '"'; ++at) {
        // The escaped character is taken as it stands, so \" adds a quote and does not end the
        // value.
        if (text[at] == '\\' && at + 1 < text.size())
            ++at;
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x20 || c == 0x7f)
            return std::nullopt;
        value += text[at];
    }
    if (at >= text.size() || !trimmedFront(text.substr(at + 1)).empty())
        return std::nullopt;
    return value;
}

// The folder an assignment's value names: "$HOME" alone or followed by "/",
// else an absolute path.
std::optional<std::filesystem::path> folderOfValue(const std::string& value, const std::filesystem::path& home)
{
    if (value.starts_with(kHomeVariable)) {
        const std::string_view rest = std::string_view(value).substr(kHomeVariable.size());
        // A longer name such as "$HOMEPAGE" is another variable and is refused.
        if (home.empty() || (!rest.empty() && rest.front() != '/'))
            return std::nullopt;
        // Leading slashes must go, since joining a path with an absolute one discards the left
        // side. For "$HOME//Music" the rest is "//Music", first is 2, and "Music" is joined to
        // home.
        const size_t first = rest.find_first_not_of('/');
        const std::string_view relative = first == std::string_view::npos ? std::string_view() : rest.substr(first);
        return relative.empty() ? home : home / relative;
    }
    if (value.empty() || value.front() != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

// The folder one line names for `key`, when it is an assignment of that key.
std::optional<std::filesystem::path> folderOfLine(std::string_view line, std::string_view key,
                                                  const std::filesystem::path& home)
{
    line = trimmedFront(line);
    if (!line.starts_with(key))
        return std::nullopt;
    line = trimmedFront(line.substr(key.size()));
    // This also turns away longer names that begin with the key: for key "DIR", the line DIRS="/a"
    // leaves S="/a", which does not start with '='.
    if (line.empty() || line.front() != '=')
        return std::nullopt;
    auto value = quotedValue(trimmedFront(line.substr(1)));
    return value ? folderOfValue(*value, home) : std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> UserDirsFile::folderForKey(std::string_view text, std::string_view key,
                                                                const std::filesystem::path& home)
{
    std::optional<std::filesystem::path> found;
    if (key.empty())
        return found;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The last usable assignment wins, as in a shell; a later malformed one leaves the earlier
        // result in place.
        if (auto folder = folderOfLine(line, key, home))
            found = std::move(folder);
    }
    return found;
}

std::optional<std::filesystem::path> UserDirsFile::readFolder(const std::filesystem::path& file, std::string_view key,
                                                              const std::filesystem::path& home)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    // The extra byte tells a file of exactly kMaxBytes, which is accepted, from a larger one,
    // which is refused whole rather than cut.
    text.resize(kMaxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto read = static_cast<size_t>(in.gcount());
    // A file shorter than the buffer sets the stream's fail state on a normal read, so only bad()
    // counts as an error here.
    if (read > kMaxBytes || in.bad())
        return std::nullopt;
    text.resize(read);
    return folderForKey(text, key, home);
}

} // namespace base
