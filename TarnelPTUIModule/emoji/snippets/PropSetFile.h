#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The property set of the code-snippet editor's add-on: text keys to text
// values, read from a property file, asked for raw values, values with $(name)
// references expanded, and values that apply to a file name through key
// patterns. Keys and values are byte strings; values are never trimmed.
class PropSetFile {
public:
    explicit PropSetFile(bool lowerKeys = false)
        : lowerKeys(lowerKeys)
    {
    }
    virtual ~PropSetFile() = default;

    // A length of -1 takes the whole zero-terminated text. An empty key stores nothing.
    void Set(const char* key, const char* value, int keyLength = -1, int valueLength = -1);
    void Set(std::string_view key, std::string_view value);
    std::string Get(std::string_view key) const;
    std::string GetExpanded(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // A chain of names that count as empty while a reference is expanded.
    struct BlankNames {
        std::string_view name;
        const BlankNames* next { nullptr };
        bool contains(std::string_view other) const;
    };
    // Replaces the $(name) references of `text` in place; answers the
    // expansions still allowed.
    int Expand(std::string& text, int maxExpands, const BlankNames* blankNames) const;
    std::string GetForFile(std::string_view keyBase, std::string_view fileName) const;
    std::string GetForFileExpanded(std::string_view keyBase, std::string_view fileName) const;
    // Reads a property file into the set; a file that cannot be read adds nothing.
    void Read(const std::filesystem::path& path);
    // The same from the file's bytes.
    void ReadFromMemory(std::string_view data);

    void setParent(const PropSetFile* parent) { this->parent = parent; }
    const std::map<std::string, std::string, std::less<>>& Entries() const { return entries; }

    // Files larger than this are not read (a property file is a few hundred KB).
    static constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;

private:
    std::string ValueOfName(std::string_view name) const;
    std::string StarValues(std::string_view prefix) const;
    std::string ScaledValue(std::string_view number) const;
    std::string GetForFileHere(std::string_view keyBase, std::string_view fileName) const;
    bool ReadLine(std::string line, bool& inFalseCondition);

    bool lowerKeys { false };
    std::map<std::string, std::string, std::less<>> entries;
    const PropSetFile* parent { nullptr };
};
