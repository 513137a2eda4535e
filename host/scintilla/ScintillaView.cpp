/*
 * Makes the document reachable by class name and selector name alone. A static object registers a
 * factory for the view, and performSelector looks each name up in a table, checks the argument
 * count against it and passes the call to m_document. Colours are reordered on the way.
 */
#include "ScintillaView.h"

#include <string>

#include "ScintillaMessages.h"

namespace {

struct ScintillaViewSelector {
    std::string_view name;
    size_t arguments;
};

// The counts are minimums, and performSelector relies on them before it indexes the arguments;
// respondsToSelector answers from the same table.
constexpr ScintillaViewSelector kScintillaViewSelectors[] = {
    { scintilla::kSetGeneralProperty, 3 },   { scintilla::kGetGeneralProperty, 2 },
    { scintilla::kSetReferenceProperty, 3 }, { scintilla::kSetColorProperty, 3 },
    { scintilla::kSetString, 1 },            { scintilla::kStoredProperty, 2 },
};

const ScintillaViewSelector* scintillaViewSelector(std::string_view name)
{
    for (const ScintillaViewSelector& selector : kScintillaViewSelectors)
        if (selector.name == name)
            return &selector;
    return nullptr;
}

// The component's class is known while its library is loaded.
struct ScintillaViewRegistration {
    ScintillaViewRegistration()
    {
        base::NamedClass::registerClass(scintilla::kViewClassName, [] { return std::make_shared<ScintillaView>(); });
    }
    // The factory's code belongs to this library, so the name must go before the library is
    // unloaded.
    ~ScintillaViewRegistration() { base::NamedClass::unregisterClass(scintilla::kViewClassName); }
};

ScintillaViewRegistration scintillaViewRegistration;

} // namespace

bool ScintillaView::respondsToSelector(std::string_view selector) const { return scintillaViewSelector(selector) != nullptr; }

intptr_t ScintillaView::performSelector(std::string_view name, std::span<const intptr_t> arguments)
{
    const ScintillaViewSelector* selector = scintillaViewSelector(name);
    if (!selector || arguments.size() < selector->arguments)
        return 0;
    // For kSetString the first argument is a pointer, so this narrowed value means nothing there
    // and the branch below reads arguments[0] again.
    const auto message = static_cast<uint32_t>(arguments[0]);
    const auto wParam = selector->arguments > 1 ? static_cast<uintptr_t>(arguments[1]) : 0;
    if (name == scintilla::kSetString) {
        const auto* text = reinterpret_cast<const char*>(arguments[0]);
        m_document.setText(text ? text : "");
        return 0;
    }
    if (name == scintilla::kStoredProperty)
        return m_document.storedProperty(message, wParam);
    if (name == scintilla::kGetGeneralProperty)
        return m_document.message(message, wParam, 0);
    if (name == scintilla::kSetColorProperty)
        return setColorProperty(message, wParam, arguments[2]);
    // Only the general and reference setters get this far, both listed with three arguments; a new
    // selector with fewer needs its own branch above.
    return m_document.message(message, wParam, arguments[2]);
}

// Colours arrive as 0xRRGGBB; the component keeps them in its own order,
// red in the low byte.
intptr_t ScintillaView::setColorProperty(uint32_t message, uintptr_t wParam, intptr_t colour)
{
    const intptr_t red = (colour >> 16) & 0xFF;
    const intptr_t green = (colour >> 8) & 0xFF;
    const intptr_t blue = colour & 0xFF;
    // 0x336699 splits into 0x33, 0x66 and 0x99 and is sent on as 0x996633.
    m_document.message(message, wParam, red | (green << 8) | (blue << 16));
    return 0;
}
