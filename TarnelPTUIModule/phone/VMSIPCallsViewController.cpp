/*
 * Owns the phone's call view, which starts in dial mode, and its reminder view; init builds both,
 * and cleanUp detaches and releases them.
 */
#include "phone/VMSIPCallsViewController.h"

std::shared_ptr<VMSIPCallsViewController> VMSIPCallsViewController::create()
{
    auto controller = std::shared_ptr<VMSIPCallsViewController>(new VMSIPCallsViewController());
    controller->init();
    return controller;
}

VMSIPCallsViewController::~VMSIPCallsViewController() { VMSIPCallsViewController::cleanUp(); }

void VMSIPCallsViewController::init()
{
    m_sipCallView = VMCallView::create(ui::Rect(0, 0, 360, 576));
    m_sipCallView->updateUIByType(VMCallView::kTypeDial);
    m_sipReminderView = VMSIPReminderView::create(ui::Rect(0, 0, 360, VMSIPReminderView::sipReminderViewHeight()));
    m_sipReminderView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
}

void VMSIPCallsViewController::cleanUp()
{
    // Each view is detached and cleaned while still held, then its pointer is cleared, so the
    // destructor's pass after an explicit cleanUp finds nothing left to do.
    if (m_sipReminderView) {
        m_sipReminderView->removeFromSuperview();
        m_sipReminderView->cleanUp();
        m_sipReminderView.reset();
    }
    if (m_sipCallView) {
        m_sipCallView->removeFromSuperview();
        m_sipCallView->cleanUp();
        m_sipCallView.reset();
    }
}
