// The incoming-call window's views and their set-up when it loads.
#include "core/PTManagers.h"
#include "mainwindow/calls/VPCMDWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPAvatarLoader.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPCMDWindowModel.h"
#include "phone/VMSIPCallHelper.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/WindowConstants.h"

namespace {

// The frames in loadWindow are fixed numbers chosen for this size: the right-hand buttons end at x
// 380, which leaves the same 20 points of margin as the photo has at the left. Changing the width
// means moving them too.
constexpr double kCMDWindowWidth = 400;
constexpr double kCMDWindowHeight = 140;

// Each colour is red, green and blue from 0 to 1. There is no alpha here; cmdCalibrated makes them
// all opaque.
struct CMDButtonColors {
    double background[3];
    double pressed[3];
    double border[3];
};
constexpr CMDButtonColors kGreenButton { { 0.32, 0.78, 0.14 }, { 0.25, 0.66, 0.11 }, { 0.30, 0.72, 0.13 } };
constexpr CMDButtonColors kRedButton { { 0.97, 0.24, 0.26 }, { 0.88, 0.20, 0.21 }, { 0.92, 0.18, 0.22 } };

// Taking the array by reference to exactly three doubles lets the compiler reject a colour with a
// missing component.
ui::ColorRef cmdCalibrated(const double (&rgb)[3]) { return ui::Color::colorWithCalibratedRed(rgb[0], rgb[1], rgb[2], 1); }

VMButtonRef cmdButton(const ui::Rect& frame)
{
    auto button = VMButton::create(frame);
    button->setButtonType(ui::ButtonType::MomentaryPushIn);
    return button;
}

// The title is a key for the localized string lookup, not the final text, so changing it here also
// changes which translation is found.
void cmdStyleButton(VMButton& button, const char* title, const CMDButtonColors& colors)
{
    button.setTitle(VPBundleHelper::localizedString(title));
    button.setFont(ui::Font::systemFontOfSize(12));
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setButtonStyle(2);
    button.setBackgroundColor(cmdCalibrated(colors.background));
    button.setPressBackgoundColor(cmdCalibrated(colors.pressed));
    button.setBorderColor(cmdCalibrated(colors.border));
}

ui::TextFieldRef cmdLabel(const ui::Rect& frame, ui::FontRef font)
{
    // The label starts empty; showModel fills in the text once the window has loaded.
    auto label = ui::TextField::wrappingLabelWithString({});
    label->setFrame(frame);
    label->setFont(std::move(font));
    return label;
}

} // namespace

// The window's layout: the caller's photo at the left, the names and the
// description beside it, the answer buttons at the bottom right.
void VPCMDWindowController::loadWindow()
{
    auto window = VPCMDWindow::create(ui::Rect(0, 0, kCMDWindowWidth, kCMDWindowHeight),
                                      ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable);
    window->setReleasedWhenClosed(false);
    // The y values count from the bottom edge: the buttons take 14 to 42, the description 54 to 90
    // and the title 94 to 116. The photo ends at x 76 and the texts start at 90.
    m_photoView = ui::ImageView::create(ui::Rect(20, 60, 56, 56));
    m_titleField = cmdLabel(ui::Rect(90, 94, 290, 22), ui::Font::boldSystemFontOfSize(14));
    m_descField = cmdLabel(ui::Rect(90, 54, 290, 36), ui::Font::systemFontOfSize(12));
    m_cancelButton = cmdButton(ui::Rect(190, 14, 90, 28));
    m_acceptButton = cmdButton(ui::Rect(290, 14, 90, 28));
    // This button covers x 250 to 380 and so overlaps both Decline (190 to 280) and Accept (290 to
    // 380). That works because styleButtons shows either this one or the other two.
    m_singleButton = cmdButton(ui::Rect(250, 14, 130, 28));
    for (const ui::ViewRef& view : { ui::ViewRef(m_photoView), ui::ViewRef(m_titleField), ui::ViewRef(m_descField),
                                     ui::ViewRef(m_cancelButton), ui::ViewRef(m_acceptButton), ui::ViewRef(m_singleButton) })
        window->contentView()->addSubview(view);
    setWindow(window);
    // As the delegate, the controller gets windowShouldClose, which turns a click on the close
    // button into an answer to the call.
    window->setDelegate(self<VPCMDWindowController>());
    const auto owner = self<VPCMDWindowController>();
    // The targets set here are taken off again by dropButtons, both in cleanUp and when the
    // phone-call form replaces this layout.
    ui::bindAction(m_acceptButton, owner, &VPCMDWindowController::accept, "accept:");
    ui::bindAction(m_cancelButton, owner, &VPCMDWindowController::cancel, "cancel:");
    ui::bindAction(m_singleButton, owner, &VPCMDWindowController::single, "single:");
}

void VPCMDWindowController::windowDidLoad()
{
    const ui::WindowRef window = this->window();
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        window->setLevel(util->getPopUpWindowLevel());
    // Only the close button stays in the title bar. A window without one of these buttons yields
    // null and is skipped.
    for (const auto kind : { ui::WindowButton::Miniaturize, ui::WindowButton::Zoom })
        if (const auto button = window->standardWindowButton(kind))
            button->setHidden(true);
    // Adding the flag to the present behaviour keeps whatever was set before, and lets the call
    // show on every space.
    window->setCollectionBehavior(window->collectionBehavior() | ui::WindowCollectionBehavior::CanJoinAllSpaces);
    // Styling must come before the switch to the phone-call form: styleButtons dereferences all
    // three buttons, and usePhoneCallForm ends by setting them to null.
    styleButtons();
    showModel();
    auto sip = ptmanagers::sipCallHelper();
    if (sip && sip->isInSIPCall())
        usePhoneCallForm();
}

void VPCMDWindowController::styleButtons()
{
    cmdStyleButton(*m_acceptButton, "Accept", kGreenButton);
    cmdStyleButton(*m_singleButton, "Back to Meeting", kGreenButton);
    cmdStyleButton(*m_cancelButton, "Decline", kRedButton);
    // Without a model this is false, so Accept and Decline are the pair shown. The manager sets
    // the flag on the model before it creates the controller, because it is read here only once,
    // at load.
    const bool single = m_model && m_model->isSingleButton();
    m_singleButton->setHidden(!single);
    m_acceptButton->setHidden(single);
    m_cancelButton->setHidden(single);
}

void VPCMDWindowController::usePhoneCallForm()
{
    const ui::WindowRef window = this->window();
    // A borderless window has no close button, so the form's own buttons become the way to answer.
    // VPCMDWindow still lets it become key.
    window->setStyleMask(ui::WindowStyle::Borderless);
    window->setBackgroundColor(ui::Color::whiteColor());
    // The origin stays and only the size changes, from the 400 by 140 layout to 280 by 300. The
    // manager reads the frame after loading, so it centres the window by this final size.
    window->setFrame(ui::Rect(window->frame().origin, ui::Size(kPhoneFormWidth, kPhoneFormHeight)), true);
    m_incomingVideoCallView = VPIncomingVideoCallView::create(ui::Rect(0, 0, kPhoneFormWidth, kPhoneFormHeight));
    window->setContentView(m_incomingVideoCallView);
    if (m_model)
        m_incomingVideoCallView->updateUI(m_model->friendId(), m_model->title(), isOnlyAudioCall(*m_model));
    // The ordinary buttons left the window with the old content view, so their actions are unbound
    // and the references dropped.
    dropButtons();
}

void VPCMDWindowController::showModel()
{
    // A model change can arrive before the layout exists or after cleanUp has dropped the model.
    // Checking the title field covers all three views, since loadWindow creates them together.
    if (!m_titleField || !m_model)
        return;
    // A missing text is written as an empty string, so nothing from an earlier state of the model
    // stays visible.
    m_titleField->setStringValue(m_model->title().value_or(""));
    m_descField->setStringValue(m_model->desc().value_or(""));
    m_photoView->setImage(VPAvatarLoader::imageWithPath(m_model->photoUrl()));
}
