/*
 * Shows a small notice to someone who has joined a call, with a logo, a text, a tick box and an OK
 * button. loadWindow builds and places the window, then ties the button to onYES, which closes it
 * and stores the choice from the tick box. The controller holds the window beyond that close, and
 * its destructor closes it through cleanUp.
 */
#include "mainwindow/VPFTEAttendeeWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "mainwindow/small/PopUpPlacement.h"
#include "ui/BindAction.h"
#include "ui/Image.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr double kAttendeeWidth = 420;
constexpr double kAttendeeHeight = 200;

} // namespace

std::shared_ptr<VPFTEAttendeeWindowController> VPFTEAttendeeWindowController::create()
{
    return std::shared_ptr<VPFTEAttendeeWindowController>(new VPFTEAttendeeWindowController());
}

VPFTEAttendeeWindowController::~VPFTEAttendeeWindowController() { VPFTEAttendeeWindowController::cleanUp(); }

void VPFTEAttendeeWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kAttendeeWidth, kAttendeeHeight), ui::WindowStyle::Titled);
    // onYES closes the window and the destructor closes it again, so a close must not release it.
    window->setReleasedWhenClosed(false);
    m_imageView = ui::ImageView::create(ui::Rect(20, 116, 64, 64));
    const char* logo = VMProductBuildMgr::isBuildForVelaUs() ? "VPLogo" : "PeltoLogo";
    // The view gets its own copy, so changes to it don't reach the image the helper handed out. If
    // no image is found, the view stays empty.
    if (ui::ImageRef image = VPBundleHelper::getImageByName(logo))
        m_imageView->setImage(image->copy());
    m_content = ui::TextField::wrappingLabelWithString(
        VMLocalized("Thanks for joining a Vela video call!\n\nYou can login to start your own Vela video call."));
    // Text and OK button both end at x = 400 (100 + 300 and 310 + 90), leaving 20 points in the
    // 420 wide window, the same as the image's left inset.
    m_content->setFrame(ui::Rect(100, 80, 300, 100));
    m_remindMe = ui::Button::checkboxWithTitle(VMLocalized("Don't remind me again"));
    m_remindMe->setFrameOrigin(ui::Point(100, 20));
    m_OKButton = ui::Button::buttonWithTitle(VMLocalized("OK"));
    m_OKButton->setFrame(ui::Rect(310, 15, 90, 32));
    for (const ui::ViewRef& view : { ui::ViewRef(m_imageView), ui::ViewRef(m_content), ui::ViewRef(m_remindMe), ui::ViewRef(m_OKButton) })
        window->contentView()->addSubview(view);
    setWindow(window);
    popup_placement::placeOnMainScreen(window);
    ui::bindAction(m_OKButton, self<VPFTEAttendeeWindowController>(), &VPFTEAttendeeWindowController::onYES, "onYES:");
}

// The window is offered again unless "Don't remind me again" is ticked.
void VPFTEAttendeeWindowController::onYES()
{
    close();
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    // The stored value is the reverse of the tick: a ticked box saves false, an unticked one true.
    defaults->setBool(m_remindMe->state() != ui::ControlState::On, kFTEAttendeeKey);
    defaults->synchronize();
}

void VPFTEAttendeeWindowController::cleanUp() { close(); }
