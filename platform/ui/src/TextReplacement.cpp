/*
 * Builds a new attributed text by copying the stretches between replacements with their attributes
 * and putting each replacement's text in its place. The source is walked forward once, so
 * replacements must come in rising order without overlap; one that starts before the point already
 * reached is skipped. Ranges count UTF-16 units while the text is held in UTF-8, and the walk
 * converts between them.
 */
#include "ui/TextReplacement.h"

#include <algorithm>
#include <string_view>

namespace ui {

namespace {

// The byte offsets of UTF-16 indexes asked for in rising order, found by
// walking the text once. An index inside a surrogate pair stands for the
// pair's start, so that no character is split or copied twice.
class Utf16Walk {
public:
    explicit Utf16Walk(std::string_view text)
        : m_text(text)
    {
    }

    // In a text of "a", an emoji of four bytes and "b", index 1 gives byte 1, index 2 (inside the
    // pair) also 1, and index 3 gives 5.
    size_t byteAt(uint64_t index)
    {
        while (m_byte < m_text.size()) {
            const auto decoded = base::decodeUtf8(m_text, m_byte);
            const uint64_t units = decoded.codePoint > 0xFFFF ? 2 : 1;
            if (m_index + units > index)
                break;
            m_byte += decoded.size;
            m_index += units;
        }
        return m_byte;
    }

private:
    std::string_view m_text;
    size_t m_byte { 0 };
    uint64_t m_index { 0 };
};

class Replacer {
public:
    explicit Replacer(const AttributedString& text)
        : m_text(text)
        , m_walk(text.string())
    {
    }

    void copyUpTo(uint64_t end)
    {
        end = std::min(end, m_text.length());
        const auto& runs = m_text.runs();
        while (m_copied < end) {
            while (m_run < runs.size() && runs[m_run].range.max() <= m_copied)
                ++m_run;
            if (m_run == runs.size())
                return;
            // A piece ends where its run ends, so that it has a single set of attributes.
            const uint64_t pieceEnd = std::min(end, runs[m_run].range.max());
            const size_t from = m_walk.byteAt(m_copied);
            const size_t to = m_walk.byteAt(pieceEnd);
            m_result.append(std::string_view(m_text.string()).substr(from, to - from), runs[m_run].attributes);
            m_copied = pieceEnd;
        }
    }

    bool replace(const TextReplacement& replacement)
    {
        // After {2, 3} is replaced, m_copied is 5: a replacement at 4 is refused, one at 5
        // accepted. A location equal to the length appends.
        if (replacement.range.location < m_copied || replacement.range.location > m_text.length())
            return false;
        copyUpTo(replacement.range.location);
        m_result.append(replacement.text);
        // Limiting the length to what is left avoids adding a huge length to the location, which
        // could overflow.
        const uint64_t left = m_text.length() - replacement.range.location;
        m_copied = replacement.range.location + std::min(replacement.range.length, left);
        return true;
    }

    AttributedString finish()
    {
        copyUpTo(m_text.length());
        return std::move(m_result);
    }

private:
    const AttributedString& m_text;
    Utf16Walk m_walk;
    AttributedString m_result;
    uint64_t m_copied { 0 };
    size_t m_run { 0 };
};

} // namespace

AttributedString replacingRanges(const AttributedString& text, const std::vector<TextReplacement>& replacements)
{
    Replacer replacer(text);
    for (const TextReplacement& replacement : replacements)
        replacer.replace(replacement);
    return replacer.finish();
}

} // namespace ui
