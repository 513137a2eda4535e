#include "core/util/VMStringUtil.h"

#include <limits>

#include "ui/AttributedString.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"

namespace {

constexpr float kLargestFloat = std::numeric_limits<float>::max();

// The text laid out in a container of that size. The storage owns the layout
// manager, which owns the container.
struct MeasuringLayout {
    std::shared_ptr<ui::TextStorage> storage;
    std::shared_ptr<ui::LayoutManager> layoutManager;
    std::shared_ptr<ui::TextContainer> container;

    MeasuringLayout(ui::Size size, const ui::AttributedString& text)
        : storage(ui::TextStorage::create(text))
        , layoutManager(ui::LayoutManager::create())
        , container(ui::TextContainer::create(size))
    {
        layoutManager->addTextContainer(container);
        storage->addLayoutManager(layoutManager);
        layoutManager->glyphRangeForTextContainer(container.get());
    }
};

} // namespace

ui::Size VMStringUtil::sizeForWidth(float width, float height, const ui::AttributedString& text)
{
    if (text.empty())
        return {};
    MeasuringLayout layout({ width, height }, text);
    const ui::Rect used = layout.layoutManager->usedRectForTextContainer(layout.container.get());
    double usedHeight = used.size.height;
    // The empty line after a final line break is the insertion point's, not the text's.
    const ui::Rect extra = layout.layoutManager->extraLineFragmentRect();
    if (extra.size.height > 0)
        usedHeight -= extra.size.height;
    return { used.size.width, usedHeight };
}

double VMStringUtil::heightForWidth(double width, const ui::AttributedString& text)
{
    return sizeForWidth(static_cast<float>(width), kLargestFloat, text).height;
}

double VMStringUtil::widthForHeight(double height, const ui::AttributedString& text)
{
    return sizeForWidth(kLargestFloat, static_cast<float>(height), text).width;
}

uint32_t VMStringUtil::countForWidth(double width, const ui::AttributedString& text)
{
    if (text.empty())
        return 0;
    MeasuringLayout layout({ width, ui::TextMeasurer::kUnbounded }, text);
    const uint64_t glyphs = layout.layoutManager->numberOfGlyphs();
    uint32_t lines = 0;
    for (uint64_t index = 0; index < glyphs;) {
        base::Range range;
        layout.layoutManager->lineFragmentRectForGlyphAtIndex(index, &range);
        ++lines;
        // A glyph that was not laid out has no line: stop rather than count it forever.
        if (range.location + range.length <= index)
            break;
        index = range.location + range.length;
    }
    return lines == 0 ? 1 : lines;
}
