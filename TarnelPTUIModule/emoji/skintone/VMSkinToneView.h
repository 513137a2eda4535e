#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "ui/View.h"

// The skin-tone pop-up's content: six tone buttons (tag 150 + tone, each
// showing the thumbs-up sample of its tone) on a white rounded background.
// Picking one sets the process-wide tone and announces it.
class VMSkinToneView : public ui::View {
public:
    static constexpr long kToneTagBase = 150;
    static constexpr int kToneCount = 6;
    static constexpr double kButtonWidth = 36;

    static std::shared_ptr<VMSkinToneView> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }
    // Each time the pop-up opens: the current tone's button moves to the right
    // end (next to the sample button), the others fill the places from the
    // left in tone order, and none stays hovered.
    void resetBtnHoverStatus();
    void skinToneBtnClicked(VMButton& sender);
    VMButtonRef getVMButton(const ui::Rect& frame, const std::string& title, long tag);
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    explicit VMSkinToneView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initWithFrame();
    VMButtonRef toneButton(int tone);
};
