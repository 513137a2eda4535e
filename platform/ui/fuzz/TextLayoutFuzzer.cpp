// Text from outside laid out as a received message is: every word its own
// attribute run (links, mentions and emoji each are one), alternately a link
// and plain text of another size, and every third word replaced by a token.
// Any text lays out without a fault in time that grows with the text, and the
// lines of valid text follow each other from its start to its end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "ui/AttributedString.h"
#include "ui/TextMeasurer.h"
#include "ui/TextReplacement.h"

namespace {

ui::AttributedString wordRuns(std::string_view text)
{
    ui::AttributedString runs;
    size_t word = 0;
    for (size_t start = 0; start < text.size(); ++word) {
        const size_t space = text.find(' ', start);
        const size_t end = space == std::string_view::npos ? text.size() : space + 1;
        ui::TextAttributes attributes { .font = ui::Font::systemFontOfSize(word % 2 ? 12 : 15) };
        if (word % 2)
            attributes.link = "https://example.com/" + std::to_string(word);
        runs.append(text.substr(start, end - start), attributes);
        start = end;
    }
    return runs;
}

std::vector<ui::TextReplacement> tokensForEveryThirdRun(const ui::AttributedString& text)
{
    std::vector<ui::TextReplacement> replacements;
    for (size_t i = 0; i < text.runs().size(); i += 3)
        replacements.push_back({ text.runs()[i].range, ui::AttributedString::withAttachment({}) });
    return replacements;
}

void checkLinesCoverTheText(const ui::AttributedString& text)
{
    ui::TextMeasurer& measurer = *ui::TextMeasurer::shared();
    const auto lines = measurer.lineFragments(text, { 300, ui::TextMeasurer::kUnbounded });
    if (!base::isValidUtf8(text.string()))
        return;
    uint64_t next = 0;
    for (const auto& line : lines) {
        if (line.characterRange.location != next)
            std::abort();
        next = line.characterRange.max();
    }
    if (next != text.length())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    const ui::AttributedString text = wordRuns(std::string_view(reinterpret_cast<const char*>(data), size));
    checkLinesCoverTheText(text);
    const ui::AttributedString tokens = ui::replacingRanges(text, tokensForEveryThirdRun(text));
    if (tokens.length() > text.length())
        std::abort();
    checkLinesCoverTheText(tokens);
    return 0;
}
