// The main window's clickable user name and the framed avatar view.
#include <gtest/gtest.h>

#include "core/VPAvatarLoader.h"
#include "phone/VMPTClickableTextField.h"
#include "phone/history/UserSIPMenuItemView.h"
#include "phone/widgets/VPFriendAvatarImageView.h"
#include "ptui/test/MainWindowTestSupport.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TextDrawingAttributes.h"

namespace ptui::test {
namespace {

// In the place of the main window, which opens the settings' account page.
class AccountActionRecorder final : public base::Object, public VMPTUserAccountActionProtocol {
public:
    void openSettingsAccount() override { ++opened; }
    // A count and not a flag, so that a click reported twice would fail the test.
    int opened { 0 };
};

class SmallPhoneViewsTest : public mainwindow::test::MainWindowTest { };

TEST_F(SmallPhoneViewsTest, TheMainWindowsNameOpensTheAccountSettingsThroughItsDelegate)
{
    open();
    const auto& name = outlets().myName;
    // Held by the test as well, because the count is read after the click.
    auto recorder = std::make_shared<AccountActionRecorder>();
    name->setActionDelegate(recorder);
    main().window()->makeKeyAndOrderFront();
    clickView(name);
    EXPECT_EQ(recorder->opened, 1);
    EXPECT_FALSE(name->isEditing()) << "a click never starts editing";
}

TEST_F(SmallPhoneViewsTest, WithoutADelegateAClickOnTheNameDoesNothing)
{
    auto window = makeWindow(ui::Rect(100, 100, 300, 100));
    auto name = VMPTClickableTextField::create(ui::Rect(10, 10, 200, 20));
    name->setStringValue("Rui Costa");
    window->contentView()->addSubview(name);
    window->makeKeyAndOrderFront();
    clickView(name);
    EXPECT_FALSE(name->isEditing());
    // Both sides are compared as responders, since the name field and the window's first responder
    // have different static types.
    EXPECT_NE(window->firstResponder().get(), static_cast<ui::Responder*>(name.get()));
    name->setActionDelegate(std::make_shared<AccountActionRecorder>());
    // Cleaning up must leave the field with no delegate, even one that was set just before.
    name->cleanup();
    EXPECT_EQ(name->actionDelegate(), nullptr);
    window->close();
}

TEST_F(SmallPhoneViewsTest, TheAvatarDrawsItsPictureOrTheDefaultInsideAGreyFrame)
{
    auto avatar = VPFriendAvatarImageView::create(ui::Rect(0, 0, 40, 40));
    const ui::ImageRef picture = ui::Image::placeholderNamed("portrait", ui::Size(8, 8));
    // The same view is drawn twice, first with the picture and then with none. The second pass
    // also shows that the earlier picture is not kept.
    for (const ui::ImageRef& image : { picture, ui::ImageRef() }) {
        avatar->setImage(image);
        ui::GraphicsContext context;
        // Makes this context the current one while the scope lives, so the drawing is recorded in
        // it. A new context for each pass starts with an empty list.
        ui::GraphicsContext::CurrentScope scope(&context);
        avatar->drawRect(avatar->bounds());
        const auto& ops = context.operations();
        using Kind = ui::DrawOperation::Kind;
        // Fatal because the checks below go by position: 0 clears the bounds, 2 strokes the frame
        // and 4 draws the image. The closing restore matches the save, so the drawing state does
        // not leak to what is drawn next.
        ASSERT_EQ(context.kinds(), (std::vector<Kind> { Kind::FillRect, Kind::Save, Kind::StrokeRect, Kind::FillRect, Kind::DrawImage,
                                                         Kind::Restore }));
        EXPECT_EQ(ops[0].color->alphaComponent(), 0) << "the bounds cleared to transparent";
        EXPECT_TRUE(ops[2].color->isEqualToColor(*ui::Color::colorWithDeviceWhite(0.8, 1)));
        // The 40 by 40 bounds less 1 on each side, which leaves room for the frame.
        EXPECT_EQ(ops[4].rect, ui::Rect(1, 1, 38, 38));
        if (image) {
            EXPECT_EQ(ops[4].image, image);
        } else {
            // Only the presence is compared: if no default avatar can be loaded, the view has to
            // draw with no image as well.
            EXPECT_EQ(ops[4].image != nullptr, VPAvatarLoader::defaultAvatarImage() != nullptr) << "the default avatar";
        }
        EXPECT_TRUE(ops[4].respectFlipped);
    }
}

TEST_F(SmallPhoneViewsTest, TheContactMenuItemViewBandsAHighlightedItemAndBoldensItsTitle)
{
    auto menu = ui::Menu::create();
    auto item = ui::MenuItem::create("Dial 4155550188", [](ui::MenuItem&) { }, "dial:");
    menu->addItem(item);
    auto view = UserSIPMenuItemView::create(ui::Rect(0, 0, 200, 24));
    // Ties the view to its item, from which it gets the title to draw and the highlighted state.
    item->setView(view);
    // What the view draws, plain and highlighted, while the menu is open.
    std::vector<ui::DrawOperation> drawn[2];
    // The script runs while the menu counts as open, so the drawing has to happen inside it. The
    // recorded operations are copied out and checked once the menu has closed.
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest&) {
        for (int highlighted = 0; highlighted < 2; ++highlighted) {
            // A null item takes the highlight away, which gives the plain pass first.
            menu->highlightItem(highlighted ? item : nullptr);
            ui::GraphicsContext context;
            ui::GraphicsContext::CurrentScope scope(&context);
            view->drawRect(view->bounds());
            drawn[highlighted] = context.operations();
        }
        return ui::MenuChoice::none();
    });
    menu->popUpMenuPositioningItem(nullptr, ui::Point(0, 0), nullptr);
    // The script is set for all menus and refers to local variables of this test, so leaving it in
    // place would give a later menu dangling references.
    ui::Menu::setPopUpScript(nullptr);
    for (int highlighted = 0; highlighted < 2; ++highlighted) {
        const auto& ops = drawn[highlighted];
        // A plain item draws its text alone. A highlighted one draws the band first and the text
        // over it, so the text is the last operation either way.
        ASSERT_EQ(ops.size(), highlighted ? 2u : 1u);
        const auto& text = ops.back();
        EXPECT_EQ(text.text, "Dial 4155550188");
        // Insets of 28 on the left and right leave 144 of the 200 width. The text box reaches 2
        // beyond the 24 high view at top and bottom, which makes 28.
        EXPECT_EQ(text.rect, ui::Rect(28, -2, 144, 28));
        EXPECT_EQ(ui::TextDrawingAttributes::fromDictionary(text.attributes).font->pointSize(), 13);
        if (highlighted) {
            EXPECT_DOUBLE_EQ(ops[0].color->alphaComponent(), 0.2);
        }
    }
}

} // namespace
} // namespace ptui::test
