#pragma once

#include <memory>
#include <optional>
#include <string>

#include "annotation/VMCameraControllerParent.h"
#include "ui/AttributedString.h"
#include "ui/View.h"

class VMConfSharingWaterMarkView;

// The frame of the active-speaker video: the black background, a one-line
// prompt (a low-bandwidth notice) centred in the 50-point band above the
// video, the confidential watermark, full screen on a double click, and the
// keys that steer a far-end camera while the user controls one.
class VPConfVideoActiveFrameView : public ui::View, public VMCameraControllerParent {
public:
    static constexpr double kPromptBandHeight = 50;

    static std::shared_ptr<VPConfVideoActiveFrameView> create(const ui::Rect& frame);

    bool acceptsFirstResponder() override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void keyDown(const ui::Event& event) override;
    void keyUp(const ui::Event& event) override;

    // Stores the prompt and the video rectangle it is drawn above, and redraws.
    virtual void updatePromptString(const std::optional<std::string>& prompt, const ui::Rect& videoRect);
    virtual void showWaterMarkView();
    virtual void hideWaterMarkView();
    // The far-end camera pad over this view is raised by this much.
    double extraHeightBottomForController() const override { return 36; }
    std::shared_ptr<ui::Window> getCurrentWindow() const { return window(); }
    void cleanUp();

    bool isWaterMarkShown() const;
    const std::optional<std::string>& promptString() const { return m_infoString; }
    const ui::Rect& videoRect() const { return m_rcVideo; }
    const std::shared_ptr<VMConfSharingWaterMarkView>& waterMarkView() const { return m_waterMarkView; }
    const ui::TextAttributes& attributes() const { return m_attributes; }
    // Where the prompt is drawn; zero without a prompt.
    ui::Rect infoRect() const;

protected:
    explicit VPConfVideoActiveFrameView(const ui::Rect& frame);
    // The prompt's size in the prompt's attributes.
    virtual ui::Size measureInfo(const std::string& text) const;

private:
    void prepareAttributes();
    void drawInfo();
    void switchFullscreen();
    bool isControllingCamera() const;

    std::optional<std::string> m_infoString;
    ui::TextAttributes m_attributes;
    ui::Rect m_rcVideo {};
    std::shared_ptr<VMConfSharingWaterMarkView> m_waterMarkView;
};
