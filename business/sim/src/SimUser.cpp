#include "sim/SimUser.h"

#include <string>

namespace sim {

SimUser::SimUser(CallLog& log, uint32_t userId)
    : m_recorder(log, "user " + std::to_string(userId))
    , m_userId(userId)
{
}

const SimUser::QorString& SimUser::GetBigPicturePath()
{
    m_recorder.log<&IQorUser::GetBigPicturePath>();
    return m_bigPicturePath;
}

const SimUser::QorString& SimUser::GetPicturePath()
{
    m_recorder.log<&IQorUser::GetPicturePath>();
    return m_picturePath;
}

bool SimUser::IsPictureDownloaded()
{
    m_recorder.log<&IQorUser::IsPictureDownloaded>();
    return m_pictureDownloaded;
}

bool SimUser::IsPureCallInUser()
{
    m_recorder.log<&IQorUser::IsPureCallInUser>();
    return m_pureCallIn;
}

bool SimUser::IsH323User()
{
    m_recorder.log<&IQorUser::IsH323User>();
    return m_h323;
}

void SimUser::setPicturePaths(const QorString& picturePath, const QorString& bigPicturePath)
{
    m_picturePath = picturePath;
    m_bigPicturePath = bigPicturePath;
    m_pictureDownloaded = !picturePath.IsEmpty();
}

QorAudioStatus_s SimUser::GetAudioStatus()
{
    m_recorder.log<&IQorUser::GetAudioStatus>();
    return m_audioStatus;
}

} // namespace sim
