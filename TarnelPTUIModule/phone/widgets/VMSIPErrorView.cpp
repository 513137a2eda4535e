/*
 * Builds the error area of the SIP views, which shows either a line of error text or a password
 * entry. The owner sets the text with updateUI and chooses between the two with
 * updateUIStyleByErrCode. A password typed into the entry travels from its button to the error
 * area, and from there to the area's own host, which is asked to register again. The entry then
 * stays disabled with its indicator showing until resetViews is called.
 */
#include "phone/widgets/VMSIPErrorView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "ui/BindAction.h"

// ---- Error line ----

std::shared_ptr<VMErrorPromptView> VMErrorPromptView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMErrorPromptView>(new VMErrorPromptView(frame));
    // The label is inset by 5 on each side, so a frame 300 wide gives a label 290 wide.
    view->m_errorField = makeSIPLabel(ui::Rect(5, 3, frame.size.width - 10, 20), "SFUIText-Regular", 14, ui::Color::redColor(),
                                      ui::TextAlignment::Center, false);
    view->addSubview(view->m_errorField);
    return view;
}

VMErrorPromptView::~VMErrorPromptView() { cleanUp(); }

void VMErrorPromptView::updateUI(const std::string& text)
{
    if (m_errorField)
        m_errorField->setStringValue(text);
}

void VMErrorPromptView::cleanUp()
{
    if (!m_errorField)
        return;
    m_errorField->removeFromSuperview();
    m_errorField.reset();
}

// ---- Password entry ----

std::shared_ptr<VMPwdInputView> VMPwdInputView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMPwdInputView>(new VMPwdInputView(frame));
    // The subviews are made after construction, because initSubViews uses shared_from_this, which
    // needs a shared pointer that already owns the view.
    view->initSubViews();
    return view;
}

VMPwdInputView::~VMPwdInputView() { cleanUp(); }

void VMPwdInputView::initSubViews()
{
    const double w = bounds().size.width;
    m_tipLabel = makeSIPLabel(ui::Rect(10, 0, std::trunc(w - 20), 60), "SFUIText-Regular", 13, ui::Color::redColor(),
                              ui::TextAlignment::Center, false);
    m_tipLabel->setWraps(true);
    m_tipLabel->setStringValue(VPBundleHelper::localizedString("LN_SIP_PWD_Err_Tip_25328"));
    addSubview(m_tipLabel);

    // The field is centred by its own width, without the button: in a view 400 wide it runs from
    // 102.5 to 297.5, and the button starts at 299.5.
    const ui::Rect field((w - 195) / 2, 60, 195, 22);
    m_pwdField = ui::SecureTextField::create(field);
    m_pwdField->setAlignment(ui::TextAlignment::Center);
    m_pwdField->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Regular", 12));
    m_pwdField->setPlaceholderString(VPBundleHelper::localizedString("LN_SIP_PWD_PlaceHolder_Tip_25328"));
    m_pwdField->setDelegate(std::static_pointer_cast<VMPwdInputView>(shared_from_this()));
    addSubview(m_pwdField);

    m_sendBtn = ui::Button::create(ui::Rect(field.maxX() + 2, 60, 70, 25));
    m_sendBtn->setBezelStyle(ui::BezelStyle::Rounded);
    m_sendBtn->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Regular", 12));
    m_sendBtn->setTitle(VPBundleHelper::localizedString("Send"));
    m_sendBtn->setKeyEquivalent("\r");
    // Hidden until controlTextDidChange sees text in the field, so an empty password is not
    // offered for sending.
    m_sendBtn->setHidden(true);
    ui::bindAction(m_sendBtn, self<VMPwdInputView>(), &VMPwdInputView::onSendBtnClicked, "onSendBtnClicked:");
    addSubview(m_sendBtn);

    // Shares the place of the button to the right of the field; onSendBtnClicked hides the one as
    // it shows the other.
    m_waitingIndicator = ui::ProgressIndicator::create(ui::Rect(field.maxX() + 10, 62, 16, 16));
    m_waitingIndicator->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_waitingIndicator->setHidden(true);
    addSubview(m_waitingIndicator);
}

void VMPwdInputView::controlTextDidChange(ui::TextField& field)
{
    const bool empty = field.stringValue().empty();
    m_sendBtn->setHidden(empty);
    if (empty)
        m_waitingIndicator->setHidden(true);
}

void VMPwdInputView::onSendBtnClicked(ui::Control&)
{
    m_waitingIndicator->setHidden(false);
    m_waitingIndicator->startAnimation();
    m_sendBtn->setHidden(true);
    // Locks the field so the password cannot be edited while it is being tried; resetViews enables
    // it again.
    m_pwdField->setEnabled(false);
    // The host is called last, so if it calls resetViews straight away, the waiting state set
    // above is undone and not set again.
    if (auto* host = sipViewHostOf<VMPwdInputViewHost>(*this))
        host->onSendBtnClickedWithString(m_pwdField->stringValue());
}

void VMPwdInputView::resetViews()
{
    // Returns the entry to its state after initSubViews: empty and enabled, with the button and
    // the indicator hidden.
    m_pwdField->setStringValue("");
    m_waitingIndicator->stopAnimation();
    m_waitingIndicator->setHidden(true);
    m_sendBtn->setHidden(true);
    m_pwdField->setEnabled(true);
}

void VMPwdInputView::cleanUp()
{
    // The delegate and the button's action are cut first, so a field or button still held
    // elsewhere no longer calls back into this view. A second call finds null pointers and does
    // nothing, which lets both the owner and the destructor call this.
    if (m_pwdField)
        m_pwdField->setDelegate(nullptr);
    if (m_sendBtn)
        m_sendBtn->setTargetAction({});
    for (ui::ViewRef view : { ui::ViewRef(m_tipLabel), ui::ViewRef(m_pwdField), ui::ViewRef(m_sendBtn), ui::ViewRef(m_waitingIndicator) })
        if (view)
            view->removeFromSuperview();
    m_tipLabel.reset();
    m_pwdField.reset();
    m_sendBtn.reset();
    m_waitingIndicator.reset();
}

// ---- Error area ----

std::shared_ptr<VMSIPErrorView> VMSIPErrorView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMSIPErrorView>(new VMSIPErrorView(frame));
    view->initComponents();
    return view;
}

VMSIPErrorView::~VMSIPErrorView() { cleanUp(); }

void VMSIPErrorView::initComponents()
{
    const ui::Rect box = bounds();
    m_simpleErrView = VMErrorPromptView::create(ui::Rect(box.origin.x, box.origin.y + 20, box.size.width, 26));
    m_simpleErrView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_simpleErrView);
    m_pwdErrView = VMPwdInputView::create(box);
    m_pwdErrView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_pwdErrView->setHidden(true);
    addSubview(m_pwdErrView);
}

void VMSIPErrorView::updateUI(const std::string& text)
{
    // The text is stored even while the line is hidden, so it is there when a later code brings
    // the line back.
    if (m_simpleErrView)
        m_simpleErrView->updateUI(text);
}

void VMSIPErrorView::updateUIStyleByErrCode(int code)
{
    // These SIP codes mean unauthorized, forbidden and proxy authentication required, where a new
    // password may help. So 407 shows the entry and hides the text, while 486 (busy) does the
    // reverse.
    const bool refusedPassword = code == 401 || code == 403 || code == 407;
    if (m_pwdErrView)
        m_pwdErrView->setHidden(!refusedPassword);
    if (m_simpleErrView)
        m_simpleErrView->setHidden(refusedPassword);
}

void VMSIPErrorView::resetViews()
{
    // The error text and the choice of visible child stay as they are; just the password entry is
    // reset.
    if (m_pwdErrView)
        m_pwdErrView->resetViews();
}

// The password entry's "Send" reaches the area as its superview.
void VMSIPErrorView::onSendBtnClickedWithString(const std::string& password)
{
    if (auto* host = sipViewHostOf<VMSIPErrorViewHost>(*this))
        host->onTry2RegisterWithNewPwd(password);
}

void VMSIPErrorView::cleanUp()
{
    for (ui::ViewRef view : { ui::ViewRef(m_simpleErrView), ui::ViewRef(m_pwdErrView) })
        if (view)
            view->removeFromSuperview();
    // The children are cleaned up explicitly and not left to their destructors, which would run
    // later if something else still held a reference to them.
    if (m_simpleErrView)
        m_simpleErrView->cleanUp();
    if (m_pwdErrView)
        m_pwdErrView->cleanUp();
    m_simpleErrView.reset();
    m_pwdErrView.reset();
}
