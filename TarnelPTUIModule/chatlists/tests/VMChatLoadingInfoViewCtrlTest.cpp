// The loading placeholder of the chat content lists: its three looks, their
// layout and its Retry button.
#include <gtest/gtest.h>

#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// An owner of the placeholder that counts its retries.
class LoadingInfoRetryCounter final : public base::Object, public VMChatLoadingInfoViewCtrlDelegate {
public:
    // The sender's address is kept, so a test can check which placeholder asked as well as how
    // often. The pointers are only compared and own nothing.
    void onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder) override { retried.push_back(&placeholder); }
    std::vector<VMChatLoadingInfoViewCtrl*> retried;
};

// An owner that does not listen for retries.
class LoadingInfoDeafOwner final : public base::Object { };

class VMChatLoadingInfoViewCtrlTest : public PreMeetingTest {
protected:
    // Loading can yield null, which the first test rules out before it uses the placeholder.
    std::shared_ptr<VMChatLoadingInfoViewCtrl> placeholder = VMChatLoadingInfoViewCtrl::loadFromInterfaceFile();
};

TEST_F(VMChatLoadingInfoViewCtrlTest, EachTypeShowsItsMessageAndOnlyItsParts)
{
    ASSERT_NE(placeholder, nullptr) << "the interface makes a live placeholder";
    const struct {
        int64_t type;
        const char* message;
        bool picture;
        bool retry;
    } cases[] = {
        { VMChatLoadingInfoViewCtrl::kLoadingError, "Loading error,", false, true },
        { VMChatLoadingInfoViewCtrl::kLoading, "Loading...", true, false },
        { VMChatLoadingInfoViewCtrl::kNoContent, "No content.", false, false },
    };
    // One placeholder goes through all the types in turn, so each type must also hide what the one
    // before it showed, such as the Retry button when the error gives way to loading.
    for (const auto& c : cases) {
        placeholder->setType(c.type);
        EXPECT_EQ(placeholder->type(), c.type);
        EXPECT_EQ(placeholder->infoField()->stringValue(), c.message);
        EXPECT_EQ(placeholder->imageView()->isHidden(), !c.picture) << c.type;
        EXPECT_EQ(placeholder->retryButton()->isHidden(), !c.retry) << c.type;
    }
    // The number is stored although no look belongs to it. The loop ended on the empty look, so
    // that message is what stays.
    placeholder->setType(7);
    EXPECT_EQ(placeholder->type(), 7);
    EXPECT_EQ(placeholder->infoField()->stringValue(), "No content.") << "an unknown type changes nothing on screen";
}

TEST_F(VMChatLoadingInfoViewCtrlTest, TheErrorAndItsRetryButtonAreCentredAsAPair)
{
    const ui::Size area = placeholder->view()->frame().size;
    placeholder->setType(VMChatLoadingInfoViewCtrl::kLoadingError);
    const ui::Rect message = placeholder->infoField()->frame();
    const ui::Rect button = placeholder->retryButton()->frame();
    EXPECT_EQ(button.origin.x, message.maxX() + 2);
    // The gap of 2 is not counted in the centring. With an area 300 wide, a message of 80 and a
    // button of 60, the message starts at (300 - 80 - 60) / 2 = 80 and the button at 162.
    EXPECT_DOUBLE_EQ(message.origin.x, (area.width - message.size.width - button.size.width) / 2);
    // Message and button are each centred by their own height and then moved by the same 10, so
    // their middles line up even if their heights differ.
    EXPECT_DOUBLE_EQ(message.origin.y, (area.height - message.size.height) / 2 + 10);
    EXPECT_DOUBLE_EQ(button.origin.y, (area.height - button.size.height) / 2 + 10);

    placeholder->setType(VMChatLoadingInfoViewCtrl::kLoading);
    // The message is placed from the picture's origin here, not from the middle of the area, so
    // moving the picture moves the text too.
    EXPECT_DOUBLE_EQ(placeholder->infoField()->frame().origin.y, placeholder->imageView()->frame().origin.y - 15);
    EXPECT_NE(placeholder->imageView()->image(), nullptr) << "the contents picture";
    // With neither picture nor button left, the text is centred alone; space kept for the hidden
    // button would shift it to the left.
    placeholder->setType(VMChatLoadingInfoViewCtrl::kNoContent);
    const ui::Rect empty = placeholder->infoField()->frame();
    EXPECT_DOUBLE_EQ(empty.origin.x, (area.width - empty.size.width) / 2);
}

TEST_F(VMChatLoadingInfoViewCtrlTest, RetryTellsOnlyAnOwnerThatListens)
{
    auto window = makeWindow(ui::Rect(0, 0, 300, 200));
    window->contentView()->addSubview(placeholder->view());
    window->makeKeyAndOrderFront();
    placeholder->setType(VMChatLoadingInfoViewCtrl::kLoadingError);
    // The first click comes with no delegate set at all, which must pass without effect.
    clickView(placeholder->retryButton());
    auto stranger = std::make_shared<LoadingInfoDeafOwner>();
    // This owner lacks the delegate interface, so a retry has to check for it before calling.
    placeholder->setDelegate(stranger);
    clickView(placeholder->retryButton());

    auto owner = std::make_shared<LoadingInfoRetryCounter>();
    placeholder->setDelegate(owner);
    clickView(placeholder->retryButton());
    // Three clicks were made, but just the last one had a listener, so exactly one entry is
    // expected.
    EXPECT_EQ(owner->retried, std::vector<VMChatLoadingInfoViewCtrl*> { placeholder.get() });
}

} // namespace
} // namespace ptui::test
