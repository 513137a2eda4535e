/*
 * Builds the panel where the host decides who types the captions, and carries out the choice.
 * createView picks one of two fixed layouts: with a third-party caption service the panel also
 * offers its URL for copying, otherwise it explains how to assign a participant. The buttons act
 * through the closed caption manager and the main window manager. Copying shows a note for a
 * while, and a run loop timer puts the description back. Since each layout fills only some of the
 * fields, code shared by both has to allow for null ones.
 */
#include "audio/captions/VPCCOptionViewController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VPCCOptionButton.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Pasteboard.h"

namespace {

// Used twice, when the label is made and when the copied note ends, so both show the same text.
constexpr const char* kOptionsCopyDescriptionKey = "LN_CC_Copy_To_3rd_Party_16893";
constexpr const char* kOptionsCopyDoneKey = "makeCopyDoneNote:";
// The label and button frames further down are fixed numbers that fit these sizes, so a change
// here means changing them as well. For the service panel, 322 less 18 at each side gives the
// labels' 286; for the other, 350 less 20 at each side gives 310.
constexpr ui::Size kOptionsServiceSize { 322, 170 };
constexpr ui::Size kOptionsAssignSize { 350, 130 };

// The window's dark rounded panel.
class VPCCOptionView : public ui::View {
public:
    static std::shared_ptr<VPCCOptionView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VPCCOptionView>(new VPCCOptionView(frame));
    }
    void drawRect(const ui::Rect&) override
    {
        if (auto* context = ui::GraphicsContext::current()) {
            // Slightly see-through, at 95 percent, so the window behind the panel shows faintly.
            context->setFillColor(ui::Color::colorWithDeviceRed(0.149, 0.157, 0.165, 0.95));
            context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 4, 4));
        }
    }

private:
    explicit VPCCOptionView(const ui::Rect& frame) : ui::View(frame) { }
};

ui::ColorRef optionsCalibrated(double r, double g, double b) { return ui::Color::colorWithCalibratedRed(r, g, b, 1); }

// Outside the main edition each gradient runs the other way.
ui::GradientRef optionsEditionGradient(ui::ColorRef from, ui::ColorRef to)
{
    return VMProductBuildMgr::isBuildForVelaUs() ? ui::Gradient::create(from, to) : ui::Gradient::create(to, from);
}

ui::ColorRef optionsDimmedWhite() { return ui::Color::whiteColor()->colorWithAlphaComponent(0.7); }

} // namespace

// The view is built only once a shared_ptr owns the controller, because makeButton binds its
// actions through self.
std::shared_ptr<VPCCOptionViewController> VPCCOptionViewController::create()
{
    std::shared_ptr<VPCCOptionViewController> controller(new VPCCOptionViewController());
    controller->createView();
    return controller;
}

// The service is looked up once, here; if it becomes available later, the layout does not change.
// A missing manager counts as no service.
void VPCCOptionViewController::createView()
{
    auto manager = managers::closedCaptionMgr();
    const bool service = manager && manager->is3rdPartCCServerAvailable();
    // The view has to be set before the content is made, since makeLabel and makeButton add
    // straight to view().
    setView(VPCCOptionView::create(ui::Rect({}, service ? kOptionsServiceSize : kOptionsAssignSize)));
    if (service)
        createServiceContent();
    else
        createAssignContent();
}

// The text is a key for the localised string. A description wraps over several lines and is drawn
// in white at 70 percent, while a heading stays on one line in full white. The label is already in
// the view when it is returned.
ui::TextFieldRef VPCCOptionViewController::makeLabel(const char* text, const ui::Rect& frame, double fontSize, bool description)
{
    auto label = description ? ui::TextField::wrappingLabelWithString(VPBundleHelper::localizedString(text))
                             : ui::TextField::labelWithString(VPBundleHelper::localizedString(text));
    label->setEditable(false);
    label->setBordered(false);
    label->setDrawsBackground(false);
    label->setFrame(frame);
    label->setFont(ui::Font::systemFontOfSize(fontSize));
    label->setTextColor(description ? optionsDimmedWhite() : ui::Color::whiteColor());
    view()->addSubview(label);
    return label;
}

// Needs the view to be set. The title is localised here, so callers pass the key and not the
// translated text.
std::shared_ptr<VPCCOptionButton> VPCCOptionViewController::makeButton(const char* title, const ui::Rect& frame,
                                                                       void (VPCCOptionViewController::*action)(),
                                                                       const char* selector)
{
    auto button = VPCCOptionButton::optionButtonWithTitle(VPBundleHelper::localizedString(title));
    button->setFrame(frame);
    ui::bindAction(button, self<VPCCOptionViewController>(), action, selector);
    view()->addSubview(button);
    return button;
}

// Leaves m_ccOptionDescription null, as this layout has no explanation under its first heading.
void VPCCOptionViewController::createServiceContent()
{
    using C = VPCCOptionViewController;
    m_ccOptionLabel = makeLabel("Assign someone to type", ui::Rect(18, 143, 286, 17), 14, false);
    m_ccOpenParticipants = makeButton("Assign a participant to type", ui::Rect(18, 107, 190, 22), &C::onCCOpenParticipantsClick,
                                      "onCCOpenParticipantsClick:");
    m_ccTypeByHost = makeButton("I will type", ui::Rect(219, 107, 83, 22), &C::onTypeByHostClick, "onTypeByHostClick:");
    m_cc3rdPartyLabel = makeLabel("Use a 3rd party CC service", ui::Rect(18, 65, 286, 17), 14, false);
    m_ccCopyUrl = makeButton("Copy the URL to your clipboard", ui::Rect(18, 33, 215, 22), &C::onCopyUrl, "onCopyUrl:");
    m_ccCopyUrlDescription = makeLabel(kOptionsCopyDescriptionKey, ui::Rect(18, 15, 286, 14), 11, true);
}

// Leaves the copy button, its description and the service heading null, which is why
// makeCopyDoneNote and cleanUp test before use.
void VPCCOptionViewController::createAssignContent()
{
    using C = VPCCOptionViewController;
    m_ccOptionLabel = makeLabel("Assign someone to type", ui::Rect(20, 98, 310, 22), 15, false);
    m_ccOptionDescription = makeLabel("In Manage Participants panel, hover on a participant, in the \"More\" menu, select "
                                      "\"Assign to type Closed Caption\".",
                                      ui::Rect(20, 44, 310, 50), 12, true);
    m_ccOpenParticipants = makeButton("Open Manage Participants", ui::Rect(20, 12, 180, 24), &C::onCCOpenParticipantsClick,
                                      "onCCOpenParticipantsClick:");
    m_ccOpenParticipants->setTitleColor(ui::Color::whiteColor());
    m_ccOpenParticipants->setGradient(optionsEditionGradient(optionsCalibrated(0.176, 0.608, 1.0), optionsCalibrated(0.176, 0.549, 1.0)));
    m_ccOpenParticipants->setHighlightGradient(
        optionsEditionGradient(optionsCalibrated(0.137, 0.441, 0.927), optionsCalibrated(0.13, 0.378, 0.928)));
    m_ccTypeByHost = makeButton("I will type", ui::Rect(208, 12, 122, 24), &C::onTypeByHostClick, "onTypeByHostClick:");
}

// Once the window is closed only the managers are used and no field of this controller, so nothing
// here depends on the controller outliving its window. Keep it so when adding steps;
// onTypeByHostClick follows the same rule.
void VPCCOptionViewController::onCCOpenParticipantsClick()
{
    if (auto manager = managers::closedCaptionMgr())
        manager->closeCCOptionWindow();
    if (auto main = managers::mainUIMgr())
        main->openParticipantPanel();
}

void VPCCOptionViewController::onTypeByHostClick()
{
    auto manager = managers::closedCaptionMgr();
    if (!manager)
        return;
    manager->closeCCOptionWindow();
    // The editor role is asked for before the caption window opens, so the request is already made
    // when the window comes up.
    manager->grabCCEditorRole();
    manager->openCCWindow();
}

// The window stays open; the copied note stays for 5 seconds after the last copy.
void VPCCOptionViewController::onCopyUrl()
{
    auto manager = managers::closedCaptionMgr();
    const auto url = manager ? manager->getClosedCaptionGatewayURL() : std::nullopt;
    auto* loop = base::RunLoop::main();
    // Checked before the clipboard is touched: without a URL its old contents survive, and without
    // a run loop the copied note could never be taken back.
    if (!url || !loop)
        return;
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString(*url);
    makeCopyDoneNote(true);
    // Cancelling first lets the last copy decide: copies at 0 and 3 seconds bring the description
    // back at 8, not at 5.
    loop->cancelPerforms(static_cast<const base::Object*>(this), kOptionsCopyDoneKey, base::Value());
    auto weak = weakSelf<VPCCOptionViewController>();
    loop->performAfterDelay(std::weak_ptr<const void>(shared_from_this()), kOptionsCopyDoneKey, base::Value(), kCopyNoteSeconds,
                            [weak] {
                                if (auto controller = weak.lock())
                                    controller->makeCopyDoneNote(false);
                            });
}

// With false it restores the same text and colour that createServiceContent gave the label, so a
// change to one belongs in the other too.
void VPCCOptionViewController::makeCopyDoneNote(bool done)
{
    if (!m_ccCopyUrlDescription)
        return;
    if (done) {
        m_ccCopyUrlDescription->setStringValue(VPBundleHelper::localizedString("The URL has been copied to your clipboard"));
        m_ccCopyUrlDescription->setTextColor(ui::Color::colorWithDeviceRed(185 / 255.0, 235 / 255.0, 135 / 255.0, 1));
    } else {
        m_ccCopyUrlDescription->setStringValue(VPBundleHelper::localizedString(kOptionsCopyDescriptionKey));
        m_ccCopyUrlDescription->setTextColor(optionsDimmedWhite());
    }
}

// Pending calls go first, so the timer cannot reach a half-cleared controller. The buttons are
// cleaned while the fields still hold them, and the base class comes last, after the view has been
// emptied.
void VPCCOptionViewController::cleanUp()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this));
    // Some of these are null, depending on which layout was built.
    for (const auto& button : { m_ccOpenParticipants, m_ccTypeByHost, m_ccCopyUrl })
        if (button)
            button->cleanUp();
    m_ccOptionLabel = m_ccOptionDescription = m_cc3rdPartyLabel = m_ccCopyUrlDescription = nullptr;
    m_ccOpenParticipants = m_ccTypeByHost = m_ccCopyUrl = nullptr;
    if (const auto& root = view()) {
        // A copy of the list, because each removeFromSuperview changes the view's own list during
        // the loop.
        const auto children = root->subviews();
        for (const auto& subview : children)
            subview->removeFromSuperview();
    }
    VPViewController::cleanUp();
}
