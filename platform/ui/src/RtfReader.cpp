/*
 * Turns RTF source into attributed text in one pass over the characters. Braces push and pop a
 * stack of formatting states, control words change the top state, and characters go where that
 * state's destination sends them: the body, the font table, the colour table or nowhere. Body
 * characters collect until their attributes change and are then appended as one run. Font and
 * colour tables must come before the text that uses them, because attributes are resolved as each
 * character arrives. The first error stops the parse and no partial text is returned.
 */
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "base/NumberParsing.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/RTF.h"

namespace ui {

namespace {

constexpr size_t kMaxDepth = 64;

enum class Destination { Body, FontTable, ColorTable, Skip };

// Opening a group copies this state and closing it discards the copy, which is how bold or a font
// set inside braces ends at the closing brace.
struct GroupState {
    int font { 0 };
    double size { 12 };
    bool bold { false };
    bool italic { false };
    int color { 0 };
    int skipAfterUnicode { 1 };
    Destination destination { Destination::Body };
};

// A control word's number: RTF means a signed 16-bit value, writers use up to
// 32 bits; ten digits can pass even that, so the number is clamped to an int.
int clampedParameter(std::string_view digits)
{
    const int64_t value = base::parseInteger(digits).value_or(0);
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The caller checks for a hex digit first; for 'e' the result is 101 - 97 + 10 = 14.
int hexDigitValue(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

struct ControlWord {
    std::string word;
    // Empty when the word has no digits, which must stay distinct from 0: \\b turns bold on and
    // \\b0 turns it off.
    std::optional<int> parameter;
};

class Parser {
public:
    explicit Parser(std::string_view rtf) : m_rtf(rtf) { }

    std::optional<AttributedString> run(std::string* error)
    {
        if (m_rtf.substr(0, 5) != "{\\rtf")
            return fail(error, "not RTF: the text does not start with {\\rtf");
        // Closing the outermost group sets m_done, so anything after it is ignored.
        while (m_position < m_rtf.size() && m_error.empty() && !m_done)
            step();
        if (m_error.empty() && !m_done)
            m_error = "unexpected end: a group is not closed";
        if (!m_error.empty())
            return fail(error, m_error);
        // The last run has no attribute change after it and is still pending.
        flush();
        return std::move(m_result);
    }

private:
    std::optional<AttributedString> fail(std::string* error, const std::string& message)
    {
        if (error)
            *error = message;
        return std::nullopt;
    }

    GroupState& state() { return m_stack.back(); }

    void step()
    {
        char c = m_rtf[m_position++];
        // Bare line breaks only lay out the source and are dropped; breaks in the text come from
        // control words or an escaped newline.
        if (c == '{')
            openGroup();
        else if (c == '}')
            closeGroup();
        else if (c == '\\')
            control();
        else if (c != '\r' && c != '\n' && !m_stack.empty())
            text(static_cast<unsigned char>(c));
    }

    void openGroup()
    {
        if (m_stack.size() >= kMaxDepth) {
            m_error = "groups nest too deep";
            return;
        }
        // The copy includes the destination, so groups nested inside a skipped one start out
        // skipped too.
        m_stack.push_back(m_stack.empty() ? GroupState {} : state());
    }

    void closeGroup()
    {
        if (m_stack.empty()) {
            m_error = "a group closes that was never opened";
            return;
        }
        m_stack.pop_back();
        m_done = m_stack.empty();
    }

    void control()
    {
        if (m_position >= m_rtf.size() || m_stack.empty()) {
            m_error = "a control word is cut off";
            return;
        }
        char c = m_rtf[m_position];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_position;
            symbol(c);
            return;
        }
        apply(readWord());
    }

    // Reads letters, an optional signed number and one delimiting space. From "fs24 Hi" it takes
    // the word fs and the parameter 24, leaving "Hi"; a second space would be text.
    ControlWord readWord()
    {
        ControlWord word;
        while (m_position < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_position])))
            word.word += m_rtf[m_position++];
        size_t start = m_position;
        if (m_position < m_rtf.size() && m_rtf[m_position] == '-')
            ++m_position;
        while (m_position < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_position])) && m_position - start < 10)
            ++m_position;
        if (m_position > start && std::isdigit(static_cast<unsigned char>(m_rtf[m_position - 1])))
            word.parameter = clampedParameter(m_rtf.substr(start, m_position - start));
        if (m_position < m_rtf.size() && m_rtf[m_position] == ' ')
            ++m_position;
        return word;
    }

    void symbol(char c)
    {
        // The mark applies to the rest of the enclosing group. Symbols not listed here are
        // ignored.
        if (c == '*')
            state().destination = Destination::Skip;
        else if (c == '\\' || c == '{' || c == '}')
            text(static_cast<unsigned char>(c));
        else if (c == '~')
            text(0xA0);
        else if (c == '\n' || c == '\r')
            text('\n');
        else if (c == '\'')
            hexCharacter();
    }

    void hexCharacter()
    {
        if (m_position + 2 > m_rtf.size()) {
            m_error = "a hex character is cut off";
            return;
        }
        std::string hex(m_rtf.substr(m_position, 2));
        m_position += 2;
        if (!std::isxdigit(static_cast<unsigned char>(hex[0])) || !std::isxdigit(static_cast<unsigned char>(hex[1]))) {
            m_error = "a hex character is not hex";
            return;
        }
        // For \\'e9 this gives 14 * 16 + 9 = 233, the letter é.
        text(char16_t(hexDigitValue(hex[0]) * 16 + hexDigitValue(hex[1]))); // read as Latin-1
    }

    void apply(const ControlWord& w)
    {
        static const std::set<std::string> skipped { "stylesheet", "info", "pict", "header", "footer", "object",
                                                     "listtable", "listoverridetable", "generator", "themedata" };
        // A missing number counts as 1, so a bare \\b or \\i switches on.
        int value = w.parameter.value_or(1);
        GroupState& s = state();
        // Destination words are tested before the colour table branch, which takes every other
        // word while that table is open. In the font table \\f still reaches s.font, where it
        // names the entry being defined.
        if (skipped.count(w.word))
            s.destination = Destination::Skip;
        else if (w.word == "fonttbl")
            s.destination = Destination::FontTable;
        else if (w.word == "colortbl")
            s.destination = Destination::ColorTable;
        else if (s.destination == Destination::ColorTable)
            colorComponent(w.word, value);
        else if (w.word == "f")
            s.font = value;
        else if (w.word == "fs")
            s.size = value > 0 ? value / 2.0 : 12;
        else if (w.word == "b")
            s.bold = value != 0;
        else if (w.word == "i")
            s.italic = value != 0;
        else if (w.word == "cf")
            s.color = value;
        else if (w.word == "uc")
            s.skipAfterUnicode = std::max(0, value);
        else if (w.word == "plain")
            s.bold = s.italic = false, s.size = 12, s.font = 0;
        else if (w.word == "par")
            text('\n');
        else if (w.word == "line")
            text(0x2028);
        else if (w.word == "tab")
            text('\t');
        else if (w.word == "u" && w.parameter)
            unicode(*w.parameter);
    }

    void unicode(int value)
    {
        text(char16_t(value < 0 ? value + 65536 : value));
        for (int i = 0; i < state().skipAfterUnicode && m_position < m_rtf.size(); ++i) {
            char c = m_rtf[m_position];
            if (c == '{' || c == '}')
                break;
            if (c == '\\' && m_position + 1 < m_rtf.size() && m_rtf[m_position + 1] == '\'')
                m_position += 4;
            else
                ++m_position;
        }
    }

    void colorComponent(const std::string& word, int value)
    {
        if (word == "red")
            m_pendingColor[0] = value;
        else if (word == "green")
            m_pendingColor[1] = value;
        else if (word == "blue")
            m_pendingColor[2] = value;
        m_colorHasValues = true;
    }

    void text(char16_t unit)
    {
        GroupState& s = state();
        if (s.destination == Destination::Skip)
            return;
        if (s.destination == Destination::FontTable)
            return fontTableText(unit);
        if (s.destination == Destination::ColorTable) {
            // An entry without components stands for the default colour and is stored as null to
            // keep the numbering. In "\\colortbl;\\red255\\green0\\blue0;" entry 0 is null and
            // entry 1 is red, so \\cf1 selects red.
            if (unit == ';')
                m_colors.push_back(m_colorHasValues ? Color::colorWithDeviceRed(m_pendingColor[0] / 255.0,
                                       m_pendingColor[1] / 255.0, m_pendingColor[2] / 255.0, 1) : nullptr);
            m_colorHasValues = false;
            return;
        }
        TextAttributes attributes = attributesOf(s);
        // The collected text belongs to the old attributes and must go out before they are
        // replaced.
        if (!(attributes == m_pendingAttributes))
            flush();
        m_pendingAttributes = attributes;
        m_pending += unit;
    }

    void fontTableText(char16_t unit)
    {
        if (unit == ';') {
            // A semicolon ends the name, which is filed under the number that \\f set in this
            // entry.
            m_fonts[state().font] = base::utf16ToUtf8(m_fontName);
            m_fontName.clear();
        } else {
            m_fontName += unit;
        }
    }

    TextAttributes attributesOf(const GroupState& s)
    {
        TextAttributes attributes;
        auto name = m_fonts.find(s.font);
        std::string fontName = name == m_fonts.end() ? std::string() : name->second;
        FontRef font;
        // A named bold font comes first, then a named italic, then the bold system font. Text that
        // is both bold and italic therefore tries italic only when the named bold font is missing.
        if (s.bold)
            font = Font::fontWithName(fontName + "-Bold", s.size);
        if (!font && s.italic)
            font = Font::fontWithName(fontName + "-Italic", s.size);
        if (!font && s.bold)
            font = Font::boldSystemFontOfSize(s.size);
        attributes.font = font ? font : Font::fontWithNameOrSystemFont(fontName, s.size);
        // Number 0 and numbers beyond the table leave the foreground colour unset.
        if (s.color > 0 && size_t(s.color) < m_colors.size())
            attributes.foregroundColor = m_colors[size_t(s.color)];
        return attributes;
    }

    void flush()
    {
        if (!m_pending.empty())
            m_result.append(base::utf16ToUtf8(m_pending), m_pendingAttributes);
        m_pending.clear();
    }

    // A view, not a copy: the source text must stay alive while the parser runs.
    std::string_view m_rtf;
    size_t m_position { 0 };
    bool m_done { false };
    std::string m_error;
    std::vector<GroupState> m_stack;
    std::map<int, std::string> m_fonts;
    std::u16string m_fontName;
    std::vector<ColorRef> m_colors;
    int m_pendingColor[3] { 0, 0, 0 };
    bool m_colorHasValues { false };
    std::u16string m_pending;
    TextAttributes m_pendingAttributes;
    AttributedString m_result;
};

} // namespace

std::optional<AttributedString> RtfReader::read(std::string_view rtf, std::string* error)
{
    return Parser(rtf).run(error);
}

} // namespace ui
