// The edit panel and the recipient token field as a person sees them: drawn
// into pictures. EDIT_PANEL_PICTURES names a folder to keep them in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "chatlists/VMChatEditMessageViewController.h"
#include "chatlists/VMTokenScrollView.h"
#include "chatlists/VMTokenView.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "ui/BitmapImageRep.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"
#include "ui/test/UITest.h"

namespace {

using Pixel = ui::BitmapImageRep::Pixel;

// Puts real views into borderless windows, renders them, and reads single pixels back to check
// colours that the views' properties do not tell. It needs no messenger, only the plain UI
// fixture.
class EditPanelAndTokensPictureTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Text is measured from the font file, so wrapping and token widths follow the real
        // glyphs. The row count expected of the token field depends on this.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
    }
    // The picture is returned whether or not it is written to disk, because the tests go on to
    // read pixels from it.
    static ui::BitmapImageRepRef keepPicture(const ui::Window& window, const std::string& name)
    {
        auto picture = ui::WindowRenderer::renderWindow(window);
        if (const char* dir = std::getenv("EDIT_PANEL_PICTURES")) {
            EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::path(dir) / (name + ".png")));
        }
        return picture;
    }
    // The pixel at a point of the window's content (y up), at the picture's scale.
    static Pixel pixelAt(const ui::BitmapImageRep& picture, const ui::Window& window, ui::Point point)
    {
        // Picture rows count from the top while window points count from the bottom, hence the
        // flip. In a window 440 by 140 drawn 880 pixels wide the scale is 2, and the point (11.5,
        // 60) reads pixel (23, 160). The frame's height stands for the content's, which holds for
        // borderless windows.
        const double scale = picture.pixelsWide() / window.frame().size.width;
        return picture.colorAt(int(point.x * scale), int((window.frame().size.height - point.y) * scale));
    }
};

TEST_F(EditPanelAndTokensPictureTest, TheEditPanelShowsItsTextButtonsAndErrorLine)
{
    auto window = makeWindow(ui::Rect(200, 200, 440, 140), ui::WindowStyle::Borderless);
    auto panel = VMChatEditMessageViewController::create();
    auto view = panel->view();
    view->setFrame(ui::Rect(10, 10, 420, 107));
    view->setHidden(false);
    window->contentView()->addSubview(view);
    panel->replaceAttString(ui::AttributedString("The edited text of a message, long enough to show how it wraps in the panel."));
    panel->updateUIForError(VMChatEditMessageViewController::kNetworkError);
    window->makeKeyAndOrderFront();
    // The keyboard focus has to be given before the picture is taken, as the border's colour
    // depends on it.
    window->makeFirstResponder(panel->textView());

    auto picture = keepPicture(*window, "edit-panel-error");
    ASSERT_TRUE(picture);
    // The focused border, one point in from the panel's left edge.
    const Pixel border = pixelAt(*picture, *window, { 11.5, 60 });
    // The panel starts at x = 10, so 11.5 is the middle of the point that begins one in from its
    // edge. Asking for a margin of 40 accepts any clearly blue shade.
    EXPECT_GT(int(border.blue), int(border.red) + 40) << "blue while the text has the keyboard";
    // Save keeps its 29 points over the panel's bottom, above the error line.
    const ui::Rect save = panel->saveButton()->frame();
    EXPECT_EQ(save.origin.y, 29);
    EXPECT_GT(panel->errorLine()->frame().width(), 300) << "room for the whole line";
}

TEST_F(EditPanelAndTokensPictureTest, TheTokenFieldShowsRoundedTokensOnRowsAndTheInput)
{
    auto window = makeWindow(ui::Rect(200, 200, 360, 120), ui::WindowStyle::Borderless);
    auto scroll = VMTokenScrollView::create(ui::Rect(10, 10, 340, 100));
    auto tokens = VMTokenView::create(ui::Rect(0, 0, 338, 0));
    scroll->setDocumentView(tokens);
    scroll->setDrawsBackground(false);
    window->contentView()->addSubview(scroll);
    window->makeKeyAndOrderFront();
    for (const char* name : { "Ann Archer", "Bob Brown", "Cecilia Castellanos-Whitfield", "Dan" })
        tokens->arrangedObjects().emplace_back(name);
    // The names only become token views here. arrangedItems() is read after this call, in the
    // order the names were added.
    tokens->reflect();
    // Only the second token gets the focus, so one picture shows a plain token and a highlighted
    // one side by side.
    window->makeFirstResponder(tokens->arrangedItems().at(1));

    auto picture = keepPicture(*window, "token-field");
    ASSERT_TRUE(picture);
    // Converting to a null view gives window coordinates, which pixelAt() expects.
    auto inWindow = [&](const ui::ViewRef& view, ui::Point local) { return view->convertPointToView(local, nullptr); };
    const auto ann = tokens->arrangedItems().at(0);
    const auto bob = tokens->arrangedItems().at(1);
    // Away from the label and the mark: the token's own ground.
    const ui::Point annGround = inWindow(ann, { ann->frame().width() - 3, ann->frame().height() / 2 });
    const ui::Point bobGround = inWindow(bob, { bob->frame().width() - 3, bob->frame().height() / 2 });
    EXPECT_EQ(pixelAt(*picture, *window, annGround), (Pixel { 204, 221, 255, 255 }));
    const Pixel highlighted = pixelAt(*picture, *window, bobGround);
    // At 0.8 over white each channel gets 0.2 * 255 = 51 from the ground. Red below 100 therefore
    // means a token colour with red under about 61, and blue above 230 one with blue over about
    // 223.
    EXPECT_LT(highlighted.red, 100) << "blue at 0.8 over white";
    EXPECT_GT(highlighted.blue, 230);
    EXPECT_EQ(tokens->rows(), 3u) << "the long name takes the second row, the input the third";
}

} // namespace
