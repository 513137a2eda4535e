#pragma once

#include <map>
#include <string>

#include "ScintillaDocument.h"
#include "base/NamedClass.h"

// The view class "ScintillaView" of the project's editing component: the
// client reaches it only through its generic selectors, which carry the
// component's documented message numbers to its document.
class ScintillaView final : public base::MessageObject {
public:
    bool respondsToSelector(std::string_view selector) const override;
    intptr_t performSelector(std::string_view selector, std::span<const intptr_t> arguments) override;

private:
    intptr_t setColorProperty(uint32_t message, uintptr_t wParam, intptr_t colour);

    ScintillaDocument m_document;
};
