// The account pane's controls and where they sit.
#include "VCommonUI/VMPTRoundImageView.h"
#include "settings/account/SettingsAccountTab.h"
#include "settings/account/VPImageView.h"
#include "ui/Box.h"
#include "ui/View.h"

namespace {

constexpr double kAccountPaneWidth = 670;
constexpr double kAccountPaneHeight = 300;
// Shared by the round avatar and the picture view, which must cover the same spot. It is centred:
// 285 + 100 + 285 = 670.
const ui::Rect kAccountPictureFrame { 285, 180, 100, 100 };

// Centring holds at other pane widths because the label itself stretches with the pane.
ui::TextFieldRef accountCentredLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    label->setAlignment(ui::TextAlignment::Center);
    label->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    return label;
}

ui::TextFieldRef accountInputField(const ui::Rect& frame)
{
    ui::TextFieldRef field = ui::TextField::textFieldWithString("");
    field->setFrame(frame);
    return field;
}

} // namespace

// Must run before create sets delegates and binds the button, as those calls use the controls made
// here.
void SettingsAccountTab::loadControls()
{
    m_view = ui::View::create(ui::Rect(0, 0, kAccountPaneWidth, kAccountPaneHeight));
    m_view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_avatarImageView = VMPTRoundImageView::create(kAccountPictureFrame);
    m_pictureView = VPImageView::create(kAccountPictureFrame);
    // The y of 160 is the picture's bottom at 180 less 20, the same place relayoutAccountTab works
    // out later.
    m_accountSeperatorLine = ui::Box::create(ui::Rect(20, 160, kAccountPaneWidth - 40, 1));
    std::static_pointer_cast<ui::Box>(m_accountSeperatorLine)->setBoxType(ui::BoxType::Separator);
    m_accountClickablePrompt = accountCentredLabel(ui::Rect(20, 130, 630, 17));
    // Shown by updateAccountTab in the KWM build only.
    m_accountClickablePrompt->setHidden(true);
    m_nameTextField = VPEditTextField::create(ui::Rect(20, 96, 630, 22));
    // Without editing, bezel or background the field looks like a plain label, yet it still passes
    // clicks to its delegate.
    m_nameTextField->setEditable(false);
    m_nameTextField->setBezeled(false);
    m_nameTextField->setDrawsBackground(false);
    m_nameTextField->setAlignment(ui::TextAlignment::Center);
    m_nameTextField->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // The two inputs and the button take the place of the name field, around the same height;
    // showNameEditing shows either the name or these three.
    m_firstName = accountInputField(ui::Rect(160, 96, 150, 22));
    m_lastName = accountInputField(ui::Rect(320, 96, 150, 22));
    m_updateNameButton = ui::Button::buttonWithTitle("", nullptr);
    m_updateNameButton->setFrame(ui::Rect(480, 92, 90, 30));
    m_emailTextField = accountCentredLabel(ui::Rect(20, 66, 630, 17));
    // The picture view is added after the avatar, so it lies on top of it in the same frame.
    for (const ui::ViewRef& view :
         { ui::ViewRef(m_avatarImageView), ui::ViewRef(m_pictureView), m_accountSeperatorLine,
           ui::ViewRef(m_accountClickablePrompt), ui::ViewRef(m_nameTextField), ui::ViewRef(m_firstName),
           ui::ViewRef(m_lastName), ui::ViewRef(m_updateNameButton), ui::ViewRef(m_emailTextField) })
        m_view->addSubview(view);
}
