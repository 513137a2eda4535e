// The camera in use, the preview's options and the virtual background of the
// simulated video interface.
#include "sim/SimVideo.h"

#include <algorithm>

namespace sim {

// A camera chosen through SelectCameraDevice wins. While none has been chosen, the list is
// searched for entries marked selected, and the last such entry is reported because the loop does
// not stop at the first. With no marked entry the caller's text becomes empty and the result is
// still 0.
int SimVideo::GetCurrentCameraID(QorString& deviceId)
{
    m_recorder.log<&IQorVideoControlAPI::GetCurrentCameraID>();
    std::string current = m_currentCameraId;
    if (current.empty())
        for (const QorDeviceInfo_s& camera : m_cameras)
            if (camera.isSelected)
                current = std::string(camera.deviceId.view());
    deviceId = QorString(std::string_view(current));
    return 0;
}

// The id must match an entry of m_cameras; an unknown one returns -1 before the chosen id or a
// selection mark changes. The other four arguments go into the call log and have no further effect
// here.
int SimVideo::SelectCameraDevice(const QorString& deviceId, int32_t flag, const QorString& deviceName,
                                 const QorString& extra, int32_t notify)
{
    m_recorder.log<&IQorVideoControlAPI::SelectCameraDevice>(deviceId, flag, deviceName, extra, notify);
    const auto known = std::find_if(m_cameras.begin(), m_cameras.end(), [&](const QorDeviceInfo_s& camera) {
        return camera.deviceId.view() == deviceId.view();
    });
    if (known == m_cameras.end())
        return -1;
    m_currentCameraId = std::string(deviceId.view());
    // Each entry is rewritten, not just the new one, so the camera selected before loses its mark
    // and the list agrees with m_currentCameraId.
    for (QorDeviceInfo_s& camera : m_cameras)
        camera.isSelected = camera.deviceId.view() == deviceId.view() ? 1 : 0;
    return 0;
}

int SimVideo::RecheckDefaultCamera()
{
    m_recorder.log<&IQorVideoControlAPI::RecheckDefaultCamera>();
    return 0;
}

// Here 1 means that a ratio was written and 0 that *ratio was left untouched, so a caller has to
// look at the result before reading it. The setters around it use 0 for success.
int SimVideo::GetCaptureRatio(void* view, float* ratio)
{
    m_recorder.log<&IQorVideoControlAPI::GetCaptureRatio>(view, ratio);
    if (!view || !ratio || !m_captureRatio)
        return 0;
    *ratio = *m_captureRatio;
    return 1;
}

int SimVideo::SetMirrorMode(void* view, int32_t mode)
{
    m_recorder.log<&IQorVideoControlAPI::SetMirrorMode>(view, mode);
    if (!view)
        return -1;
    // The parameter hides the member function of the same name, hence the this->.
    this->view(view).mirrorMode = mode;
    return 0;
}

int SimVideo::GetVideoScale(int32_t* scale)
{
    m_recorder.log<&IQorVideoControlAPI::GetVideoScale>(scale);
    if (!scale)
        return -1;
    *scale = m_videoScale;
    return 0;
}

int SimVideo::SetVideoScale(int32_t scale)
{
    m_recorder.log<&IQorVideoControlAPI::SetVideoScale>(scale);
    m_videoScale = scale;
    return 0;
}

// Hands out the address of the member itself, so a pointer obtained earlier shows the values of a
// later SetVirtualBkgndSetting.
const QorVirtualBkgndSetting* SimVideo::GetVirtualBkgndSetting()
{
    m_recorder.log<&IQorVideoControlAPI::GetVirtualBkgndSetting>();
    return &m_virtualBkgndSetting;
}

int SimVideo::SetVirtualBkgndSetting(const QorVirtualBkgndSetting* setting)
{
    m_recorder.log<&IQorVideoControlAPI::SetVirtualBkgndSetting>(setting);
    if (!setting)
        return -1;
    m_virtualBkgndSetting = *setting;
    return 0;
}

bool SimVideo::IsVirtualBkgndOn(void* view)
{
    m_recorder.log<&IQorVideoControlAPI::IsVirtualBkgndOn>(view);
    // A null state counts as off.
    const ViewState* state = viewState(view);
    return state && state->virtualBackground;
}

// Switching off takes the picture away from behind the person.
bool SimVideo::EnableVirtualBkgnd(void* view, bool enable)
{
    m_recorder.log<&IQorVideoControlAPI::EnableVirtualBkgnd>(view, enable);
    if (!view)
        return false;
    ViewState& state = this->view(view);
    state.virtualBackground = enable;
    if (!enable)
        state.backgroundWidth = state.backgroundHeight = 0;
    return true;
}

// The common part of the two apply calls and the colour pick. The background must already have
// been switched on for this view with EnableVirtualBkgnd, and m_virtualBkgndFails makes each
// attempt fail. A refusal leaves the recorded size and the apply count as they were.
bool SimVideo::applyBackground(void* view, const QorRGBABitmap* bitmap)
{
    if (!view || !bitmap || !bitmap->data || bitmap->width <= 0 || bitmap->height <= 0 || m_virtualBkgndFails)
        return false;
    // Each pixel takes four bytes: a bitmap 640 pixels wide needs rows of at least 2560 bytes, and
    // longer, padded rows pass too.
    if (bitmap->bytesPerRow < bitmap->width * 4)
        return false;
    ViewState& state = this->view(view);
    if (!state.virtualBackground)
        return false;
    state.backgroundWidth = bitmap->width;
    state.backgroundHeight = bitmap->height;
    ++state.backgroundApplies;
    return true;
}

bool SimVideo::ApplyVirtualBkgndWithDetectedColor(void* view, const QorRGBABitmap* bitmap)
{
    m_recorder.log<&IQorVideoControlAPI::ApplyVirtualBkgndWithDetectedColor>(view, bitmap);
    return applyBackground(view, bitmap);
}

bool SimVideo::ApplyVirtualBkgndWithPickedColor(void* view, const QorRGBABitmap* bitmap)
{
    m_recorder.log<&IQorVideoControlAPI::ApplyVirtualBkgndWithPickedColor>(view, bitmap);
    return applyBackground(view, bitmap);
}

// The point is given as fractions of the picture, with 0 and 1 both allowed. Key and point are
// tested before applyBackground, so a bad point leaves the view's background alone, and the key is
// filled in only after the background was applied. The colour is m_pickableColor whatever the
// point or the pixels.
bool SimVideo::PickVirtualBkgndColor(void* view, const QorRGBABitmap* bitmap, QorVirtualBkgndKey* key, float x,
                                     float y)
{
    m_recorder.log<&IQorVideoControlAPI::PickVirtualBkgndColor>(view, bitmap, key, x, y);
    const bool inside = x >= 0 && x <= 1 && y >= 0 && y <= 1;
    if (!key || !inside || !applyBackground(view, bitmap))
        return false;
    key->color = m_pickableColor;
    key->picked = 1;
    return true;
}

IQorVideoBkgndImageMgr* SimVideo::GetVideoVirtualBkMgr()
{
    m_recorder.log<&IQorVideoControlAPI::GetVideoVirtualBkMgr>();
    // The manager is a member, so the caller gets a borrowed pointer, or null while m_hasImageMgr
    // is off.
    return m_hasImageMgr ? &m_imageMgr : nullptr;
}

int32_t SimVideo::GetHDVideo()
{
    m_recorder.log<&IQorVideoPreferenceAPI::GetHDVideo>();
    return m_hdVideo ? 1 : 0;
}

int SimVideo::SetHDVideo(bool hd)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetHDVideo>(hd);
    m_hdVideo = hd;
    return 0;
}

int SimVideo::SetMyVideoSpotlighted(bool spotlighted)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetMyVideoSpotlighted>(spotlighted);
    m_myVideoSpotlighted = spotlighted;
    return 0;
}

bool SimVideo::IsCaptureOriginalRatio()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsCaptureOriginalRatio>();
    return m_captureOriginalRatio;
}

int SimVideo::SetCaptureOriginalRatio(bool original)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetCaptureOriginalRatio>(original);
    m_captureOriginalRatio = original;
    return 0;
}

bool SimVideo::IsFaceBeautyOn()
{
    m_recorder.log<&IQorVideoPreferenceAPI::IsFaceBeautyOn>();
    return m_faceBeauty;
}

int SimVideo::SetFaceBeauty(bool on)
{
    m_recorder.log<&IQorVideoPreferenceAPI::SetFaceBeauty>(on);
    m_faceBeauty = on;
    return 0;
}

} // namespace sim
