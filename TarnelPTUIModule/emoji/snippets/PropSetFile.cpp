/*
 * Parses property text into a sorted map and answers lookups from it, turning to the parent set
 * where this one has no answer. Reading goes from bytes to logical lines to single entries, and a
 * condition in the text is judged against the entries known at that point, so the order of lines
 * matters. Values are stored with their references unexpanded; expansion happens at query time and
 * so sees later changes to the entries it names. The parent is a plain pointer, so that set must
 * outlive its use here.
 */
#include "emoji/snippets/PropSetFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "base/Strings.h"

namespace {

constexpr int kPropSetFileExpansions = 200;
constexpr int kPropSetFileFileExpansions = 1000;

bool propSetFileIsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool propSetFileIsLineEnd(char c) { return c == '\r' || c == '\n'; }

char propSetFileLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool propSetFileEqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && base::asciiLowercase(a) == base::asciiLowercase(b);
}

// One ";"-separated pattern against a file name: the whole name, "*" and an
// ending, or a beginning and "*", letters compared without case.
bool propSetFilePatternMatches(std::string_view pattern, std::string_view fileName)
{
    const size_t n = pattern.size();
    if (n == fileName.size() && propSetFileEqualNoCase(pattern, fileName))
        return true;
    // The test for zero keeps n - 1 from wrapping, and the size test makes sure the name can hold
    // the pattern without its star. A lone "*" has nothing left to compare and matches every name;
    // "*.cpp" against "a.cpp" compares the last four characters.
    if (n == 0 || fileName.size() < n - 1)
        return false;
    if (pattern.front() == '*' && propSetFileEqualNoCase(pattern.substr(1), fileName.substr(fileName.size() - (n - 1))))
        return true;
    return pattern.back() == '*' && propSetFileEqualNoCase(pattern.substr(0, n - 1), fileName.substr(0, n - 1));
}

bool propSetFileAnyPatternMatches(std::string_view patterns, std::string_view fileName)
{
    while (true) {
        const size_t separator = patterns.find(';');
        if (propSetFilePatternMatches(patterns.substr(0, separator), fileName))
            return true;
        if (separator == std::string_view::npos)
            return false;
        patterns.remove_prefix(separator + 1);
    }
}

// The characters $(escape key) puts a backslash before.
bool propSetFileNeedsEscape(char c)
{
    static constexpr std::string_view special = " !\"$&'(),:;<=>[\\]^`{|}";
    return special.find(c) != std::string_view::npos;
}

} // namespace

bool PropSetFile::BlankNames::contains(std::string_view other) const
{
    for (const BlankNames* names = this; names; names = names->next)
        if (names->name == other)
            return true;
    return false;
}

void PropSetFile::Set(const char* key, const char* value, int keyLength, int valueLength)
{
    if (!key)
        return;
    const std::string_view keyText = keyLength < 0 ? std::string_view(key) : std::string_view(key, static_cast<size_t>(keyLength));
    std::string_view valueText;
    if (value)
        valueText = valueLength < 0 ? std::string_view(value) : std::string_view(value, static_cast<size_t>(valueLength));
    Set(keyText, valueText);
}

void PropSetFile::Set(std::string_view key, std::string_view value)
{
    if (key.empty())
        return;
    entries.insert_or_assign(std::string(key), std::string(value));
}

std::string PropSetFile::Get(std::string_view key) const
{
    // An entry found with an empty value still ends the search, so a child can hide its parent's
    // value.
    for (const PropSetFile* set = this; set; set = set->parent) {
        auto found = set->entries.find(key);
        if (found != set->entries.end())
            return found->second;
    }
    return {};
}

std::string PropSetFile::GetExpanded(std::string_view key) const
{
    std::string value = Get(key);
    const BlankNames self { key, nullptr };
    Expand(value, kPropSetFileExpansions, &self);
    return value;
}

int PropSetFile::GetInt(std::string_view key, int defaultValue) const
{
    const std::string value = GetExpanded(key);
    // The default applies only to an empty result; text that does not start with a number gives 0.
    return value.empty() ? defaultValue : std::atoi(value.c_str());
}

// The budget is shared with nested calls, which hand back what they left over. When it runs out,
// or a reference has no closing bracket, the rest of the text stays as it is. Each round rescans
// from the start, so "$(a$(b))" with b = 1 becomes "$(a1)" and is then looked up as a1.
int PropSetFile::Expand(std::string& text, int maxExpands, const BlankNames* blankNames) const
{
    size_t start = text.find("$(");
    while (start != std::string::npos && maxExpands > 0) {
        const size_t end = text.find(')', start + 2);
        if (end == std::string::npos)
            break;
        // An inner reference is expanded before the one around it.
        for (size_t inner = text.find("$(", start + 2); inner != std::string::npos && inner < end;
             inner = text.find("$(", start + 2))
            start = inner;
        const std::string name = text.substr(start + 2, end - start - 2);
        std::string value = (blankNames && blankNames->contains(name)) ? std::string() : ValueOfName(name);
        // The link lives on this call's stack and views name, which stays alive through the nested
        // call. With a = "x$(a)y", GetExpanded of a gives "xy", because a already counts as blank
        // inside its own value.
        const BlankNames inside { name, blankNames };
        maxExpands = Expand(value, maxExpands - 1, &inside);
        text.replace(start, end - start + 1, value);
        start = text.find("$(");
    }
    return maxExpands;
}

std::string PropSetFile::ValueOfName(std::string_view name) const
{
    // A space marks an operator, so a key that contains one cannot be reached by writing it as a
    // plain reference.
    if (name.find(' ') == std::string_view::npos)
        return Get(name);
    if (name.starts_with("escape ")) {
        std::string escaped;
        for (char c : Get(name.substr(7))) {
            if (propSetFileNeedsEscape(c))
                escaped += '\\';
            escaped += c;
        }
        return escaped;
    }
    if (name.starts_with("star "))
        return StarValues(name.substr(5));
    if (name.starts_with("scale "))
        return ScaledValue(name.substr(6));
    return {};
}

std::string PropSetFile::StarValues(std::string_view prefix) const
{
    std::map<std::string, std::string, std::less<>> taken;
    // Keys with a common prefix are neighbours in the sorted map. emplace keeps an existing entry,
    // so the nearest set wins, and the values are later joined in key order with nothing between
    // them.
    for (const PropSetFile* set = this; set; set = set->parent)
        for (auto it = set->entries.lower_bound(prefix); it != set->entries.end() && it->first.starts_with(prefix); ++it)
            taken.emplace(it->first, it->second);
    std::string joined;
    for (const auto& [key, value] : taken)
        joined += value;
    return joined;
}

std::string PropSetFile::ScaledValue(std::string_view number) const
{
    const int factor = GetInt("ScaleFactor", 100);
    if (factor == 100)
        return std::string(number);
    // The argument is the number itself, not a key. With a factor of 150, 7 gives 1050 / 100 = 10,
    // the fraction being cut off; the wide type keeps the product from overflowing.
    const long long scaled = static_cast<long long>(factor) * std::atoi(std::string(number).c_str()) / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%0lld", scaled);
    return text;
}

std::string PropSetFile::GetForFile(std::string_view keyBase, std::string_view fileName) const
{
    // An empty match does not stop the search, unlike in Get.
    for (const PropSetFile* set = this; set; set = set->parent) {
        std::string value = set->GetForFileHere(keyBase, fileName);
        if (!value.empty())
            return value;
    }
    return {};
}

std::string PropSetFile::GetForFileHere(std::string_view keyBase, std::string_view fileName) const
{
    // The first match in key order wins, and a key equal to keyBase sorts ahead of the longer
    // ones, so it answers for any file name. For keyBase "lexer." the key "lexer.*.c;*.h" leaves
    // the patterns "*.c;*.h". A remainder such as "$(p)" names a property holding the patterns,
    // looked up from this set upwards and not from a child that asked.
    for (auto it = entries.lower_bound(keyBase); it != entries.end() && it->first.starts_with(keyBase); ++it) {
        const std::string_view remainder = std::string_view(it->first).substr(keyBase.size());
        std::string patterns(remainder);
        const size_t close = remainder.find(')');
        if (remainder.starts_with("$(") && close != std::string_view::npos)
            patterns = GetExpanded(remainder.substr(2, close - 2));
        if (propSetFileAnyPatternMatches(patterns, fileName) || it->first == keyBase)
            return it->second;
    }
    return {};
}

std::string PropSetFile::GetForFileExpanded(std::string_view keyBase, std::string_view fileName) const
{
    std::string value = GetForFile(keyBase, fileName);
    // References are resolved for the file name too. Only keyBase is blanked directly; other
    // circular references end at the expansion limit.
    for (int expansions = 0; expansions < kPropSetFileFileExpansions; ++expansions) {
        const size_t start = value.find("$(");
        const size_t end = start == std::string::npos ? start : value.find(')', start + 2);
        if (end == std::string::npos)
            break;
        const std::string name = value.substr(start + 2, end - start - 2);
        value.replace(start, end - start + 1, name == keyBase ? std::string() : GetForFile(name, fileName));
    }
    return value;
}

void PropSetFile::Read(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize)
        return;
    std::ifstream file(path, std::ios::binary);
    std::string data(static_cast<size_t>(size), '\0');
    if (!file.read(data.data(), static_cast<std::streamsize>(data.size())))
        return;
    ReadFromMemory(data);
}

// Logical lines: a line end (CR, LF or CR LF) ends one; a backslash just
// before a line end joins the next line, unless an empty line follows it.
void PropSetFile::ReadFromMemory(std::string_view data)
{
    if (data.starts_with("\xEF\xBB\xBF"))
        data.remove_prefix(3);
    bool inFalseCondition = false;
    size_t pos = 0;
    const size_t n = data.size();
    while (pos < n) {
        while (pos < n && propSetFileIsLineEnd(data[pos]))
            ++pos;
        if (pos >= n)
            break;
        std::string line;
        while (pos < n) {
            const char c = data[pos];
            if (propSetFileIsLineEnd(c)) {
                pos += (c == '\r' && pos + 1 < n && data[pos + 1] == '\n') ? 2 : 1;
                break;
            }
            // The backslash and the line end are both dropped, so "a=1\" followed by "2" gives
            // "a=12".
            if (c == '\\' && pos + 1 < n && propSetFileIsLineEnd(data[pos + 1])) {
                size_t next = pos + 1;
                next += (data[next] == '\r' && next + 1 < n && data[next + 1] == '\n') ? 2 : 1;
                pos = next;
                if (next < n && propSetFileIsLineEnd(data[next]))
                    break;
                continue;
            }
            line += c;
            ++pos;
        }
        ReadLine(std::move(line), inFalseCondition);
    }
}

bool PropSetFile::ReadLine(std::string line, bool& inFalseCondition)
{
    if (lowerKeys)
        for (char& c : line) {
            if (c == '=')
                break;
            c = propSetFileLower(c);
        }
    // The lines under a false condition are the indented ones that follow it; the first line that
    // starts without a blank or tab ends the block.
    if (inFalseCondition && !line.empty() && line[0] != ' ' && line[0] != '\t')
        inFalseCondition = false;
    if (inFalseCondition)
        return false;
    if (line.starts_with("if ")) {
        // An undefined name counts as 0 and so as false.
        inFalseCondition = GetInt(std::string_view(line).substr(3), 0) == 0;
        return false;
    }
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '#')
        return false;
    size_t start = 0;
    while (start < line.size() && propSetFileIsSpace(line[start]))
        ++start;
    const std::string_view text = std::string_view(line).substr(start);
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        // A bare name is stored as "1", which makes a later "if" on it hold.
        Set(text, "1");
        return true;
    }
    std::string_view key = text.substr(0, equals);
    // Only the key loses its trailing spaces: "a = b" gives the key "a" and the value " b".
    while (!key.empty() && propSetFileIsSpace(key.back()))
        key.remove_suffix(1);
    Set(key, text.substr(equals + 1));
    return true;
}
