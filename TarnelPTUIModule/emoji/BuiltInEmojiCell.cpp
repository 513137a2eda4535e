/*
 * Builds an emoji cell whose picture and code character follow from the index, while the caller
 * chooses the name.
 */
#include "emoji/BuiltInEmojiCell.h"

#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "emoji/BuiltInEmoji.h"

namespace built_in_emoji {

std::shared_ptr<VMPTEmojiCell> makeCell(int index, const std::string& name, bool addByPanel)
{
    // This lookup also guards codeUtf8 below, which does not check the index.
    const Entry* known = entry(index);
    if (!known)
        return nullptr;
    auto cell = VMPTEmojiCell::createImageCell(VPBundleHelper::getImageByName(known->image));
    cell->setName(name);
    cell->setIndex(index);
    cell->setEmojiCode(codeUtf8(index));
    cell->setAddByPanel(addByPanel);
    return cell;
}

} // namespace built_in_emoji
