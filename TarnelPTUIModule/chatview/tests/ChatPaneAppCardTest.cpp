// App cards in the message list: their run (read from the message's template
// as the pane receives it), and presses on their triangle,
// buttons, links and attachment rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "business/MessageTemplateHelper.h"
#include "chatview/cards/VMPTCommonAppFileCell.h"
#include "chatview/cards/VMPTCommonAppImageCell.h"
#include "chatview/tests/AppCardTestSupport.h"
#include "chatview/tests/ChatListTestSupport.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "chatwindows/VMChatWindowController.h"
#include "sim/SimMessageTemplate.h"
#include "sim/SimPTApp.h"
#include "ui/Event.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// The chat window around the list, noting what cards ask of it.
class RecordingCardWindow final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 700), ui::WindowStyle::Titled)); }
    void showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell) override { menus.push_back(cell); }
    void sendAddonActionWithInfo(const base::Dictionary& info) override { actions.push_back(info); }

    std::vector<std::shared_ptr<VMPTBaseTextAttachmentCell>> menus;
    std::vector<base::Dictionary> actions;
};

// The live list in the chat window; the desktop's opens are recorded.
class ChatPaneAppCardTest : public ChatListTest {
protected:
    void SetUp() override
    {
        ChatListTest::SetUp();
        window->window()->contentView()->addSubview(m_list);
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        window.reset();
        ChatListTest::TearDown();
    }

    // The card as one run at the end of the list; the index of its character.
    uint64_t show(const std::shared_ptr<VMPTCommonAppCell>& card)
    {
        const uint64_t at = list().textStorage()->length();
        ui::AttributedString run = card->attachmentString();
        run.append("\u2029", list().textAttribute());
        list().textStorage()->appendAttributedString(run);
        return at;
    }
    // A press and release on a character of the card's text, as the window sends them.
    void press(uint64_t cardIndex, const VMPTCommonAppCell& card, uint64_t inCard)
    {
        const ui::Rect frame = list().frameOfAttachmentAtIndex(cardIndex);
        const ui::Point inCardPoint = pointOfCardCharacter(card, inCard);
        const ui::Point inWindow
            = list().convertPointToView({ frame.origin.x + inCardPoint.x, frame.origin.y + inCardPoint.y }, nullptr);
        const int number = window->window()->windowNumber();
        list().mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inWindow, number));
        list().mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, inWindow, number));
    }

    std::shared_ptr<RecordingCardWindow> window { std::make_shared<RecordingCardWindow>() };
    std::vector<std::string> opened;
};

// An app message is one card run: only its kind marked, the card over the
// template of its group's message, sending as the signed-in user.
TEST_F(ChatPaneAppCardTest, AnAppMessageIsOneCardRunOverItsTemplate)
{
    auto app = message("c1", kBob, at(0), 14, "{}");
    app->m_msgGroupID = std::string("g1");
    const auto run = list().contentStringFromMessage(app);
    ASSERT_EQ(run.length(), 2u);
    EXPECT_EQ(run.attributesAtIndex(0).customValue("UIType").intValue(), VMChatMessagesTextView::kCard);
    EXPECT_TRUE(run.attributesAtIndex(0).customValue("messageID").isNull());
    auto card = std::dynamic_pointer_cast<VMPTCommonAppCell>(run.attributesAtIndex(0).attachment->cell);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageID(), "c1");
    EXPECT_EQ(card->jid(), kMe);
    ASSERT_TRUE(card->data());
    EXPECT_EQ(card->data()->sessionID(), "g1");
    EXPECT_EQ(card->data()->messageID(), "c1");
    EXPECT_TRUE(list().contentStringFromMessage(message("c2", kBob, at(0), 14, "")).empty()) << "no body, no run";
}

// The triangle folds the two rows away (4 characters) and puts them back
// before the action row; the list measures the card again each time.
TEST_F(ChatPaneAppCardTest, TheTriangleFoldsTheAttachmentRowsAndBringsThemBack)
{
    auto card = CardModel().message("Report").attachment("a", 10).attachment("b", 20).actions({ "Go" }).cell();
    const uint64_t index = show(card);
    const std::u16string expanded = card->textStorage()->characters();
    const double expandedHeight = list().frameOfAttachmentAtIndex(index).size.height;
    const uint64_t triangle = cardCells<VMPTCommonAppExpandCell>(*card).front().first;

    press(index, *card, triangle);
    EXPECT_FALSE(card->isExpanded());
    EXPECT_EQ(card->textStorage()->length(), expanded.size() - 4);
    EXPECT_TRUE(cardCells<VMPTCommonAppFileCell>(*card).empty());
    EXPECT_EQ(card->attachementRange().length, 0u);
    EXPECT_LT(list().frameOfAttachmentAtIndex(index).size.height, expandedHeight);
    EXPECT_EQ(list().selectedRange(), (base::Range { index, 1 }));

    press(index, *card, triangle);
    EXPECT_TRUE(card->isExpanded());
    EXPECT_EQ(card->textStorage()->characters(), expanded);
    const auto rows = cardCells<VMPTCommonAppFileCell>(*card);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_LT(rows.back().first, cardCells<VMPTCommonAppActionCell>(*card).front().first);
    EXPECT_EQ(list().frameOfAttachmentAtIndex(index).size.height, expandedHeight);
}

// A button sends its command with the card's JID (empty without one); More
// asks for the overflow menu of the card.
TEST_F(ChatPaneAppCardTest, ButtonsAskTheChatWindowForTheActionOrTheOverflowMenu)
{
    for (const std::optional<std::string>& jid : { std::optional<std::string>(kMe), std::optional<std::string>() }) {
        window->actions.clear();
        window->menus.clear();
        auto card = CardModel().actions({ "Approve", "Reject", "Later" }, 2).cell();
        card->setJid(jid);
        const uint64_t index = show(card);
        const auto buttons = cardCells<VMPTCommonAppActionCell>(*card);
        ASSERT_EQ(buttons.size(), 2u);

        press(index, *card, buttons[0].first);
        base::Dictionary expected;
        expected.set("string", base::Value("cmd Approve"));
        expected.set("jid", base::Value(jid.value_or("")));
        ASSERT_EQ(window->actions.size(), 1u);
        EXPECT_EQ(window->actions[0], expected);
        EXPECT_TRUE(window->menus.empty());

        press(index, *card, buttons[1].first);
        EXPECT_EQ(window->actions.size(), 1u) << "More sends nothing";
        ASSERT_EQ(window->menus.size(), 1u);
        EXPECT_EQ(window->menus[0], card);
    }
}

// Links and attachment rows open web and mail addresses only; any other
// scheme (a file share) is dropped.
TEST_F(ChatPaneAppCardTest, LinksAndAttachmentRowsOpenOnlyWebAndMailAddresses)
{
    struct Case {
        const char* address;
        bool opens;
    };
    for (const Case& c : { Case { "https://a.example", true }, Case { "smb://a.example/share", false },
                           Case { "mailto:a@a.example", true } }) {
        opened.clear();
        auto card = CardModel().message("Open me", std::string(c.address)).attachment("doc", 10, std::string(c.address)).cell();
        const uint64_t index = show(card);
        press(index, *card, 0);
        press(index, *card, cardCells<VMPTCommonAppFileCell>(*card).front().first);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>(2, c.address) : std::vector<std::string>()) << c.address;
    }
}

// A received app message shows the card its template makes: the pane takes
// the message in from the messenger, the list builds its run, and the card's
// model is read from the template of the message's session.
class ChatPaneAppCardReceiveTest : public ChatPaneMessagesTest { };

TEST_F(ChatPaneAppCardReceiveTest, AReceivedAppMessageShowsTheCardOfItsTemplate)
{
    sim::SimMessageTemplate& source = ptApp().messageTemplateHelper().addTemplate(kSession, "a1");
    source.makeHead().text = "Build bot";
    source.body().addMessage().text = "Build 12 passed";
    sim::SimTemplateActionItem& deploy = source.body().addActions().addItem();
    deploy.text = "Deploy";
    deploy.event = "/deploy";
    Sim app;
    app.ofType(14).body = "[app message]";

    pane->receiveMessage(simMessage("a1", app), true, true);

    std::vector<std::shared_ptr<VMPTCommonAppCell>> cards;
    list().enumerateCellsOfKind<VMPTCommonAppCell>({ 0, list().textStorage()->length() },
                                                   [&](const std::shared_ptr<VMPTCommonAppCell>& card, base::Range) {
                                                       cards.push_back(card);
                                                       return true;
                                                   });
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(calls().last(&MessageTemplateHelper::GetMessageTemplate).arguments,
              std::tuple(QorString(kSession), QorString("a1")));
    const std::u16string text = cards[0]->textStorage()->characters();
    EXPECT_EQ(text.substr(0, 26), u"Build bot\u2029Build 12 passed\u2029");
    const auto buttons = cardCells<VMPTCommonAppActionCell>(*cards[0]);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].second->event(), "/deploy");
    EXPECT_EQ(buttons[0].second->name().string(), "Deploy");
}

} // namespace
} // namespace ptui::test
