#pragma once

#include <memory>
#include <string>
#include <vector>

#include "phone/VMSIPCallsViewController.h"
#include "phone/dialpad/VMSIPNumKeyboardView.h"
#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Event.h"
#include "ui/SegmentedControl.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace ptui::test {

// A call view, bare of its own subviews, that notes each call the phone's
// small views make of the view that contains them, one line each, with its
// view type for the dial view: what a widget asks of its host, apart from
// what the call view then does.
class RecordingSIPCallView final : public VMCallView {
public:
    static std::shared_ptr<RecordingSIPCallView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<RecordingSIPCallView>(new RecordingSIPCallView(frame));
    }
    int curSipCallViewType() const override { return viewType; }
    void onMuteBtnClicked(ui::Control&) override { lines.push_back("onMuteBtnClicked"); }
    void onKeypadBtnClicked(ui::Control&) override { lines.push_back("onKeypadBtnClicked"); }
    void onHideKeypadBtnClicked(ui::Control&) override { lines.push_back("onHideKeypadBtnClicked"); }
    void onFirstResponderChanged(ui::TextField&) override { lines.push_back("onFirstResponderChanged"); }
    void checkDialBtnEnabledStatus() override { lines.push_back("checkDialBtnEnabledStatus"); }
    void onTextFieldExtendButtonClicked(ui::TextField& field) override
    {
        lines.push_back("onTextFieldExtendButtonClicked " + field.stringValue());
    }
    void onSegmentedControlClicked(ui::SegmentedControl& control) override
    {
        lines.push_back("onSegmentedControlClicked " + std::to_string(control.selectedSegment()));
    }
    void closeCallFailedToast() override { lines.push_back("closeCallFailedToast"); }
    void onTry2RegisterWithNewPwd(const std::string& password) override { lines.push_back("onTry2RegisterWithNewPwd " + password); }

    int viewType { 0 };
    std::vector<std::string> lines;

private:
    explicit RecordingSIPCallView(const ui::Rect& frame) : VMCallView(frame) { }
};

// In the place of the keypad's delegate, the call view: the keys it was handed.
class RecordingKeypadDelegate final : public base::Object, public VMSIPNumKeyboardDelegate {
public:
    void onKeyClicked(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

// The module up with its own phone controller, the fixed text metric and a
// window whose content holds the recording call view; views under test go
// into the call view. Mouse presses and releases go through the window.
class SIPWidgetTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        window = makeWindow(ui::Rect(100, 100, 360, 640));
        window->contentView()->addSubview(callView);
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        window->close();
        window.reset();
        PreMeetingTest::TearDown();
    }
    void show(const ui::ViewRef& view) { callView->addSubview(view); }
    // The centre of a view in its window's coordinates.
    static ui::Point centreOf(const ui::View& view)
    {
        const ui::Rect box = view.bounds();
        return view.convertPointToView(ui::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2), nullptr);
    }
    void press(const ui::View& view) { sendMouse(window, ui::EventType::LeftMouseDown, centreOf(view)); }
    void release(const ui::View& view) { sendMouse(window, ui::EventType::LeftMouseUp, centreOf(view)); }

    ui::WindowRef window;
    std::shared_ptr<RecordingSIPCallView> callView = RecordingSIPCallView::create(ui::Rect(0, 0, 360, 640));
};

} // namespace ptui::test
