/*
 * Builds a mute group, a keypad group, a dial pad and a close link as subviews, all hidden at
 * first, and later reveals a subset chosen by an integer type. updateUIByType makes that choice,
 * while the enabling and mute helpers reach each group's label and button through their tags
 * instead of stored pointers. Clicks are passed to a host looked up at click time, so the view
 * keeps no pointer to it. cleanUp releases the subviews and leaves null members, which the update
 * methods test for.
 */
#include "phone/dialpad/VMSIPDialView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallsViewController.h"
#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"

namespace {

// The two predicates split the types: 0 shows the pad alone, 6 and 7 the pad with the close link,
// 2 to 4 the greyed call buttons, and 5 the same buttons enabled. Any other value, such as 1,
// leaves all of them hidden.
bool dialViewShowsDialPad(int type) { return type == 0 || type == 6 || type == 7; }
bool dialViewGreysCallButtons(int type) { return type == 2 || type == 3 || type == 4; }

} // namespace

std::shared_ptr<VMSIPDialView> VMSIPDialView::create(const ui::Rect& frame)
{
    // Subviews are built after the shared_ptr owns the view, because initSubview binds button
    // actions through self() and that needs an owned object.
    auto view = std::shared_ptr<VMSIPDialView>(new VMSIPDialView(frame));
    view->initSubview();
    return view;
}

// Harmless after an explicit cleanUp, since that leaves every member null and a second pass skips
// them.
VMSIPDialView::~VMSIPDialView() { cleanUp(); }

void VMSIPDialView::initSubview()
{
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    const uint32_t centred = ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin
                             | ui::Autoresizing::MaxYMargin;
    m_muteView = createMuteOrKeypadView(true);
    // The two 75-wide groups and the 54 gap are centred as one block. With w = 300, Mute starts at
    // (300 - 204) / 2 = 48 and ends at 123, and Keypad runs from 177 to 252, leaving 48 on the
    // right as well.
    m_muteView->setFrame(ui::Rect((w - 150 - 54) / 2, (h - 100) / 2, 75, 100));
    m_keypadView = createMuteOrKeypadView(false);
    m_keypadView->setFrame(ui::Rect(m_muteView->frame().maxX() + 54, m_muteView->frame().origin.y, 75, 100));
    const ui::Size padSize = VMSIPNumKeyboardView::keyboardViewSize();
    m_dialPadView = VMSIPNumKeyboardView::create(ui::Rect((w - padSize.width) / 2, (h - padSize.height) / 2, padSize.width, padSize.height));
    // Everything starts hidden, so the view shows only its background until updateUIByType is
    // called.
    for (const ui::ViewRef& part : { m_muteView, m_keypadView, ui::ViewRef(m_dialPadView) }) {
        part->setAutoresizingMask(centred);
        part->setHidden(true);
        addSubview(part);
    }
    m_hideKeypadBtn = VMButton::create(ui::Rect((w - 180) / 2, h - 15, 180, 15));
    m_hideKeypadBtn->setImagePosition(ui::ImagePosition::NoImage);
    m_hideKeypadBtn->setBordered(false);
    m_hideKeypadBtn->setTitle(VPBundleHelper::localizedString("Close Keypad"));
    m_hideKeypadBtn->setNormalTitleColor(sipRGB(46, 140, 255));
    ui::bindAction(m_hideKeypadBtn, self<VMSIPDialView>(), &VMSIPDialView::onHideKeypadBtnClicked, "onHideKeypadBtnClicked:");
    // Fixed to the bottom (the top margin of a flipped view follows) and centred.
    m_hideKeypadBtn->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    m_hideKeypadBtn->setHidden(true);
    addSubview(m_hideKeypadBtn);
}

// Builds one group at a local origin of zero; the caller positions it. The tags set here are the
// only link by which groupCaption and groupButton find the parts again, so they must stay distinct
// and match the constants used there.
ui::ViewRef VMSIPDialView::createMuteOrKeypadView(bool isMute)
{
    auto group = ui::View::create(ui::Rect(0, 0, 75, 100));
    auto caption = makeSIPLabel(ui::Rect(2, 0, 75, 17), "SFUIText-Regular", 13, captionColor(1), ui::TextAlignment::Center, false);
    caption->setTag(isMute ? kMuteCaptionTag : kKeypadCaptionTag);
    caption->setStringValue(VPBundleHelper::localizedString(isMute ? "Mute" : "Keypad"));
    group->addSubview(caption);

    auto button = VMButton::create(ui::Rect(0, 22, 75, 75));
    button->setTag(isMute ? kMuteButtonTag : kKeypadButtonTag);
    button->setButtonStyle(2);
    button->setBorderColor(sipRGB(218, 218, 230));
    button->setPressBackgoundColor(sipRGB(237, 237, 244));
    button->setBorderWidth(1);
    button->setTitle("");
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    button->setDisableBackgroundColor(ui::Color::colorWithDeviceWhite(1, kGreyedAlpha));
    button->setNormalImage(VPBundleHelper::getImageByName(isMute ? "sip_unmute_normal" : "sip_keypadPressed_normal"));
    if (isMute)
        ui::bindAction(button, self<VMSIPDialView>(), &VMSIPDialView::onMuteBtnClicked, "onMuteBtnClicked:");
    else
        ui::bindAction(button, self<VMSIPDialView>(), &VMSIPDialView::onKeypadBtnClicked, "onKeypadBtnClicked:");
    group->addSubview(button);
    return group;
}

ui::TextField* VMSIPDialView::groupCaption(const ui::ViewRef& group)
{
    if (!group)
        return nullptr;
    // A group holds one caption, tagged for Mute or for Keypad, so trying both tags serves either
    // group. The returned pointer is borrowed from the group and must not be kept beyond it.
    auto caption = group->viewWithTag(kMuteCaptionTag);
    return dynamic_cast<ui::TextField*>((caption ? caption : group->viewWithTag(kKeypadCaptionTag)).get());
}

VMButton* VMSIPDialView::groupButton(const ui::ViewRef& group)
{
    if (!group)
        return nullptr;
    auto button = group->viewWithTag(kMuteButtonTag);
    return dynamic_cast<VMButton*>((button ? button : group->viewWithTag(kKeypadButtonTag)).get());
}

ui::ColorRef VMSIPDialView::captionColor(double alpha) { return sipRGB(83, 83, 102, alpha); }

// Can be called repeatedly with any type, and also after cleanUp. Visibility is recomputed from
// the type alone, so no earlier state has to be undone first.
void VMSIPDialView::updateUIByType(int type)
{
    if (m_dialPadView) {
        m_dialPadView->setHidden(!dialViewShowsDialPad(type));
        if (dialViewShowsDialPad(type))
            m_dialPadView->resetHoverStatus();
    }
    const bool showsCallButtons = dialViewGreysCallButtons(type) || type == 5;
    for (const ui::ViewRef& group : { m_muteView, m_keypadView }) {
        if (!group)
            continue;
        // A hidden group keeps its last enabled state; it is set again the next time the group is
        // shown.
        group->setHidden(!showsCallButtons);
        if (showsCallButtons)
            enableMuteOrKeypadView(group, type == 5);
    }
    // Types 2 to 4 read the mute state again here. For type 5 the image and caption stay as last
    // set until updateMuteBtn is called.
    if (dialViewGreysCallButtons(type))
        updateMuteBtn();
    updateDialInfoView(type);
    if (m_hideKeypadBtn)
        m_hideKeypadBtn->setHidden(!(type == 6 || type == 7));
}

// The button is dimmed through its view alpha, the caption through the alpha of its text colour.
// Only the button has an enabled state to change.
void VMSIPDialView::enableMuteOrKeypadView(const ui::ViewRef& group, bool enabled)
{
    if (VMButton* button = groupButton(group)) {
        button->setEnabled(enabled);
        button->setAlphaValue(enabled ? 1.0 : kGreyedAlpha);
    }
    if (ui::TextField* caption = groupCaption(group))
        caption->setTextColor(captionColor(enabled ? 1.0 : kGreyedAlpha));
}

// Ignores the type: passing true also enables Mute and Keypad where types 2 to 4 had greyed them,
// so whichever of this and updateUIByType runs last decides.
void VMSIPDialView::enableAllControls(bool enabled)
{
    setAlphaValue(enabled ? 1.0 : kGreyedAlpha);
    enableMuteOrKeypadView(m_muteView, enabled);
    enableMuteOrKeypadView(m_keypadView, enabled);
    if (m_dialPadView)
        m_dialPadView->enableAllButtons(enabled);
    if (m_hideKeypadBtn)
        m_hideKeypadBtn->setEnabled(enabled);
}

void VMSIPDialView::updateMuteBtn()
{
    auto phone = ptmanagers::sipCallHelper();
    // Without a call helper the state counts as not muted. The caption names what a click will do,
    // so a muted call reads "Unmute".
    const bool muted = phone && phone->isMuted();
    if (VMButton* button = groupButton(m_muteView))
        button->setNormalImage(VPBundleHelper::getImageByName(muted ? "sip_mute_normal" : "sip_unmute_normal"));
    if (ui::TextField* caption = groupCaption(m_muteView))
        caption->setStringValue(VPBundleHelper::localizedString(muted ? "Unmute" : "Mute"));
}

void VMSIPDialView::onMuteBtnClicked(ui::Control& sender)
{
    // The click changes nothing in this view by itself, and it is dropped when no host is found.
    if (auto* host = sipViewHostOf<VMSIPDialViewHost>(*this))
        host->onMuteBtnClicked(sender);
}

void VMSIPDialView::onKeypadBtnClicked(ui::Control& sender)
{
    if (auto* host = sipViewHostOf<VMSIPDialViewHost>(*this))
        host->onKeypadBtnClicked(sender);
}

void VMSIPDialView::onHideKeypadBtnClicked(ui::Control& sender)
{
    if (auto* host = sipViewHostOf<VMSIPDialViewHost>(*this))
        host->onHideKeypadBtnClicked(sender);
}

int VMSIPDialView::curSipCallViewType() const
{
    // Only the direct superview is examined. If it is not a VMCallView the answer is 0, the same
    // value as the type that shows the plain dial pad.
    auto* callView = dynamic_cast<VMCallView*>(superview().get());
    return callView ? callView->curSipCallViewType() : 0;
}

void VMSIPDialView::drawRect(const ui::Rect& dirtyRect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(dirtyRect);
    }
}

void VMSIPDialView::cleanUp()
{
    // Iterates over addresses so that reset() clears the members themselves and not copies.
    for (ui::ViewRef* group : { &m_muteView, &m_keypadView }) {
        if (!*group)
            continue;
        (*group)->removeFromSuperview();
        // Must come before the reset, because the caption and button are looked up through the
        // group.
        cleanUpMuteOrKeypadView(*group);
        group->reset();
    }
    if (m_hideKeypadBtn) {
        m_hideKeypadBtn->cleanUp();
        m_hideKeypadBtn->removeFromSuperview();
        m_hideKeypadBtn.reset();
    }
    if (m_dialPadView) {
        m_dialPadView->cleanUp();
        m_dialPadView->removeFromSuperview();
        m_dialPadView.reset();
    }
}

void VMSIPDialView::cleanUpMuteOrKeypadView(const ui::ViewRef& group)
{
    if (ui::TextField* caption = groupCaption(group))
        caption->removeFromSuperview();
    if (VMButton* button = groupButton(group)) {
        // Clears the binding to this view before the button is torn down. A null group is harmless
        // here, as both lookups then return null.
        button->setTargetAction({});
        button->cleanUp();
        button->removeFromSuperview();
    }
}
