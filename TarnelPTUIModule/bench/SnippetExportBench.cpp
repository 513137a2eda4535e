// The code-snippet renderings of the largest snippet the editor allows: a
// 16,384-byte text whose style changes every 3 bytes and a tenth of whose
// characters take several bytes, exported to RTF and to XHTML through the
// writers' bridge. Reports milliseconds per export.
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ScintillaMessages.h"
#include "emoji/ISourceEditController.h"
#include "emoji/snippets/PropSetFile.h"
#include "emoji/snippets/SnippetExport.h"

namespace {

// The limit is in bytes, so the text holds fewer characters than this.
constexpr size_t kSnippetExportBytes = 16384;

// An editor text held in memory, answering the messages the writers send.
class SnippetExportBenchEditor final : public ISourceEditController {
public:
    SnippetExportBenchEditor()
    {
        // The index counts characters, not bytes: every tenth pass adds a two-byte character, so
        // ten passes add 11 bytes.
        for (size_t i = 0; m_text.size() < kSnippetExportBytes; ++i)
            m_text += i % 10 == 9 ? "\xC3\xA9" : (i % 40 == 39 ? "\n" : "a");
        // A last two-byte character could overshoot the limit by one. With 16,384 = 1,489 x 11 + 5
        // the text ends on single-byte characters and nothing is cut.
        m_text.resize(kSnippetExportBytes);
        // There is one style byte per text byte: bytes 0 to 2 get style 1, 9 to 11 style 4, and 12
        // starts again at 1. A run may split a character, as bytes 20 and 21 get styles 3 and 4.
        for (size_t i = 0; i < m_text.size(); ++i)
            m_styles.push_back(static_cast<char>((i / 3) % 4 + 1));
        m_props.Set("tabsize", "4");
    }
    PropSetFile* Props() override { return &m_props; }
    intptr_t LengthDocument() override { return static_cast<intptr_t>(m_text.size()); }
    StyleDefinition StyleDefinitionFor(int style) override
    {
        static const char* definitions[] = { "", "fore:#FF0000", "fore:#00FF00,bold", "back:#EEEEEE,italics", "font:Menlo,size:11" };
        // The range check keeps the index inside the five entries; slot 0 is there so that styles
        // 1 to 4 index directly.
        return StyleDefinition(style >= 1 && style <= 4 ? definitions[style] : "");
    }
    intptr_t Call(uint32_t message, uintptr_t wParam, intptr_t lParam) override
    {
        switch (message) {
        case scintilla::SCI_GETTEXTLENGTH: return LengthDocument();
        // A position at or past the end answers 0, and so does a negative one, which is huge once
        // unsigned.
        case scintilla::SCI_GETSTYLEAT: return wParam < m_styles.size() ? m_styles[wParam] : 0;
        case scintilla::SCI_GETCODEPAGE: return scintilla::SC_CP_UTF8;
        // The range is only remembered here; the text itself is fetched by a later CallString.
        case scintilla::SCI_SETTARGETRANGE: m_targetStart = wParam; m_targetEnd = static_cast<size_t>(lParam); return 0;
        case scintilla::SCI_POSITIONAFTER: {
            size_t next = wParam + 1;
            // Skips UTF-8 continuation bytes (10xxxxxx), so position 9, where a two-byte character
            // starts, leads to 11.
            while (next < m_text.size() && (static_cast<unsigned char>(m_text[next]) & 0xC0) == 0x80)
                ++next;
            return static_cast<intptr_t>(next);
        }
        default: return 0;
        }
    }
    void* CallReturnPointer(uint32_t, uintptr_t, intptr_t) override { return nullptr; }
    intptr_t CallString(uint32_t message, uintptr_t, char* buffer) override
    {
        // The text is UTF-8 already, so both messages give the same bytes.
        if (message != scintilla::SCI_GETTARGETTEXT && message != scintilla::SCI_TARGETASUTF8)
            return 0;
        // The range must start within the text, or substr throws; an end past the text is clipped.
        const std::string target = m_text.substr(m_targetStart, m_targetEnd - m_targetStart);
        // Without a buffer only the length is returned. A buffer needs room for one byte more,
        // because the closing zero is copied too.
        if (buffer)
            std::memcpy(buffer, target.c_str(), target.size() + 1);
        return static_cast<intptr_t>(target.size());
    }
    intptr_t CallString2(uint32_t message, uintptr_t wParam, char* buffer) override { return CallString(message, wParam, buffer); }

private:
    std::string m_text;
    std::string m_styles;
    PropSetFile m_props;
    size_t m_targetStart { 0 };
    size_t m_targetEnd { 0 };
};

void BM_SnippetExportRTF(benchmark::State& state)
{
    // Built outside the loop, so filling the text is not part of the measured time.
    SnippetExportBenchEditor editor;
    for (auto _ : state)
        benchmark::DoNotOptimize(SnippetExport::RTFDocument(editor, -1));
}

void BM_SnippetExportXHTML(benchmark::State& state)
{
    SnippetExportBenchEditor editor;
    for (auto _ : state)
        benchmark::DoNotOptimize(SnippetExport::HTMLDocument(editor));
}

} // namespace

BENCHMARK(BM_SnippetExportRTF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnippetExportXHTML)->Unit(benchmark::kMillisecond);
