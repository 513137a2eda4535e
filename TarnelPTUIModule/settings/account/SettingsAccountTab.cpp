/*
 * Shows the signed-in user's profile and runs the renaming of the user. After create has built and
 * wired the controls, initAccountTab sets their texts and hides the editing fields, and
 * updateAccountTab fills in the profile. In the KWM build a click on the name swaps it for two
 * input fields and a button; typing enables the button, which sends the name to the app interface,
 * while Escape goes back without sending. The tab holds its window controller weakly and locks it
 * only to learn the window's width.
 */
#include "settings/account/SettingsAccountTab.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/ITNPTAppAPI.h"
#include "core/VPAppAdapterBase.h"
#include "core/VPAvatarLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "settings/VMSettingWindowController.h"
#include "settings/account/VPImageView.h"
#include "ui/BindAction.h"
#include "ui/SystemInfo.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

// The space between the picture's bottom edge and the separator line.
constexpr double kAccountSeparatorGap = 20;
// The window-system version from which text fields offer expansion tool tips.
constexpr double kAccountExpansionToolTipAppKit = 1187;

std::string accountText(std::string_view key) { return VPBundleHelper::localizedString(key); }

} // namespace

std::shared_ptr<SettingsAccountTab> SettingsAccountTab::create(const std::shared_ptr<VMSettingWindowController>& owner)
{
    std::shared_ptr<SettingsAccountTab> tab(new SettingsAccountTab());
    tab->m_owner = owner;
    tab->loadControls();
    auto me = tab->self<SettingsAccountTab>();
    // The name field has two roles for the tab: clicks arrive through the click delegate, text and
    // key commands through the ordinary delegate shared with both inputs.
    tab->m_nameTextField->setClickDelegate(me);
    for (const ui::TextFieldRef& field : { ui::TextFieldRef(tab->m_nameTextField), tab->m_firstName, tab->m_lastName })
        field->setDelegate(me);
    ui::bindAction(tab->m_updateNameButton, me, &SettingsAccountTab::onUpdateNameButtonClicked,
                   "onUpdateNameButtonClicked:");
    return tab;
}

void SettingsAccountTab::initAccountTab()
{
    m_nameTextField->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    // Asked at run time, because the setting may only be used from that version on. A long name is
    // cut at its end, and the tool tip can then show it whole.
    if (ui::SystemInfo::shared()->appKitVersionNumber() >= kAccountExpansionToolTipAppKit)
        m_nameTextField->setAllowsExpansionToolTips(true);
    m_firstName->setHidden(true);
    m_lastName->setHidden(true);
    m_updateNameButton->setHidden(true);
    m_firstName->setPlaceholderString(accountText("First Name"));
    m_lastName->setPlaceholderString(accountText("Last Name"));
    m_updateNameButton->setTitle(accountText("Change"));
    m_accountClickablePrompt->setStringValue(accountText("Click below to change your picture and name."));
}

// For the three named kinds the address is ignored: a Google sign-in gives "Gmail Account"
// whatever email holds. Every other kind shows the address, which may be empty.
std::string SettingsAccountTab::secondLineForLoginType(int loginType, const std::string& email)
{
    switch (loginType) {
    case VPPTAppHelperAdapter::kLoginTypeSSO: return accountText("Single Sign On");
    case VPPTAppHelperAdapter::kLoginTypeGoogle: return accountText("Gmail Account");
    case VPPTAppHelperAdapter::kLoginTypeFacebook: return accountText("Facebook Account");
    default: return email;
    }
}

// Without the app interface or a profile it returns early and leaves the name, address and picture
// as they were.
void SettingsAccountTab::updateAccountTab()
{
    if (!VPAppAdapterBase::currentPTAppAPI())
        return;
    if (VMProductBuildMgr::isBuildForKWM()) {
        m_emailTextField->setHidden(true);
        m_accountClickablePrompt->setHidden(false);
    }
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (!profile)
        return;
    // A missing name becomes an empty string, so that the name of an earlier user does not stay on
    // show.
    m_nameTextField->setStringValue(profile->getUserName().value_or(""));
    m_emailTextField->setStringValue(secondLineForLoginType(profile->getLoginType(), profile->getEmail().value_or("")));
    m_avatarImageView->setIsRound(true);
    m_avatarImageView->setImage(VPAvatarLoader::normalImage(profile->getPictureLocalPath()));
    // The content view is needed for the width, so the layout waits until the window is loaded;
    // otherwise the pane keeps its present frame.
    if (auto owner = m_owner.lock(); owner && owner->isWindowLoaded())
        relayoutAccountTab(owner->window()->contentView()->frame().size.width);
}

// Stretches the pane and keeps the line's left inset on the right as well. For a width of 800 and
// an inset of 20 the line is 800 - 40 = 760 wide, at y 180 - 20 = 160.
void SettingsAccountTab::relayoutAccountTab(double contentWidth)
{
    const ui::Rect pane = m_view->frame();
    m_view->setFrame(ui::Rect(pane.origin.x, pane.origin.y, contentWidth, pane.size.height));
    const ui::Rect line = m_accountSeperatorLine->frame();
    const double y = m_avatarImageView->frame().origin.y - kAccountSeparatorGap;
    m_accountSeperatorLine->setFrame(ui::Rect(line.origin.x, y, contentWidth - 2 * line.origin.x, line.size.height));
}

// Each edit starts from empty inputs, so text left by a cancelled edit does not return. The button
// is off until controlTextDidChange sees some text.
void SettingsAccountTab::clickedNameField()
{
    if (!VMProductBuildMgr::isBuildForKWM())
        return;
    m_firstName->setStringValue("");
    m_lastName->setStringValue("");
    showNameEditing(true);
    m_updateNameButton->setEnabled(false);
    // The input is shown before it gets the focus, as a hidden view cannot take it. Outside a
    // window there is no focus to set.
    if (auto window = m_view->window())
        window->makeFirstResponder(m_firstName);
}

void SettingsAccountTab::showNameEditing(bool editing)
{
    m_nameTextField->setHidden(editing);
    m_firstName->setHidden(!editing);
    m_lastName->setHidden(!editing);
    m_updateNameButton->setHidden(!editing);
}

bool SettingsAccountTab::isNameField(const ui::TextField& field) const
{
    return &field == m_firstName.get() || &field == m_lastName.get();
}

// Looks at both inputs and not at the sender: one filled name is enough, and clearing both turns
// the button off again.
void SettingsAccountTab::controlTextDidChange(ui::TextField& /*field*/)
{
    m_updateNameButton->setEnabled(!m_firstName->stringValue().empty() || !m_lastName->stringValue().empty());
}

// Escape in a name field ends the editing without saving. Every other
// command is left to the field, which performs it itself: Backspace, the
// arrows and Return keep working in the name fields and in any other field
// this pane is the delegate of.
bool SettingsAccountTab::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    if (!isNameField(field) || selector != "cancelOperation:")
        return false;
    // Returning true tells the field the command is dealt with, so it does not act on Escape
    // itself.
    showNameEditing(false);
    return true;
}

// Without the app interface the inputs stay open with their text. Otherwise editing ends whether
// or not the change was accepted, and the shown name changes only if it was: "Ann" and "Lee" then
// give "Ann Lee", while a refusal brings back the old name.
void SettingsAccountTab::onUpdateNameButtonClicked()
{
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    if (!app)
        return;
    const std::string first = m_firstName->stringValue();
    const std::string last = m_lastName->stringValue();
    const bool changed = app->ChangeMyName(ITNPTAppAPI::QorString(first), ITNPTAppAPI::QorString(last));
    m_firstName->setHidden(true);
    m_lastName->setHidden(true);
    m_updateNameButton->setHidden(true);
    if (changed)
        m_nameTextField->setStringValue(first + " " + last);
    m_nameTextField->setHidden(false);
}
