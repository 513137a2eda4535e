#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

// Reads a string table in the platform's ".strings" form: entries
// "key" = "value"; with C comments (/* ... */ and // ...) between them, and
// the escapes \" \\ \n \t \r inside the quotes. An entry that does not follow
// the form is skipped up to its ";" and reported in the log with its line, so
// one bad line costs only itself.
namespace base {

class StringsTable {
public:
    using Table = std::unordered_map<std::string, std::string>;

    static Table parse(std::string_view text, std::string_view sourceName = "strings table");
    // An empty table, with a warning, when the file cannot be read.
    static Table read(const std::filesystem::path& file);
};

} // namespace base
