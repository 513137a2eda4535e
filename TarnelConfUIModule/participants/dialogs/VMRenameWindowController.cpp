/*
 * Lets the user edit a participant's name and sends the result to the conference API. It reuses
 * the confirm dialog of the base class, turning its message field into the input and adding a
 * label above it. The user id must be set before showWindow(), which loads the current name, and
 * it is read again when OK is clicked.
 */
#include "participants/VMRenameWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VPMaxLengthFormatter.h"
#include "VCommonUI/VPUserListVideoUserInfo.h"
#include "base/Strings.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VPConfHelper.h"
#include "ui/View.h"
#include "ui/Window.h"

// The label is created before windowDidLoad() because that is where its text is set; in the
// reverse order it would stay empty.
std::shared_ptr<VMRenameWindowController> VMRenameWindowController::create()
{
    std::shared_ptr<VMRenameWindowController> controller(new VMRenameWindowController());
    controller->buildWindow();
    // The base's message field is the name input, under the label.
    const auto& input = controller->contentTextField();
    input->setEditable(true);
    input->setSelectable(true);
    input->setBordered(true);
    input->setFrame(ui::Rect(100, 55, 280, 22));
    controller->m_enterNewNameTextField = ui::TextField::create(ui::Rect(100, 82, 280, 20));
    controller->m_enterNewNameTextField->setEditable(false);
    controller->m_enterNewNameTextField->setSelectable(false);
    controller->m_enterNewNameTextField->setBordered(false);
    controller->m_enterNewNameTextField->setBezeled(false);
    controller->m_enterNewNameTextField->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    controller->window()->contentView()->addSubview(controller->m_enterNewNameTextField);
    controller->windowDidLoad();
    return controller;
}

void VMRenameWindowController::windowDidLoad()
{
    VPConfirmWindowController::windowDidLoad();
    // The limit sits on the input itself, so the OK handler does not check the length again.
    contentTextField()->setFormatter(VPMaxLengthFormatter::create(kMaxNameLength));
    if (auto shown = window())
        shown->setTitle(VPBundleHelper::localizedString("Rename"));
    okButton()->setTitle(VPBundleHelper::localizedString("Rename"));
    if (m_enterNewNameTextField)
        m_enterNewNameTextField->setStringValue(VPBundleHelper::localizedString("Enter new name here:"));
}

// Loads the name afresh each time, so text left from an earlier, cancelled edit is dropped. If the
// user id no longer matches a participant, the window is not shown.
void VMRenameWindowController::showWindow()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    auto info = conf ? conf->getUserInfoByID(static_cast<uint32_t>(m_userId)) : nullptr;
    if (!info)
        return;
    contentTextField()->setStringValue(info->userName());
    VPConfirmWindowController::showWindow();
}

void VMRenameWindowController::onOKButtonClicked(ui::Button&)
{
    IQorConfMgrAPI* conf = getConfApi();
    if (!conf)
        return;
    // Blanks at both ends are cut before the name is tested and sent: "  Ann " goes out as "Ann".
    // A name made only of spaces becomes empty, nothing is sent and the dialog stays open for
    // another try.
    const std::string name = base::stringByTrimmingCharactersInSet(contentTextField()->stringValue(),
                                                                   base::CharacterSet::whitespaceCharacterSet());
    if (name.empty())
        return;
    conf->RenameUser(Qor::CStringT<char>(name.c_str()), static_cast<uint32_t>(m_userId));
    close();
}
