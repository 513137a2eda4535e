#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The call header of the phone tab: the peer's name (or number) and the
// call's state under it ("Calling ...", "Busy", the talk time, refreshed
// every second while the call lasts). It reads the phone controller's
// active call.
class VMSIPUserInfoView : public ui::View {
public:
    // Status codes of the call view.
    static constexpr int kCodeIdle = 0;
    static constexpr int kCodeKeep = 1;
    static constexpr int kCodeCalling = 2;
    static constexpr int kCodeRinging = 3;
    static constexpr int kCodeBusy = 4;
    static constexpr int kCodeInCall = 5;
    static constexpr double kDurationRefresh = 1.0;

    static std::shared_ptr<VMSIPUserInfoView> create(const ui::Rect& frame);
    ~VMSIPUserInfoView() override;

    bool isFlipped() const override { return true; }
    void updateUI(int code);
    void updateTalkingDuration();
    void schedule2UpdateUserCallView();
    void cleanUp();

    const ui::TextFieldRef& userNameField() const { return m_userNameField; }
    const ui::TextFieldRef& callStatusField() const { return m_callStatusField; }

protected:
    using ui::View::View;

private:
    void initSubviews();
    void showPeerName(int code);
    void showCallingText();
    void layoutFields();

    ui::TextFieldRef m_userNameField;
    ui::TextFieldRef m_callStatusField;
    base::Subscriptions m_durationRefresh;
};
