/*
 * Keeps the process's one preview window and forwards requests to show a snippet to it; the
 * holder's maker yields null, so requests are dropped until setSharedInstanceForTesting supplies a
 * preview.
 */
#include "emoji/VMCodeEditMgr.h"

#include "base/Singleton.h"

namespace {

// No shared preview until the preview window is built.
base::Singleton<VMCodePreviewWnd>& sharedPreview()
{
    static base::Singleton<VMCodePreviewWnd> instance([] { return std::shared_ptr<VMCodePreviewWnd>(); });
    return instance;
}

} // namespace

VMCodePreviewWnd* VMCodePreviewWnd::sharedInstance() { return sharedPreview().get(); }

void VMCodePreviewWnd::setSharedInstanceForTesting(std::shared_ptr<VMCodePreviewWnd> preview)
{
    sharedPreview().setForTesting(std::move(preview));
}

void VMCodePreviewWnd::showCodePreviewWithRTFPath(const Text& rtfPath, const Text& fileName,
                                                  const ui::Rect& previewFrame, uint64_t linesNumber,
                                                  const std::string& sessionID, const Text& messageID)
{
    // The null check is the normal path here, not an error case. All arguments go unchanged to the
    // virtual showPreview, which a derived preview overrides.
    if (VMCodePreviewWnd* preview = sharedInstance())
        preview->showPreview(rtfPath, fileName, previewFrame, linesNumber, sessionID, messageID);
}
