/*
 * Loads the media bundle and passes requests and reports between it and the owner. LoadBundle
 * comes first: it binds the entry points, creates the bundle's transcode object and attaches this
 * manager as its sink. Requests then go to that object, and its reports return through
 * OnTranscodeStatus, which turns them into calls on the owner. While there is no such object,
 * starting and stopping only log, and a file query returns false. UnloadBundle takes it all down
 * again and also runs from the destructor.
 */
#include "transcode/TranscodeMgr.h"

#include <cstdio>

#include "base/CodeBundle.h"
#include "transcode/TranscodeLog.h"

namespace {
// The platform hands out file-system paths in a buffer of this size.
constexpr size_t kPathBufferSize = 1024;
constexpr const char* kBundleName = "dvx.bundle";

template <class Proc>
Proc bind(const base::CodeBundle& bundle, const char* name)
{
    // The bound pointers are tested before each call, so a null one just leaves that step out.
    return reinterpret_cast<Proc>(bundle.functionPointerForName(name));
}
} // namespace

TranscodeMgr::TranscodeMgr()
{
    std::printf("TranscodeMgr::TranscodeMgr()\n");
    std::fflush(stdout);
}

TranscodeMgr::~TranscodeMgr()
{
    UnloadBundle();
    std::printf("TranscodeMgr::~TranscodeMgr()\n");
    std::fflush(stdout);
}

std::string TranscodeMgr::bundlePathForMainBundle(const std::string& mainBundlePath)
{
    // Searching from the second-to-last character passes over a trailing "/".
    size_t start = mainBundlePath.size() >= 2 ? mainBundlePath.size() - 2 : 0;
    // For "/Apps/Conv.app/" the search starts at index 13, passes the final slash at 14 and finds
    // the one at 5. The folder is "/Apps/" and the result "/Apps/dvx.bundle", the same as without
    // the trailing slash.
    size_t slash = mainBundlePath.empty() ? std::string::npos : mainBundlePath.rfind('/', start);
    std::string folder = slash == std::string::npos ? mainBundlePath : mainBundlePath.substr(0, slash + 1);
    return folder + kBundleName;
}

std::optional<std::filesystem::path> TranscodeMgr::chooseBundlePath()
{
    auto mainBundle = base::CodeBundle::mainBundlePath();
    if (mainBundle.empty())
        return std::nullopt;
    const std::string& main = mainBundle.native();
    // A path the platform's buffer cannot hold: the bundle's own Frameworks folder instead.
    if (main.size() + 1 > kPathBufferSize)
        return base::CodeBundle::privateFrameworksPath(mainBundle) / kBundleName;
    std::string path = bundlePathForMainBundle(main);
    transcodeLogf("TranscodeMgr::LoadBundle, bundlePath=%s\n", path.c_str());
    return std::filesystem::path(path);
}

void TranscodeMgr::LoadBundle()
{
    auto path = chooseBundlePath();
    if (!path)
        return;
    m_bundle = base::CodeBundle::create(*path);
    if (!m_bundle)
        return;
    bindFunctions();
    startDirector();
}

void TranscodeMgr::bindFunctions()
{
    m_pFunctionProc = std::make_unique<_transcodeFunctionProc>();
    m_pFunctionProc->initDvx = bind<TTN_INIT_DVX_PROC>(*m_bundle, kTTN_INIT_DVX);
    m_pFunctionProc->uninitDvx = bind<TTN_UNINIT_DVX_PROC>(*m_bundle, kTTN_UNINIT_DVX);
    m_pFunctionProc->createRecoderDirector = bind<TTNCreateRecoderDirector_PROC>(*m_bundle, kTTNCreateRecoderDirector);
    m_pFunctionProc->heartBeat = bind<TTNMediaClientHeartBeat_PROC>(*m_bundle, kTTNMediaClientHeartBeat);
}

void TranscodeMgr::startDirector()
{
    // The library is initialised before its object is created, and the sink is attached before
    // Init, so that a report made during Init already has a receiver.
    if (m_pFunctionProc->initDvx)
        m_pFunctionProc->initDvx();
    if (m_pFunctionProc->createRecoderDirector)
        m_pFunctionProc->createRecoderDirector(0, &m_pTranscodeObject);
    if (!m_pTranscodeObject)
        return;
    m_pTranscodeObject->AttachSink(0, this, 0);
    if (auto* transcode = transcodeInterface())
        transcode->Init();
}

// Null both when there is no object and when the object lacks this interface, so callers need one
// check for the two cases.
ttn_transcode_it* TranscodeMgr::transcodeInterface() const { return dynamic_cast<ttn_transcode_it*>(m_pTranscodeObject); }

void TranscodeMgr::UnloadBundle()
{
    transcodeLog("TranscodeMgr::UnloadBundle, begain");
    if (m_pTranscodeObject) {
        // Detached first, so that taking the object down sends no reports to this manager. The
        // function table and the bundle go last, because the calls before them run code inside the
        // bundle. Each step checks or clears its pointer, so a second unload finds nothing to do.
        m_pTranscodeObject->DetachSink();
        if (auto* transcode = transcodeInterface())
            transcode->Uninit();
        m_pTranscodeObject = nullptr;
    }
    if (m_pFunctionProc && m_pFunctionProc->uninitDvx)
        m_pFunctionProc->uninitDvx();
    m_pFunctionProc.reset();
    m_bundle.reset();
    transcodeLog("TranscodeMgr::UnloadBundle, end");
}

void TranscodeMgr::StartTranscoding(const char* path, int length)
{
    transcodeLogf("TranscodeMgr::StartTranscoding, path=%s, length=%d\n", path ? path : "(null)", length);
    auto* transcode = transcodeInterface();
    if (!transcode) {
        transcodeLog("TranscodeMgr::StartTranscoding, m_pTranscodeObject is nil");
        return;
    }
    transcode->StartTranscoding(path, length);
}

void TranscodeMgr::StopTranscoding(const char* path, int length)
{
    transcodeLogf("TranscodeMgr::StopTranscoding, path=%s, length=%d\n", path ? path : "(null)", length);
    if (auto* transcode = transcodeInterface())
        transcode->StopTranscoding(path, length);
}

bool TranscodeMgr::GetTranscodeFileInfo(const char* path, int length, ttn_transcode_info* info)
{
    transcodeLogf("TranscodeMgr::GetTranscodeFileInfo, filePath:%s, pathlength:%d\n", path ? path : "(null)", length);
    return ReadTranscodeFileInfo(path, length, info);
}

bool TranscodeMgr::ReadTranscodeFileInfo(const char* path, int length, ttn_transcode_info* info)
{
    auto* transcode = transcodeInterface();
    if (!transcode || !info)
        return false;
    // The pointer is stored, not the text, so the caller's path must outlive its use of the info.
    info->path = path;
    info->path_length = length;
    return transcode->GetFileInfo(0, info, static_cast<int32_t>(sizeof(ttn_transcode_info))) == 0;
}

int32_t TranscodeMgr::OnTranscodeStatus(void*, ttn_transcode_info* info)
{
    if (!info)
        return 1;
    // Copied before any owner call, so the name passed on does not depend on the bundle's buffer.
    std::string path = info->path ? std::string(info->path) : std::string();
    // The owner may end the program from any of its calls: nothing of this
    // object is touched after the last one.
    TranscodeMgrOwner* owner = m_owner;
    // An error takes precedence: the percentage of such a report is ignored, and finishTranscoding
    // is not called.
    if (info->error_code != 0) {
        if (owner)
            owner->transcodingFailedWithFile(path, info->error_code);
        return 1;
    }
    if (owner)
        owner->updateTranscodingFileWithName(path, info->percentage);
    // At 100 the owner first sees the progress, then the bundle is told to stop this path, and
    // only then is the owner told of the finish, from where it may start another recording. The
    // object is tested again because the progress call may have unloaded the bundle.
    if (info->percentage == 100 && m_pTranscodeObject) {
        StopTranscoding(info->path, info->path_length);
        if (owner)
            owner->finishTranscoding(path);
    }
    return 0;
}

void TranscodeMgr::HeartBeat()
{
    if (!m_pFunctionProc || !m_pFunctionProc->heartBeat)
        return;
    // The beat may lead back into UnloadBundle. These two locals keep the code loaded and the
    // function pointer at hand until the call returns.
    auto keepLoaded = m_bundle;
    auto heartBeat = m_pFunctionProc->heartBeat;
    heartBeat();
}
