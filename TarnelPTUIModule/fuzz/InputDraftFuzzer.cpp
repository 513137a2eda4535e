// A chat input box's draft comes back from the messenger's store, which
// anything may have written. Any text is a clean refusal or elements that
// all hold what they need, and what is read writes back to a draft that
// reads as the same elements.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chatwindows/inputbox/InputDraft.h"

namespace {

void inputDraftCheck(bool promise)
{
    if (!promise)
        std::abort();
}

bool sameElements(const std::vector<input_draft::Element>& a, const std::vector<input_draft::Element>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].text != b[i].text || a[i].jid != b[i].jid || a[i].index != b[i].index)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto elements = input_draft::read(text);
    if (!elements)
        return 0;
    for (const auto& element : *elements) {
        using Kind = input_draft::Element::Kind;
        inputDraftCheck(element.kind != Kind::At || (!element.text.empty() && !element.jid.empty()));
        inputDraftCheck(element.kind != Kind::Emoji || (element.index >= 0 && element.index < 20));
        inputDraftCheck(element.kind != Kind::File || !element.text.empty());
    }
    const std::string written = input_draft::write(*elements);
    inputDraftCheck(written.empty() == elements->empty());
    if (!written.empty()) {
        const auto again = input_draft::read(written);
        inputDraftCheck(again && sameElements(*again, *elements));
    }
    return 0;
}
