/*
 * Builds the keywords sheet's controls and carries the keywords between the text view and the
 * notification settings helper. create builds everything once; updateUI then has to run before
 * each showing, because it reloads the text and sets Done back to disabled. An edit arrives
 * through textDidChange and enables Done. Both buttons end in closeSheet, which takes the sheet
 * off its parent and refreshes the tab's button. The helper and the tab are looked up at each use
 * and may be null.
 */
#include "settings/exceptions/VMNotiKeywordsView.h"

#include "VCommonUI/VMPlaceholderTextView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/NotificationSettingsAccess.h"
#include "settings/notifications/SheetControls.h"
#include "settings/notifications/VMNotificationsView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Window.h"

namespace {

// Taken off on both sides: a view 400 wide leaves 356 for the labels and the text.
constexpr double kKeywordsSideMargin = 22;

} // namespace

std::shared_ptr<VMNotiKeywordsView> VMNotiKeywordsView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMNotiKeywordsView> view(new VMNotiKeywordsView(frame));
    // Runs after construction because it hands out self<VMNotiKeywordsView>(), which needs a
    // shared_ptr that already owns the view.
    view->initSubViews();
    return view;
}

VMNotiKeywordsView::VMNotiKeywordsView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VMNotiKeywordsView::initSubViews()
{
    // The view is flipped, so the y values go down the sheet: title 13 to 33, description 36 to
    // 86, text 91 to 226, buttons 243 to 275.
    const double width = frame().size.width;
    m_tfTitle = sheet_controls::label(ui::Rect(kKeywordsSideMargin, 13, width - 2 * kKeywordsSideMargin, 20),
                                      VPBundleHelper::localizedString("LN_Notification_Add_Keywords_31155"),
                                      ui::Font::fontWithNameOrSystemFont("SFUIText-Bold", 14));
    m_tfTitle->setTextColor(ui::Color::blackColor());
    m_tfTitle->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_tfDescription = sheet_controls::label(ui::Rect(kKeywordsSideMargin, 36, width - 2 * kKeywordsSideMargin, 50),
                                            VPBundleHelper::localizedString("LN_Notification_Add_Keywords_Description_31155"),
                                            ui::Font::fontWithNameOrSystemFont("SFUIText-Regular", 12));
    m_tfDescription->setTextColor(ui::Color::colorWithSRGBRed(0, 0, 0, 0.6));
    m_tfDescription->setWraps(true);
    addSubview(m_tfTitle);
    addSubview(m_tfDescription);

    m_scollView = ui::ScrollView::create(ui::Rect(kKeywordsSideMargin, 91, width - 2 * kKeywordsSideMargin, 135));
    m_scollView->setHasVerticalScroller(true);
    m_scollView->setAutohidesScrollers(true);
    m_scollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_scollView->setBorderType(ui::BorderType::NoBorder);
    m_scollView->setDrawsBackground(false);
    // Read after the border and scroller style are set, since both can change the room left for
    // the text.
    const ui::Size area = m_scollView->contentSize();
    m_tvKeywords = VMPlaceholderTextView::create(ui::Rect(0, 0, area.width, area.height));
    m_tvKeywords->setRichText(false);
    const ui::FontRef keywordFont = ui::Font::fontWithNameOrSystemFont("SFUIText-Medium", 12);
    m_tvKeywords->setFont(keywordFont);
    m_tvKeywords->setPlaceholderString(VPBundleHelper::localizedString("LN_Notification_Keywords_Example_31155"));
    m_tvKeywords->setPlaceholderFont(keywordFont);
    m_tvKeywords->setPlaceholderColor(ui::Color::grayColor());
    m_tvKeywords->setDelegate(self<VMNotiKeywordsView>());
    m_scollView->setDocumentView(m_tvKeywords);
    addSubview(m_scollView);

    auto me = self<VMNotiKeywordsView>();
    // The right edge is width - 104 + 82, that is width - 22, in line with the side margin; Cancel
    // ends 10 points to the left of Done.
    m_btAdd = sheet_controls::button(ui::Rect(width - 104, 243, 82, 32), VPBundleHelper::localizedString("Done"));
    // Return presses Done and, below, Escape presses Cancel.
    m_btAdd->setKeyEquivalent("\r");
    ui::bindAction(m_btAdd, me, &VMNotiKeywordsView::onAddBtnClicked, "onAddBtnClicked");
    m_btCancel = sheet_controls::button(ui::Rect(width - 196, 243, 82, 32), VPBundleHelper::localizedString("Cancel"));
    m_btCancel->setKeyEquivalent("\x1b");
    ui::bindAction(m_btCancel, me, &VMNotiKeywordsView::onCancelBtnClicked, "onCancelBtnClicked");
    addSubview(m_btAdd);
    addSubview(m_btCancel);
}

void VMNotiKeywordsView::updateUI()
{
    m_tvKeywords->scrollToBeginningOfDocument();
    // Emptied first, so text from an earlier showing is gone even when there is no helper or no
    // stored value.
    m_tvKeywords->setString("");
    auto helper = notification_settings::notifySettingHelper();
    if (auto keywords = helper ? helper->getKeywordsSetting() : std::nullopt)
        m_tvKeywords->setString(*keywords);
    // Comes after the text is filled in, so a change reported during the filling cannot leave Done
    // enabled.
    m_btAdd->setEnabled(false);
}

void VMNotiKeywordsView::textDidChange(ui::TextView& textView)
{
    // Any edit counts, including deleting all the text, because Done with an empty text is how the
    // keywords are removed.
    if (&textView == m_tvKeywords.get())
        m_btAdd->setEnabled(true);
}

bool VMNotiKeywordsView::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    // False leaves a command to the text view, so "insertNewline:" still breaks the line. The two
    // tab commands return true even without a window, so no tab is typed.
    if (selector != "insertTab:" && selector != "insertBacktab:")
        return false;
    if (auto sheet = textView.window())
        sheet->selectNextKeyView();
    return true;
}

// The stored keywords are replaced by the text's, or all go when it is empty.
void VMNotiKeywordsView::onAddBtnClicked()
{
    if (auto helper = notification_settings::notifySettingHelper()) {
        // Clearing comes first and covers the empty text, for which nothing is set afterwards.
        // Without a helper nothing is stored, yet the sheet still closes.
        helper->clearKeywordsSetting();
        const std::string text = m_tvKeywords->string();
        if (!text.empty())
            helper->setKeywordsSetting(text);
    }
    closeSheet();
}

void VMNotiKeywordsView::onCancelBtnClicked() { closeSheet(); }

void VMNotiKeywordsView::closeSheet()
{
    // The local reference keeps the window alive through endSheet and orderOut. The button title
    // is refreshed even when the view is in no window.
    if (ui::WindowRef sheet = window()) {
        if (auto parent = sheet->sheetParent())
            parent->endSheet(sheet.get());
        sheet->orderOut();
    }
    updateKeywordsBtnTitle();
}

void VMNotiKeywordsView::updateKeywordsBtnTitle()
{
    if (auto tab = notification_settings::notificationsTab())
        tab->updateKeywordsBtnTitle();
}

void VMNotiKeywordsView::cleanUp()
{
    // Targets and the text delegate are cut before the views are removed, so no click or edit can
    // call into a view being taken down.
    for (const ui::ButtonRef& button : { m_btAdd, m_btCancel }) {
        button->setTarget(nullptr);
        button->setAction(nullptr);
    }
    m_tvKeywords->setDelegate(nullptr);
    // The controls have different types, so the list names the base reference type explicitly.
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_tfTitle, m_tfDescription, m_scollView, m_btAdd, m_btCancel })
        view->removeFromSuperview();
}
