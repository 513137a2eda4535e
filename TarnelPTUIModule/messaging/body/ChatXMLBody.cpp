#include "messaging/body/ChatXMLBody.h"

#include <array>
#include <utility>

#include <tinyxml.h>

#include "XmlElementTags.h"
#include "base/Strings.h"

namespace chat_xml {
namespace {

constexpr const char* kLineSeparator = "\xE2\x80\xA8";

// TinyXML folds white space into single spaces unless told otherwise, and the
// setting is process-wide: line breaks are part of a card's text, so they are
// kept while the body is parsed, and the setting is restored after. Every
// reader of the modules parses on the main thread.
class WhiteSpaceKept {
public:
    WhiteSpaceKept()
        : m_condensed(TiXmlBase::IsWhiteSpaceCondensed())
    {
        TiXmlBase::SetCondenseWhiteSpace(false);
    }
    ~WhiteSpaceKept() { TiXmlBase::SetCondenseWhiteSpace(m_condensed); }
    WhiteSpaceKept(const WhiteSpaceKept&) = delete;
    WhiteSpaceKept& operator=(const WhiteSpaceKept&) = delete;

private:
    bool m_condensed;
};

bool isText(const TiXmlNode& node) { return node.Type() == TiXmlNode::TINYXML_TEXT; }
bool isElement(const TiXmlNode& node) { return node.Type() == TiXmlNode::TINYXML_ELEMENT; }
bool isBreak(const TiXmlNode& node) { return isElement(node) && base::caseInsensitiveEquals(node.ValueStr(), "br"); }
bool isNamed(const TiXmlNode& node, std::string_view name) { return isElement(node) && node.ValueStr() == name; }

Text attribute(const TiXmlNode& node, const char* name)
{
    const TiXmlElement* element = node.ToElement();
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? Text(value) : std::nullopt;
}

// The text of a text node, or every text inside an element, in document
// order. Walked without recursion: nesting is bounded, but need not cost stack.
std::string nodeText(const TiXmlNode& node)
{
    if (isText(node))
        return node.ValueStr();
    std::string text;
    const TiXmlNode* current = node.FirstChild();
    while (current) {
        if (isText(*current))
            text += current->ValueStr();
        if (const TiXmlNode* child = current->FirstChild(); child && isElement(*current)) {
            current = child;
            continue;
        }
        while (current != &node && !current->NextSibling())
            current = current->Parent();
        current = current == &node ? nullptr : current->NextSibling();
    }
    return text;
}

std::string lineSeparated(std::string text)
{
    for (const char* lineBreak : { "\r\n", "\n", "\r" })
        text = base::stringByReplacingOccurrencesOfString(text, lineBreak, kLineSeparator);
    return text;
}

// The first part of the style that sets a colour decides; a later one never
// does, even when the first gave none.
Text styleColor(const std::string& style)
{
    for (const std::string& part : base::componentsSeparatedByString(style, ";")) {
        if (part.find("color:") == std::string::npos)
            continue;
        std::string value = base::stringByReplacingOccurrencesOfString(part, "color:", "");
        value = base::stringByReplacingOccurrencesOfString(value, "#", "");
        return colorKeywordValue(
            base::stringByTrimmingCharactersInSet(value, base::CharacterSet::whitespaceAndNewlineCharacterSet()));
    }
    return std::nullopt;
}

Run runOf(const TiXmlNode& node)
{
    Run run;
    run.value = lineSeparated(nodeText(node));
    if (const Text style = attribute(node, "style")) {
        run.isBold = base::asciiLowercase(*style).find("bold") != std::string::npos;
        run.color = styleColor(*style);
    }
    run.url = attribute(node, "href");
    return run;
}

Run plainRun(std::string value)
{
    Run run;
    run.value = std::move(value);
    return run;
}

// Every text node and every element but a line break, as runs.
template <class Each>
void eachRunNode(const TiXmlElement& paragraph, Each&& each)
{
    for (const TiXmlNode* node = paragraph.FirstChild(); node; node = node->NextSibling()) {
        if (isText(*node) || (isElement(*node) && !isBreak(*node)))
            each(*node);
    }
}

const TiXmlElement* firstChild(const TiXmlNode* node, const char* name)
{
    return node ? node->FirstChildElement(name) : nullptr;
}

void readTitle(const TiXmlElement& title, Body& body)
{
    body.titleArray->clear();
    if (const TiXmlElement* paragraph = firstChild(&title, "p")) {
        const TiXmlElement* image = firstChild(paragraph, "img");
        eachRunNode(*paragraph, [&](const TiXmlNode& node) {
            body.titleArray->push_back(runOf(node));
            if (image)
                body.imageURL = attribute(*image, "src");
        });
        return;
    }
    Run whole = plainRun(nodeText(title));
    if (const TiXmlElement* link = firstChild(&title, "a"))
        whole.url = attribute(*link, "href");
    body.titleArray->push_back(std::move(whole));
    if (const TiXmlElement* image = firstChild(&title, "img"))
        body.imageURL = attribute(*image, "src");
}

void readParagraph(const TiXmlElement& paragraph, Runs& runs, bool* metFooter)
{
    for (const TiXmlNode* node = paragraph.FirstChild(); node; node = node->NextSibling()) {
        if (isBreak(*node)) {
            runs.push_back(plainRun("\r"));
        } else if (isText(*node) || isElement(*node)) {
            Run run = runOf(*node);
            if (metFooter && isNamed(*node, "footer")) {
                run.isFooter = true;
                *metFooter = true;
            }
            runs.push_back(std::move(run));
        }
    }
}

void readSummary(const TiXmlElement& summary, Body& body)
{
    body.summaryArray->clear();
    if (const TiXmlElement* paragraph = firstChild(&summary, "p"))
        readParagraph(*paragraph, *body.summaryArray, nullptr);
    else
        body.summaryArray->push_back(plainRun(nodeText(summary)));
}

// Footers inside the paragraphs stand for the body's own footers.
void readBodyLines(const TiXmlElement& lines, Body& body)
{
    if (!firstChild(&lines, "p"))
        return;
    bool metFooter = false;
    for (const TiXmlElement* paragraph = lines.FirstChildElement("p"); paragraph;
         paragraph = paragraph->NextSiblingElement("p"))
        readParagraph(*paragraph, *body.buddyArray, &metFooter);
    if (metFooter)
        return;
    for (const TiXmlElement* footer = lines.FirstChildElement("footer"); footer;
         footer = footer->NextSiblingElement("footer")) {
        Run run = plainRun(nodeText(*footer));
        run.isFooter = true;
        body.buddyArray->push_back(std::move(run));
    }
}

void readActions(const TiXmlElement& actions, Body& body)
{
    body.actionArray->clear();
    const TiXmlElement* paragraph = firstChild(&actions, "p");
    if (!paragraph)
        return;
    for (const TiXmlNode* node = paragraph->FirstChild(); node; node = node->NextSibling()) {
        if (!isText(*node) && !isNamed(*node, "button"))
            continue;
        Run run = runOf(*node);
        run.title = nodeText(*node);
        run.action = attribute(*node, "onclick");
        body.actionArray->push_back(std::move(run));
    }
}

void readCard(const TiXmlElement& root, Body& body)
{
    if (const TiXmlElement* templateID = firstChild(&root, "templateId"))
        body.tmpID = nodeText(*templateID);
    if (const TiXmlElement* title = firstChild(&root, "title"))
        readTitle(*title, body);
    if (const TiXmlElement* summary = firstChild(&root, "summary"))
        readSummary(*summary, body);
    if (const TiXmlElement* lines = firstChild(&root, "body"))
        readBodyLines(*lines, body);
    if (const TiXmlElement* actions = firstChild(&root, "actions"))
        readActions(*actions, body);
}

} // namespace

Body readBody(std::string_view text)
{
    Body body;
    TiXmlDocument document;
    if (isXmlWithinBounds(text)) {
        WhiteSpaceKept kept;
        document.Parse(std::string(text).c_str(), nullptr, TIXML_ENCODING_UTF8);
    }
    const TiXmlElement* root = document.Error() ? nullptr : document.RootElement();
    if (!root) {
        body.failed = true;
        return body;
    }
    body.titleArray.emplace();
    body.summaryArray.emplace();
    body.buddyArray.emplace();
    body.actionArray.emplace();
    // A plain message ends the reading, even an empty one.
    if (const TiXmlElement* message = firstChild(root, "message")) {
        std::string plain = nodeText(*message);
        if (!plain.empty()) {
            body.isOnlyMessage = true;
            body.message = std::move(plain);
        }
        return body;
    }
    readCard(*root, body);
    return body;
}

std::string colorKeywordValue(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kKeywords { {
        { "aqua", "00FFFF" }, { "black", "000000" }, { "blue", "0000FF" }, { "fuchsia", "FF00FF" },
        { "gray", "808080" }, { "green", "008000" }, { "lime", "00FF00" }, { "maroon", "800000" },
        { "navy", "000080" }, { "olive", "808000" }, { "orange", "FFA500" }, { "purple", "800080" },
        { "red", "FF0000" }, { "silver", "C0C0C0" }, { "teal", "008080" }, { "white", "FFFFFF" },
        { "yellow", "FFFF00" },
    } };
    for (const auto& [name, value] : kKeywords) {
        if (base::caseInsensitiveEquals(text, name))
            return std::string(value);
    }
    return std::string(text);
}

} // namespace chat_xml
