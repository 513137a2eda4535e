#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dvx/ttn_transcode.h"

namespace base {
class CodeBundle;
}

// The media bundle's four entry points, each null when its name is not found.
struct _transcodeFunctionProc {
    TTN_INIT_DVX_PROC initDvx { nullptr };
    TTN_UNINIT_DVX_PROC uninitDvx { nullptr };
    TTNCreateRecoderDirector_PROC createRecoderDirector { nullptr };
    TTNMediaClientHeartBeat_PROC heartBeat { nullptr };
};

// Who receives what the media bundle reports: the progress window controller.
class TranscodeMgrOwner {
public:
    virtual ~TranscodeMgrOwner() = default;
    virtual void updateTranscodingFileWithName(const std::string& path, int percentage) = 0;
    virtual void finishTranscoding(const std::string& path) = 0;
    virtual void transcodingFailedWithFile(const std::string& path, int reason) = 0;
};

// Binds the media bundle dvx at run time: loads it from beside the converter's
// own bundle, binds its entry points, creates its recorder director and is the
// director's sink. All calls into the bundle happen on the main thread.
class TranscodeMgr : public ttn_transcoding_sink_it {
public:
    TranscodeMgr();
    ~TranscodeMgr() override;
    TranscodeMgr(const TranscodeMgr&) = delete;
    TranscodeMgr& operator=(const TranscodeMgr&) = delete;

    // The media bundle beside the bundle at `mainBundlePath`: the folder that
    // holds it (a trailing "/" passed over) followed by "dvx.bundle".
    static std::string bundlePathForMainBundle(const std::string& mainBundlePath);

    void LoadBundle();
    void UnloadBundle();
    void StartTranscoding(const char* path, int length);
    void StopTranscoding(const char* path, int length);
    bool GetTranscodeFileInfo(const char* path, int length, ttn_transcode_info* info);
    // The same request without its log line, for asking again about a known folder.
    bool ReadTranscodeFileInfo(const char* path, int length, ttn_transcode_info* info);
    int32_t OnTranscodeStatus(void* context, ttn_transcode_info* info) override;

    // One heartbeat of the bundle, when its entry point is bound. The bundle
    // stays loaded until the call returns, even when a sink call ends the
    // program's use of it.
    void HeartBeat();

    void setOwner(TranscodeMgrOwner* owner) { m_owner = owner; }
    TranscodeMgrOwner* owner() const { return m_owner; }
    const _transcodeFunctionProc* functionTable() const { return m_pFunctionProc.get(); }
    ttn_recorder_director_it* director() const { return m_pTranscodeObject; }
    bool isBundleLoaded() const { return m_bundle != nullptr; }

private:
    static std::optional<std::filesystem::path> chooseBundlePath();
    void bindFunctions();
    void startDirector();
    ttn_transcode_it* transcodeInterface() const;

    std::shared_ptr<base::CodeBundle> m_bundle;
    std::unique_ptr<_transcodeFunctionProc> m_pFunctionProc;
    ttn_recorder_director_it* m_pTranscodeObject { nullptr };
    TranscodeMgrOwner* m_owner { nullptr };
};
