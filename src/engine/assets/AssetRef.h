#pragma once
// AssetRef<T>: a member that names an asset by resource id ({"$ref": "values/DayNumber"}). The asset is
// resolved when the data is read and loaded on first use when set from code.

#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/Ref.h"
#include "engine/reflect/FieldCodec.h"

namespace vk {

template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}
    AssetRef(T* asset) { Set(asset); }

    const std::string& path() const { return _path; }
    void Set(T* asset) {
        _asset.Reset(asset);
        if constexpr (std::is_base_of_v<Asset, T>) _path = asset ? asset->path() : std::string();
    }
    void SetResolved(const std::string& path, T* asset) {
        _path = path;
        _asset.Reset(asset);
    }
    // Null when the id is empty or names nothing (a sprite before the sprite module resolves it).
    T* Get() const {
        if constexpr (std::is_base_of_v<Asset, T>)
            if (!_asset && !_path.empty() && Engine::TryCurrent())
                _asset.Reset(dynamic_cast<T*>(AssetDatabase::Current().Load(_path)));
        return _asset.Get();
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::string _path;
    mutable Ref<T> _asset;
};

namespace detail {
// Sprite ids stay names until the module that owns sprites registers its resolver.
bool IsLenientReference(std::string_view id, std::type_index want);
}  // namespace detail

template <typename T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& v, const Json& in, ReadContext& ctx) {
        v = AssetRef<T>();
        if (in.is_null()) return;
        auto ref = in.is_object() && in.size() == 1 ? in.find("$ref") : in.end();
        if (ref == in.end() || !ref->is_string())
            return ReportKind(ctx, "an asset reference {\"$ref\": ...}", in);
        std::string id = ref->get<std::string>();
        Object* o = ctx.ResolveAsset(id, typeid(T), detail::IsLenientReference(id, typeid(T)));
        T* t = detail::CastReference<T>(o);
        if (o && !t)
            ctx.Error(fmt::format("the reference '{}' is a {}, not a {}", id, ReadableTypeName(typeid(*o)),
                                  ReadableTypeName(typeid(T))));
        v.SetResolved(id, t);
    }
    static void Write(const AssetRef<T>& v, Json& out, WriteContext&) {
        out = v.path().empty() ? Json(nullptr) : Json{{"$ref", v.path()}};
    }
};

}  // namespace vk
