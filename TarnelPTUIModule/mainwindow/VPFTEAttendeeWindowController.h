#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The first-time attendee window: thanks for joining, a hint that signing in
// starts one's own meetings, and "Don't remind me again", which OK stores
// in the user default "FTEAttendee" (NO when ticked).
class VPFTEAttendeeWindowController : public ui::WindowController {
public:
    static constexpr const char* kFTEAttendeeKey = "FTEAttendee";

    static std::shared_ptr<VPFTEAttendeeWindowController> create();
    ~VPFTEAttendeeWindowController() override;

    void onYES();
    virtual void cleanUp();

    const ui::ImageViewRef& imageView() const { return m_imageView; }
    const ui::ButtonRef& remindMe() const { return m_remindMe; }
    const ui::ButtonRef& OKButton() const { return m_OKButton; }
    const ui::TextFieldRef& content() const { return m_content; }

protected:
    VPFTEAttendeeWindowController() = default;
    void loadWindow() override;

private:
    ui::ImageViewRef m_imageView;
    ui::ButtonRef m_remindMe;
    ui::ButtonRef m_OKButton;
    ui::TextFieldRef m_content;
};
