/*
 * Turns markup into a title, plain text lines, links, forms and a refresh request.
 * HtmlDocument::parse hands the tokens of tokenizeHtml in order to an HtmlBuilder, which writes
 * straight into the document it was given. Text gathers raw in the builder and has its white space
 * collapsed when a line, a link or the title ends, so a space at a token border is neither lost
 * nor doubled. The finish step must follow the last token, because the title and whatever is still
 * open reach the document there.
 */
#include "web/HtmlDocument.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "HtmlTokenizer.h"
#include "base/Strings.h"
#include "web/URL.h"

namespace web {

namespace {

// Compares exactly, which is enough because the tokenizer has already lowercased tag names.
bool isBlockTag(const std::string& name)
{
    static const std::array<const char*, 20> blocks = { "p", "div", "br", "h1", "h2", "h3", "h4", "h5", "h6", "li",
                                                        "ul", "ol", "tr", "table", "form", "section", "article",
                                                        "header", "footer", "hr" };
    for (const char* block : blocks) {
        if (name == block)
            return true;
    }
    return false;
}

// A run of white space is remembered and written as one space before the next visible character,
// so leading and trailing runs vanish: "  a \n b " gives "a b".
std::string collapseSpace(const std::string& text)
{
    std::string out;
    bool space = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = true;
            continue;
        }
        if (space && !out.empty())
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

} // namespace

// "5", "0; url=/next", "3,URL='next'": a delay of whole or decimal seconds,
// then optionally the address. None when the delay is not a number.
static std::optional<HtmlRefresh> parseRefresh(std::string_view content, const URL& base)
{
    size_t at = content.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t numberEnd = content.find_first_not_of("0123456789.", at);
    // For "0; url=/next" the number is "0" and the rest "; url=/next"; skipping separators, "url"
    // and "=" leaves "/next" to resolve.
    const std::string_view number = content.substr(at, numberEnd == std::string_view::npos ? std::string_view::npos : numberEnd - at);
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number.front())))
        return std::nullopt;
    // The document's own address is the default, so a bare "5" reloads the same page after five
    // seconds.
    HtmlRefresh refresh { std::strtod(std::string(number).c_str(), nullptr), base.text };
    std::string_view rest = numberEnd == std::string_view::npos ? std::string_view() : content.substr(numberEnd);
    // A search that finds nothing gives npos; the min turns that into the full size, so the substr
    // yields an empty view rather than throwing.
    rest = rest.substr(std::min(rest.size(), rest.find_first_not_of(" \t\r\n;,")));
    if (base::hasPrefixCaseInsensitive(rest, "url")) {
        rest.remove_prefix(3);
        rest = rest.substr(std::min(rest.size(), rest.find_first_not_of(" \t\r\n")));
        if (rest.empty() || rest.front() != '=')
            return refresh;
        rest.remove_prefix(1);
    }
    rest = rest.substr(std::min(rest.size(), rest.find_first_not_of(" \t\r\n\"'")));
    // When nothing is left, npos + 1 wraps to 0 and the view becomes empty.
    rest = rest.substr(0, rest.find_last_not_of(" \t\r\n\"'") + 1);
    if (!rest.empty())
        refresh.url = resolveURL(base, rest);
    return refresh;
}

// Walks the tokens once, keeping what the document exposes.
class HtmlBuilder {
public:
    HtmlBuilder(HtmlDocument& document, std::string_view baseURL)
        : m_document(document)
        , m_base(URL::parse(baseURL))
    {
    }

    void add(const HtmlToken& token)
    {
        switch (token.kind) {
        case HtmlToken::Kind::Text:
            addText(token.text);
            break;
        case HtmlToken::Kind::StartTag:
            startTag(token);
            break;
        case HtmlToken::Kind::EndTag:
            endTag(token.name);
            break;
        }
    }

    void finish()
    {
        // A link or line may still be open when the input ends; both are closed here so their text
        // is kept.
        closeLink();
        m_document.m_title = collapseSpace(m_title);
        endLine();
        while (!m_document.m_text.empty() && m_document.m_text.back() == '\n')
            m_document.m_text.pop_back();
    }

private:
    void addText(const std::string& text)
    {
        if (m_inTitle) {
            m_title += text;
            return;
        }
        m_line += text;
        if (m_inLink)
            m_linkText += text;
    }

    void startTag(const HtmlToken& token)
    {
        if (token.name == "title") {
            // Text goes to the title until some has been collected, so an empty title leaves room
            // for a later one, and a second title's text falls into the page text.
            m_inTitle = m_document.m_title.empty() && m_title.empty();
        } else if (token.name == "a") {
            startLink(token);
        } else if (token.name == "form") {
            m_document.m_forms.push_back(
                { token.attribute("action"), token.attribute("method").empty() ? "get" : base::asciiLowercase(token.attribute("method")), {} });
        } else if (token.name == "input" && !m_document.m_forms.empty() && !token.attribute("name").empty()) {
            // An input joins the form opened last; one without a name, or before the first form,
            // is dropped.
            m_document.m_forms.back().fields.emplace_back(token.attribute("name"), token.attribute("value"));
        } else if (token.name == "meta" && !m_document.m_refresh
                   && base::caseInsensitiveEquals(token.attribute("http-equiv"), "refresh")) {
            // A refresh whose delay is not a number leaves m_refresh empty, so a later meta tag
            // can still supply one.
            m_document.m_refresh = parseRefresh(token.attribute("content"), m_base);
        }
        if (isBlockTag(token.name))
            endLine();
    }

    void endTag(const std::string& name)
    {
        if (name == "title")
            m_inTitle = false;
        else if (name == "a")
            closeLink();
        if (isBlockTag(name))
            endLine();
    }

    void startLink(const HtmlToken& token)
    {
        // Links do not nest: a new one ends the one before, even when it has no href and opens
        // nothing itself.
        closeLink();
        const std::string href = token.attribute("href");
        if (href.empty())
            return;
        m_inLink = true;
        m_document.m_links.push_back({ href, resolveURL(m_base, href), token.attribute("target"), {} });
    }

    void closeLink()
    {
        if (!m_inLink)
            return;
        // While m_inLink is set, the last entry is the open link, since startLink pushes the entry
        // and sets the flag together.
        m_document.m_links.back().text = collapseSpace(m_linkText);
        m_linkText.clear();
        m_inLink = false;
    }

    void endLine()
    {
        std::string line = collapseSpace(m_line);
        m_line.clear();
        // Adjacent block tags, such as an end tag followed by a start tag, produce no blank lines.
        if (line.empty())
            return;
        m_document.m_text += line;
        m_document.m_text += '\n';
    }

    HtmlDocument& m_document;
    URL m_base;
    std::string m_title;
    std::string m_line;
    std::string m_linkText;
    bool m_inTitle { false };
    bool m_inLink { false };
};

HtmlDocument HtmlDocument::parse(std::string_view html, std::string_view baseURL)
{
    HtmlDocument document;
    HtmlBuilder builder(document, baseURL);
    for (const auto& token : tokenizeHtml(html))
        builder.add(token);
    builder.finish();
    return document;
}

} // namespace web
