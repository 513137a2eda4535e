#pragma once

#include <memory>
#include <string>

#include "ui/BitmapImageRep.h"
#include "ui/Image.h"

// The one process-wide cache of the small pictures drawn over video: the
// muted badges, the three network-quality badges, and name labels made from
// text. Each source image loads on first use and stays until cleanUp.
class VPConfImageMgr {
public:
    static VPConfImageMgr* sharedImageMgr();

    ui::ImageRef mutedIconImage();
    ui::ImageRef mutedTeleIconImage();
    ui::ImageRef videoQualityNormal();
    ui::ImageRef videoQualityBad();
    ui::ImageRef videoQualityExcellent();

    ui::BitmapImageRepRef getMutedIconImageRep();
    ui::BitmapImageRepRef getMutedTeleIconImageRep();
    ui::BitmapImageRepRef getVideoQualityNormalImageRep();
    ui::BitmapImageRepRef getVideoQualityBadImageRep();
    ui::BitmapImageRepRef getVideoQualityExcellentImageRep();

    // The image's own bitmap; null for a null image or one without pixels.
    static ui::BitmapImageRepRef getRepFromImage(const ui::ImageRef& image);
    // The image on a black 0.7 plate, 4 points wider and 20 high, drawn 4
    // from the left and centred in height; null when there is no image.
    static ui::BitmapImageRepRef getBKRepFromImage(const ui::ImageRef& image);
    // The text as a label on the same plate: as wide as the text in 12-point
    // type, at most `maxLength` when it is positive, plus 8; 20 high.
    static ui::BitmapImageRepRef getImageRepFromString(const std::string* text, int32_t maxLength);

    void cleanUp();
    ~VPConfImageMgr() { cleanUp(); }

protected:
    VPConfImageMgr() = default;

private:
    static ui::ImageRef& loadOnce(ui::ImageRef& field, const char* resource);

    ui::ImageRef m_mutedIconImage;
    ui::ImageRef m_mutedTeleIconImage;
    ui::ImageRef m_videoQualityNormal;
    ui::ImageRef m_videoQualityBad;
    ui::ImageRef m_videoQualityExcellent;
};
