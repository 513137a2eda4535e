/*
 * Builds the registration window in code and carries its answer to the conference interface.
 * create() adds the fields, then windowDidLoad fills in texts, delegates and the known display
 * name and lays the window out. From then on each edit re-evaluates the OK button, and OK or
 * Cancel ends the dialog with one ReplyWebinarRegistration call, whose last argument tells a
 * cancellation from a registration.
 */
#include "dialogs/join/VMRegisterWebinarWindowController.h"

#include <algorithm>
#include <vector>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "ui/Image.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr double kRegisterFieldGap = 5;
constexpr double kRegisterRightMargin = 15;

std::string registerText(std::string_view key) { return VPBundleHelper::localizedString(key); }

ui::TextFieldRef registerLabel(const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    return label;
}

} // namespace

// The order matters: windowDidLoad writes to the labels and fields, so addFields must have made
// them. It also takes self() as their delegate, which happens only once the shared_ptr owns the
// controller.
std::shared_ptr<VMRegisterWebinarWindowController> VMRegisterWebinarWindowController::create()
{
    std::shared_ptr<VMRegisterWebinarWindowController> controller(new VMRegisterWebinarWindowController());
    controller->buildWindow();
    controller->addFields();
    controller->windowDidLoad();
    return controller;
}

// The horizontal positions and widths are provisional: resetContentSizeToFit replaces them once
// the localized labels are known. The vertical positions stay.
void VMRegisterWebinarWindowController::addFields()
{
    auto content = window()->contentView();
    window()->setContentSize(ui::Size(400, 190));
    m_nameLable = registerLabel(ui::Rect(20, 130, 80, 20));
    m_nameTextField = ui::TextField::create(ui::Rect(105, 128, 280, 24));
    m_emailLabel = registerLabel(ui::Rect(20, 96, 80, 20));
    m_emailTextField = ui::TextField::create(ui::Rect(105, 94, 280, 22));
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_nameLable, m_nameTextField, m_emailLabel, m_emailTextField })
        content->addSubview(view);
}

void VMRegisterWebinarWindowController::windowDidLoad()
{
    VPConfirmWindowController::windowDidLoad();
    m_nameLable->setStringValue(base::stringWithFormat("%@:", { registerText("Your Name") }));
    m_emailLabel->setStringValue(base::stringWithFormat("%@:", { registerText("Your Email") }));
    IQorConfContext* context = VMConfHelper::getConfContext();
    // Without a conference context the wording is that of a meeting.
    const bool webinar = context && context->IsWebinar();
    contentTextField()->setStringValue(registerText(webinar ? "Finish registration to join the webinar."
                                                            : "Finish registration to join the meeting."));
    okButton()->setTitle(registerText(webinar ? "Join Webinar" : "Join Meeting"));
    // A display name filled in below does not enable OK by itself, since the address is still
    // empty; controlTextDidChange decides after an edit.
    okButton()->setEnabled(false);
    auto me = self<VMRegisterWebinarWindowController>();
    m_nameTextField->setDelegate(me);
    m_emailTextField->setDelegate(me);
    auto* helper = VPConfHelper::sharedConfHelper();
    if (auto name = helper ? helper->getMyDisplayName() : std::nullopt)
        m_nameTextField->setStringValue(*name);
    const char* logo = VMProductBuildMgr::isBuildForVelaUs() ? "VPLogo" : "PeltoLogo";
    if (auto image = ui::Image::imageNamed(logo))
        logoImageView()->setImage(image->copy());
    resetContentSizeToFit();
}

// Checks both fields whichever one changed, so they can be filled in either order and clearing one
// disables OK again.
void VMRegisterWebinarWindowController::controlTextDidChange(ui::TextField&)
{
    okButton()->setEnabled(VMUtil::isValidEmail(m_emailTextField->stringValue()) && !m_nameTextField->stringValue().empty());
}

// The texts are read after close(), which works because the controller still holds the fields.
// Without the interface the window closes and no reply is sent.
void VMRegisterWebinarWindowController::onOKButtonClicked(ui::Button&)
{
    close();
    if (IQorConfMgrAPI* api = getConfApi())
        api->ReplyWebinarRegistration(Qor::CStringT<char>(std::string_view(m_nameTextField->stringValue())),
                                      Qor::CStringT<char>(std::string_view(m_emailTextField->stringValue())), false);
}

void VMRegisterWebinarWindowController::onCancelButtonClicked(ui::Button&)
{
    IQorConfMgrAPI* api = getConfApi();
    if (!api)
        return;
    // A cancellation carries empty strings in place of whatever was typed; the true marks it.
    api->ReplyWebinarRegistration(Qor::CStringT<char>(""), Qor::CStringT<char>(""), true);
    close();
}

void VMRegisterWebinarWindowController::resetContentSizeToFit()
{
    m_nameLable->sizeToFit();
    m_emailLabel->sizeToFit();
    const double labelWidth = std::max(m_nameLable->frame().size.width, m_emailLabel->frame().size.width);
    for (const ui::TextFieldRef& label : { m_nameLable, m_emailLabel })
        label->setFrameSize(ui::Size(labelWidth, label->frame().size.height));
    // With labels 70 and 74 wide, both become 74 and the fields start at 20 + 74 + 5 = 99. In a
    // content view 400 wide they are 400 - 99 - 15 = 286 wide.
    const double x = m_nameLable->frame().origin.x + labelWidth + kRegisterFieldGap;
    const double width = window()->contentView()->frame().size.width - x - kRegisterRightMargin;
    const ui::Rect name = m_nameTextField->frame();
    m_nameTextField->setFrame(ui::Rect(x, name.origin.y, width, name.size.height));
    // Takes the height of the name field, so the address field grows from 22 to 24 and the two
    // match.
    m_emailTextField->setFrame(ui::Rect(x, m_emailTextField->frame().origin.y, width, name.size.height));
}
