#pragma once
// The web service's version list: from the sign-in reply or from its own call (the path "check-out"), it is
// kept in the cache "VersionInfoList" and compared with the running version, which sets the update state of
// FW_NewVersionManager and may show its dialog.

#include <map>
#include <string>
#include <vector>

#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "online/FW_WebRecords.h"

namespace vk {

class FW_VersionInfo : public PersistentBaseSingleton<FW_VersionInfo> {
    VK_REFLECTABLE;

public:
    void Init(bool useSamplePlayerInfo);
    std::string GetContent();
    void SendRequest();
    void ParseRequestResultJson();
    // Evaluates a list (also called by the sign-in); the running version is the sample's when asked.
    void ProceesVersionInfo(const std::vector<ResultVersionInfo>& versionInfoList, bool useSamplePlayerInfo);
    std::string GetCurrentVersionMessage(const std::vector<ResultVersionInfo>& versionInfoList);
    // The version's pieces joined without the dots, as a whole number (0 when it is not one): 1.4.2 is 142.
    static int GetBuildNumber(const std::string& versionStr);
    Routine IETryToCheckVersionInfoRepeatedly();
    bool DuringWork() const { return _duringWork; }

    // The running version for tests of the comparison; empty: the app's own.
    void SetRunningVersionForTest(std::string version) { _runningVersionForTest = std::move(version); }

private:
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);
    std::string RunningVersion() const;

    static inline std::string _jsonStringCreated;
    std::string _apiUrl;
    std::string _resultJson;
    bool _useSamplePlayerInfo = false;
    bool _duringWork = false;
    int _checkingRepeatTimeInSeconds = 60;
    std::string _runningVersionForTest;
};

}  // namespace vk
