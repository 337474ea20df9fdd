#pragma once
// The state a read or a write of data carries: which file and member it is in (so every error names both),
// and how references to objects of the same document and to assets are resolved.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace vk {

class Object;
struct TypeInfo;

class ReadContext {
public:
    explicit ReadContext(std::string file) : _file(std::move(file)) {}
    virtual ~ReadContext() = default;
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    const std::string& file() const { return _file; }
    // Save-file mode: records, tables and lists carry "$type" (and lists "$values"), and a "$type" that is
    // not the expected one is an error.
    bool typeNames() const { return _typeNames; }
    void SetTypeNames(bool on) { _typeNames = on; }
    // The member being read, as a path ("Components[2].Speed").
    std::string MemberPath() const;
    // Records a load error naming the file and the member.
    void Error(std::string_view message);
    const std::vector<std::string>& Errors() const { return _errors; }
    bool HasErrors() const { return !_errors.empty(); }

    // Enters a member for the error messages; use MemberScope.
    void Push(std::string part) { _path.push_back(std::move(part)); }
    void Pop() { _path.pop_back(); }

    // An asset by resource id ("values/DayNumber", "sprites/booth#stamp"); null when it cannot be found.
    // `quietIfMissing` asks not to report a missing target (for references a later module resolves).
    virtual Object* ResolveAsset(std::string_view id, std::type_index want, bool quietIfMissing);
    // An object or component of the document ("Desk/Stamp#Stamp"); the setter runs once the whole document is
    // built, with null when the path leads nowhere (reported as an error).
    // `want` lets a path without "#Type" name the object's component of the member's type.
    virtual void ResolveObjectLater(std::string path, std::type_index want, std::function<void(Object*)> set);
    // Work that must wait until every reference of the document is set (method bindings).
    void Defer(std::function<void()> fn);
    // Runs the deferred work in the order it was queued.
    void RunDeferred();

protected:
    std::vector<std::function<void()>> _deferred;

private:
    std::string _file;
    std::vector<std::string> _path;
    std::vector<std::string> _errors;
    bool _typeNames = false;
};

struct MemberScope {
    MemberScope(ReadContext& ctx, std::string part) : _ctx(ctx) { _ctx.Push(std::move(part)); }
    ~MemberScope() { _ctx.Pop(); }
    MemberScope(const MemberScope&) = delete;
    MemberScope& operator=(const MemberScope&) = delete;

private:
    ReadContext& _ctx;
};

class WriteContext {
public:
    virtual ~WriteContext() = default;
    // How a reference to this object is written: {"$obj": path} inside the document, {"$ref": id} for an
    // asset, null otherwise.
    virtual nlohmann::json WriteReference(const Object* target);
    // Save-file mode: every record, table and list begins with "$type"; lists become {"$type", "$values"}.
    bool typeNames() const { return _typeNames; }
    void SetTypeNames(bool on) { _typeNames = on; }

private:
    bool _typeNames = false;
};

}  // namespace vk
