// Pictures of the chat settings' sheets and menus for a person to look at:
// the keyword and contact sheets, the reset confirmation, the blocked-users
// sheet, and the presence and do-not-disturb menus drawn item by item.
// NOTIFICATION_SHEETS_PICTURES names a folder to keep them in; the test's
// temporary folder holds them otherwise. The checks: every text fits its
// control, so nothing is cut.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ExceptionSheetTestSupport.h"
#include "VCommonUI/VMPlaceholderTextView.h"
#include "VCommonUI/VMTextField.h"
#include "settings/notifications/InstantMessageView.h"
#include "ui/IndexSet.h"
#include "base/NotificationCenter.h"
#include "settings/DoNotDisturbMenu.h"
#include "settings/UserStatusMenu.h"
#include "settings/VMNotiContactsWnd.h"
#include "settings/VMNotiKeywordsWnd.h"
#include "settings/blocked/BlockedUsersView.h"
#include "settings/exceptions/VMNotiContactsView.h"
#include "settings/exceptions/VMNotiKeywordsView.h"
#include "sim/SimBuddy.h"
#include "ui/BitmapImageRep.h"
#include "ui/Color.h"
#include "ui/ControlState.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Renders sheets and menus into PNG files and measures their texts against the room they have. The
// sheet tests fill the simulated messenger or manager where needed, open the sheet through the
// settings window's buttons and pass each state to keep(), which writes it into the folder chosen
// here. The menus are drawn by menuPicture() instead. No picture is compared with a stored one: a
// test fails on a picture that is missing or not written, or on a text too wide for its place.
std::filesystem::path pictureFolder()
{
    // A variable that is set but empty still counts as set; the names then resolve against the
    // working directory.
    if (const char* dir = std::getenv("NOTIFICATION_SHEETS_PICTURES"))
        return dir;
    return ::testing::TempDir();
}

// A menu as the platform lays it out: visible items in rows, separators as
// lines, a check mark column, the image, the title (attributed titles in
// their own font and colour) and an arrow for a submenu.
ui::BitmapImageRepRef menuPicture(const ui::Menu& menu)
{
    constexpr double kRow = 22;
    constexpr double kSeparatorRow = 11;
    constexpr double kWidth = 260;
    // The 8 points are a margin of 4 above and 4 below. Three plain items and a separator give 8 +
    // 3 * 22 + 11 = 85. This sum must skip and size items as the drawing loop does, or rows would
    // run off the picture.
    double height = 8;
    for (const auto& item : menu.items())
        height += item->isHidden() ? 0 : (item->isSeparatorItem() ? kSeparatorRow : kRow);
    return ui::WindowRenderer::renderDrawing(ui::Size(kWidth, height), [&] {
        auto* context = ui::GraphicsContext::current();
        context->setFillColor(ui::Color::colorWithSRGBRed(0.96, 0.96, 0.96, 1));
        context->fillRect(ui::Rect(0, 0, kWidth, height));
        // Drawing goes downwards while y grows upwards. Each row subtracts its height before it
        // draws, so inside the loop this is the lower edge of the current row.
        double top = height - 4;
        for (const auto& item : menu.items()) {
            if (item->isHidden())
                continue;
            if (item->isSeparatorItem()) {
                top -= kSeparatorRow;
                context->setFillColor(ui::Color::colorWithSRGBRed(0.8, 0.8, 0.8, 1));
                // The line is 1 high with 5 points below and 5 above it, which makes up the 11 of
                // a separator row.
                context->fillRect(ui::Rect(10, top + 5, kWidth - 20, 1));
                continue;
            }
            top -= kRow;
            ui::TextDrawingAttributes look { .font = ui::Font::systemFontOfSize(14), .centredVertically = true, .wraps = false };
            ui::ColorRef colour = ui::Color::blackColor();
            // Only the first run decides the look, and a font or colour it lacks falls back to the
            // 14 point system font or black. The plain title is what gets drawn.
            if (auto attributed = item->attributedTitle(); attributed && !attributed->runs().empty()) {
                const auto& first = attributed->runs().front().attributes;
                look.font = first.font ? first.font : look.font;
                colour = first.foregroundColor ? first.foregroundColor : colour;
            }
            // The text attributes carry no colour, so it is passed as the fill colour. It must be
            // set for each item because a separator leaves its grey behind.
            context->setFillColor(colour);
            if (item->state() == ui::ControlState::On)
                context->drawText("\u2713", ui::Rect(6, top, 16, kRow), look.toDictionary());
            // The image is centred in its row: one 16 high starts (22 - 16) / 2 = 3 points above
            // the row's lower edge.
            if (auto image = item->image())
                context->drawImage(image, ui::Rect(24, top + (kRow - image->size().height) / 2, image->size().width, image->size().height));
            // The title gets 260 - 70 = 190 points from x = 40 and does not wrap. It ends at 230,
            // short of the submenu arrow at 236.
            context->drawText(item->title(), ui::Rect(40, top, kWidth - 70, kRow), look.toDictionary());
            if (item->hasSubmenu())
                context->drawText("\u25B6", ui::Rect(kWidth - 24, top, 16, kRow), look.toDictionary());
        }
    });
}

class NotificationSheetsPictureTest : public ExceptionSheetTest {
protected:
    void keep(const ui::BitmapImageRepRef& picture, const char* name)
    {
        // A failed assertion here leaves only keep(); the calling test goes on to its next picture
        // and checks.
        ASSERT_TRUE(picture);
        EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, pictureFolder() / name)) << name;
    }
    // The control's text needs no more room than the control has.
    static void expectFits(const ui::ControlRef& control)
    {
        // Half a point is allowed for fractions in the measured width: 100.4 passes in a control
        // 100 wide, 100.6 does not. Height is not checked.
        EXPECT_LE(control->fittingSize().width, control->frame().size.width + 0.5) << control->stringValue();
    }
    static void expectTitleFits(const ui::ButtonRef& button)
    {
        const double text = ui::TextMeasurer::shared()->sizeOfString(button->title(), button->font()).width;
        // The title must leave at least 12 points of the button's width over, so one 60 wide needs
        // a button of 72.
        EXPECT_LE(text + 12, button->frame().size.width) << button->title();
    }
};

TEST_F(NotificationSheetsPictureTest, TheKeywordSheetWithItsHintAndWithKeywords)
{
    open(8);
    settings().updateNotificationTab();
    clickView(settings().notificationsTab()->noticeSettingView()->keywordsBtn());
    auto panel = std::dynamic_pointer_cast<VMNotiKeywordsWnd>(window()->attachedSheet());
    // The cast gives null both when no sheet is attached and when it is of another type, so this
    // covers both.
    ASSERT_NE(panel, nullptr);
    VMNotiKeywordsView& sheet = *panel->keywordsView();
    // Taken before any text is set, as the hint belongs to the empty field.
    keep(ui::WindowRenderer::renderWindow(*panel), "keywords-sheet-empty.png");
    sheet.tvKeywords()->setString("budget, launch, release train");
    keep(ui::WindowRenderer::renderWindow(*panel), "keywords-sheet-filled.png");
    expectFits(sheet.tfTitle());
    expectTitleFits(sheet.btAdd());
    expectTitleFits(sheet.btCancel());
}

TEST_F(NotificationSheetsPictureTest, TheContactSheetItsSearchTipAndTheResetConfirmation)
{
    std::set<QorString> buddies;
    for (const char* name : { "Ada Lowe", "Ben Ortiz", "Chen Wei", "Dana Kim", "Eli Park", "Fay Moss" }) {
        // The address is the lower-case initial, "Dana Kim" becoming "d@x". The initials must stay
        // distinct; the stored contacts below are Dana Kim and Ben Ortiz.
        const std::string jid = std::string(1, static_cast<char>(std::tolower(name[0]))) + "@x";
        ptApp().messenger().addBuddy(QorString(jid)).setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        buddies.insert(QorString(jid));
    }
    ptApp().messenger().setMyBuddies(buddies);
    manager().storeContacts({ "d@x", "b@x" });
    box().nothingButton()->performClick();
    clickView(box().contactsBtn());
    VMNotiContactsWnd& panel = *VMNotiContactsWnd::sharedInstance();
    VMNotiContactsView& view = *panel.contactsView();
    keep(ui::WindowRenderer::renderWindow(panel), "contacts-sheet.png");
    expectFits(view.tfTitleField());
    for (const auto& button : { view.btnSave(), view.btnCancel(), view.btnReset() })
        expectTitleFits(button);

    // Selecting first makes the typing replace the field's content. No name in the list contains
    // "zz".
    view.tfSearchField()->selectText();
    view.tfSearchField()->insertText("zz");
    keep(ui::WindowRenderer::renderWindow(panel), "contacts-sheet-nothing-found.png");
    expectFits(view.tfNotFoundTip());
    // This is typed without selecting, so it adds to the "zz" already there. The picture follows
    // with no step of the clock in between.
    view.tfSearchField()->insertText("q");
    keep(ui::WindowRenderer::renderWindow(panel), "contacts-sheet-searching.png");

    view.tfSearchField()->selectText();
    view.tfSearchField()->deleteBackward();
    panel.popupAlertWindow();
    keep(ui::WindowRenderer::renderWindow(*panel.alertWindow()), "contacts-reset-confirmation.png");
    for (const auto& button : panel.alertWindow()->buttons())
        expectTitleFits(button);
}

TEST_F(NotificationSheetsPictureTest, TheBlockedUsersSheet)
{
    std::vector<QorString> jids;
    for (const char* name : { "Kim Park", "Ada Lowe", "Lou Reyes" }) {
        // Takes the first three characters of the name, so "Kim Park" becomes "Kim@x".
        const std::string jid = std::string(name, 3) + "@x";
        ptApp().messenger().addBuddy(QorString(jid)).setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        jids.emplace_back(jid);
    }
    ptApp().messenger().setBlockedContacts(jids);
    open(8);
    clickView(settings().notificationsTab()->instantView()->blockUserButton());
    ui::WindowRef sheet = window()->attachedSheet();
    ASSERT_NE(sheet, nullptr);
    auto view = std::dynamic_pointer_cast<BlockedUsersView>(sheet->contentView());
    // One row is selected so that the picture shows the selected look beside the plain one.
    view->tableView()->selectRowIndexes(ui::IndexSet { 1 }, false);
    keep(ui::WindowRenderer::renderWindow(*sheet), "blocked-users-sheet.png");
    expectFits(view->titleField());
    expectFits(view->contentsField());
    expectTitleFits(view->unblock());
    expectTitleFits(view->done());
}

TEST_F(NotificationSheetsPictureTest, ThePresenceAndDoNotDisturbMenus)
{
    // Both settings are made before the menus are updated, so the items are filled in with them in
    // force.
    helper()->settingAutoNotifyTime(22, 5, 7, 0, true);
    helper()->settingDoNotDisturbTime(60);
    auto status = UserStatusMenu::create();
    status->setHasPersonNote(true);
    // The platform calls this when a menu is about to open. Nothing opens here, so the test calls
    // it itself, and again for the submenu, which has its own delegate method.
    status->menu()->delegate()->menuNeedsUpdate(*status->menu());
    keep(menuPicture(*status->menu()), "presence-menu.png");
    DoNotDisturbMenu& dnd = *status->doNotDisturbMenu();
    dnd.menuNeedsUpdate(*dnd.menu());
    keep(menuPicture(*dnd.menu()), "do-not-disturb-menu.png");
    for (const auto& item : dnd.menu()->items()) {
        const double text = ui::TextMeasurer::shared()->sizeOfString(item->title(), ui::Font::systemFontOfSize(14)).width;
        // The limit is the width menuPicture() gives a title. Hidden items are measured too, and
        // all in the 14 point system font.
        EXPECT_LE(text, 190) << item->title();
    }
}

} // namespace
} // namespace ptui::test
