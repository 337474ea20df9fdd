#pragma once
// A data asset: designer data loaded once per run and shared by everyone who references it.

#include <string>

#include "engine/object/Object.h"

namespace vk {

class Asset : public Object {
public:
    Asset() = default;
    // The resource path without extension ("values/DayNumber"); empty for assets made at run time.
    const std::string& path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    std::string ReferenceId() const override { return _path; }
    // Kept loaded even when nothing references it (assets are never swept today; the flag records intent).
    bool keepLoaded() const { return _keepLoaded; }
    void SetKeepLoaded(bool keep) { _keepLoaded = keep; }

protected:
    Asset(const Asset&) = default;
    // Runs after the asset was loaded and wired.
    virtual void OnEnable() {}
    // Runs when the asset is destroyed, before it is unloaded.
    virtual void OnDestroy() {}
    void DestroyObject(bool immediate) override;

private:
    friend class AssetDatabase;
    std::string _path;
    bool _keepLoaded = false;
};

}  // namespace vk
