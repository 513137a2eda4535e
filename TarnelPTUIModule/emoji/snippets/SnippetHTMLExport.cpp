/*
 * Turns the editor's styled text into an HTML page and writes it to disk. The document grows in
 * one string: first the head, which needs the default style's background, then the body, walked
 * from start to end with font elements following the style numbers, then the closing tags. Styles
 * are gathered before the walk, since it looks up its fonts there. Building the document also acts
 * on the editor, whose annotations are cleared and whose text is restyled.
 */
#include "emoji/snippets/SnippetExport.h"

#include <array>
#include <cstdio>
#include <memory>

#include "ScintillaMessages.h"
#include "emoji/ISourceEditController.h"
#include "emoji/snippets/PropSetFile.h"
#include "emoji/snippets/StyleDefinition.h"

namespace {

constexpr int kHTMLStyles = 256;
constexpr int kHTMLDefaultStyle = 32;

struct HTMLStyles {
    std::array<bool, kHTMLStyles> used {};
    std::array<StyleDefinition, kHTMLStyles> definitions {};
};

int htmlStyleAt(ISourceEditController& bridge, intptr_t position)
{
    return static_cast<int>(bridge.Call(scintilla::SCI_GETSTYLEAT, static_cast<uintptr_t>(position), 0) & 0xFF);
}

// The styles in use and their definitions; a used style without a
// definition of its own keeps the default record.
HTMLStyles htmlStylesOf(ISourceEditController& bridge, bool onlyUsedStyles, intptr_t length)
{
    HTMLStyles styles;
    styles.used.fill(!onlyUsedStyles);
    if (onlyUsedStyles)
        for (intptr_t position = 0; position < length; ++position)
            styles.used[static_cast<size_t>(htmlStyleAt(bridge, position))] = true;
    styles.used[kHTMLDefaultStyle] = true;
    for (int style = 0; style < kHTMLStyles; ++style) {
        // Styles 33 to 39 are not asked for, so their flag stays as it was and their record stays
        // a default one. A style that specifies nothing loses its flag, and openFont then writes
        // no element for it.
        if ((style >= 33 && style <= 39) || !styles.used[static_cast<size_t>(style)])
            continue;
        StyleDefinition definition = bridge.StyleDefinitionFor(style);
        if (definition.specified == StyleDefinition::sdNone)
            styles.used[static_cast<size_t>(style)] = false;
        else
            styles.definitions[static_cast<size_t>(style)] = std::move(definition);
    }
    return styles;
}

std::string htmlFontElement(const StyleDefinition& definition)
{
    return "<font style=\"font-size: " + std::to_string(definition.sizePoints) + "pt;\" color=\"" + definition.fore + "\" >";
}

std::string htmlHead(const StyleDefinition& defaultStyle)
{
    std::string head = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                       "<head>\n"
                       "<meta name=\"Generator\" content=\"Vela code snippet\" />\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
                       "<style type=\"text/css\">\n"
                       "</style>\n"
                       "</head>\n";
    head += defaultStyle.back.empty() ? "<body>\n" : "<body bgcolor=\"" + defaultStyle.back + "\">\n";
    return head;
}

bool htmlIsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Walks the text, writing font elements at style changes.
class HTMLBody {
public:
    HTMLBody(ISourceEditController& bridge, const HTMLStyles& styles, std::string& out)
        : m_bridge(bridge)
        , m_styles(styles)
        , m_out(out)
        , m_reader(bridge)
    {
    }

    int tabSize { 4 };
    bool wysiwyg { true };
    bool tabs { false };

    void write(intptr_t length)
    {
        m_current = htmlStyleAt(m_bridge, 0);
        openFont(m_current);
        // writeAt may take several bytes at once, and the loop goes on after the last one it
        // reports.
        for (intptr_t i = 0; i < length; ++i)
            i = writeAt(i, length);
        closeFont();
        if (wysiwyg)
            m_out += "<br />";
    }

private:
    void openFont(int style)
    {
        if (!m_styles.used[static_cast<size_t>(style)])
            return;
        m_out += htmlFontElement(m_styles.definitions[static_cast<size_t>(style)]);
        m_inFont = true;
    }
    void closeFont()
    {
        if (m_inFont)
            m_out += "</font>";
        m_inFont = false;
    }
    // Writes the byte at i (and what belongs with it); answers the last position used.
    intptr_t writeAt(intptr_t i, intptr_t length)
    {
        const char ch = m_reader.at(i);
        const int style = htmlStyleAt(m_bridge, i);
        if (style != m_current) {
            closeFont();
            // At a line end the old font is closed but none is opened; writeLineEnd reads the
            // style for the next line and records it in m_current.
            if (!htmlIsLineEnd(ch)) {
                openFont(style);
                m_current = style;
            }
        }
        if (ch == '\t')
            writeTab();
        else if (htmlIsLineEnd(ch))
            return writeLineEnd(i, length);
        else if (ch == ' ' && wysiwyg)
            return writeBlanks(i, length);
        else
            writeByte(ch);
        return i;
    }
    void writeTab()
    {
        // Fills up to the next tab stop: at column 5 with a size of 4 this is 4 - 1 = 3 blanks.
        // Browsers fold runs of plain spaces, so non-breaking and plain ones alternate to keep the
        // width while still allowing a wrap. The size is a divisor here and must not be 0.
        const int count = tabSize - m_column % tabSize;
        if (wysiwyg) {
            for (int item = 0; item < count; ++item)
                m_out += item % 2 == 0 ? "&nbsp;" : " ";
        } else if (tabs) {
            m_out += '\t';
            m_column += 1;
            return;
        } else {
            m_out.append(static_cast<size_t>(count), ' ');
        }
        m_column += count;
    }
    intptr_t writeLineEnd(intptr_t i, intptr_t length)
    {
        closeFont();
        if (m_reader.at(i) == '\r' && i + 1 < length && m_reader.at(i + 1) == '\n')
            ++i;
        if (wysiwyg)
            m_out += "<br />";
        m_out += '\n';
        m_current = htmlStyleAt(m_bridge, i + 1);
        // An empty next line or the end of the text gets no font element.
        if (i + 1 < length && !htmlIsLineEnd(m_reader.at(i + 1)))
            openFont(m_current);
        m_column = 0;
        return i;
    }
    intptr_t writeBlanks(intptr_t i, intptr_t length)
    {
        intptr_t last = i;
        while (last + 1 < length && m_reader.at(last + 1) == ' ')
            ++last;
        // A plain blank at the start of a line would vanish in a browser, so there the whole run
        // is non-breaking. Elsewhere the first stays plain: three blanks after a letter become one
        // plain and two non-breaking. Style changes inside the run are not looked at.
        for (intptr_t blank = i; blank <= last; ++blank)
            m_out += (blank == i && m_column != 0) ? " " : "&nbsp;";
        m_column += static_cast<int>(last - i + 1);
        return last;
    }
    void writeByte(char ch)
    {
        // Bytes of a multi-byte UTF-8 character pass through unchanged, and each counts as one
        // column.
        if (ch == '&')
            m_out += "&amp;";
        else if (ch == '<')
            m_out += "&lt;";
        else if (ch == '>')
            m_out += "&gt;";
        else
            m_out += ch;
        m_column += 1;
    }

    ISourceEditController& m_bridge;
    const HTMLStyles& m_styles;
    std::string& m_out;
    SnippetTextReader m_reader;
    int m_current { 0 };
    int m_column { 0 };
    bool m_inFont { false };
};

} // namespace

std::string SnippetExport::HTMLDocument(ISourceEditController& bridge)
{
    bridge.Call(scintilla::SCI_ANNOTATIONCLEARALL, 0, 0);
    // Scintilla styles text lazily, so the whole document is styled before any style number is
    // read.
    bridge.Call(scintilla::SCI_COLOURISE, 0, -1);
    // An empty set stands in when the bridge has no properties, so the defaults below apply.
    PropSetFile none;
    const PropSetFile& props = bridge.Props() ? *bridge.Props() : none;
    const intptr_t length = bridge.LengthDocument();
    const HTMLStyles styles = htmlStylesOf(bridge, props.GetInt("export.html.styleused", 0) != 0, length);
    std::string document = htmlHead(styles.definitions[kHTMLDefaultStyle]);
    HTMLBody body(bridge, styles, document);
    body.tabSize = SnippetExport::usableTabSize(props.GetInt("tabsize", 0));
    body.wysiwyg = props.GetInt("export.html.wysiwyg", 1) != 0;
    body.tabs = props.GetInt("export.html.tabs", 0) != 0;
    body.write(length);
    document += "\n</body>\n</html>\n";
    return document;
}

bool SnippetExport::ExportToHTML(ISourceEditController* bridge, const std::string& path)
{
    if (!bridge)
        return false;
    // Opening comes first, so a path that cannot be opened leaves the editor untouched; an
    // existing file is emptied at once.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb+"), &std::fclose);
    if (!file)
        return false;
    const std::string document = HTMLDocument(*bridge);
    const bool written = std::fwrite(document.data(), 1, document.size(), file.get()) == document.size();
    // Buffered bytes may fail to reach the disk only at this point, so the result of fclose counts
    // too. It stands first so that it runs even after a short write, and release keeps the pointer
    // from closing the file twice.
    return std::fclose(file.release()) == 0 && written;
}
