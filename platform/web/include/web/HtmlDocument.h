#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

// A link of a page: its address as written, resolved against the page, its
// target frame name ("_blank" opens a new window) and its text.
struct HtmlLink {
    std::string href;
    std::string url;
    std::string target;
    std::string text;
};

// A refresh the page asks for with <meta http-equiv="refresh" content="N;
// url=...">: after `delay` seconds go to `url` (resolved against the page; the
// page itself when the content names none).
struct HtmlRefresh {
    double delay { 0 };
    std::string url;
};

struct HtmlForm {
    std::string action;
    std::string method; // lower case, "get" when absent
    std::vector<std::pair<std::string, std::string>> fields; // input name and value
};

// What the web view reads out of a page: title, visible text, links and
// forms. There is no script engine and no layout: the markup is tokenized
// tolerantly (unclosed tags, stray '<', unknown entities are taken as text
// or skipped), so no input can make parsing fail.
class HtmlDocument {
public:
    static HtmlDocument parse(std::string_view html, std::string_view baseURL);

    const std::string& title() const { return m_title; }
    // Text of the body with runs of white space collapsed to one space;
    // blocks (paragraphs, headings, line breaks ...) separated by a newline.
    const std::string& text() const { return m_text; }
    const std::vector<HtmlLink>& links() const { return m_links; }
    const std::vector<HtmlForm>& forms() const { return m_forms; }
    // The first refresh the page asks for; none for a missing or unreadable one.
    const std::optional<HtmlRefresh>& refresh() const { return m_refresh; }

private:
    friend class HtmlBuilder;
    std::string m_title;
    std::string m_text;
    std::vector<HtmlLink> m_links;
    std::vector<HtmlForm> m_forms;
    std::optional<HtmlRefresh> m_refresh;
};

} // namespace web
