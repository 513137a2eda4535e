/*
 * Creates the phone verification views at fixed positions and returns them together in one outlets
 * object. The form's views go into the given page, while spinner and label go into connectingView,
 * which the caller has to place itself.
 */
#include "signin/login/RealNameOutlets.h"

#include "VCommonUI/VMViewPlacement.h"

// The "verify_phone" tab of the "LoginWindow" layout, built in code.
std::shared_ptr<RealNameOutlets> buildRealNamePage(const ui::ViewRef& page)
{
    auto o = std::make_shared<RealNameOutlets>();
    // The positions form one column: the phone field ends at 430, the code button runs from 440 to
    // 530, and the 300 wide views below also end at 530. Changing one width means changing its
    // neighbours.
    o->verifybackButton = VMPlacedSubview(VMColorfulTitleButton::create(), ui::Rect(10, 362, 60, 20), page, "verifybackButton");
    o->verifyTitle = VMPlacedSubview(ui::TextField::labelWithString({}), ui::Rect(230, 300, 300, 26), page, "verifyTitle");
    o->phoneNumber = VMPlacedSubview(VMTextField::create(), ui::Rect(230, 250, 200, 28), page, "phoneNumber");
    o->sendCodeButton = VMPlacedSubview(VMButton::create(), ui::Rect(440, 250, 90, 28), page, "sendCodeButton");
    o->authCode = VMPlacedSubview(VMTextField::create(), ui::Rect(230, 210, 300, 28), page, "authCode");
    o->errorMessage = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(230, 166, 300, 36), page, "errorMessage");
    // The label keeps its place between code field and verify button while hidden, so showing it
    // moves nothing.
    o->errorMessage->setHidden(true);
    o->verify = VMPlacedSubview(VMButton::create(), ui::Rect(230, 120, 300, 36), page, "verify");
    o->connectingView = VMBackgroundView::create(ui::Rect(0, 0, 200, 120));
    o->indicator = VMPlacedSubview(ui::ProgressIndicator::create(), ui::Rect(0, 0, 32, 32), o->connectingView, "indicator");
    o->indicator->setStyle(ui::ProgressIndicatorStyle::Spinning);
    o->label = VMPlacedSubview(ui::TextField::labelWithString({}), ui::Rect(0, 0, 160, 18), o->connectingView, "label");
    return o;
}
