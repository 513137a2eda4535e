#pragma once

#include <cstdint>
#include <string>

class ISourceEditController;

// The two renderings that travel with a code snippet, made from the editor's
// text and styles through the bridge: an RTF document and an XHTML 1.0
// Transitional document. Both answer false without a bridge or when the
// file cannot be written.
class SnippetExport {
public:
    // The text from 0 to `endPosition` (the whole text when negative).
    static bool ExportToRTF(ISourceEditController* bridge, const std::string& path, intptr_t endPosition);
    static bool ExportToHTML(ISourceEditController* bridge, const std::string& path);
    // A tab size of the properties as the writers use it: 4 for 0 (and for a
    // negative one, which would make no sense of a column), at most
    // kMaxTabSize (a tab never writes more than that many blanks).
    static constexpr int kMaxTabSize = 256;
    static int usableTabSize(int tabSize);
    // The documents themselves, for the writers and their tests.
    static std::string RTFDocument(ISourceEditController& bridge, intptr_t endPosition);
    static std::string HTMLDocument(ISourceEditController& bridge);
};

// A window of the editor's text, fetched 4000 bytes at a time through the
// target range, so that the writers do not send one message per byte.
class SnippetTextReader {
public:
    static constexpr intptr_t kWindowSize = 4000;

    explicit SnippetTextReader(ISourceEditController& bridge)
        : m_bridge(bridge)
    {
    }
    // The byte at `position`; 0 outside the text (its length included).
    char at(intptr_t position);

private:
    void fill(intptr_t position);

    ISourceEditController& m_bridge;
    std::string m_window;
    intptr_t m_start { 0 };
    intptr_t m_end { 0 };
    intptr_t m_length { -1 };
};
