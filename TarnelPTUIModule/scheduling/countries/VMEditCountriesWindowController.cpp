/*
 * Runs the sheet in which the user ticks dial-in countries. The profile's content object supplies
 * the country items and the stored choice; the sheet edits a working copy, made of
 * m_curSelectedCountries and the items' selected flags, which must change together. Done writes
 * that copy back to the content and posts a notification, while Cancel reloads it from the
 * content. Typing filters the left table into m_searchCountries, whose entries are the same item
 * objects as in m_allCountries, so a tick made during a search holds in the full list too.
 * initializeItems fetches the countries; showing the sheet does not.
 */
#include "scheduling/VMEditCountriesWindowController.h"

#include <algorithm>

#include "VCommonUI/VMViewPlacement.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "base/TextCompare.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VMCountryListItemInfo.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "scheduling/countries/VMEditCountryListViews.h"
#include "scheduling/countries/VMEditCountryScrollView.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "scheduling/countries/CountryColours.h"

namespace {

constexpr double kSheetWidth = 560;
constexpr double kSheetHeight = 420;
constexpr double kButtonMinWidth = 70;

using countries::rgb;

ui::TextFieldRef ecLabel(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier, const char* key)
{
    auto label = VMPlacedSubview(ui::TextField::labelWithString(VPBundleHelper::localizedString(key)), frame, parent, identifier);
    return label;
}

// The identifier names both the scroll view and the single column. The default scroll view is
// created anew for each call that omits it; a caller that needs to keep the scroll view passes its
// own.
ui::TableViewRef ecTable(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier,
                         ui::ScrollViewRef scroll = ui::ScrollView::create())
{
    VMPlacedSubview(scroll, frame, parent, identifier);
    auto table = ui::TableView::create(ui::Rect(0, 0, frame.size.width, frame.size.height));
    table->addTableColumn(ui::TableColumn::create(identifier));
    scroll->setDocumentView(table);
    return table;
}

// Fits the button to its localized title but keeps it at least kButtonMinWidth wide, so short
// titles give buttons of equal width.
void sizeButton(const ui::ButtonRef& button)
{
    button->sizeToFit();
    ui::Rect frame = button->frame();
    frame.size.width = std::max(frame.size.width, kButtonMinWidth);
    button->setFrame(frame);
}

// Besides the ASCII blanks this covers the ideographic space (0x3000), typed with East Asian input
// methods, and the no-break space (0xA0).
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x3000 || c == 0xA0; }

} // namespace

std::shared_ptr<VMEditCountriesWindowController> VMEditCountriesWindowController::initWithParentWindow(const ui::WindowRef& parent)
{
    std::shared_ptr<VMEditCountriesWindowController> controller(new VMEditCountriesWindowController());
    // The parent is held weakly, so the sheet does not keep it alive; showing and closing check
    // whether it still exists.
    controller->m_parentWindow = parent;
    // Loading needs an existing shared owner, because loadWindow and windowDidLoad hand out weak
    // and shared references to this controller. That is why it happens here and not in the
    // constructor.
    controller->window(); // loads "VMEditCountriesWindowController"
    // Only ticks in this sheet's own rows: the rows post with their sheet as object.
    std::weak_ptr<VMEditCountriesWindowController> weak = controller;
    controller->m_subscriptions.observe(VMEditCountryListItemView::kViewChangeNotification,
                                        static_cast<const base::Object*>(controller.get()),
                                        [weak](const base::Notification& notification) {
                                            if (auto sheet = weak.lock())
                                                sheet->selectedCountriesViewChanged(notification);
                                        });
    return controller;
}

VMEditCountriesWindowController::~VMEditCountriesWindowController()
{
    // Subscriptions and delayed calls end before cleanUp empties the members. The scroll observer
    // holds a plain this, so it must not outlive this point.
    m_subscriptions.cancelAll();
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this));
    cleanUp();
}

void VMEditCountriesWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kSheetWidth, kSheetHeight), ui::WindowStyle::Titled);
    window->setReleasedWhenClosed(false);
    auto content = window->contentView();
    // The two boxes are backgrounds that split the sheet at y = 50 (370 points above, 50 below).
    // They are added before the controls that lie over them.
    m_mainBox = VMPlacedSubview(ui::Box::create(), ui::Rect(0, 50, kSheetWidth, kSheetHeight - 50), content, "mainBox");
    m_bottomBox = VMPlacedSubview(ui::Box::create(), ui::Rect(0, 0, kSheetWidth, 50), content, "bottomBox");
    m_headTitleField = ecLabel(ui::Rect(20, 330, 520, 22), content, "headTitleField",
                               "LN_Schedule_EditCountries_Select_Dialincountry_16058");
    m_headDesField = ecLabel(ui::Rect(20, 305, 520, 20), content, "headDesField",
                             "LN_Schedule_EditCountries_Select_Dialincountry_Description_16058");
    m_searchField = VMPlacedSubview(ui::SearchField::create(), ui::Rect(20, 270, 250, 24), content, "searchField");
    // Created here rather than by ecTable's default, since windowDidLoad and cleanUp need it by
    // its own type.
    m_allCountriesScrollView = VMEditCountryScrollView::create();
    m_allCountriesView = ecTable(ui::Rect(20, 60, 250, 200), content, "allCountriesView", m_allCountriesScrollView);
    m_selectedAreaBox = VMPlacedSubview(ui::Box::create(), ui::Rect(290, 60, 250, 234), content, "selectedAreaBox");
    m_displaySelectedLabel = ecLabel(ui::Rect(290, 270, 250, 20), content, "displaySelectedLabel",
                                     "LN_Schedule_EditCountries_Selected_Countries_Label_16058");
    m_selectedCountriesView = ecTable(ui::Rect(290, 60, 250, 200), content, "selectedCountriesView");
    m_errorForNoSelectedField = ecLabel(ui::Rect(20, 360, 520, 22), content, "errorForNoSelectedField",
                                        "LN_Schedule_EditCountries_No_Selected_Country_Warning_16058");
    m_includeTollfreeNumberBtn = VMPlacedSubview(
        ui::Button::checkboxWithTitle(VPBundleHelper::localizedString("LN_Schedule_EditCountries_Include_Tollfree_Number_16058")),
        ui::Rect(20, 14, 300, 20), content, "includeTollfreeNumberBtn");
    m_doneBtn = VMPlacedSubview(ui::Button::buttonWithTitle(VPBundleHelper::localizedString("Done")),
                                ui::Rect(470, 10, 70, 28), content, "doneBtn");
    m_cancelBtn = VMPlacedSubview(ui::Button::buttonWithTitle(VPBundleHelper::localizedString("Cancel")),
                                  ui::Rect(395, 10, 70, 28), content, "cancelBtn");
    // The buttons are owned by the window, which this controller owns; a strong reference in their
    // actions would form a cycle and keep the sheet alive.
    auto weak = weakSelf<VMEditCountriesWindowController>();
    m_doneBtn->setAction([weak](ui::Control&) { if (auto c = weak.lock()) c->clickDoneButton(); }, "clickDoneButton:");
    m_cancelBtn->setAction([weak](ui::Control&) { if (auto c = weak.lock()) c->clickCancelButton(); }, "clickCancelButton:");
    setWindow(window);
}

void VMEditCountriesWindowController::windowDidLoad()
{
    auto me = self<VMEditCountriesWindowController>();
    m_headTitleField->setFont(ui::Font::boldSystemFontOfSize(16));
    m_headTitleField->setTextColor(rgb(67, 61, 71));
    m_headDesField->setFont(ui::Font::systemFontOfSize(12));
    m_headDesField->setTextColor(rgb(121, 122, 122));
    m_headDesField->setToolTip(m_headDesField->stringValue());
    m_displaySelectedLabel->setTextColor(rgb(67, 61, 71));
    m_selectedCountriesView->setBackgroundColor(ui::Color::colorWithCalibratedWhite(0.851, 1));
    m_allCountriesView->setIntercellSpacing(ui::Size(0, 0));
    m_allCountriesScrollView->setDelegate(me);
    // The clip view's bounds move as the list scrolls, so this reports scrolling. The plain this
    // is covered by cancelAll in the destructor.
    m_subscriptions.observe(ui::kViewBoundsDidChangeNotification, m_allCountriesScrollView->contentView().get(),
                            [this](const base::Notification&) { countryListDidScroll(); });
    // Both tables share this controller as data source and delegate; the table callbacks tell them
    // apart by comparing addresses.
    for (const auto& table : { m_allCountriesView, m_selectedCountriesView }) {
        table->setDataSource(me);
        table->setDelegate(me);
    }
    m_searchField->setFocusRingType(ui::FocusRingType::None);
    m_searchField->setPlaceholderString(VPBundleHelper::localizedString("LN_Schedule_EditCountries_Search_For_Country_16058"));
    m_searchField->setDelegate(me);
    m_errorForNoSelectedField->setDrawsBackground(true);
    m_errorForNoSelectedField->setBackgroundColor(rgb(252, 249, 231));
    m_errorForNoSelectedField->setHidden(true);
    sizeButton(m_cancelBtn);
    sizeButton(m_doneBtn);
    ui::Rect done = m_doneBtn->frame();
    // The buttons are laid out from the right edge, after their widths are known. At 70 points
    // each, Done starts at 560 - 20 - 70 = 470 and Cancel at 470 - 5 - 70 = 395; a Done of 90
    // points moves them to 450 and 375.
    done.origin.x = kSheetWidth - 20 - done.size.width;
    m_doneBtn->setFrame(done);
    m_cancelBtn->setFrameOrigin(ui::Point(done.origin.x - 5 - m_cancelBtn->frame().size.width, m_cancelBtn->frame().origin.y));
    m_mainBox->setBoxType(ui::BoxType::Custom);
    m_mainBox->setFillColor(ui::Color::colorWithCalibratedWhite(0.973, 1));
    m_bottomBox->setBoxType(ui::BoxType::Custom);
    m_bottomBox->setFillColor(ui::Color::colorWithCalibratedWhite(0.941, 1));
    m_includeTollfreeNumberBtn->setHidden(false);
}

// The data must be loaded first, because refreshUIItems reads the content and the flags set by the
// loading.
void VMEditCountriesWindowController::initializeItems()
{
    initCountriesWithProfile();
    refreshUIItems();
}

void VMEditCountriesWindowController::initCountriesWithProfile()
{
    // Without a profile the lists and the content stay as they were.
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (!profile)
        return;
    if (m_countryContent)
        m_countryContent->clear();
    m_countryContent = profile->getAvailableDialinCountry();
    // An empty content stands in when the profile has none, so the code after this can use
    // m_countryContent without a check.
    if (!m_countryContent)
        m_countryContent = VMAvailableDialinCountryContent::create();
    // The list is copied, so sorting leaves the content's own order alone; the items themselves
    // are shared with it. The stable sort keeps countries whose names compare equal in their
    // original order.
    m_allCountries = *m_countryContent->allCountries();
    std::stable_sort(m_allCountries.begin(), m_allCountries.end(), [](const auto& a, const auto& b) {
        return base::caseInsensitiveCompare(a->countryName(), b->countryName()) < 0;
    });
    reloadSelectionFromContent();
}

// Makes the working copy match the content, dropping ticks not yet applied. With stored codes A
// and C and items A, B, C, the flags become on, off, on. No content means an empty selection and
// no ticks. A stored code without a matching item stays in m_curSelectedCountries but ticks
// nothing.
void VMEditCountriesWindowController::reloadSelectionFromContent()
{
    m_curSelectedCountries = m_countryContent ? *m_countryContent->selectedCountries() : std::vector<std::string>();
    for (const auto& item : m_allCountries)
        item->setSelected(std::find(m_curSelectedCountries.begin(), m_curSelectedCountries.end(), item->countryCode())
                          != m_curSelectedCountries.end());
}

// Takes over the settings of another content object while keeping the country list already loaded.
// A null argument changes nothing.
void VMEditCountriesWindowController::updateCountriesContent(const std::shared_ptr<VMAvailableDialinCountryContent>& content)
{
    if (!content)
        return;
    if (!m_countryContent)
        m_countryContent = VMAvailableDialinCountryContent::create();
    m_countryContent->setHash(content->hash());
    m_countryContent->setIncludeTollfree(content->includeTollfree());
    // A new vector is made, so the two content objects do not share one list and a later change to
    // one leaves the other as it was.
    m_countryContent->setSelectedCountries(std::make_shared<std::vector<std::string>>(*content->selectedCountries()));
    reloadSelectionFromContent();
    refreshUIItems();
}

// Changes the search state and the field but does not reload the table; callers must do that, or
// it goes on showing rows of the old search.
void VMEditCountriesWindowController::endSearch()
{
    m_isSearching = false;
    m_searchCountries.clear();
    m_searchField->setStringValue("");
}

void VMEditCountriesWindowController::refreshUIItems()
{
    // The search ends before the reloads, so the left table comes back with the full list.
    endSearch();
    const bool tollfree = m_countryContent && m_countryContent->includeTollfree();
    m_includeTollfreeNumberBtn->setState(tollfree ? ui::ControlState::On : ui::ControlState::Off);
    m_allCountriesView->reloadData();
    m_selectedCountriesView->reloadData();
    checkDoneButton();
}

void VMEditCountriesWindowController::showWindowSheet()
{
    auto parent = m_parentWindow.lock();
    auto sheet = window();
    // With the parent gone nothing is shown and nothing is refreshed.
    if (!parent || !sheet)
        return;
    auto weak = weakSelf<VMEditCountriesWindowController>();
    // Ending the sheet orders it out.
    parent->beginSheet(sheet, [weak](ui::ModalResponse) {
        if (auto controller = weak.lock())
            controller->window()->orderOut();
    });
    sheet->makeKeyAndOrderFront();
    sheet->makeFirstResponder(m_searchField);
    // The window is reused between showings, so search text from the last one is cleared here, and
    // the toll-free box goes back to the stored value.
    refreshUIItems();
}

// At least one ticked item is needed to leave with Done; the warning and the button switch
// together. The test reads the items' flags, not m_curSelectedCountries, so it has to run after
// the flags have changed.
void VMEditCountriesWindowController::checkDoneButton()
{
    const bool any = m_countryContent && std::any_of(m_allCountries.begin(), m_allCountries.end(),
                                                     [](const auto& item) { return item->selected(); });
    m_errorForNoSelectedField->setHidden(any);
    m_doneBtn->setEnabled(any);
}

// Calling this twice with the same state changes nothing, so a code is not added twice. New codes
// go to the end, which keeps the right table in ticking order: from A, B, unticking and reticking
// A gives B, A.
void VMEditCountriesWindowController::updateCurSelectedCountriesArrayWithCode(const std::string& code, bool selected)
{
    auto held = std::find(m_curSelectedCountries.begin(), m_curSelectedCountries.end(), code);
    if (selected && held == m_curSelectedCountries.end())
        m_curSelectedCountries.push_back(code);
    else if (!selected && held != m_curSelectedCountries.end())
        m_curSelectedCountries.erase(held);
}

// Handles a tick made in a row of the left table. A notification lacking either value is ignored.
// The right table alone is reloaded, as the row posting the change is already on screen in the
// left one.
void VMEditCountriesWindowController::selectedCountriesViewChanged(const base::Notification& notification)
{
    if (!notification.userInfo())
        return;
    const base::Value* code = notification.userInfo()->find("code");
    const base::Value* selected = notification.userInfo()->find("selected");
    if (!code || !selected)
        return;
    updateCurSelectedCountriesArrayWithCode(code->stringValue(), selected->boolValue());
    m_selectedCountriesView->reloadData();
    checkDoneButton();
}

void VMEditCountriesWindowController::applyUISettings()
{
    if (!m_countryContent)
        return;
    m_countryContent->setIncludeTollfree(m_includeTollfreeNumberBtn->state() == ui::ControlState::On);
    // The content gets its own copy, so ticks made in a later showing do not reach it before the
    // next Done.
    m_countryContent->setSelectedCountries(std::make_shared<std::vector<std::string>>(m_curSelectedCountries));
    // Posted after both values are stored, so observers that read the content find the new choice.
    base::NotificationCenter::defaultCenter()->post(kSelectedCountriesChangedNotification);
}

void VMEditCountriesWindowController::clickDoneButton()
{
    applyUISettings();
    closeSheet();
}

void VMEditCountriesWindowController::clickCancelButton()
{
    // Ticks are not written to the content until Done, so it still holds the old choice and
    // reading it again undoes them.
    reloadSelectionFromContent();
    m_errorForNoSelectedField->setHidden(true);
    closeSheet();
}

void VMEditCountriesWindowController::closeSheet()
{
    // The sheet is ended only if it is the one attached to the parent. The close below runs in
    // either case, and the window survives it because it is not released when closed.
    if (auto parent = m_parentWindow.lock(); parent && parent->attachedSheet() == window())
        parent->endSheet(window().get());
    window()->close();
}

// Views are tested because they exist only once the window has loaded. Delegates and data sources
// are detached before the lists are emptied, so the tables do not ask for rows during the
// teardown.
void VMEditCountriesWindowController::cleanUp()
{
    for (const auto& table : { m_allCountriesView, m_selectedCountriesView })
        if (table) {
            table->setDelegate(nullptr);
            table->setDataSource(nullptr);
        }
    if (m_allCountriesScrollView)
        m_allCountriesScrollView->cleanUp();
    if (m_searchField)
        m_searchField->setDelegate(nullptr);
    if (m_countryContent)
        m_countryContent->clear();
    // The flags live in the item objects, so emptying these lists drops this controller's hold on
    // the items without changing their ticks.
    m_allCountries.clear();
    m_searchCountries.clear();
    m_curSelectedCountries.clear();
}

// ---- Hover after scrolling ----

// The rows move under a mouse that stays: once the scrolling has paused for
// 0.1 s, the row now under the mouse becomes the highlighted one.
void VMEditCountriesWindowController::countryListDidScroll()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Each scroll step cancels the call pending from the step before, so a long scroll ends in one
    // update instead of one for each step.
    loop->cancelPerforms(static_cast<const base::Object*>(this), kRehoverKey, base::Value());
    std::weak_ptr<VMEditCountriesWindowController> weak = weakSelf<VMEditCountriesWindowController>();
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), kRehoverKey, base::Value(), kRehoverDelay, [weak] {
        if (auto sheet = weak.lock())
            sheet->enterRowUnderMouse();
    });
}

void VMEditCountriesWindowController::enterRowUnderMouse()
{
    auto shown = window();
    if (!shown || !m_allCountriesView)
        return;
    // The mouse position is asked of the window, since no mouse event arrives when only the rows
    // move; a null view in the conversion stands for window coordinates.
    const ui::Point inTable = m_allCountriesView->convertPointFromView(shown->mouseLocationOutsideOfEventStream(), nullptr);
    const long row = m_allCountriesView->rowAtPoint(inTable);
    // A negative row means that the mouse is beside or below the rows. Passing false avoids
    // creating a view for a row that has none, and then the current highlight is removed instead.
    auto view = row >= 0 ? std::dynamic_pointer_cast<VMEditCountryListBaseView>(m_allCountriesView->viewAtColumn(0, row, false)) : nullptr;
    if (view)
        view->setEntered(true);
    else
        VMEditCountryListBaseView::leaveEnteredView();
}

// ---- Search ----

void VMEditCountriesWindowController::controlTextDidChange(ui::TextField& field)
{
    if (&field != m_searchField.get())
        return;
    std::string text = field.stringValue();
    // The limit counts UTF-16 units and is applied before the blanks are trimmed, so leading
    // blanks use up part of it.
    if (base::utf16Length(text) > kMaxSearchLength)
        text = base::substringWithRange(text, base::Range { 0, kMaxSearchLength });
    // Leading blanks are removed one at a time; text made only of blanks ends up empty, which ends
    // the search.
    while (!text.empty() && isBlank(base::characterAtIndex(text, 0).value_or(0)))
        text = base::substringWithRange(text, base::Range { 1, base::utf16Length(text) - 1 });
    const uint64_t length = base::utf16Length(text);
    // A blank typed at the end acts as a tick key: with "fr" searched and a match highlighted, "fr
    // " toggles that match and the field returns to "fr". Without a highlighted match the blank
    // stays and is searched for. m_isSearching still describes the text before this change.
    if (length >= 2 && isBlank(base::characterAtIndex(text, length - 1).value_or(0)) && m_isSearching
        && firstEnteredRow() >= 0) {
        field.setStringValue(base::substringWithRange(text, base::Range { 0, length - 1 }));
        changeCheckStatusOnSelectedCell();
        return;
    }
    // Written back only when trimming or cutting changed something, so ordinary typing does not
    // have its text replaced.
    if (text != field.stringValue())
        field.setStringValue(text);
    searchTextChanged();
}

void VMEditCountriesWindowController::searchTextChanged()
{
    const std::string text = m_searchField->stringValue();
    // The items are shared with the full list, so the highlight must be taken off the old matches
    // before they are dropped, or it would reappear on rows outside the new search.
    for (const auto& item : m_searchCountries)
        item->setIsEntered(false);
    m_searchCountries.clear();
    m_isSearching = !text.empty();
    if (m_isSearching) {
        // Both sides are lowercased and the text may stand anywhere in the name, so "land" finds
        // both "Finland" and "Iceland". The matches keep the sorted order of m_allCountries.
        const std::string wanted = base::lowercaseString(text);
        for (const auto& item : m_allCountries)
            if (base::lowercaseString(item->countryName()).find(wanted) != std::string::npos)
                m_searchCountries.push_back(item);
        // Highlighting the first match lets Return or a trailing blank tick it at once, without an
        // arrow key.
        if (!m_searchCountries.empty())
            m_searchCountries.front()->setIsEntered(true);
    }
    m_allCountriesView->reloadData();
}

long VMEditCountriesWindowController::firstEnteredRow() const
{
    for (size_t row = 0; row < m_searchCountries.size(); ++row)
        if (m_searchCountries[row]->isEntered())
            return static_cast<long>(row);
    return -1;
}

long VMEditCountriesWindowController::lastEnteredRow() const
{
    // The test lowers the unsigned counter before the body uses it, so 3 matches are visited as 2,
    // 1, 0 and an empty list is not entered.
    for (size_t row = m_searchCountries.size(); row-- > 0;)
        if (m_searchCountries[row]->isEntered())
            return static_cast<long>(row);
    return -1;
}

// Toggles the first highlighted match from the keyboard. The change does not come through a row's
// notification, so the flag, the code list, both tables and the Done button are all updated here.
void VMEditCountriesWindowController::changeCheckStatusOnSelectedCell()
{
    if (!m_isSearching)
        return;
    const long row = firstEnteredRow();
    if (row >= 0) {
        const auto& item = m_searchCountries[static_cast<size_t>(row)];
        item->setSelected(!item->selected());
        // Reads the flag after the toggle, so the code list follows the new state.
        updateCurSelectedCountriesArrayWithCode(item->countryCode(), item->selected());
    }
    m_allCountriesView->reloadData();
    m_selectedCountriesView->reloadData();
    checkDoneButton();
}

// Moves the highlight by one match, down for a positive step and up otherwise. Several matches may
// be highlighted at once, so down starts from the first and up from the last: with rows 2 and 5
// highlighted, down goes to 3 and up to 4. With none highlighted among 8 matches, down picks row 0
// and up row 7.
void VMEditCountriesWindowController::moveEntered(int step)
{
    if (!m_isSearching || m_searchCountries.empty())
        return;
    const long count = static_cast<long>(m_searchCountries.size());
    long target;
    if (step > 0) {
        const long entered = firstEnteredRow();
        target = entered < 0 ? 0 : entered + 1;
    } else {
        const long entered = lastEnteredRow();
        target = entered < 0 ? count - 1 : entered - 1;
    }
    // At either end the highlight stays where it is; it does not wrap round.
    if (target < 0 || target >= count)
        return;
    auto view = std::dynamic_pointer_cast<VMEditCountryListItemView>(m_allCountriesView->viewAtColumn(0, target, false));
    // This return must stay above the loop that clears the flags, so that a row without a view
    // leaves the present highlight in place.
    if (!view)
        return; // not on screen
    for (const auto& item : m_searchCountries)
        item->setIsEntered(false);
    view->setEntered(true);
}

// True tells the field that the command is dealt with, so its own action does not follow. The
// arrow keys give true even when the highlight could not move, which keeps the caret still.
bool VMEditCountriesWindowController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    if (&field != m_searchField.get())
        return false;
    if (selector == "insertNewline:") {
        changeCheckStatusOnSelectedCell();
        return true;
    }
    if (selector == "moveDown:" || selector == "moveUp:") {
        moveEntered(selector == "moveDown:" ? 1 : -1);
        return true;
    }
    if (selector == "cancelOperation:") {
        // Escape works in two stages: with text in the field it clears the search and shows the
        // full list, and with an empty field it closes the sheet.
        if (m_searchField->stringValue().empty()) {
            closeSheet();
        } else {
            endSearch();
            m_allCountriesView->reloadData();
        }
        return true;
    }
    return false;
}

// ---- Tables ----

long VMEditCountriesWindowController::numberOfRowsInTableView(ui::TableView& table)
{
    if (&table == m_selectedCountriesView.get())
        return static_cast<long>(m_curSelectedCountries.size());
    return static_cast<long>(shownCountries().size());
}

ui::ViewRef VMEditCountriesWindowController::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    // A negative row turns into a very large index here, so the range tests below turn it away
    // along with rows past the end.
    const auto index = static_cast<size_t>(row);
    if (&table == m_selectedCountriesView.get()) {
        if (index >= m_curSelectedCountries.size())
            return nullptr;
        // A view that has scrolled away may be reused and still show its former row, so the
        // contents are set and updateUI is called on new and reused views alike.
        auto view = std::dynamic_pointer_cast<VMSelectedCountriesItemView>(
            table.makeViewWithIdentifier(VMSelectedCountriesItemView::kIdentifier, this));
        if (!view)
            view = VMSelectedCountriesItemView::create(ui::Rect(0, 0, 250, kSelectedRowHeight));
        // The name is looked up by code rather than among m_allCountries, so a selected code that
        // is not in that list can still be shown; an unknown code gives an empty name.
        view->setCountryName(VPPTUtilHelper::getCountryNameByCode(m_curSelectedCountries[index]).value_or(""));
        view->updateUI();
        return view;
    }
    // The same list gives the row count in numberOfRowsInTableView; the two must agree, or rows
    // would be blank or left out.
    const ItemList& items = shownCountries();
    if (index >= items.size())
        return nullptr;
    auto view = std::dynamic_pointer_cast<VMEditCountryListItemView>(
        table.makeViewWithIdentifier(VMEditCountryListItemView::kIdentifier, this));
    if (!view)
        view = VMEditCountryListItemView::create(ui::Rect(0, 0, 250, kCountryRowHeight));
    view->setDelegate(self<VMEditCountriesWindowController>());
    // The item is set before updateUI, which would otherwise draw a reused row from its former
    // country.
    view->setItemInfo(items[index]);
    view->updateUI();
    return view;
}

double VMEditCountriesWindowController::heightOfRow(ui::TableView& table, long)
{
    return &table == m_selectedCountriesView.get() ? kSelectedRowHeight : kCountryRowHeight;
}
