// An app message's card model read from the message's template through the
// running module's business interface.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "business/IMessageTemplate.h"
#include "business/ITNPTAppAPI.h"
#include "business/MessageTemplateHelper.h"
#include "chatview/cards/VMCommonAppData.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMessageTemplate.h"
#include "sim/SimPTApp.h"
#include "ui/Color.h"

namespace ptui::test {
namespace {

using Template = ns_vela_messager::IMessageTemplate;
using Text = VMCommonAppData::Text;

// The tests fill the simulated template through card() and then build the model with model(). Both
// use the IDs "s1" and "m1", which is what makes the model find that template.
class AppCardModelTest : public PreMeetingTest {
protected:
    sim::SimMessageTemplate& card() { return ptApp().messageTemplateHelper().addTemplate("s1", "m1"); }
    std::shared_ptr<VMCommonAppData> model() { return VMCommonAppData::initWithSessionID("s1", "m1"); }

    template <class Shape>
    static const Shape& block(const VMCommonAppData& data, size_t index)
    {
        // A wrong index or a block of another shape throws, through at() or std::get, so a
        // misplaced block fails the test instead of being misread.
        return std::get<Shape>(data.bodyItems().at(index));
    }
};

bool hasChannels(const ui::ColorRef& color, int red, int green, int blue)
{
    // Channels are fractions of 1, so they are scaled and rounded rather than truncated: 0x1A is
    // 26, and 26 / 255.0 * 255 could land just below 26 and be cut to 25. A null colour matches
    // nothing.
    const auto channel = [](double value) { return static_cast<int>(std::lround(value * 255)); };
    return color && channel(color->redComponent()) == red && channel(color->greenComponent()) == green
        && channel(color->blueComponent()) == blue;
}

// Each construction step copies its part in full: a message, a field, an
// attachment with title and description, and actions, in template order.
TEST_F(AppCardModelTest, EveryKindOfBlockIsCopiedInTemplateOrder)
{
    sim::SimMessageTemplate& source = card();
    source.unsupported = true;
    source.makeHead().text = "Build bot";
    sim::SimTemplateMessage& message = source.body().addMessage();
    message.text = "Build 12 passed";
    message.link = "https://ci.example/12";
    message.eventId = "e-msg";
    message.event = "/rerun";
    sim::SimTemplateFieldItem& field = source.body().addFields().addItem();
    field.key = "Branch";
    field.text = "main";
    field.isName = true;
    field.editable = true;
    field.eventId = "e-field";
    sim::SimTemplateAttachments& attachment = source.body().addAttachments();
    attachment.resourceUrl = "https://ci.example/log.txt";
    attachment.imageUrl = "https://ci.example/log.png";
    attachment.extension = "txt";
    attachment.size = 2048;
    sim::SimTemplateStyledText& title = attachment.makeInformation().makeTitle();
    title.text = "log.txt";
    title.makeStyle().bold = true;
    // This second makeInformation() has to reach the same information as the first, since title
    // and description are both expected in one attachment below.
    attachment.makeInformation().makeDescription().text = "Full log";
    sim::SimTemplateActionItem& action = source.body().addActions().addItem();
    action.text = "Deploy";
    action.event = "/deploy";
    action.eventId = "e-act";

    const auto data = model();

    EXPECT_TRUE(data->isUnsupportMessage());
    ASSERT_TRUE(data->head());
    EXPECT_EQ(data->head()->text(), "Build bot");
    // Message, fields, attachment and actions make four blocks; the head is held apart and is not
    // counted. The assertion stops the test before the indexes below are used.
    ASSERT_EQ(data->bodyItems().size(), 4u);
    const auto& messageItem = *block<std::shared_ptr<VMCommonAppMessageItem>>(*data, 0);
    EXPECT_EQ(std::tuple(messageItem.type(), messageItem.text(), messageItem.link(), messageItem.eventID(), messageItem.event()),
              std::tuple(kCommonAppItemMessage, Text("Build 12 passed"), Text("https://ci.example/12"), Text("e-msg"), Text("/rerun")));
    const auto& fieldItem = *block<VMCommonAppData::Fields>(*data, 1).at(0);
    // The template field sets no value, so value() stays empty although the text is "main".
    EXPECT_EQ(std::tuple(fieldItem.type(), fieldItem.key(), fieldItem.text(), fieldItem.value(), fieldItem.eventID()),
              std::tuple(kCommonAppItemField, Text("Branch"), Text("main"), Text(), Text("e-field")));
    EXPECT_TRUE(fieldItem.isName());
    EXPECT_TRUE(fieldItem.isEditalbe());
    const auto& attachItem = *block<std::shared_ptr<VMCommonAppAttachItem>>(*data, 2);
    // The attachment has no text of its own in the template: its text and its bold flag come from
    // the title inside the information.
    EXPECT_EQ(std::tuple(attachItem.type(), attachItem.text(), attachItem.resourceUrl(), attachItem.imageUrl(), attachItem.extention(), attachItem.size()),
              std::tuple(kCommonAppItemAttachment, Text("log.txt"), Text("https://ci.example/log.txt"), Text("https://ci.example/log.png"), Text("txt"), int64_t { 2048 }));
    EXPECT_TRUE(attachItem.isBold());
    ASSERT_TRUE(attachItem.descriptionItem());
    EXPECT_EQ(attachItem.descriptionItem()->text(), "Full log");
    // A description is a plain base item and carries the head type, not the attachment type.
    EXPECT_EQ(attachItem.descriptionItem()->type(), kCommonAppItemHead);
    const auto& actions = block<VMCommonAppData::Actions>(*data, 3);
    ASSERT_EQ(actions.array.size(), 1u);
    EXPECT_EQ(std::tuple(actions.array[0]->type(), actions.array[0]->text(), actions.array[0]->event(), actions.array[0]->eventID()),
              std::tuple(kCommonAppItemAction, Text("Deploy"), Text("/deploy"), Text("e-act")));
    // The host is asked with the session ID first and the message ID second.
    EXPECT_EQ(calls().last(&MessageTemplateHelper::GetMessageTemplate).arguments, std::tuple(Qor::CStringT<char>("s1"), Qor::CStringT<char>("m1")));
}

// Only "#" and six hexadecimal digits make a colour; bold and italic are
// taken whenever the style fills them. The head exists without a text.
TEST_F(AppCardModelTest, StyleColourIsReadOnlyFromHashAndSixDigits)
{
    struct Case {
        const char* color;
        bool set;
    };
    // The refused forms are, in order: no hash, seven digits, another character in place of the
    // hash, a digit beyond F, and an empty string.
    const Case cases[] = {
        { "#1A2B3C", true }, { "1A2B3C", false }, { "#1A2B3C4", false },
        { "X1A2B3C", false }, { "#1A2B3G", false }, { "", false },
    };
    for (const Case& c : cases) {
        sim::SimTemplateTextStyle& style = card().makeHead().makeStyle();
        style.color = c.color;
        // Italic is set in every case and bold in none, which shows that a refused colour does not
        // discard the rest of the style.
        style.italic = true;
        const auto data = model();
        ASSERT_TRUE(data->head()) << c.color;
        EXPECT_EQ(data->head()->text(), std::nullopt);
        EXPECT_EQ(data->head()->type(), kCommonAppItemHead);
        EXPECT_TRUE(data->head()->isItalic()) << c.color;
        EXPECT_FALSE(data->head()->isBold()) << c.color;
        // "#1A2B3C" splits into the pairs 1A, 2B and 3C, that is red 26, green 43 and blue 60.
        if (c.set)
            EXPECT_TRUE(hasChannels(data->head()->color(), 0x1A, 0x2B, 0x3C)) << c.color;
        else
            EXPECT_FALSE(data->head()->color()) << c.color;
    }
}

TEST_F(AppCardModelTest, ActionsKeepTheirLimitOrSixAndAnEmptyBlockAddsNothing)
{
    sim::SimMessageTemplate& source = card();
    // This block sets no limit and is the one expected to come out with 6.
    source.body().addActions().addItem().text = "A";
    sim::SimTemplateActions& limited = source.body().addActions();
    limited.limit = 3;
    limited.addItem().text = "B";
    source.body().addActions().listed = true; // listed, no item
    source.body().addActions();               // the listing fails
    // The block has an entry but no item behind it, so it must vanish like the two above.
    source.body().addActions().addMissingItem();

    const auto data = model();

    // Five blocks go in and two come out, so index 1 is the block limited to 3.
    ASSERT_EQ(data->bodyItems().size(), 2u);
    EXPECT_EQ(block<VMCommonAppData::Actions>(*data, 0).limited, 6);
    EXPECT_EQ(block<VMCommonAppData::Actions>(*data, 1).limited, 3);
    EXPECT_EQ(block<VMCommonAppData::Actions>(*data, 1).array.at(0)->text(), "B");
}

// Two empty fields still make a block of two; a block without fields, a
// block of a kind the card does not show and a block whose kind does not
// match its interface add nothing, and the blocks after them are read.
TEST_F(AppCardModelTest, UnknownAndEmptyBlocksAreSkippedAndTheNextIsRead)
{
    sim::SimMessageTemplate& source = card();
    sim::SimTemplateFields& twoEmpty = source.body().addFields();
    twoEmpty.addItem();
    twoEmpty.addItem();
    source.body().addFields().listed = true;
    source.body().addBlock(2);
    // The kind says message, but the block has no message interface to match it.
    source.body().addBlock(ns_vela_messager::kMessageTemplateBlockMessage);
    source.body().addMissingBlock();
    // An attachment with nothing filled in still makes a block, unlike a fields block without
    // fields.
    source.body().addAttachments();
    source.body().addMessage().text = "after";

    const auto data = model();

    // Of seven blocks the two empty fields, the bare attachment and the last message remain, in
    // that order.
    ASSERT_EQ(data->bodyItems().size(), 3u);
    const auto& fields = block<VMCommonAppData::Fields>(*data, 0);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->text(), std::nullopt);
    EXPECT_EQ(fields[1]->key(), std::nullopt);
    const auto& attachment = *block<std::shared_ptr<VMCommonAppAttachItem>>(*data, 1);
    EXPECT_EQ(std::tuple(attachment.text(), attachment.size(), attachment.descriptionItem()), std::tuple(Text(), int64_t { 0 }, nullptr));
    EXPECT_EQ(block<std::shared_ptr<VMCommonAppMessageItem>>(*data, 2)->text(), "after");
}

// A text is kept only when the template fills it with non-empty UTF-8.
TEST_F(AppCardModelTest, TextsThatAreNotFilledOrNotUTF8StayNil)
{
    sim::SimTemplateMessage& message = card().body().addMessage();
    // 0xC3 opens a two-byte UTF-8 sequence and nothing follows it, so the whole text is refused.
    // With 0xA9 after it, as in the event below, it is a valid "é".
    message.text = "caf\xC3";
    message.link = "";
    message.event = "caf\xC3\xA9";

    const auto data = model();

    const auto& item = *block<std::shared_ptr<VMCommonAppMessageItem>>(*data, 0);
    // The event ID was never filled, the link is empty and the text is malformed; all three read
    // as nil, and only the event survives.
    EXPECT_EQ(std::tuple(item.text(), item.link(), item.eventID(), item.event()), std::tuple(Text(), Text(), Text(), Text("caf\xC3\xA9")));
}

TEST_F(AppCardModelTest, WithoutIDsOrHelperOrTemplateTheModelIsEmpty)
{
    // A template does exist for "s1" and "m1", so each empty model below is due to its case and
    // not to missing data.
    card().makeHead().text = "Build bot";
    struct Case {
        Text sessionID;
        Text messageID;
        bool helper;
        bool asksHost;
    };
    // An empty or absent ID ends the work before the host is asked. The last two rows do ask: one
    // gets no helper, the other a helper that has no template for "m2".
    const Case cases[] = {
        { "", "m1", true, false }, { "s1", std::nullopt, true, false },
        { "s1", "m1", false, true }, { "s1", "m2", true, true },
    };
    for (const Case& c : cases) {
        // Set on every pass, because the third case turns the helper off and the fourth needs it
        // back.
        ptApp().setHelperAvailable(sim::PTAppHelper::MessageTemplateHelper, c.helper);
        layer().calls().clear();
        const auto data = VMCommonAppData::initWithSessionID(c.sessionID, c.messageID);
        // Even then a model object is returned, with no head and no blocks, so callers need not
        // expect null.
        EXPECT_EQ(std::tuple(data->head(), data->bodyItems().size(), data->isUnsupportMessage()), std::tuple(nullptr, 0u, false));
        EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::GetMessageTemplateHelper), c.asksHost ? 1u : 0u);
    }
}

// The event ID goes first, the value second; an empty value or event ID
// answers NO without a call to the host.
TEST_F(AppCardModelTest, SetValueWritesThroughTheTemplate)
{
    card().body().addFields().addItem().eventId = "e-field";
    const auto data = model();
    // Building the model has already asked for the helper; without clearing, the count of 0 below
    // could not hold.
    layer().calls().clear();

    EXPECT_FALSE(data->setValue("", "e-field"));
    EXPECT_FALSE(data->setValue("x", std::nullopt));
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::GetMessageTemplateHelper), 0u);

    EXPECT_TRUE(data->setValue("42", "e-field"));
    // The order is reversed on the way: setValue takes the value first, the template takes the
    // event ID first.
    EXPECT_EQ(calls().last(&Template::SetValue).arguments, std::tuple(Qor::CStringT<char>("e-field"), Qor::CStringT<char>("42")));
    // No field carries this event ID, so the answer is NO although both arguments are filled.
    EXPECT_FALSE(data->setValue("42", "e-other"));
}

} // namespace
} // namespace ptui::test
