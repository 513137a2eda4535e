/*
 * Builds the settings box for chat: blocked users, the bounce option, the away time, code snippets
 * and link previews. Creation first lays out the controls, each row placed from the frames of an
 * earlier one, and then loads the stored values into them. Changes are written at once, the away
 * minutes through the setting helper and the other options to the user defaults; bounce and code
 * snippet changes also post a notification. updateUI hides rows and refits the heights according
 * to whether chat is enabled. cleanUp drops the controls, so methods that use them must not run
 * after it.
 */
#include "settings/notifications/InstantMessageView.h"

#include <algorithm>
#include <cstdlib>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/UserDefaults.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPSettingHelperAdapter.h"
#include "emoji/VMCodeEditMgr.h"
#include "settings/notifications/NotificationControls.h"
#include "settings/notifications/NotificationSettingNames.h"
#include "settings/notifications/VMNotificationsView.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

using namespace notification_controls;

namespace {

constexpr double kBoxHeight = 220;
constexpr double kGap = 11;
constexpr const char* kAwayTitleKey = "LN_Change_Status_Away_When_InActive_%@_Minutes_40737";
constexpr const char* kCodeSnippetTitleKey = "LN_Code_Snippet_Setting_Title_31934";
constexpr const char* kCodeSnippetLockedTitleKey = "LN_Code_Snippet_Setting_Title_Locked_31934";
// The last system minor version without code snippets.
constexpr int kLastVersionWithoutSnippets = 8;

VPSettingHelperAdapter* settingHelper() { return VPPTAppInterfaceAdapter::sharedSettingHelperInstance(); }

double textWidth(const std::string& text, const ui::FontRef& font)
{
    return ui::TextMeasurer::shared()->sizeOfString(text, font).width;
}

} // namespace

std::shared_ptr<InstantMessageView> InstantMessageView::create(const ui::Rect& frame)
{
    std::shared_ptr<InstantMessageView> view(new InstantMessageView(frame));
    // Both steps wait for the shared pointer, because the delegate and the actions need self().
    // The controls must exist before the stored values can be shown in them.
    view->initSubviews();
    view->loadStoredValues();
    return view;
}

InstantMessageView::InstantMessageView(const ui::Rect& frame)
    : View(frame)
{
}

// Valid only once m_instantBox has been made.
double InstantMessageView::boxWidth() const { return m_instantBox->contentView()->frame().size.width; }

void InstantMessageView::initSubviews()
{
    // A repeated call keeps the existing controls; after cleanUp the box is null and a call builds
    // them again.
    if (m_instantBox)
        return;
    m_instantBox = ui::Box::create(ui::Rect(14, 19, frame().size.width - 28, kBoxHeight));
    m_instantBox->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable
                                      | ui::Autoresizing::MaxXMargin);
    m_instantBox->setTitle(VPBundleHelper::localizedString("LN_Instant_Message_Title_19895"));
    m_instantBox->setTitlePosition(ui::TitlePosition::AboveTop);
    m_instantBox->setTitleFont(ui::Font::systemFontOfSize(15));
    addSubview(m_instantBox);
    // The order is fixed: each of these steps reads frames set by the one before.
    // adjustTimeButtonLocation comes last because it needs both the away check box and its combo
    // box.
    makeBlockUserControls();
    makeBounceControls();
    makeOfflineControls();
    makeOptionCheckBoxes();
    bindActions();
    adjustTimeButtonLocation();
}

void InstantMessageView::makeBlockUserControls()
{
    const ui::ViewRef content = m_instantBox->contentView();
    m_blockUserField = addLabel(content, "Blocked Users:", ui::Rect(18, 17, 100, 17), kCheckBoxFontSize);
    // Shrunk before the button is made, since the button starts at the label's right edge.
    m_blockUserField->sizeToFit();
    m_blockUserButton = addPushButton(content, "Manage Blocked Users...", ui::Rect(right(*m_blockUserField) - 2, 10.5, 220, 24));
}

void InstantMessageView::makeBounceControls()
{
    const ui::ViewRef content = m_instantBox->contentView();
    m_bounceButton = addCheckBox(content, "LN_RECEIVE_NOTIFICATION_BOUNCE_TIMES_19895",
                                 ui::Rect(18, top(*m_blockUserField) + kGap, 300, 18));
    m_bounceButton->sizeToFit();
    // The cap leaves room for the pop-up on the same row. In a content view 500 wide the check box
    // gets at most 362 and ends at 380, so the pop-up runs from 383 to 498.
    m_bounceButton->setFrameSize(ui::Size(std::min(m_bounceButton->frame().size.width, boxWidth() - 138), 18));
    setOn(*m_bounceButton, true);
    m_bouceTypeButton = ui::PopUpButton::create(ui::Rect(right(*m_bounceButton) + 3, top(*m_blockUserButton) + 5, 115, 26));
    // The order carries meaning: the item index is the low bit of the stored bounce value, 0 for
    // "Once" and 1 for "Continuously".
    m_bouceTypeButton->addItemsWithTitles({ VPBundleHelper::localizedString("Once"), VPBundleHelper::localizedString("Continuously") });
    m_bouceTypeButton->selectItemAtIndex(0);
    content->addSubview(m_bouceTypeButton);
}

void InstantMessageView::makeOfflineControls()
{
    const ui::ViewRef content = m_instantBox->contentView();
    // The title still holds its "%@" here; adjustTimeButtonLocation replaces it with spaces.
    m_offlineTimeButton = addCheckBox(content, kAwayTitleKey, ui::Rect(18, top(*m_bounceButton) + kGap, boxWidth() - 23, 18));
    m_offlineTimeButton->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    const double y = m_offlineTimeButton->frame().origin.y - 1.5;
    // The x of 11 lasts only if the sentence has no "%@"; otherwise adjustTimeButtonLocation moves
    // the box into the gap.
    m_offlineTimeBox = ui::ComboBox::create(ui::Rect(11, y, 53, 24));
    // Items follow the order of kOfflineMinutes, because comboBoxSelectionDidChange uses the
    // selected index to look up the same array.
    for (int minutes : kOfflineMinutes)
        m_offlineTimeBox->addItemWithObjectValue(std::to_string(minutes));
    m_offlineTimeBox->setDelegate(std::static_pointer_cast<ui::ComboBoxDelegate>(self<InstantMessageView>()));
    content->addSubview(m_offlineTimeBox);
}

void InstantMessageView::makeOptionCheckBoxes()
{
    const ui::ViewRef content = m_instantBox->contentView();
    m_codeSnippetButton = addCheckBox(content, kCodeSnippetTitleKey, ui::Rect(18, top(*m_offlineTimeBox) + kGap, boxWidth() - 23, 18));
    m_linkPreviewButton = addCheckBox(content, "LN_LinkPreview_Label_23623",
                                      ui::Rect(18, top(*m_codeSnippetButton) + kGap, boxWidth() - 23, 18));
    for (const auto& box : { m_codeSnippetButton, m_linkPreviewButton }) {
        box->setAutoresizingMask(ui::Autoresizing::WidthSizable);
        setOn(*box, true);
    }
}

void InstantMessageView::bindActions()
{
    auto me = self<InstantMessageView>();
    ui::bindAction(m_blockUserButton, me, &InstantMessageView::onBlockUserClicked, "onBlockUserClicked:");
    ui::bindAction(m_bounceButton, me, &InstantMessageView::onBounceIconClicked, "onBounceIconClicked:");
    // The view owns the pop-up, so a strong capture in the pop-up's action would form a cycle and
    // keep the view alive.
    std::weak_ptr<InstantMessageView> weak = me;
    m_bouceTypeButton->setAction([weak](ui::Control& sender) {
        if (auto view = weak.lock())
            view->selectBouceTimes(sender);
    }, "selectBouceTimes:");
    ui::bindAction(m_offlineTimeButton, me, &InstantMessageView::onOfflineMinutesSelected, "onOfflineMinutesSelected:");
    ui::bindAction(m_codeSnippetButton, me, &InstantMessageView::onCodeSnippetSelected, "onCodeSnippetSelected:");
    ui::bindAction(m_linkPreviewButton, me, &InstantMessageView::onLinkPreviewSelected, "onLinkPreviewSelected:");
}

void InstantMessageView::loadStoredValues()
{
    updateButtonState(*m_bounceButton, kBounceApplicationSettingKey);
    updateButtonState(*m_linkPreviewButton, kShowLinkPreviewKey);
    updateButtonState(*m_codeSnippetButton, kShowCodeSnippetKey);
    VPSettingHelperAdapter* helper = settingHelper();
    if (!helper)
        return;
    // The value -1 means the away option is off. The combo box then shows the default minutes, so
    // that turning the option on has a number to store; a stored 0 shows the default too, but with
    // the box checked.
    const int minutes = helper->getMessengerGoIdleInMinutes();
    setOn(*m_offlineTimeButton, minutes != -1);
    m_offlineTimeBox->setStringValue(std::to_string(minutes < 1 ? kDefaultOfflineMinutes : minutes));
}

// The away sentence holds "%@" where the minutes go: the combo box sits over
// a run of spaces there, measured from the nearer end of the sentence.
void InstantMessageView::adjustTimeButtonLocation()
{
    const std::string sentence = VPBundleHelper::localizedString(kAwayTitleKey);
    const size_t mark = sentence.find("%@");
    if (mark == std::string::npos)
        return;
    const ui::FontRef font = m_offlineTimeButton->font();
    const ui::Rect box = m_offlineTimeButton->frame();
    const std::string after = sentence.substr(mark + 2);
    // Measured before setTitle swaps the mark for spaces. The right end is used when the title is
    // wider than its check box and more than one byte follows the mark.
    const bool fromRight = m_offlineTimeButton->fittingSize().width > box.size.width && after.size() > 1;
    const double measured = fromRight ? textWidth(after.substr(1), font) : textWidth(sentence.substr(0, mark), font);
    m_offlineTimeButton->setTitle(base::stringWithFormat(sentence, { std::string(16, ' ') }));
    // From the left, a check box at x 18 with 200 points of text before the mark puts the combo
    // box at 242. From the right, an edge at 500, 90 points of text and a combo box 53 wide give
    // 346.
    const double x = fromRight ? right(*m_offlineTimeButton) - measured - m_offlineTimeBox->frame().size.width - 11
                               : box.origin.x + measured + 24;
    m_offlineTimeBox->setFrameOrigin(ui::Point(x, box.origin.y - 3));
}

void InstantMessageView::updateButtonState(ui::Button& button, std::string_view key)
{
    // The bounce setting is a number with two parts and is decoded below; the other check boxes
    // use the shared showDefault.
    if (&button != m_bounceButton.get())
        return showDefault(button, key);
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    // With nothing stored yet, the option starts as on with "Once", and that 2 is written back so
    // later reads find a value.
    if (defaults->objectForKey(key).isNull()) {
        setOn(button, true);
        defaults->setInteger(2, key);
        defaults->synchronize();
        return;
    }
    const int64_t value = defaults->integerForKey(key);
    setOn(button, value != 0 && value != 1);
    m_bouceTypeButton->setEnabled(value != 0);
    // Maps the stored value to an item: 2 selects index 0, "Once", and 3 selects index 1,
    // "Continuously".
    if (value >= 2 && m_bouceTypeButton->numberOfItems() >= 2)
        m_bouceTypeButton->selectItemAtIndex(static_cast<long>(value - 2));
}

void InstantMessageView::updateUserDefault(ui::Button& button, std::string_view key) { storeDefault(button, key); }

void InstantMessageView::onLinkPreviewSelected(ui::Button& sender) { updateUserDefault(sender, kShowLinkPreviewKey); }

void InstantMessageView::onCodeSnippetSelected(ui::Button& sender)
{
    // Stored before the notification is posted, so an observer that reads the setting gets the new
    // value.
    updateUserDefault(sender, kShowCodeSnippetKey);
    base::NotificationCenter::defaultCenter()->post(kShowCodeSnippetKey);
}

void InstantMessageView::storeOfflineMinutes(int minutes)
{
    if (VPSettingHelperAdapter* helper = settingHelper())
        helper->setMessengerGoIdleInMinutes(minutes);
}

void InstantMessageView::onOfflineMinutesSelected(ui::Button& /*sender*/)
{
    // An unchecked box stores -1. Text that atoi cannot read, such as an empty field, gives 0 and
    // is replaced by the default minutes.
    int minutes = isOn(*m_offlineTimeButton) ? std::atoi(m_offlineTimeBox->stringValue().c_str()) : -1;
    if (minutes == 0)
        minutes = kDefaultOfflineMinutes;
    storeOfflineMinutes(minutes);
}

void InstantMessageView::controlTextDidChange(ui::TextField& /*field*/)
{
    // While the option is on, each text change is stored at once, so typing 15 stores 1 and then
    // 15.
    if (isOn(*m_offlineTimeButton))
        onOfflineMinutesSelected(*m_offlineTimeButton);
}

void InstantMessageView::comboBoxSelectionDidChange(ui::ComboBox& box)
{
    // While the option is off, a chosen number stays in the combo box only; checking the box later
    // stores it through onOfflineMinutesSelected.
    if (&box != m_offlineTimeBox.get() || !isOn(*m_offlineTimeButton))
        return;
    const long index = box.indexOfSelectedItem();
    // No selection, or an index beyond the array, falls back to the default minutes.
    const bool offered = index >= 0 && index < static_cast<long>(std::size(kOfflineMinutes));
    storeOfflineMinutes(offered ? kOfflineMinutes[index] : kDefaultOfflineMinutes);
}

void InstantMessageView::onBlockUserClicked(ui::Button& /*sender*/)
{
    // Works only while this view is a direct child of the notifications view; under another parent
    // the click does nothing.
    if (auto tab = std::dynamic_pointer_cast<VMNotificationsView>(superview()))
        tab->onBlockUserClicked();
}

void InstantMessageView::onBounceIconClicked(ui::Button& sender) { selectBouceTimes(sender); }

// Bit 1: bounce on; bit 0: "Continuously" chosen (kept while off).
void InstantMessageView::selectBouceTimes(ui::Control& /*sender*/)
{
    // On with "Continuously" gives 2 + 1 = 3, on with "Once" gives 2, and off with "Continuously"
    // gives 1.
    const int64_t value = (isOn(*m_bounceButton) ? 2 : 0) + (m_bouceTypeButton->indexOfSelectedItem() > 0 ? 1 : 0);
    m_bouceTypeButton->setEnabled(isOn(*m_bounceButton));
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setInteger(value, kBounceApplicationSettingKey);
    defaults->synchronize();
    // Posted after the value is stored, and carries it as well, so an observer need not read the
    // defaults.
    base::NotificationCenter::defaultCenter()->post(kBounceApplicationSettingKey, base::Value(self<InstantMessageView>()),
                                                    base::Dictionary { { kBounceTypeKey, base::Value(value) } });
}

void InstantMessageView::updateCodeSnippetBtn()
{
    // Returns before the title and the enabled state are touched, since the check box is not shown
    // on these systems.
    if (VMUtil::getSystemVersion() <= kLastVersionWithoutSnippets) {
        m_codeSnippetButton->setHidden(true);
        return;
    }
    const bool enabled = VMCodeEditMgr::isCodeEditorEnabled();
    m_codeSnippetButton->setEnabled(enabled);
    // When the code editor is disabled, the check mark is cleared without calling storeDefault.
    // The user's stored choice is therefore not overwritten and shows again once the editor is
    // enabled.
    if (!m_codeSnippetButton->isHidden()) {
        if (enabled)
            showDefault(*m_codeSnippetButton, kShowCodeSnippetKey);
        else
            setOn(*m_codeSnippetButton, false);
    }
    m_codeSnippetButton->setTitle(VPBundleHelper::localizedString(enabled ? kCodeSnippetTitleKey : kCodeSnippetLockedTitleKey));
}

void InstantMessageView::updateUI(bool chatEnabled)
{
    m_linkPreviewButton->setHidden(true);
    m_bounceButton->setHidden(!chatEnabled);
    m_bouceTypeButton->setHidden(!chatEnabled);
    // Must run before the height is chosen, because it may hide the code snippet box and the
    // height depends on that.
    updateCodeSnippetBtn();
    // Without chat the bounce row is hidden, so the away row moves up to sit right after the
    // blocked users label.
    const ui::View& below = chatEnabled ? static_cast<const ui::View&>(*m_bounceButton) : *m_blockUserField;
    const double height = !chatEnabled ? 127 : (m_codeSnippetButton->isHidden() ? 155 : 195);
    m_offlineTimeButton->setFrameOrigin(ui::Point(m_offlineTimeButton->frame().origin.x, top(below) + kGap));
    m_offlineTimeBox->setFrameOrigin(ui::Point(m_offlineTimeBox->frame().origin.x, m_offlineTimeButton->frame().origin.y - 3));
    // The box starts at y 19, so a view height of 195 gives a box 175 high that ends at 194, one
    // point inside the view.
    m_instantBox->setFrameSize(ui::Size(m_instantBox->frame().size.width, height - 20));
    setFrameSize(ui::Size(frame().size.width, height));
}

void InstantMessageView::cleanUp()
{
    // Actions and the delegate are detached before the references are dropped, because a control
    // held elsewhere would outlive them and could still call back. The null checks let a second
    // call pass without effect.
    for (const auto& button : { m_blockUserButton, m_bounceButton, m_offlineTimeButton, m_codeSnippetButton, m_linkPreviewButton })
        if (button)
            button->setAction(nullptr, {});
    if (m_bouceTypeButton)
        m_bouceTypeButton->setAction(nullptr, {});
    if (m_offlineTimeBox)
        m_offlineTimeBox->setDelegate(nullptr);
    // Removed from the parent while the pointer is still held; the reset that follows also allows
    // initSubviews to build a new box.
    if (m_instantBox)
        m_instantBox->removeFromSuperview();
    m_instantBox.reset();
    m_blockUserField.reset();
    m_blockUserButton.reset();
    m_bounceButton.reset();
    m_bouceTypeButton.reset();
    m_offlineTimeButton.reset();
    m_offlineTimeBox.reset();
    m_codeSnippetButton.reset();
    m_linkPreviewButton.reset();
}
