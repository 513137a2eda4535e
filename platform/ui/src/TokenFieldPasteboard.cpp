// Copy and paste of a token field through the general pasteboard.
#include "ui/Pasteboard.h"
#include "ui/TokenField.h"

namespace ui {

std::vector<base::Value> TokenField::selectedObjects() const
{
    if (isAllSelected()) {
        base::Value all = objectValue();
        return all.array() ? *all.array() : std::vector<base::Value> {};
    }
    base::Range range = effectiveSelection();
    auto first = m_tokens.begin() + static_cast<long>(range.location);
    return { first, first + static_cast<long>(range.length) };
}

// The delegate writes the objects its own way; when it leaves them to the
// field, their display strings go out as plain text, joined by the first
// tokenizing character (so that pasting them back tokenizes them again).
bool TokenField::copy()
{
    std::vector<base::Value> objects = selectedObjects();
    if (objects.empty())
        return false;
    auto* pasteboard = Pasteboard::generalPasteboard();
    if (auto watcher = tokenDelegate()) {
        if (auto written = watcher->writeRepresentedObjects(*this, objects, *pasteboard))
            return *written;
    }
    std::vector<std::string> shown;
    for (const auto& object : objects)
        shown.push_back(displayStringForObject(object));
    pasteboard->clearContents();
    return pasteboard->setString(joinedWithTokenizer(shown));
}

bool TokenField::cut()
{
    if (!isEditable() || !isEnabled() || !copy())
        return false;
    return performEdit([&] { deleteSelection(); });
}

// The delegate's objects replace the selection and go through
// shouldAddObjects like typed tokens; without an answer of the delegate the
// pasteboard's plain text is typed. A pasteboard with nothing readable
// changes nothing.
bool TokenField::paste()
{
    if (!isEditable() || !isEnabled())
        return false;
    auto* pasteboard = Pasteboard::generalPasteboard();
    std::optional<std::vector<base::Value>> objects;
    if (auto watcher = tokenDelegate())
        objects = watcher->readFromPasteboard(*this, *pasteboard);
    if (objects) {
        if (objects->empty())
            return false;
        return performEdit([&] {
            deleteSelection();
            addObjects(std::move(*objects));
        });
    }
    std::optional<std::string> text = pasteboard->stringForType(kPasteboardTypeString);
    if (!text || text->empty())
        return false;
    insertText(*text);
    return true;
}

bool TokenField::runCommand(std::string_view selector)
{
    if (selector == "copy:")
        return copy(), true;
    if (selector == "cut:")
        return cut(), true;
    if (selector == "paste:")
        return paste(), true;
    if (selector == "selectAll:")
        return selectText(), true;
    if (selector == "complete:") {
        // No list to choose from here: the first completion offered is taken.
        if (auto offered = completions(); !offered.empty())
            insertCompletion(offered.front());
        return true;
    }
    return TextField::runCommand(selector);
}

} // namespace ui
