/*
 * Creates and draws the question input, the box around it and the ask button, and turns focus on
 * the input into typing. Accepted focus goes through the Q&A manager to its window controller,
 * which holds both the flag that is checked and the one that is set. The two drawn views share one
 * outline helper and differ in the flag they pass to it.
 */
#include "qa_polls/qa/VMQAQuestionInput.h"

#include "core/MeetingManagers.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/BezierPathQuartzUtilities.h"

std::shared_ptr<VMQAQuestionInputTextView> VMQAQuestionInputTextView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMQAQuestionInputTextView>(new VMQAQuestionInputTextView(frame));
}

bool VMQAQuestionInputTextView::becomeFirstResponder()
{
    const bool accepted = VMQAInputTextView::becomeFirstResponder();
    // Refused focus must leave the typing state alone, so the controller is consulted only after
    // the base class accepts.
    if (!accepted)
        return accepted;
    auto qa = managers::qaMgr();
    auto controller = qa ? qa->qaWindowController() : nullptr;
    if (controller && controller->startTyping()) {
        // Set before updateQAUI so that the refresh already sees the typing state.
        controller->setIsTyping(true);
        qa->updateQAUI();
    }
    return accepted;
}

std::shared_ptr<VMInputView> VMInputView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMInputView>(new VMInputView(frame));
}

void VMInputView::drawRect(const ui::Rect&)
{
    drawQAInputOutline(bounds(), true);
}

std::shared_ptr<VMAskButton> VMAskButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAskButton>(new VMAskButton(frame));
}

void VMAskButton::drawRect(const ui::Rect& dirtyRect)
{
    // The button draws itself first, so the outline lands on top of it.
    VMButton::drawRect(dirtyRect);
    drawQAInputOutline(bounds(), false);
}
