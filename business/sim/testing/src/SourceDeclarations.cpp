#include "sim/test/SourceDeclarations.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace sim::test {

namespace {

// The folders whose headers make up the client; the platform stand-ins and
// the simulated business layer name nothing the list may hold.
constexpr std::array kSourceFolders { "TarnelPTUIModule", "TarnelConfUIModule", "VCommonUI", "Common", "host", "transcode" };

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The literal starting at `text[at]` (a quote) skipped: its end, past the
// closing quote. A character literal closes within a few characters; a lone
// apostrophe (a digit separator) is left as it is.
size_t literalEnd(std::string_view text, size_t at)
{
    const char quote = text[at];
    const size_t limit = quote == '\'' ? std::min(text.size(), at + 5) : text.size();
    for (size_t i = at + 1; i < limit; ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
        else if (text[i] == '\n' && quote == '"')
            break;
    }
    return at + 1;
}

// The text with comments removed and literals emptied (their quotes kept).
std::string codeOnly(std::string_view text)
{
    std::string code;
    code.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string_view::npos)
                break;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
            code += ' ';
        } else if (text[i] == '"' || text[i] == '\'') {
            const size_t end = literalEnd(text, i);
            if (end == i + 1) {
                code += text[i++];
                continue;
            }
            code += text[i];
            code += text[i];
            i = end;
        } else {
            code += text[i++];
        }
    }
    return code;
}

// Each place where `word` stands as a whole word.
std::vector<size_t> wordsAt(std::string_view code, std::string_view word)
{
    std::vector<size_t> places;
    for (size_t at = code.find(word); at != std::string_view::npos; at = code.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isWordChar(code[at - 1]);
        const bool endsWord = at + word.size() == code.size() || !isWordChar(code[at + word.size()]);
        if (startsWord && endsWord)
            places.push_back(at);
    }
    return places;
}

// The word that ends right before `at`, spaces skipped.
std::string_view wordBefore(std::string_view code, size_t at)
{
    size_t end = at;
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1])))
        --end;
    size_t start = end;
    while (start > 0 && isWordChar(code[start - 1]))
        --start;
    return code.substr(start, end - start);
}

// The body between the brace at `open` and its match (empty when unmatched).
std::string_view bodyFrom(std::string_view code, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{')
            ++depth;
        else if (code[i] == '}' && --depth == 0)
            return code.substr(open + 1, i - open - 1);
    }
    return {};
}

// The bodies of the classes, structs (and, when asked, namespaces) named
// `name` that the code defines; a forward declaration has none.
std::vector<std::string_view> bodiesOf(std::string_view code, std::string_view name, bool namespaces)
{
    std::vector<std::string_view> bodies;
    for (size_t at : wordsAt(code, name)) {
        const auto keyword = wordBefore(code, at);
        if (keyword != "class" && keyword != "struct" && !(namespaces && keyword == "namespace"))
            continue;
        const size_t next = code.find_first_of("{;", at + name.size());
        if (next != std::string_view::npos && code[next] == '{')
            bodies.push_back(bodyFrom(code, next));
    }
    return bodies;
}

// Whether `member` is declared in the body as a function (`member(`) or as a
// field, such as a maker held as a function object (`member;`, `member {`,
// `member =`).
bool declaresCallOrField(std::string_view body, std::string_view member)
{
    for (size_t at : wordsAt(body, member)) {
        const size_t next = body.find_first_not_of(" \t\r\n", at + member.size());
        if (next != std::string_view::npos && std::string_view("(;{=").find(body[next]) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool isTestFolder(const std::filesystem::path& path)
{
    const auto name = path.filename();
    return name == "tests" || name == "testing";
}

// The bodies of a scope given as a path ("Outer.Inner"): the outer class,
// struct or namespace, then each inner class or struct within it.
std::vector<std::string_view> scopeBodies(std::string_view code, std::string_view path)
{
    size_t dot = path.find('.');
    std::vector<std::string_view> bodies = bodiesOf(code, path.substr(0, dot), true);
    while (dot != std::string_view::npos && !bodies.empty()) {
        const size_t start = dot + 1;
        dot = path.find('.', start);
        const auto inner = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (inner.empty())
            return {};
        std::vector<std::string_view> found;
        for (auto body : bodies) {
            for (auto innerBody : bodiesOf(body, inner, false))
                found.push_back(innerBody);
        }
        bodies = std::move(found);
    }
    return bodies;
}

} // namespace

SourceDeclarations SourceDeclarations::ofTree(const std::filesystem::path& root)
{
    std::vector<std::string> texts;
    for (const char* folder : kSourceFolders) {
        if (!std::filesystem::is_directory(root / folder))
            continue;
        std::filesystem::recursive_directory_iterator it(root / folder), end;
        for (; it != end; ++it) {
            if (it->is_directory() && isTestFolder(it->path()))
                it.disable_recursion_pending();
            else if (it->is_regular_file() && it->path().extension() == ".h")
                texts.push_back(fileText(it->path()));
        }
    }
    return ofHeaders(texts);
}

SourceDeclarations SourceDeclarations::ofHeaders(const std::vector<std::string>& texts)
{
    SourceDeclarations declarations;
    declarations.m_headers.reserve(texts.size());
    for (const auto& text : texts)
        declarations.m_headers.push_back(codeOnly(text));
    return declarations;
}

bool SourceDeclarations::declares(std::string_view name) const
{
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return definesClass(name);
    return declaresMember(name.substr(0, dot), name.substr(dot + 1));
}

bool SourceDeclarations::definesClass(std::string_view name) const
{
    for (const auto& code : m_headers) {
        if (!bodiesOf(code, name, false).empty())
            return true;
    }
    return false;
}

bool SourceDeclarations::declaresMember(std::string_view scope, std::string_view member) const
{
    if (scope.empty() || member.empty())
        return false;
    for (const auto& code : m_headers) {
        for (auto body : scopeBodies(code, scope)) {
            if (declaresCallOrField(body, member))
                return true;
        }
    }
    return false;
}

} // namespace sim::test
