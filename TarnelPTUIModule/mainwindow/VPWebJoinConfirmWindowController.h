#pragma once

#include <memory>
#include <utility>

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VPMeetingItemAdapter;

// Asks, when a web page opens a meeting while the user is in another one,
// whether to leave that meeting and join this one. Made by the sign-in
// controller on first use and kept; the answer goes to the business layer
// through the join helper, which leaves the running meeting first.
class VPWebJoinConfirmWindowController : public ui::WindowController {
public:
    static std::shared_ptr<VPWebJoinConfirmWindowController> create();
    ~VPWebJoinConfirmWindowController() override;

    // The meeting the web page asks to join.
    virtual void setMeetingItem(std::shared_ptr<VPMeetingItemAdapter> item) { m_meetingItem = std::move(item); }
    const std::shared_ptr<VPMeetingItemAdapter>& meetingItem() const { return m_meetingItem; }
    void onYES();
    void onNO();
    virtual void cleanUp();

    const ui::ImageViewRef& imageView() const { return m_imageView; }
    const ui::ButtonRef& okButton() const { return m_okButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }
    const ui::TextFieldRef& infoTitle() const { return m_infoTitle; }
    const ui::TextFieldRef& info() const { return m_info; }

protected:
    VPWebJoinConfirmWindowController() = default;
    void loadWindow() override;

private:
    void answer(bool join);

    ui::ImageViewRef m_imageView;
    ui::ButtonRef m_okButton;
    ui::ButtonRef m_cancelButton;
    ui::TextFieldRef m_infoTitle;
    ui::TextFieldRef m_info;
    std::shared_ptr<VPMeetingItemAdapter> m_meetingItem;
};
