// The feedback pane's controls and where they sit.
#include "settings/feedback/SettingsFeedbackTab.h"
#include "ui/View.h"

namespace {

// The width leaves margins of 20 on both sides of the 630 wide controls.
constexpr double kFeedbackPaneWidth = 670;
constexpr double kFeedbackPaneHeight = 330;

ui::TextFieldRef feedbackLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    return label;
}

} // namespace

void SettingsFeedbackTab::loadControls()
{
    m_feedbackView = ui::View::create(ui::Rect(0, 0, kFeedbackPaneWidth, kFeedbackPaneHeight));
    // The pane stretches with its parent's width, and the flexible bottom margin keeps it at the
    // top as the parent grows.
    m_feedbackView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_feedbackTitleInfo = ui::TextField::wrappingLabelWithString("");
    // The y values count from the bottom: title 270 to 310, input 90 to 260, Send 50 to 80,
    // support line from 20.
    m_feedbackTitleInfo->setFrame(ui::Rect(20, 270, 630, 40));
    m_feedbackInputContainer = ui::View::create(ui::Rect(20, 90, 630, 170));
    m_feedbackScrollView = ui::ScrollView::create(ui::Rect(0, 0, 630, 170));
    m_feedbackScrollView->setHasVerticalScroller(true);
    m_feedbackScrollView->setBorderType(ui::BorderType::BezelBorder);
    // Four points smaller each way than the scroll view, which leaves room for the bezel.
    m_feedbackField = ui::TextView::create(ui::Rect(0, 0, 626, 166));
    m_feedbackScrollView->setDocumentView(m_feedbackField);
    m_feedbackInputContainer->addSubview(m_feedbackScrollView);
    m_resultField = ui::TextField::wrappingLabelWithString("");
    m_resultField->setFrame(ui::Rect(20, 150, 630, 80));
    m_resultField->setAlignment(ui::TextAlignment::Center);
    // Its frame, 150 to 230, lies over the input area, so it starts hidden.
    m_resultField->setHidden(true);
    m_sendButton = ui::Button::buttonWithTitle("", nullptr);
    m_sendButton->setFrame(ui::Rect(530, 50, 120, 30));
    m_supportField = feedbackLabel(ui::Rect(20, 20, 240, 17));
    m_supportLinkTextField = feedbackLabel(ui::Rect(260, 20, 80, 17));
    m_supportField->setHidden(true);
    m_supportLinkTextField->setHidden(true);
    // The casts give the list a single element type; views added later draw above earlier ones.
    for (const ui::ViewRef& view :
         { ui::ViewRef(m_feedbackTitleInfo), m_feedbackInputContainer, ui::ViewRef(m_resultField),
           ui::ViewRef(m_sendButton), ui::ViewRef(m_supportField), ui::ViewRef(m_supportLinkTextField) })
        m_feedbackView->addSubview(view);
}
