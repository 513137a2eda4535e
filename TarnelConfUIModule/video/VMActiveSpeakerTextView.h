#pragma once

#include <cstdint>
#include <memory>

#include "ui/TextField.h"
#include "ui/View.h"

// The "Talking: " line naming the active speaker, on a dark rounded panel
// (square top corners in a non-zero display mode).
class VMActiveSpeakerTextView : public ui::View {
public:
    static std::shared_ptr<VMActiveSpeakerTextView> create(const ui::Rect& frame);
    ~VMActiveSpeakerTextView() override { cleanUp(); }

    virtual void updateActiveSpeakerName();
    int32_t displayMode() const { return m_displayMode; }
    void setDisplayMode(int32_t mode) { m_displayMode = mode; }
    const ui::TextFieldRef& speakingTextField() const { return m_speakingTextField; }
    void drawRect(const ui::Rect& dirtyRect) override;
    virtual void cleanUp();

protected:
    explicit VMActiveSpeakerTextView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    ui::TextFieldRef m_speakingTextField;
    int32_t m_displayMode { 0 };
};
