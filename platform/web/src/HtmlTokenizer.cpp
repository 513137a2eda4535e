/*
 * Scans markup once from left to right and returns a flat list of text, start tag and end tag
 * tokens. Tokenizer::run chooses at each position between markup and text; text piles up in m_text
 * and becomes one token when markup begins or the input ends. Entities are decoded after the
 * split, so an escaped "&lt;b&gt;" stays text and never becomes a tag. Broken input raises no
 * error: an unterminated construct takes the rest of the input, and an unknown entity is left as
 * written.
 */
#include "HtmlTokenizer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "base/Strings.h"

namespace web {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Appends one code point as one to four UTF-8 bytes; 0x20AC, for instance, becomes E2 82 AC. Zero,
// surrogates and values above 0x10FFFF cannot be passed on as characters and become the
// replacement character U+FFFD.
void appendUtf8(std::string& out, uint32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Takes the reference without '&' and ';', so "#65" and "#x41" both give "A". Nothing is appended
// on failure, which lets the caller emit the original characters instead.
bool decodeNumeric(std::string_view body, std::string& out)
{
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    std::string_view digits = body.substr(hex ? 2 : 1);
    // Eight digits fit in 32 bits in either base, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 8)
        return false;
    uint32_t code = 0;
    for (char c : digits) {
        if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
            return false;
        code = code * (hex ? 16 : 10) + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    appendUtf8(out, code);
    return true;
}

// Names match by exact case, so "&AMP;" is not decoded. The body is given without '&' and ';'.
bool decodeEntity(std::string_view body, std::string& out)
{
    if (!body.empty() && body[0] == '#')
        return decodeNumeric(body, out);
    static const std::pair<const char*, const char*> named[] = {
        { "amp", "&" }, { "lt", "<" }, { "gt", ">" }, { "quot", "\"" }, { "apos", "'" }, { "nbsp", "\xC2\xA0" },
    };
    for (const auto& [name, value] : named) {
        if (body == name) {
            out += value;
            return true;
        }
    }
    return false;
}

// One tokenizer pass over the input, position by position.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view html)
        : m_html(html)
    {
    }

    std::vector<HtmlToken> run()
    {
        // Both branches move m_pos forward, which is what ends this loop.
        while (m_pos < m_html.size()) {
            if (m_html[m_pos] == '<' && startsMarkup())
                readMarkup();
            else
                readText();
        }
        flushText();
        return std::move(m_tokens);
    }

private:
    // A '<' counts as markup when a letter, '/', '!' or '?' follows. In "a < b" it is text, and a
    // '<' at the very end is too. A true answer also guarantees that the character after '<' can
    // be read.
    bool startsMarkup() const
    {
        if (m_pos + 1 >= m_html.size())
            return false;
        const char next = m_html[m_pos + 1];
        return std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!' || next == '?';
    }

    void readText()
    {
        // The search starts one past the current position because that position may itself hold a
        // '<' that was judged to be text. "a < b" is read in two steps but still ends up as one
        // token.
        const size_t next = m_html.find('<', m_pos + 1);
        const size_t end = next == std::string_view::npos ? m_html.size() : next;
        m_text.append(m_html.substr(m_pos, end - m_pos));
        m_pos = end;
    }

    void flushText()
    {
        if (m_text.empty())
            return;
        HtmlToken token;
        token.text = decodeHtmlEntities(m_text);
        m_tokens.push_back(std::move(token));
        m_text.clear();
    }

    void readMarkup()
    {
        // The text before the markup must be emitted first to keep tokens in document order.
        // Dropped markup also ends a text token, so "a<!-- -->b" gives two.
        flushText();
        // Comments are tested before other '!' markup because they may contain '>', which would
        // end the skip too early.
        if (m_html.compare(m_pos, 4, "<!--") == 0) {
            skipPast("-->", m_pos + 4);
            return;
        }
        const char next = m_html[m_pos + 1];
        if (next == '!' || next == '?') {
            skipPast(">", m_pos + 2);
            return;
        }
        readTag();
    }

    void skipPast(std::string_view terminator, size_t from)
    {
        const size_t end = m_html.find(terminator, from);
        m_pos = end == std::string_view::npos ? m_html.size() : end + terminator.size();
    }

    void readTag()
    {
        HtmlToken token;
        size_t pos = m_pos + 1;
        token.kind = m_html[pos] == '/' ? HtmlToken::Kind::EndTag : HtmlToken::Kind::StartTag;
        if (token.kind == HtmlToken::Kind::EndTag)
            ++pos;
        const size_t nameStart = pos;
        while (pos < m_html.size() && !isSpace(m_html[pos]) && m_html[pos] != '>' && m_html[pos] != '/')
            ++pos;
        token.name = base::asciiLowercase(m_html.substr(nameStart, pos - nameStart));
        pos = readAttributes(pos, token);
        m_pos = pos;
        // Decided before the token is moved into the list; the name is copied for the same reason.
        const bool rawText = token.kind == HtmlToken::Kind::StartTag && !token.selfClosing
            && (token.name == "script" || token.name == "style");
        const std::string name = token.name;
        m_tokens.push_back(std::move(token));
        // m_pos must already stand after the tag, as the skip starts from there.
        if (rawText)
            skipRawText(name);
    }

    // Reads attributes up to and past the closing '>'; answers the position after it.
    size_t readAttributes(size_t pos, HtmlToken& token)
    {
        while (pos < m_html.size()) {
            while (pos < m_html.size() && isSpace(m_html[pos]))
                ++pos;
            if (pos >= m_html.size())
                break;
            if (m_html[pos] == '>')
                return pos + 1;
            // A slash inside an attribute value never gets here, because readAttribute consumes
            // the whole value.
            if (m_html[pos] == '/') {
                token.selfClosing = true;
                ++pos;
                continue;
            }
            pos = readAttribute(pos, token);
        }
        // With no closing '>' the tag is still emitted with the attributes found so far, and
        // scanning ends.
        return m_html.size();
    }

    size_t readAttribute(size_t pos, HtmlToken& token)
    {
        const size_t nameStart = pos;
        while (pos < m_html.size() && !isSpace(m_html[pos]) && m_html[pos] != '=' && m_html[pos] != '>'
               && m_html[pos] != '/')
            ++pos;
        std::string name = base::asciiLowercase(m_html.substr(nameStart, pos - nameStart));
        // The name is empty when a stray '=' stands here; stepping over it keeps the caller's loop
        // moving.
        if (name.empty())
            return pos + 1;
        std::string value;
        if (pos < m_html.size() && m_html[pos] == '=') {
            ++pos;
            if (pos < m_html.size() && (m_html[pos] == '"' || m_html[pos] == '\'')) {
                const char quote = m_html[pos];
                const size_t close = m_html.find(quote, pos + 1);
                // An unclosed quote makes the rest of the input the value.
                const size_t end = close == std::string_view::npos ? m_html.size() : close;
                value = std::string(m_html.substr(pos + 1, end - pos - 1));
                pos = close == std::string_view::npos ? end : end + 1;
            } else {
                const size_t start = pos;
                // An unquoted value runs to white space or '>', so in href=/a/ both slashes belong
                // to the value.
                while (pos < m_html.size() && !isSpace(m_html[pos]) && m_html[pos] != '>')
                    ++pos;
                value = std::string(m_html.substr(start, pos - start));
            }
        }
        // An attribute without '=' is stored with an empty value.
        token.attributes.emplace_back(std::move(name), decodeHtmlEntities(value));
        return pos;
    }

    // Stops on the closing tag rather than after it, so run reads it as an ordinary end tag. The
    // match ignores case and passes over other "</" sequences in the contents; without a match the
    // rest of the input is dropped.
    void skipRawText(const std::string& name)
    {
        const std::string closing = "</" + name;
        size_t pos = m_pos;
        while (pos < m_html.size()) {
            const size_t found = m_html.find("</", pos);
            if (found == std::string_view::npos)
                break;
            if (base::asciiLowercase(m_html.substr(found, closing.size())) == closing) {
                m_pos = found;
                return;
            }
            pos = found + 2;
        }
        m_pos = m_html.size();
    }

    std::string_view m_html;
    size_t m_pos { 0 };
    std::string m_text;
    std::vector<HtmlToken> m_tokens;
};

} // namespace

// The first of several equal names wins, and the name must be given in lower case. An absent
// attribute and an empty one both give an empty string.
std::string HtmlToken::attribute(std::string_view attributeName) const
{
    for (const auto& [name, value] : attributes) {
        if (name == attributeName)
            return value;
    }
    return {};
}

std::string decodeHtmlEntities(std::string_view text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, amp - pos));
        const size_t semicolon = text.find(';', amp + 1);
        // At most nine characters may stand between '&' and ';', enough for '#' and eight digits.
        // This keeps a lone '&' from pairing with a distant semicolon.
        if (semicolon != std::string_view::npos && semicolon - amp <= 10
            && decodeEntity(text.substr(amp + 1, semicolon - amp - 1), out)) {
            pos = semicolon + 1;
            continue;
        }
        out += '&';
        // Resuming right after the '&' lets a later one still start an entity: "&&amp;" gives
        // "&&". Decoded output is not scanned again, so "&amp;lt;" gives "&lt;".
        pos = amp + 1;
    }
    return out;
}

std::vector<HtmlToken> tokenizeHtml(std::string_view html)
{
    return Tokenizer(html).run();
}

} // namespace web
