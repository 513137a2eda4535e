/*
 * Wraps an alert so that each button carries a tag, and runs it as a free panel, an application
 * modal dialog or a sheet. A click reaches buttonClicked, which ends the sheet, stops the modal
 * loop or calls finish directly. Free and modal alerts end in finish, which closes the panel,
 * turns the response back into a tag and informs the delegate and the stored completion. A sheet
 * reports to the completion given when it began.
 */
#include "VCommonUI/VPAlert.h"

#include <algorithm>
#include <utility>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Panel.h"

namespace {

constexpr const char* kReturnKey = "\r";

} // namespace

std::shared_ptr<VPAlert> VPAlert::create() { return std::shared_ptr<VPAlert>(new VPAlert()); }

VPAlert::VPAlert()
    : m_alert(ui::Alert::create())
{
}

VPAlert::~VPAlert() { close(); }

void VPAlert::setAlertContent(std::string content)
{
    // Plain content replaces attributed content, so the styled text is dropped.
    m_attributedContent.reset();
    m_alert->setInformativeText(std::move(content));
}

void VPAlert::setAttributedAlertContent(const ui::AttributedString& content, std::string title)
{
    m_alert->setInformativeText(content.string());
    m_attributedContent = content;
    setAlertTitle(std::move(title));
}

ui::ButtonRef VPAlert::addButtonWithTitle(std::string title, long tag, bool isDefault)
{
    auto button = m_alert->addButtonWithTitle(std::move(title));
    // Tags sit at the same positions as the alert's buttons, which is how finish finds them again.
    // A button added to the alert directly would break that match.
    m_tags.push_back(tag);
    ui::bindAction(button, self<VPAlert>(), &VPAlert::buttonClicked, "buttonClicked:");
    // The window system gave the first button Return and a "Cancel" Escape;
    // a button marked default takes Return over.
    if (isDefault)
        makeDefaultButtonAtIndex(m_alert->buttons().size() - 1);
    return button;
}

void VPAlert::makeDefaultButtonAtIndex(size_t index)
{
    const auto& buttons = m_alert->buttons();
    if (index >= buttons.size())
        return;
    // Return is cleared everywhere before it is set, so one button holds it, even when the chosen
    // one had it already.
    for (const auto& other : buttons)
        if (other->keyEquivalent() == kReturnKey)
            other->setKeyEquivalent("");
    buttons[index]->setKeyEquivalent(kReturnKey);
}

// An alert always offers a way out: without buttons it gets "OK" with tag 0.
void VPAlert::ensureButton()
{
    if (m_tags.empty())
        addButtonWithTitle(VPBundleHelper::localizedString("OK"), 0, true);
}

void VPAlert::show()
{
    ensureButton();
    m_alert->layout();
    if (auto panel = m_alert->window())
        panel->makeKeyAndOrderFront();
}

void VPAlert::showWithCompletion(std::function<void(long response)> completion)
{
    // A completion still waiting from an earlier call is replaced without being run.
    m_shownCompletion = std::move(completion);
    show();
}

std::optional<long> VPAlert::runModal()
{
    // Code run inside the modal loop may drop the last outside reference, yet members are used
    // after the loop.
    auto keepAlive = self<VPAlert>();
    ensureButton();
    // Tells buttonClicked that a click has to stop the loop; the answer then comes back here and
    // goes through finish.
    m_runningModal = true;
    ui::ModalResponse response = m_alert->runModal();
    m_runningModal = false;
    return finish(response);
}

void VPAlert::beginSheetModalForWindow(const ui::WindowRef& window, std::function<void(long response)> completion)
{
    ensureButton();
    auto keepAlive = self<VPAlert>();
    m_alert->beginSheetModalForWindow(window, [keepAlive, completion = std::move(completion)](ui::ModalResponse response) {
        // The completion gets the raw response, not the tag: the first button yields
        // kAlertFirstButtonReturn.
        if (completion)
            completion(response);
    });
}

bool VPAlert::isVisible() const
{
    auto panel = m_alert->window();
    return panel && panel->isVisible();
}

void VPAlert::close()
{
    if (auto panel = m_alert->window())
        panel->orderOut();
}

void VPAlert::cleanUp()
{
    // Delegate and completion go before the panel closes, so a later answer reaches neither.
    m_delegate.reset();
    m_shownCompletion = nullptr;
    close();
}

ui::WindowRef VPAlert::window() const { return m_alert->window(); }

// A button answers by its place: the first one added is the first answer.
void VPAlert::buttonClicked(ui::Control& button)
{
    const auto& buttons = m_alert->buttons();
    auto found = std::find_if(buttons.begin(), buttons.end(), [&](const ui::ButtonRef& b) { return b.get() == &button; });
    if (found == buttons.end())
        return;
    // The third button has index 2 and answers kAlertFirstButtonReturn + 2; finish subtracts the
    // base again to find the tag.
    ui::ModalResponse response = ui::kAlertFirstButtonReturn + static_cast<ui::ModalResponse>(found - buttons.begin());
    if (auto panel = m_alert->window(); panel && panel->sheetParent()) {
        panel->sheetParent()->endSheet(panel.get(), response);
        return;
    }
    auto* app = ui::Application::sharedApplication();
    // The window is compared too, so the alert does not stop a modal loop that currently belongs
    // to another window.
    if (m_runningModal && app && app->modalWindow() == m_alert->window()) {
        app->stopModalWithCode(response);
        return;
    }
    // The callbacks in finish may release the last outside reference to the alert.
    auto keepAlive = self<VPAlert>();
    finish(response);
}

// Closes the alert, then tells the delegate which button answered.
std::optional<long> VPAlert::finish(ui::ModalResponse response)
{
    close();
    auto index = response - ui::kAlertFirstButtonReturn;
    // A response that matches no button, as when other code ends the loop, closes the alert
    // without telling anyone.
    if (index < 0 || static_cast<size_t>(index) >= m_tags.size())
        return std::nullopt;
    long tag = m_tags[static_cast<size_t>(index)];
    if (auto delegate = m_delegate.lock())
        delegate->buttonDidClickedWithAlertType(m_alertType, tag);
    // Emptied before the call, so it runs once and may itself show the alert with a new
    // completion, which then stays in place.
    if (auto completion = std::exchange(m_shownCompletion, nullptr))
        completion(response);
    return tag;
}
