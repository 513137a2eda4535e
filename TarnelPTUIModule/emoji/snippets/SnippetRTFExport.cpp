/*
 * Renders the text and styles of the code editor as an RTF document and writes it to a file.
 * RTFDocument reads the settings, builds one control string per style number, then walks the text
 * and writes only the controls that change between characters. The style pass must come before the
 * colour table, because it appends fonts to the font table that is still open and fills the colour
 * list. The bridge is worked on as well as read: annotations are cleared, the text is styled again
 * and the target range moves.
 */
#include "emoji/snippets/SnippetExport.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "ScintillaMessages.h"
#include "base/Strings.h"
#include "emoji/ISourceEditController.h"
#include "emoji/snippets/PropSetFile.h"
#include "emoji/snippets/StyleDefinition.h"

namespace {

// A style is read as one byte, so 256 control strings cover each value that the text loop can look
// up.
constexpr int kRTFStyles = 256;
// Scintilla's STYLE_DEFAULT, which supplies whatever a style leaves unspecified.
constexpr int kRTFDefaultStyle = 32;

// The index of the entry in the list, compared without case; a missing one
// is appended.
size_t rtfIndexOf(std::vector<std::string>& list, const std::string& entry, bool& appended)
{
    // Entries that differ only in case share an index, so #ff0000 and #FF0000 take one place in
    // the colour table.
    for (size_t i = 0; i < list.size(); ++i)
        if (base::caseInsensitiveEquals(list[i], entry))
            return i;
    list.push_back(entry);
    // Set to true here but never cleared, so a caller that tests it must start from false.
    appended = true;
    return list.size() - 1;
}

// The document's settings, read once from the property set.
struct RTFSettings {
    StyleDefinition defaultStyle;
    int tabSize { 4 };
    // When false, each style is written in font 0, the default face.
    bool wysiwyg { true };
    // In half-points, the unit of the RTF \fs control: 20 is a 10 point font.
    int size { 20 };
    intptr_t codePage { 0 };
    int characterSet { 1 };
    bool tabs { false };
};

RTFSettings rtfSettings(ISourceEditController& bridge, const PropSetFile& props)
{
    RTFSettings settings;
    settings.defaultStyle = bridge.StyleDefinitionFor(kRTFDefaultStyle);
    // The export setting wins over the general tab size; if neither is there, the 0 is turned into
    // 4 by usableTabSize.
    settings.tabSize = SnippetExport::usableTabSize(props.GetInt("export.rtf.tabsize", props.GetInt("tabsize", 0)));
    settings.wysiwyg = props.GetInt("export.rtf.wysiwyg", 1) != 0;
    const std::string face = props.GetExpanded("export.rtf.font.face");
    if (!face.empty())
        settings.defaultStyle.font = face;
    else if (settings.defaultStyle.font.empty())
        settings.defaultStyle.font = "Courier New";
    const int fontSize = props.GetInt("export.rtf.font.size", 0);
    // An export size of 11 gives 22 half-points. Without a positive one the default style's points
    // are doubled, and if those are 0 as well the size is 20.
    settings.size = fontSize > 0 ? 2 * fontSize : settings.defaultStyle.sizePoints != 0 ? 2 * settings.defaultStyle.sizePoints : 20;
    settings.codePage = bridge.Call(scintilla::SCI_GETCODEPAGE, 0, 0);
    settings.characterSet = props.GetInt("character.set", 1);
    settings.tabs = props.GetInt("export.rtf.tabs", 0) != 0;
    return settings;
}

// Index 1, character set 1 and Menlo give {\f1\fnil\fcharset1 Menlo;}. The index has to match the
// font's place in the list, since the \f controls refer to it.
std::string rtfFontEntry(size_t index, int characterSet, const std::string& font)
{
    return "{\\f" + std::to_string(index) + "\\fnil\\fcharset" + std::to_string(characterSet) + " " + font + ";}";
}

// The control strings of every style; new fonts go into the document's
// font table as they are met.
std::vector<std::string> rtfStyleControls(ISourceEditController& bridge, const RTFSettings& settings, std::string& document,
                                          std::vector<std::string>& colours)
{
    // The default face is entry 0, which RTFDocument has already written to the font table.
    std::vector<std::string> fonts { settings.defaultStyle.font };
    const std::string size = "\\fs" + std::to_string(settings.size);
    std::vector<std::string> controls;
    for (int style = 0; style < kRTFStyles; ++style) {
        const StyleDefinition definition = bridge.StyleDefinitionFor(style);
        // A style that sets nothing gets the defaults: font 0, colour 0 for the text and colour 1
        // behind it.
        if (definition.specified == StyleDefinition::sdNone) {
            controls.push_back("\\f0" + size + "\\cf0\\highlight1\\b0\\i0");
            continue;
        }
        size_t font = 0;
        bool appended = false;
        if (settings.wysiwyg && !definition.font.empty()) {
            font = rtfIndexOf(fonts, definition.font, appended);
            // Only a font met for the first time is written, so the table holds one entry per
            // index, in ascending order.
            if (appended)
                document += rtfFontEntry(font, settings.characterSet, definition.font);
        }
        // Each string holds the same six controls in the same order (font, size, text colour,
        // highlight, bold, italics). rtfWriteChangedControls compares them by place and relies on
        // this.
        std::string control = "\\f" + std::to_string(font) + size;
        control += (definition.specified & StyleDefinition::sdFore) ? "\\cf" + std::to_string(rtfIndexOf(colours, definition.fore, appended)) : "\\cf0";
        control += (definition.specified & StyleDefinition::sdBack) ? "\\highlight" + std::to_string(rtfIndexOf(colours, definition.back, appended))
                                                                    : "\\highlight1";
        // Weight and italics fall back to the default style unless their bit is set, so an
        // explicit "notbold" still overrides a bold default.
        const int weight = (definition.specified & StyleDefinition::sdWeight) ? definition.weight : settings.defaultStyle.weight;
        const bool italics = (definition.specified & StyleDefinition::sdItalics) ? definition.italics : settings.defaultStyle.italics;
        control += weight > 400 ? "\\b" : "\\b0";
        control += italics ? "\\i" : "\\i0";
        controls.push_back(std::move(control));
    }
    return controls;
}

// Splits a string such as \f0\fs20 into \f0 and \fs20. The parts are views into the argument, so
// that string must outlive them.
std::vector<std::string_view> rtfControlsOf(std::string_view controls)
{
    std::vector<std::string_view> parts;
    while (!controls.empty()) {
        // The search starts at 1 to pass over the backslash that opens the current control.
        const size_t next = controls.find('\\', 1);
        parts.push_back(controls.substr(0, next));
        if (next == std::string_view::npos)
            break;
        controls.remove_prefix(next);
    }
    return parts;
}

// Only the controls that differ from the last written ones.
void rtfWriteChangedControls(std::string& document, const std::string& last, const std::string& next)
{
    const auto before = rtfControlsOf(last);
    const auto after = rtfControlsOf(next);
    bool written = false;
    // Going from \f0\fs20\cf0\highlight1\b0\i0 to \f0\fs20\cf2\highlight1\b\i0 writes just \cf2\b
    // and a space.
    for (size_t i = 0; i < after.size(); ++i) {
        if (i < before.size() && before[i] == after[i])
            continue;
        document += after[i];
        written = true;
    }
    // The space ends the last control word; without it, letters or digits of the text that follow
    // would be read as part of the control.
    if (written)
        document += ' ';
}

// The UTF-8 character at the target range as its code point; U+FFFD for a
// sequence that is not one.
uint32_t rtfCodePointOf(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.empty() ? 0 : bytes[0]);
    // The lead byte tells the length of the sequence. ASCII and continuation bytes give 0 and so
    // end as U+FFFD; the caller passes only characters that start at 0x80 or above.
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || bytes.size() != length)
        return 0xFFFD;
    // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask
    // 0x0F, so the point grows from 0x2 to 0x82 to 0x20AC.
    uint32_t point = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte & 0xC0) != 0x80)
            return 0xFFFD;
        point = (point << 6) | (byte & 0x3F);
    }
    return point > 0x10FFFF ? 0xFFFD : point;
}

void rtfWriteUnicode(std::string& document, uint32_t point)
{
    const auto group = [&document](uint32_t unit) { document += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?"; };
    if (point >= 0x10000) {
        group(0xD7C0 + point / 1024);
        group(0xDC00 + point % 1024);
    } else {
        group(point);
    }
}

// Fetches the whole character at `position` and answers the position after it.
intptr_t rtfWriteCharacterAt(ISourceEditController& bridge, std::string& document, intptr_t position)
{
    intptr_t after = bridge.Call(scintilla::SCI_POSITIONAFTER, static_cast<uintptr_t>(position), 0);
    // An answer that does not move forward, or moves more than four bytes, is replaced by a single
    // byte step, so the caller's loop always advances.
    if (after <= position || after - position > 4)
        after = position + 1;
    // SCI_TARGETASUTF8 reads the target range, so the range has to be set first.
    bridge.Call(scintilla::SCI_SETTARGETRANGE, static_cast<uintptr_t>(position), after);
    char bytes[8] = {};
    const intptr_t length = bridge.CallString(scintilla::SCI_TARGETASUTF8, 0, bytes);
    rtfWriteUnicode(document, rtfCodePointOf(std::string_view(bytes, static_cast<size_t>(std::clamp<intptr_t>(length, 0, 4)))));
    return after;
}

} // namespace

int SnippetExport::usableTabSize(int tabSize)
{
    // The result is used as a divisor when tabs are expanded, so zero and negative sizes become 4.
    if (tabSize <= 0)
        return 4;
    return std::min(tabSize, kMaxTabSize);
}

std::string SnippetExport::RTFDocument(ISourceEditController& bridge, intptr_t endPosition)
{
    // A negative end position asks for the whole document.
    const intptr_t end = endPosition < 0 ? bridge.LengthDocument() : endPosition;
    bridge.Call(scintilla::SCI_ANNOTATIONCLEARALL, 0, 0);
    // Styles the text from start to end first, because the loop below reads the style of each
    // position, also of those not yet shown on screen.
    bridge.Call(scintilla::SCI_COLOURISE, 0, -1);
    PropSetFile none;
    const RTFSettings settings = rtfSettings(bridge, bridge.Props() ? *bridge.Props() : none);
    const StyleDefinition& base = settings.defaultStyle;
    // The font table group stays open here; rtfStyleControls appends its fonts, and the brace
    // before the colour table closes it.
    std::string document = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl" + rtfFontEntry(0, settings.characterSet, base.font);
    // The default colours come first, so \cf0 is the default text colour and \highlight1 the
    // default background.
    std::vector<std::string> colours { base.fore, base.back };
    const std::vector<std::string> controls = rtfStyleControls(bridge, settings, document, colours);
    document += "}{\\colortbl";
    for (const std::string& colour : colours)
        document += "\\red" + std::to_string(ColourComponentFromText(colour, 0)) + "\\green" + std::to_string(ColourComponentFromText(colour, 1))
            + "\\blue" + std::to_string(ColourComponentFromText(colour, 2)) + ";";
    const std::string size = "\\fs" + std::to_string(settings.size);
    document += "}\n\\f0" + size + "\\cf0 ";

    SnippetTextReader reader(bridge);
    std::string last = "\\f0" + size + "\\cf0\\highlight1\\b0\\i0";
    // No style has this number, so the first character always goes through the comparison.
    int current = -1;
    int column = 0;
    bool afterCarriageReturn = false;
    for (intptr_t position = 0; position < end;) {
        if (column == 0)
            document += "\\ql ";
        const char ch = reader.at(position);
        const int style = static_cast<int>(bridge.Call(scintilla::SCI_GETSTYLEAT, static_cast<uintptr_t>(position), 0) & 0xFF);
        if (style != current) {
            rtfWriteChangedControls(document, last, controls[static_cast<size_t>(style)]);
            last = controls[static_cast<size_t>(style)];
            current = style;
        }
        intptr_t next = position + 1;
        int advance = 1;
        if (ch == '{') {
            document += "\\{";
        } else if (ch == '}') {
            document += "\\}";
        } else if (ch == '\\') {
            document += "\\\\";
        } else if (ch == '\t') {
            if (settings.tabs) {
                document += "\\tab ";
            } else {
                // Fills up to the next tab stop: at column 5 with tab size 4, three spaces lead to
                // column 8.
                advance = settings.tabSize - column % settings.tabSize;
                document.append(static_cast<size_t>(advance), ' ');
            }
        } else if (ch == '\r' || (ch == '\n' && !afterCarriageReturn)) {
            document += "\\par\n";
            advance = 0;
            column = 0;
        } else if (ch == '\n') {
            // The line feed of a CR LF pair: written with its carriage return.
        } else if (settings.codePage == scintilla::SC_CP_UTF8 && static_cast<unsigned char>(ch) >= 0x80) {
            next = rtfWriteCharacterAt(bridge, document, position);
        } else {
            document += ch;
        }
        column += advance;
        afterCarriageReturn = ch == '\r';
        position = next;
    }
    document += "}";
    return document;
}

bool SnippetExport::ExportToRTF(ISourceEditController* bridge, const std::string& path, intptr_t endPosition)
{
    if (!bridge)
        return false;
    // Opening truncates an existing file, and this happens before the document is built. The
    // pointer closes the file if building the document throws.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb+"), &std::fclose);
    if (!file)
        return false;
    const std::string document = RTFDocument(*bridge, endPosition);
    const bool written = std::fwrite(document.data(), 1, document.size(), file.get()) == document.size();
    // Closed by hand because fclose reports errors of the buffered data. It stands before
    // `written` so that the file is closed even after a short write.
    return std::fclose(file.release()) == 0 && written;
}
