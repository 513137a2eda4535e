/*
 * Checks the order of operations in the message template interfaces, from the helper and the
 * template down to the text styles. The first test takes the blocks, whose own operations follow a
 * shared kind query; the second takes the template and its parts, which count from 0. Both sit
 * inside ns_vela_messager, so the interface names resolve without a prefix.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IMessageTemplate.h"
#include "business/MessageTemplateHelper.h"

namespace ns_vela_messager {
namespace {

using business::test::expectSlots;

// The block interfaces answer their kind first, then their own operations.
TEST(MessageTemplateInterfacesTest, BlockSlots)
{
    // The blocks' own entries start at 1 because 0 belongs to GetType, listed once under
    // IMessageTemplateBase. A second virtual operation in that base would push them all up by one,
    // for example GetLimit from 1 to 2. MessageReserved_4 holds a place even if nothing calls it:
    // without it GetEventID would fall from 5 to 4.
    expectSlots({
        BUSINESS_SLOT(IMessageTemplateBase, GetType, 0),
        BUSINESS_SLOT(IMessageTemplateMessage, GetText, 1),
        BUSINESS_SLOT(IMessageTemplateMessage, GetStyle, 2),
        BUSINESS_SLOT(IMessageTemplateMessage, GetLink, 3),
        BUSINESS_SLOT(IMessageTemplateMessage, MessageReserved_4, 4),
        BUSINESS_SLOT(IMessageTemplateMessage, GetEventID, 5),
        BUSINESS_SLOT(IMessageTemplateMessage, GetEvent, 6),
        BUSINESS_SLOT(IMessageTemplateFields, GetItems, 1),
        BUSINESS_SLOT(IMessageTemplateAttachments, GetResourceUrl, 1),
        BUSINESS_SLOT(IMessageTemplateAttachments, GetImageUrl, 2),
        BUSINESS_SLOT(IMessageTemplateAttachments, GetExtension, 3),
        BUSINESS_SLOT(IMessageTemplateAttachments, GetSize, 4),
        BUSINESS_SLOT(IMessageTemplateAttachments, GetInformation, 5),
        BUSINESS_SLOT(IMessageTemplateActions, GetLimit, 1),
        BUSINESS_SLOT(IMessageTemplateActions, GetItems, 2),
    });
}

TEST(MessageTemplateInterfacesTest, TemplateAndPartSlots)
{
    // Shared names do not mean shared places: GetText is 0 in the head but 1 in a field item,
    // where GetKey comes first.
    expectSlots({
        BUSINESS_SLOT(MessageTemplateHelper, GetMessageTemplate, 0),
        BUSINESS_SLOT(IMessageTemplate, GetHead, 0),
        BUSINESS_SLOT(IMessageTemplate, GetBody, 1),
        BUSINESS_SLOT(IMessageTemplate, IsUnsupported, 2),
        BUSINESS_SLOT(IMessageTemplate, SetValue, 3),
        BUSINESS_SLOT(IMessageTemplateHead, GetText, 0),
        BUSINESS_SLOT(IMessageTemplateHead, GetStyle, 1),
        BUSINESS_SLOT(IMessageTemplateBody, GetBlocks, 0),
        BUSINESS_SLOT(IMessageTemplateFieldItem, GetKey, 0),
        BUSINESS_SLOT(IMessageTemplateFieldItem, GetText, 1),
        BUSINESS_SLOT(IMessageTemplateFieldItem, IsName, 2),
        BUSINESS_SLOT(IMessageTemplateFieldItem, GetStyle, 3),
        BUSINESS_SLOT(IMessageTemplateFieldItem, GetLink, 4),
        BUSINESS_SLOT(IMessageTemplateFieldItem, IsEditable, 5),
        BUSINESS_SLOT(IMessageTemplateFieldItem, GetEventID, 6),
        BUSINESS_SLOT(IMessageTemplateFieldItem, GetEvent, 7),
        BUSINESS_SLOT(IMessageTemplateAttachmentInfo, GetTitle, 0),
        BUSINESS_SLOT(IMessageTemplateAttachmentInfo, GetDescription, 1),
        BUSINESS_SLOT(IMessageTemplateStyledText, GetText, 0),
        BUSINESS_SLOT(IMessageTemplateStyledText, GetStyle, 1),
        BUSINESS_SLOT(IMessageTemplateActionItem, GetText, 0),
        BUSINESS_SLOT(IMessageTemplateActionItem, GetEventID, 1),
        BUSINESS_SLOT(IMessageTemplateActionItem, GetEvent, 2),
        BUSINESS_SLOT(IMessageTemplateTextStyle, GetColor, 0),
        BUSINESS_SLOT(IMessageTemplateTextStyle, IsBold, 1),
        BUSINESS_SLOT(IMessageTemplateTextStyle, IsItalic, 2),
    });
}

} // namespace
} // namespace ns_vela_messager
