#pragma once

#include <cstdint>

#include "ui/Color.h"

// What the annotation panels ask of their owner, the annotation manager.
// A panel holds its delegate without retaining it.

class VMAnnoShapePanelDelegate {
public:
    virtual ~VMAnnoShapePanelDelegate() = default;
    // The tool type of the picked button.
    virtual void shapeDidSelected(int32_t toolType) = 0;
    // The version of the drawing component; it decides the panel's layout.
    virtual int64_t getCompserVersion() = 0;
};

class VMAnnoSpotlightPanelDelegate {
public:
    virtual ~VMAnnoSpotlightPanelDelegate() = default;
    virtual void spotlightDidSelected(int32_t toolType) = 0;
};

class VMColorPanelDelegate {
public:
    virtual ~VMColorPanelDelegate() = default;
    virtual void colorPanelDidSelectColor(const ui::ColorRef& color) = 0;
    // The index (0 to 3) of the picked line button.
    virtual void colorPanelDidSelectLineWith(int64_t lineWidthIndex) = 0;
};

class VMFontPanelDelegate {
public:
    virtual ~VMFontPanelDelegate() = default;
    // The format panel's bold, italic or size changed.
    virtual void fontDidChange() = 0;
    // Overwrites the three with the text font in use; leaves them when it
    // cannot tell.
    virtual void getFontIsBold(bool& bold, bool& italic, int64_t& fontSize) = 0;
};
