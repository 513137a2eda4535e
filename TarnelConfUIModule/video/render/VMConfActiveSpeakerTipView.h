#pragma once

#include <memory>
#include <string>

#include "ui/Color.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/View.h"

// The "Talking: " line of the minimal panel's compact strip: the active
// speaker's name, left aligned and vertically centred.
class VMConfActiveSpeakerTipView : public ui::View {
public:
    static std::shared_ptr<VMConfActiveSpeakerTipView> create(const ui::Rect& frame);

    const std::string& speakerName() const { return m_speakerName; }
    const ui::TextDrawingAttributes& attributes() const { return m_attributes; }
    void updateSpeakerName();
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanup();

protected:
    explicit VMConfActiveSpeakerTipView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void prepareAttributes();
    void redrawSpeakerName();

    std::string m_speakerName;
    ui::TextDrawingAttributes m_attributes;
    ui::ColorRef m_textColor;
};
