/*
 * Shows a one-line status label in the meeting's main view: that the meeting is connecting, or
 * whom the original host is waiting for. The event methods put the text in m_infoString, or empty
 * it, and then call updateInfoView, which shows the label for a text and hides it for none. The
 * label is attached once, in create, so the main view has to exist by then.
 */
#include "dialogs/VPConfInfoViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfContext.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/windows/VPConfInfoView.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kInfoLabelHeight = 17;
constexpr double kInfoLabelInitialWidth = 50;

ui::ViewRef meetingMainView()
{
    auto controller = managers::mainViewController();
    return controller ? controller->view() : nullptr;
}

std::string trimmedAwaitedName(std::string_view name)
{
    constexpr std::string_view blanks = " \t\n\r";
    const size_t first = name.find_first_not_of(blanks);
    // A name of blanks alone gives an empty string; without this test substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    // For "  Ann " the first kept character is at 2 and the last at 4, so 3 characters are taken.
    return std::string(name.substr(first, name.find_last_not_of(blanks) - first + 1));
}

// Puts the name in place of the first "%s"; plain substitution, so that a
// translation holding any other conversion reads nothing it was not given.
std::string withNameInPlace(std::string format, const std::string& name)
{
    const size_t at = format.find("%s");
    if (at != std::string::npos)
        format.replace(at, 2, name);
    return format;
}

} // namespace

std::shared_ptr<VPConfInfoViewController> VPConfInfoViewController::create()
{
    std::shared_ptr<VPConfInfoViewController> controller(new VPConfInfoViewController());
    controller->createView();
    return controller;
}

void VPConfInfoViewController::createView()
{
    const ui::ViewRef mainView = meetingMainView();
    // Without a main view the width counts as 0 and the label is created but attached nowhere.
    const double width = mainView ? mainView->frame().size.width : 0;
    auto label = VPConfInfoView::create(self<VPConfInfoViewController>(),
                                        ui::Rect((width - kInfoLabelInitialWidth) / 2, 0, kInfoLabelInitialWidth, kInfoLabelHeight));
    setView(label);
    // Flexible margins on both sides keep the label centred when the main view changes its width.
    label->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
    if (mainView)
        mainView->addSubview(label);
    // Hidden at first, as there is no text yet.
    label->setHidden(true);
}

std::shared_ptr<VPConfInfoView> VPConfInfoViewController::infoView() const
{
    return std::dynamic_pointer_cast<VPConfInfoView>(view());
}

void VPConfInfoViewController::onConfReady()
{
    // When there is nobody to wait for this is empty, which also takes away the "Connecting..."
    // text.
    m_infoString = getInfoText();
    updateInfoView();
}

void VPConfInfoViewController::showConnecting()
{
    m_infoString = VPBundleHelper::localizedString("Connecting...");
    updateInfoView();
}

void VPConfInfoViewController::userVideoStatusChanged()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // With fewer than two users the current text stays; from the second one on there is nothing
    // left to wait for.
    if (!helper || helper->getUserCount() < 2)
        return;
    m_infoString = std::nullopt;
    updateInfoView();
}

void VPConfInfoViewController::updateInfoView() { m_infoString ? showInfo() : hideInfo(); }

void VPConfInfoViewController::showInfo()
{
    // The layout measures m_infoString and not the label's own text, so it can run before the text
    // is set.
    relayoutUI();
    if (auto label = infoView()) {
        label->setTextString(m_infoString);
        label->setHidden(false);
    }
}

void VPConfInfoViewController::hideInfo()
{
    if (view())
        view()->setHidden(true);
}

void VPConfInfoViewController::relayoutUI()
{
    auto label = infoView();
    if (!m_infoString || !label)
        return;
    const auto font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 12);
    const ui::Size text = ui::TextMeasurer::shared()->sizeOfString(*m_infoString, font);
    // Text 120 wide makes a label 130 wide, which in a parent 800 wide starts at x 335.
    const double width = text.width + 10;
    auto parent = label->superview();
    const double parentWidth = parent ? parent->frame().size.width : 0;
    label->setFrame(ui::Rect((parentWidth - width) / 2, 0, width, text.height));
}

std::optional<std::string> VPConfInfoViewController::getInfoText() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    // Anyone but the original host gets no waiting text.
    if (!context || !context->IsOriginalHost())
        return std::nullopt;
    const std::string name = trimmedAwaitedName(context->GetAwaitedUserName().c_str());
    // A blank name would leave a gap in the sentence, so no text is given at all.
    if (name.empty())
        return std::nullopt;
    return withNameInPlace(VPBundleHelper::localizedString("Waiting for %s to join..."), name);
}

void VPConfInfoViewController::cleanUp()
{
    m_infoString = std::nullopt;
    // createView added the label to the main view, which would go on holding it if it were not
    // removed here.
    if (view())
        view()->removeFromSuperview();
    VPViewController::cleanUp();
}
