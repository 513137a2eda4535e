#pragma once

#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/View.h"

// Told when the active-call reminder bar should appear or disappear.
class VMSIPReminderViewDelegate {
public:
    virtual ~VMSIPReminderViewDelegate() = default;
    virtual void onSipReminderViewVisibleShouldChanged() = 0;
};

// The red bar above the main window's tabs while a phone call is connected:
// a phone picture and "<peer> - <talk time>", centred and refreshed every
// second while the call lasts; a click brings the phone's dial panel forward.
class VMSIPReminderView : public ui::View {
public:
    static constexpr double kRefreshInterval = 1.0;
    // A longer peer name is cut to 17 characters and "...".
    static constexpr uint64_t kMaxNameLength = 20;
    static constexpr uint64_t kShortenedNameLength = 17;
    static constexpr double kImageSize = 11;

    static std::shared_ptr<VMSIPReminderView> create(const ui::Rect& frame);
    static double sipReminderViewHeight() { return 24; }
    ~VMSIPReminderView() override;

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;

    // A phone call was established or ended: the bar updates and its
    // delegate decides whether it shows.
    void reminderViewVisibleShouldChanged();
    void updateSIPCallView();
    void schedule2UpdateCallReminderView();
    void updateInfo(const std::string& name, const std::string& time);
    ui::AttributedString getStringAttribute(const std::string& text) const;
    void viewResized();
    // Not retained.
    virtual void setPrivateDelegate(const std::shared_ptr<VMSIPReminderViewDelegate>& delegate) { m_privateDelegate = delegate; }
    void cleanUp();

    const std::shared_ptr<ui::ImageView>& imageView() const { return m_imageView; }
    const ui::TextFieldRef& infoTextField() const { return m_infoTextField; }

protected:
    explicit VMSIPReminderView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initSubview();

    std::shared_ptr<ui::ImageView> m_imageView;
    ui::TextFieldRef m_infoTextField;
    std::weak_ptr<VMSIPReminderViewDelegate> m_privateDelegate;
    base::Subscriptions m_subscriptions;
    base::Subscriptions m_pendingUpdate;
};
