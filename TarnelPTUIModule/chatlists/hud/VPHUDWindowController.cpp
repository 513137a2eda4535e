/*
 * Runs one pop-up from creation to removal. Creating it loads the window, fills it from the model
 * and starts the display timer; when that ends, a repeating timer takes its place and fades the
 * background step by step. A click starts the fade early and runs the model's action, while the
 * close button, the end of the fade and the manager lead to cleanUp. cleanUp drops the model, and
 * a null model is what marks a pop-up as closed.
 */
#include "chatlists/VPHUDWindowController.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "chatlists/VPHUDWindowManager.h"
#include "chatlists/VPHUDWindowModel.h"
#include "chatlists/hud/VPHUDWindow.h"
#include "chatlists/notices/NoticeWindowStyle.h"
#include "chatlists/hud/VPHUDWindowView.h"
#include "core/VPAvatarLoader.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/Window.h"

namespace {

// The pop-up's layout: the picture on the left, the title over the
// description on the right (or the long description alone), the close
// button in the top right corner; all inside the background's 10-point inset.
constexpr double kHUDWidth = 300;
constexpr double kHUDHeight = 84;
const ui::Rect kPictureFrame(22, 30, 32, 32);
const ui::Rect kTitleFrame(64, 46, 206, 18);
const ui::Rect kDescFrame(64, 20, 206, 24);
// Takes the room of both other fields: it starts at the description's 20 and ends at 20 + 44 = 64,
// the title's upper edge at 46 + 18.
const ui::Rect kLongDescFrame(64, 20, 206, 44);
const ui::Rect kCloseFrame(268, 56, 14, 14);

// The margin below the view gives way, so it keeps its distance from the top edge when the window
// gets taller.
constexpr uint32_t kPinnedToTop = ui::Autoresizing::MinYMargin;
// The view takes up the extra height itself, which is how a grown window gives the wrapped text
// its room.
constexpr uint32_t kGrowsWithWindow = ui::Autoresizing::HeightSizable;

ui::TextFieldRef hudLabel(const ui::Rect& frame, const ui::FontRef& font, bool wraps)
{
    ui::TextFieldRef label = chat_notices::noticeLabel(frame, font, wraps);
    label->setAutoresizingMask(wraps ? kGrowsWithWindow : kPinnedToTop);
    return label;
}

} // namespace

std::shared_ptr<VPHUDWindowController> VPHUDWindowController::create(const std::shared_ptr<VPHUDWindowModel>& model,
                                                                     const std::weak_ptr<VPHUDWindowManager>& manager)
{
    std::shared_ptr<VPHUDWindowController> controller(new VPHUDWindowController());
    controller->m_model = model;
    controller->m_manager = manager;
    // Asking for the window loads it at once. The model must be set by now, because loadWindow
    // ends by showing it.
    controller->window();
    return controller;
}

// The timer handlers hold a plain pointer to this controller, so they must not outlive it.
VPHUDWindowController::~VPHUDWindowController() { m_subscriptions.cancelAll(); }

void VPHUDWindowController::loadWindow()
{
    const ui::Rect content(0, 0, kHUDWidth, kHUDHeight);
    auto window = VPHUDWindow::create(content);
    m_view = VPHUDWindowView::create(content);
    window->setContentView(m_view);
    m_avatarImageView = VMPTRoundImageView::create(kPictureFrame);
    m_normalImageView = ui::ImageView::create(kPictureFrame);
    m_titleField = hudLabel(kTitleFrame, ui::Font::boldSystemFontOfSize(13), false);
    m_descField = hudLabel(kDescFrame, ui::Font::systemFontOfSize(12), true);
    m_longDescField = hudLabel(kLongDescFrame, ui::Font::systemFontOfSize(12), true);
    m_closeButton = ui::Button::create(kCloseFrame);
    m_closeButton->setBordered(false);
    m_closeButton->setHidden(true);
    for (const ui::ViewRef& view : { ui::ViewRef(m_avatarImageView), ui::ViewRef(m_normalImageView), ui::ViewRef(m_closeButton) })
        view->setAutoresizingMask(kPinnedToTop);
    for (const ui::ViewRef& view : { ui::ViewRef(m_avatarImageView), ui::ViewRef(m_normalImageView), ui::ViewRef(m_titleField),
                                     ui::ViewRef(m_descField), ui::ViewRef(m_longDescField), ui::ViewRef(m_closeButton) })
        m_view->addSubview(view);
    // The view refers back weakly; a strong reference would form a ring through m_view and keep
    // both alive.
    m_view->setWindowController(weakSelf<VPHUDWindowController>());
    m_view->setCloseButton(m_closeButton);
    ui::bindAction(m_closeButton, self<VPHUDWindowController>(), &VPHUDWindowController::closeHudWindow,
                   "closeHudWindow:");
    // Must come before the next two calls, as both ask for window() and expect the finished one.
    setWindow(window);
    awakeFromNib();
    initHUDWindow();
}

void VPHUDWindowController::awakeFromNib()
{
    ui::WindowRef hud = window();
    // The controller holds the window and may still use it after closing, so closing must not
    // release it.
    hud->setReleasedWhenClosed(false);
    hud->setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces);
    m_view->awakeFromNib();
}

// What the fields and pictures show follows the model.
void VPHUDWindowController::showModel()
{
    m_titleField->setStringValue(m_model->title);
    m_descField->setStringValue(m_model->desc);
    // Both description fields get the text; initHUDWindow decides which of them is seen.
    m_longDescField->setStringValue(m_model->desc);
    // A picture in the model wins over its URL. Both image views get it, and one of them stays
    // hidden.
    ui::ImageRef picture = m_model->photo ? m_model->photo : VPAvatarLoader::normalImage(m_model->photoUrl);
    m_avatarImageView->setImage(picture);
    m_normalImageView->setImage(picture);
}

void VPHUDWindowController::initHUDWindow()
{
    showModel();
    m_avatarImageView->setHidden(!m_model->photoIsAvatar);
    m_normalImageView->setHidden(m_model->photoIsAvatar);
    const bool titled = !m_model->title.empty();
    m_titleField->setHidden(!titled);
    m_descField->setHidden(!titled);
    m_longDescField->setHidden(titled);
    recalWindowHeightFromField(titled ? m_descField : m_longDescField);
    // Replaces whichever timer is running, so an update during the fade stops the fade steps as
    // well.
    replaceTimer(m_model->displaySeconds(), false, &VPHUDWindowController::startFadeout);
}

// The window grows (never shrinks) by what the text needs beyond the
// field's height; its origin stays.
void VPHUDWindowController::recalWindowHeightFromField(const ui::TextFieldRef& field)
{
    const ui::Rect frame = field->frame();
    // Measured at the field's present width, so that wrapping determines the height. Text needing
    // 54 in the 44-point field makes an 84-point window 94 high; the field grows along to 54, and
    // measuring the same text again adds nothing.
    const double needed = field->cellSizeForBounds(ui::Rect(0, 0, frame.width(), kMeasureHeight)).height;
    if (needed <= frame.height())
        return;
    ui::WindowRef hud = window();
    const ui::Rect windowFrame = hud->frame();
    hud->setFrame(ui::Rect(windowFrame.origin.x, windowFrame.origin.y, windowFrame.width(),
                           windowFrame.height() + needed - frame.height()),
                  true);
}

// The mend of an update during the fade: the new text gets its full display
// time, the fade starts over from the resting background.
void VPHUDWindowController::updateDescFieldForChatMessage(const std::string& desc)
{
    m_model->desc = desc;
    // Left set, this flag would make startFadeout return at once when the new display time ends,
    // and the pop-up would stay up.
    m_inFadeoutProcess = false;
    m_view->fadeOutView(kRestingFade);
    initHUDWindow();
}

void VPHUDWindowController::startFadeout()
{
    // A click during the fade must not restart the timer.
    if (m_inFadeoutProcess)
        return;
    m_inFadeoutProcess = true;
    replaceTimer(kFadeStep, true, &VPHUDWindowController::onFadeoutTimer);
}

// The fade waits while the pointer rests on an unclicked pop-up.
void VPHUDWindowController::onFadeoutTimer()
{
    if (m_view->hovered() && !m_clicked)
        return;
    // kFadeStep is both the timer interval and the loss of opacity per step, so opacity falls by
    // about 1 a second and a fade from 0.8 takes roughly 0.8 seconds.
    const float value = m_view->fadeValue() - static_cast<float>(kFadeStep);
    // Repeated float subtraction may not land exactly on 0, so anything up to 0.01 counts as faded
    // out.
    if (value > 0.01f)
        m_view->fadeOutView(value);
    else
        cleanUp();
}

void VPHUDWindowController::clickView()
{
    if (!m_model)
        return; // closed already
    m_clicked = true;
    startFadeout();
    // The action runs only when its target is set too. An empty friend ID is handed over as no
    // value.
    if (m_model && m_model->target && m_model->action) {
        std::optional<std::string> friendId;
        if (!m_model->friendId.empty())
            friendId = m_model->friendId;
        m_model->action(m_model->target, friendId);
    }
}

void VPHUDWindowController::closeHudWindow() { cleanUp(); }

// The manager's list owns the pop-up: it stays alive until its steps are done.
void VPHUDWindowController::cleanUp()
{
    auto keepAlive = self<VPHUDWindowController>();
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
    // Without action and target the button can no longer call into a controller that is closing.
    m_closeButton->setAction(nullptr);
    m_closeButton->setTarget(nullptr);
    m_view->cleanup();
    window()->orderOut();
    // Dropped before the manager is told, since its searches pass over controllers without a
    // model.
    m_model.reset();
    if (auto manager = m_manager.lock())
        manager->removeHudWindowItem(this);
    m_manager.reset();
    m_subscriptions.cancelAll();
}

void VPHUDWindowController::replaceTimer(double interval, bool repeats, void (VPHUDWindowController::*handler)())
{
    if (m_timer)
        m_timer->invalidate();
    // The previous timer is invalidated first, so the display timer and the fade timer do not run
    // side by side. The plain this is covered by the cancelAll in the destructor.
    m_timer = m_subscriptions.timer(interval, repeats, [this, handler](base::Timer&) { (this->*handler)(); });
}
