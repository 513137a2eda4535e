// The chat windows' small views: the notify bar's texts, links and file
// names, the input area's reasons, and the history background.
#include "ChatWindowTestSupport.h"

#include "VCommonUI/VPBundleHelper.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "core/PTManagers.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Event.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// The settings window as far as it is opened: the tabs asked for.
class ViewsTestSettingWindow final : public VMSettingWindowController {
public:
    static std::shared_ptr<ViewsTestSettingWindow> make()
    {
        std::shared_ptr<ViewsTestSettingWindow> made(new ViewsTestSettingWindow());
        made->init();
        return made;
    }
    void showSettings() override { }
    void openToolbarItemIndex(int index) override { tabs.push_back(index); }
    std::vector<int> tabs;
};

class ViewsTestHistoryDelegate final : public VMChatHistoryBackgroundViewDelegate {
public:
    void adjustLocation() override { ++adjusted; }
    int adjusted { 0 };
};

class ChatWindowViewsTest : public ChatWindowTest {
protected:
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        ChatWindowTest::TearDown();
    }
    // A window hosting the view, so that clicks reach it through hit-testing.
    ui::WindowRef host(const ui::ViewRef& view)
    {
        auto made = ui::Window::create(ui::Rect(0, 0, view->frame().size.width, view->frame().size.height), 0);
        made->contentView()->addSubview(view);
        return made;
    }
    // The middle of the characters, in the view's coordinates.
    static ui::Point pointOfCharacters(VMChatNotifyView& bar, base::Range characters)
    {
        auto layout = bar.layoutManager();
        layout->ensureLayoutForTextContainer(bar.textContainer().get());
        const ui::Rect box = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(characters),
                                                               bar.textContainer().get());
        const double containerHeight = bar.textContainer()->containerSize().height;
        return { box.origin.x + box.size.width / 2 + bar.offset(),
                 box.origin.y + box.size.height / 2 + (bar.bounds().size.height - containerHeight) / 2 - 2 };
    }
};

TEST_F(ChatWindowViewsTest, AFileNameIsShortenedAroundItsMiddleAndQuoted)
{
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 400, 36));
    const struct Case {
        std::string name;
        std::optional<std::string> shortened;
    } cases[] = {
        { "abcdefghijklmnop.pdf", "\"abcd...mnop.pdf\"" },
        { "abcdefg.pdf", std::nullopt },
        { "abcdefghijklmnop", "\"abcd...mnop\"" },
        { "", std::nullopt },
        // A cut never falls inside a surrogate pair: the pair goes whole.
        { "abc\xF0\x9F\x98\x80" "defghijklmn.txt", "\"abc...klmn.txt\"" },
    };
    for (const auto& c : cases) {
        bar->setFileName(c.name);
        EXPECT_EQ(bar->getTruncatingNameString(3), c.shortened) << c.name;
    }
}

TEST_F(ChatWindowViewsTest, NoticeTextsByTypeWithTheirCloseButton)
{
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 600, 36));
    const struct Case {
        uint64_t type;
        std::string name;
        std::string text;
        bool closes;
    } cases[] = {
        { 14, "Ann", "To decrypt the messages, Ann must be online and a decryption key must be available.", true },
        { 14, "", "To decrypt the messages, at least one group member must be online and a decryption key must be available.", true },
        { 10, "", "Connecting...", false },
        { 2, "a.png", "\xEF\xBF\xBC\"a.png\" failed to send", false }, // the icon, then the text
        { 0, "plain words", "plain words", false },
    };
    for (const auto& c : cases) {
        bar->setFileName(c.name);
        bar->setNotifyInfo(c.type);
        EXPECT_EQ(bar->content()->string(), c.text) << c.type;
        EXPECT_EQ(bar->isShowButton(), c.closes) << c.type;
        EXPECT_EQ(bar->offset(), c.closes ? 30 : 10) << c.type;
    }
}

TEST_F(ChatWindowViewsTest, TheLearnMoreWordsOpenTheHelpArticleAndOtherWordsNothing)
{
    messenger().setRetention(std::array<int64_t, 3> { 0, 0, 7 });
    std::vector<std::string> opened;
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 800, 42));
    auto window = host(bar);
    bar->setNotifyInfo(VMChatNotifyView::kRetention);
    const std::string text = bar->content()->string();
    const std::string learnMore = VPBundleHelper::localizedString("LN_Msg_Learn_More_33477");
    const size_t at = text.rfind(learnMore);
    ASSERT_NE(at, std::string::npos);
    const base::Range link { base::utf16OffsetFromUtf8(text, at), base::utf16Length(learnMore) };

    auto click = [&](ui::Point inView) {
        const ui::Point inWindow = bar->convertPointToView(inView, nullptr);
        bar->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inWindow, window->windowNumber()));
    };
    click(pointOfCharacters(*bar, { 3, 1 }));
    EXPECT_TRUE(opened.empty());
    click(pointOfCharacters(*bar, link));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].ends_with("/knowledge/articles/115005516426")) << opened[0];
}

TEST_F(ChatWindowViewsTest, ARetentionNoticeWithoutATimeKeepsOnlyItsIcon)
{
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 600, 42));
    bar->setNotifyInfo(VMChatNotifyView::kRetentionWithSettings);
    EXPECT_EQ(bar->content()->length(), 1u);
}

TEST_F(ChatWindowViewsTest, TheInputAreaSaysWhyTheUserCannotType)
{
    const std::string longName = "Abcdefghijklmnopqrstuvwxy"; // 25 characters
    const std::string cut = "Abcdefghijklmnopq...";
    const struct Case {
        uint64_t status;
        std::string name;
        std::string text; // empty: hidden
    } cases[] = {
        { 7, longName, "You have already blocked " + cut + " and cannot send or receive messages from that person. You can unblock " + cut + " from Settings" },
        { 4, "Ann", "Waiting for Ann to get online..." },
        { 4, "", "" },
        { 6, "", "You cannot chat with a Vela Room." },
        { 3, "", "" },
        { 0, "", "" },
    };
    for (const auto& c : cases) {
        auto area = VMChatWindowLeftDownView::create(ui::Rect(0, 0, 500, 120));
        area->setName(c.name);
        area->setStatus(c.status);
        SCOPED_TRACE(c.status);
        if (c.status == 0 || c.status == 3) {
            EXPECT_TRUE(area->textView()->isHidden());
        } else {
            EXPECT_FALSE(area->textView()->isHidden());
            EXPECT_EQ(area->textView()->textStorage()->string(), c.text);
        }
        if (c.status == 7) {
            EXPECT_EQ(area->name(), cut);
        }
    }
}

TEST_F(ChatWindowViewsTest, ClickingSettingsInTheBlockedNoticeOpensTheBlockedTabOnly)
{
    auto area = VMChatWindowLeftDownView::create(ui::Rect(0, 0, 500, 120));
    auto window = host(area);
    area->setName("Ann");
    area->setStatus(VMChatWindowLeftDownView::kBlockedStatus);
    const ui::Rect action = area->actionRect();
    ASSERT_GT(action.size.width, 0);
    ASSERT_GT(action.size.height, 0);
    auto login = ptmanagers::loginController();
    ASSERT_TRUE(login);
    login->destroySettingWindow();
    auto settings = ViewsTestSettingWindow::make();
    login->setSettingWindowController(settings);
    auto click = [&](ui::Point inView) {
        area->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, area->convertPointToView(inView, nullptr),
                                               window->windowNumber()));
    };
    click({ 5, 5 });
    EXPECT_TRUE(settings->tabs.empty());
    click({ action.origin.x + action.size.width / 2, action.origin.y + action.size.height / 2 });
    EXPECT_EQ(settings->tabs, std::vector<int> { VMChatWindowLeftDownView::kBlockedSettingsTab });
    login->destroySettingWindow();
}

TEST_F(ChatWindowViewsTest, TheHistoryBackgroundAsksItsDelegateAfterAFrameChangeNotAtOnce)
{
    auto background = VMChatHistoryBackgroundView::create(ui::Rect(0, 0, 300, 200));
    auto delegate = std::make_shared<ViewsTestHistoryDelegate>();
    background->setDelegate(delegate);
    background->setFrame(ui::Rect(0, 0, 320, 200));
    EXPECT_EQ(delegate->adjusted, 0);
    advance(0.01);
    EXPECT_EQ(delegate->adjusted, 1);
}

} // namespace
} // namespace ptui::test
