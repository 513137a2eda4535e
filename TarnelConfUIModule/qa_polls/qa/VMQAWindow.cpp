/*
 * Hands out the Q&A window already owned by a shared pointer.
 */
#include "qa_polls/qa/VMQAWindow.h"

std::shared_ptr<VMQAWindow> VMQAWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VMQAWindow>(new VMQAWindow(contentRect, styleMask));
}
