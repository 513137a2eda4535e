/*
 * Picks and owns the device control for a plugin id and stands between it and the client: commands
 * and states go down to the control while m_active is set, and the control's sink calls come back
 * up through m_callback.
 */
#include "phone/vvhost/CVVHostHidImp.h"

#include <cstring>

namespace VV {

namespace {

constexpr int kHostCallPickedUp = 0;
constexpr int kHostCallHungUp = 1;

} // namespace

CVVHostHidImp::~CVVHostHidImp()
{
    destroyControl();
    m_callback = nullptr;
}

bool CVVHostHidImp::Init(IVVHostCallback* callback)
{
    m_callback = callback;
    return true;
}

void CVVHostHidImp::destroyControl()
{
    // The control goes back through the factory family that made it, so m_general and m_pluginID
    // must still describe the old control here. SetTargetPluginID therefore calls this before it
    // changes either.
    if (m_control) {
        if (m_general)
            DestroyGeneralDeviceHidControl(m_control);
        else
            DestroyDeviceHidControl(m_control, m_pluginID);
    }
    m_control = nullptr;
    m_active = false;
}

// An id of 256 characters or more is no plugin id: it is not cut to fit,
// which could make it another family's, and no control is made for it.
void CVVHostHidImp::SetTargetPluginID(const char* pluginId)
{
    const char* id = pluginId ? pluginId : "";
    // The same id is ignored just while its control is active. After a device removal or a failed
    // creation, setting it again makes a new attempt.
    if (m_active && std::strcmp(id, m_pluginID) == 0)
        return;
    destroyControl();
    const size_t length = strnlen(id, kPluginIDSize);
    // 255 characters still fit, with the terminator in the last byte; 256 do not.
    if (length >= kPluginIDSize) {
        m_pluginID[0] = '\0';
        m_general = false;
        return;
    }
    std::memcpy(m_pluginID, id, length + 1);
    if ((m_control = CreateGeneralDeviceHidControl(this, m_pluginID))) {
        m_active = true;
        m_general = true;
        return;
    }
    m_general = false;
    m_control = CreateDeviceHidControl(this, m_pluginID);
    m_active = m_control != nullptr;
}

void CVVHostHidImp::SendCommand(VVCommand command, void*)
{
    if (m_active && m_control)
        m_control->SendCommand(command, nullptr);
}

void CVVHostHidImp::SendState(VVState state, void* value)
{
    if (m_active && m_control)
        m_control->SendState(state, value);
}

bool CVVHostHidImp::GetCurState(VVState state, void* out)
{
    return m_active && m_control && m_control->GetCurState(state, out);
}

bool CVVHostHidImp::StartSync() { return m_active && m_control && m_control->StartSync(); }

void CVVHostHidImp::sendMuteState(unsigned char muted)
{
    // The pointer refers to this call's parameter, so the callback must not keep it.
    if (m_callback)
        m_callback->OnStateChanged(VVState_MicMute, &muted);
}

void CVVHostHidImp::OnMute() { sendMuteState(1); }

void CVVHostHidImp::OnUnmute() { sendMuteState(0); }

void CVVHostHidImp::OnCallPickup()
{
    if (m_callback)
        m_callback->OnCallControl(kHostCallPickedUp, nullptr);
}

void CVVHostHidImp::OnCallHangup()
{
    if (m_callback)
        m_callback->OnCallControl(kHostCallHungUp, nullptr);
}

// The control is kept but gets no more commands or states; the next SetTargetPluginID that is
// acted on, or the destructor, destroys it.
void CVVHostHidImp::OnDeviceRemoved() { m_active = false; }

} // namespace VV
