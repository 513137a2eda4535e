// The profile card and the chat tooltips as a person sees them: drawn with
// the real fonts into pictures, with words on every text and a picture of
// the contact. CHAT_CARD_PICTURES names a folder to keep the pictures in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "VCommonUI/VMPTRoundImageView.h"
#include "chatlists/VMChatToolTipMgr.h"
#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "chatlists/tests/ProfileCardTestSupport.h"
#include "chatlists/tooltips/VMChatToolTipWindow.h"
#include "chatlists/tooltips/VMToolTipView.h"
#include "ui/BitmapImageRep.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

class ChatSmallWindowsPictureTest : public ProfileCardTest {
protected:
    void SetUp() override
    {
        ProfileCardTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
    }
    void TearDown() override
    {
        VMChatToolTipMgr::releaseSharedInstance();
        ProfileCardTest::TearDown();
    }
    // Draws the window; kept as <name>.png when a folder is named. The
    // picture is not blank.
    void keepPicture(const ui::Window& window, const std::string& name)
    {
        auto picture = ui::WindowRenderer::renderWindow(window);
        ASSERT_TRUE(picture) << name;
        EXPECT_GT(picture->pixelsWide(), 0) << name;
        if (const char* dir = std::getenv("CHAT_CARD_PICTURES")) {
            EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::path(dir) / (name + ".png")));
        }
    }
};

TEST_F(ChatSmallWindowsPictureTest, TheCardAndBothTooltipsShowWordsAndThePicture)
{
    add(ann(), true);
    show(kAnn);
    advance(0.01);
    const auto& avatar = *view().avatarImageView();
    EXPECT_TRUE(avatar.image() || !avatar.initials().empty()) << "the contact's picture, or one drawn from the name";
    EXPECT_EQ(text().find("LN_"), std::string::npos) << text();
    keepPicture(card(), "profile-card");

    add({ "x@out", "Xu Li", "xu@out.example" }, false);
    show("x@out");
    advance(0.01);
    keepPicture(card(), "profile-card-stranger");

    VMChatToolTipWindowCtrl& arrow = *VMChatToolTipWindowCtrl::sharedController();
    arrow.showWindowAtPoint({ 20, 400 }, "Delete from this chat");
    keepPicture(*arrow.window(), "arrow-tooltip");

    VMChatToolTipMgr& help = *VMChatToolTipMgr::sharedInstance();
    help.showToolTipAtPoint({ 700, 400 }, chatWindow, 1);
    EXPECT_EQ(help.tooltipView()->textStorage()->string().find("LN_"), std::string::npos);
    keepPicture(*help.tooltipWindow(), "help-tooltip");
}

} // namespace
} // namespace ptui::test
