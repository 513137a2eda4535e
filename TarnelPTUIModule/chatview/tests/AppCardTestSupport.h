/*
 * Builds app card models by hand and finds things in the cards made from them, so card tests need
 * no message template. CardModel's calls chain, each adding to one shared model, and cell() hands
 * that model to a new card cell. The two free functions work on such a card: cardCells scans its
 * text for embedded cells of one type, and pointOfCardCharacter turns a character index into a
 * point. An index found by the first can be passed to the second, for example to aim a click.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chatview/cards/VMCommonAppData.h"
#include "chatview/cards/VMCommonAppItems.h"
#include "chatview/cards/VMPTCommonAppActionCell.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace ptui::test {

// A card's model made by hand, block by block, as a template would fill it.
class CardModel {
public:
    using Text = std::optional<std::string>;

    // A second call replaces the head, while the other building calls append, so their order is
    // the order of the blocks.
    CardModel& head(const std::string& text)
    {
        auto item = VMCommonAppBaseItem::create();
        item->setText(text);
        data->setHead(item);
        return *this;
    }
    CardModel& message(const std::string& text, Text link = std::nullopt)
    {
        auto item = VMCommonAppMessageItem::create();
        item->setType(kCommonAppItemMessage);
        item->setText(text);
        item->setLink(std::move(link));
        data->bodyItems().push_back(item);
        return *this;
    }
    CardModel& field(Text key, Text text)
    {
        auto item = VMCommonAppFieldItem::create();
        item->setType(kCommonAppItemField);
        item->setKey(std::move(key));
        item->setText(std::move(text));
        // Each call makes a block of its own with a single field; two calls give two blocks, not
        // one block of two.
        data->bodyItems().push_back(VMCommonAppData::Fields { item });
        return *this;
    }
    CardModel& attachment(const std::string& title, int64_t size, Text url = std::nullopt)
    {
        auto item = VMCommonAppAttachItem::create();
        item->setType(kCommonAppItemAttachment);
        item->setText(title);
        item->setSize(size);
        item->setExtention(std::string("pdf"));
        item->setResourceUrl(std::move(url));
        // Every attachment gets a description derived from its title: "Report" is described as
        // "about Report". The extension is likewise fixed, as "pdf".
        auto description = VMCommonAppBaseItem::create();
        description->setText("about " + title);
        item->setDescriptionItem(description);
        data->bodyItems().push_back(item);
        return *this;
    }
    // Actions titled as given, each sending "cmd <title>".
    CardModel& actions(const std::vector<std::string>& titles, int32_t limited = VMCommonAppData::kDefaultActionsLimit)
    {
        VMCommonAppData::Actions block;
        block.limited = limited;
        for (const auto& title : titles) {
            auto item = VMCommonAppActionItem::create();
            item->setType(kCommonAppItemAction);
            item->setText(title);
            item->setEvent("cmd " + title);
            block.array.push_back(item);
        }
        data->bodyItems().push_back(block);
        return *this;
    }
    // Each call makes a new cell but passes the same shared model, so add the blocks before asking
    // for a cell.
    std::shared_ptr<VMPTCommonAppCell> cell() const
    {
        auto made = VMPTCommonAppCell::create();
        made->setData(data);
        return made;
    }

    // Without IDs there is no template to read, so the model starts empty.
    std::shared_ptr<VMCommonAppData> data { VMCommonAppData::initWithSessionID(std::nullopt, std::nullopt) };
};

// The cells of one kind in a card's text, with their character indexes.
template <class Cell>
std::vector<std::pair<uint64_t, std::shared_ptr<Cell>>> cardCells(const VMPTCommonAppCell& card)
{
    std::vector<std::pair<uint64_t, std::shared_ptr<Cell>>> found;
    const auto& storage = card.textStorage();
    // A card without text storage gives an empty result. Every index is tried, and the cast drops
    // characters that have no cell or one of another type.
    for (uint64_t i = 0; storage && i < storage->length(); ++i)
        if (auto cell = std::dynamic_pointer_cast<Cell>(card.getCellAtIndex(int64_t(i))))
            found.push_back({ i, cell });
    return found;
}

// The middle of a character of the card's text, in the card's own coordinates.
inline ui::Point pointOfCardCharacter(const VMPTCommonAppCell& card, uint64_t index)
{
    // The card must already have its text laid out with at least one layout manager and one text
    // container, as front() on an empty list is undefined.
    auto layout = card.textStorage()->layoutManagers().front();
    // The character index is used as a glyph index, which fits text with one glyph per character.
    const ui::Rect glyph = layout->boundingRectForGlyphRange({ index, 1 }, layout->textContainers().front().get());
    // The rectangle is relative to the text container, so the inset is added: with an inset of 10,
    // a glyph at x 20 and 8 wide has its middle at 34.
    return { VMPTCommonAppCell::kTextInset.x + glyph.origin.x + glyph.size.width / 2,
             VMPTCommonAppCell::kTextInset.y + glyph.origin.y + glyph.size.height / 2 };
}

} // namespace ptui::test
