/*
 * Shows a white page with a centred button, and the button is made only for the original host. The
 * role is read once, when the view is created, so a later change of role neither adds nor removes
 * the button. Each frame change centres it again. A click goes through the poll windows' manager
 * to the launch window, which does the actual work.
 */
#include "qa_polls/launch/AddQuestionView.h"

#include <cmath>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/LaunchPollWindowController.h"
#include "qa_polls/PollsWindowMgr.h"
#include "ui/BindAction.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<AddQuestionView> AddQuestionView::create(const ui::Rect& frame)
{
    std::shared_ptr<AddQuestionView> view(new AddQuestionView(frame));
    // init runs once a shared_ptr owns the view, because binding the button's action takes a
    // reference to the view itself.
    view->init();
    return view;
}

void AddQuestionView::init()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    if (!conf || !conf->isSelfOriginalHost())
        return;
    m_addButton = VMButton::create(ui::Rect(0, 0, kButtonWidth, kButtonHeight));
    m_addButton->setTitle(VPBundleHelper::localizedString("Add a Question"));
    m_addButton->setNormalTitleColor(ui::Color::whiteColor());
    m_addButton->setNormalBackgroundColor(ui::Color::colorWithCalibratedRed(0.0, 0.561, 1.0, 1));
    m_addButton->setPressBackgoundColor(ui::Color::colorWithCalibratedRed(0.224, 0.576, 1.0, 1));
    m_addButton->setDisableBackgroundColor(ui::Color::grayColor());
    m_addButton->setButtonStyle(VMButton::kStyleRounded);
    m_addButton->setButtonType(ui::ButtonType::MomentaryPushIn);
    ui::bindAction(m_addButton, self<AddQuestionView>(), &AddQuestionView::addQuestion, "addQuestion:");
    addSubview(m_addButton);
    centreButton();
}

// Rounds up to whole points. In a 480 by 400 view the button lands at x 168 and y 182; at width
// 481, 168.5 becomes 169. Without a button there is nothing to place.
void AddQuestionView::centreButton()
{
    if (!m_addButton)
        return;
    const ui::Size size = bounds().size;
    m_addButton->setFrame(ui::Rect(std::ceil((size.width - kButtonWidth) / 2), std::ceil((size.height - kButtonHeight) / 2), kButtonWidth,
                                   kButtonHeight));
}

void AddQuestionView::frameDidChange(const ui::Rect&) { centreButton(); }

void AddQuestionView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}

void AddQuestionView::addQuestion()
{
    auto* windows = PollsWindowMgr::sharedInstance();
    // The launch window is looked up at the click and not stored, so a click with no such window
    // does nothing.
    if (auto launch = windows ? windows->getPollLaunchWin() : nullptr)
        launch->didClickTabAddButton();
}
