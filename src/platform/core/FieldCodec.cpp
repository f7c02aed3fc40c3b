/*
 * Converts described component fields to and from JSON, guided by the kind in each FieldInfo
 * rather than by the C++ type. A write checks the form of the value first, lets a
 * ReferenceResolver turn references into targets, and stores the result at the address the
 * description gives. Records recurse: WriteField calls WriteOne, which calls WriteRecord, which
 * calls WriteField for each key; ReadField and ReadOne mirror this. Storing relies on the check
 * having run, since the JSON getters throw on a wrong type.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Zarno {
namespace {

using nlohmann::json;

std::string Expected(const char* what, const json& got) {
    return std::string("expected ") + what + ", got " + FieldCodec::Describe(got);
}

// A number that stays finite when stored as a float (1e300 would become infinity).
bool IsFloat(const json& v) {
    // Integers count as well, so 3 is accepted for a float field while the string "3" is not.
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// The exact length is part of the form: with n = 3, [1, 2] fails, and so does [1, 2, 1e300], whose
// last element does not fit a float.
bool IsNumberArray(const json& v, std::size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const json& e : v) {
        if (!IsFloat(e)) return false;
    }
    return true;
}

bool IsInt32(const json& v) {
    // The unsigned case comes first because is_number_integer() is also true for unsigned values,
    // and a large one would wrap in the int64 read below: 18446744073709551615 would turn into -1
    // and pass the range test.
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // A JSON number written with a fraction is held as a float, so 3.0 is refused here just as 3.5
    // is.
    if (!v.is_number_integer()) return false;
    const auto x = v.get<std::int64_t>();
    return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
}

// Serves as reader and as form check: CheckForm passes a throwaway Color and looks only at the
// result. Three numbers get an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1).
bool ReadColor(const json& v, Color& out) {
    if (v.is_string()) return out.FromHex(v.get<std::string>().c_str());
    if (IsNumberArray(v, 3) || IsNumberArray(v, 4)) {
        out = Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                    v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
    return false;
}

json ObjectPath(GameObject* o) {
    return o != nullptr ? json(o->Path()) : json(nullptr);
}

// Declared ahead because WriteField and WriteRecord reach each other through WriteOne when records
// nest.
bool WriteField(const FieldInfo& field, void* holder, const json& value, ReferenceResolver& resolver,
                std::string& error);

// A record's fields from a JSON object (form checked). A failing reference leaves the fields before
// it written: records come from checked scene files, where references have been resolved already.
bool WriteRecord(const RecordInfo& record, void* storage, const json& v, ReferenceResolver& resolver,
                 std::string& error) {
    // Goes by the keys in the JSON, not by the record's fields, so a field that the JSON leaves
    // out keeps the value it has in storage.
    for (const auto& [key, value] : v.items()) {
        const FieldInfo* sub = record.FindField(key);
        // The record's own address is the holder for its fields.
        if (sub == nullptr || !WriteField(*sub, storage, value, resolver, error)) {
            if (sub == nullptr) error = "no field \"" + key + "\"";
            // Errors grow from the inside out: a reference failing in field "target" of list
            // element 2 ends as "[2]: target: ..." once WriteField has added the index.
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

json ReadField(const FieldInfo& field, void* holder);

// Stores one value of a non-list kind at `storage`; the form has been checked.
bool WriteOne(FieldKind kind, const FieldInfo& field, void* storage, const json& v,
              ReferenceResolver& resolver, std::string& error) {
    switch (kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(storage) = v.get<bool>();
            return true;
        case FieldKind::Int: {
            // Bytewise: the storage may be an int-sized enumeration.
            const int value = static_cast<int>(v.get<std::int64_t>());
            std::memcpy(storage, &value, sizeof value);
            return true;
        }
        case FieldKind::Float:
            *static_cast<float*>(storage) = v.get<float>();
            return true;
        case FieldKind::String:
            *static_cast<std::string*>(storage) = v.get<std::string>();
            return true;
        case FieldKind::Vec2:
            *static_cast<Vec2*>(storage) = Vec2(v[0].get<float>(), v[1].get<float>());
            return true;
        case FieldKind::Vec3:
            *static_cast<Vec3*>(storage) = Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
            return true;
        case FieldKind::Color:
            return ReadColor(v, *static_cast<Color*>(storage));
        case FieldKind::Object: {
            ObjectHandle h;
            // Null skips the resolver and stores a default handle, which clears the reference.
            if (!v.is_null() && !resolver.Object(v, h, error)) return false;
            *static_cast<ObjectHandle*>(storage) = h;
            return true;
        }
        case FieldKind::Component: {
            Handle<Component> h;
            if (!v.is_null() && !resolver.ComponentOf(v, field, h, error)) return false;
            // Only the handle in the common base is assigned, because storage arrives as a
            // ComponentRefBase and the target type is not known here. The resolver gets the field
            // so that it can judge the type.
            static_cast<ComponentRefBase*>(storage)->handle = h;
            return true;
        }
        case FieldKind::Template: {
            TemplateRef t;
            if (!v.is_null() && !resolver.Template(v, t, error)) return false;
            *static_cast<TemplateRef*>(storage) = t;
            return true;
        }
        case FieldKind::Asset: {
            AssetRef a;
            if (!v.is_null() && !resolver.Asset(v, a, error)) return false;
            *static_cast<AssetRef*>(storage) = a;
            return true;
        }
        case FieldKind::Record:
            return WriteRecord(*field.record, storage, v, resolver, error);
        case FieldKind::List:
            break;
    }
    // Reached when a list is the element of a list; a list field itself is taken apart in
    // WriteField before it gets here.
    error = "nested lists are not supported";
    return false;
}

// The kind is passed beside the field because for a list element it is field.elementKind, while
// field.kind stays List.
json ReadOne(const FieldInfo& field, FieldKind kind, void* storage) {
    switch (kind) {
        case FieldKind::Bool:
            return *static_cast<bool*>(storage);
        case FieldKind::Int: {
            int value = 0;
            std::memcpy(&value, storage, sizeof value);
            return value;
        }
        case FieldKind::Float:
            return *static_cast<float*>(storage);
        case FieldKind::String:
            return *static_cast<std::string*>(storage);
        case FieldKind::Vec2: {
            const Vec2& v = *static_cast<Vec2*>(storage);
            return json::array({v.x, v.y});
        }
        case FieldKind::Vec3: {
            const Vec3& v = *static_cast<Vec3*>(storage);
            return json::array({v.x, v.y, v.z});
        }
        case FieldKind::Color: {
            const Color& c = *static_cast<Color*>(storage);
            // Written as four numbers even if the color was set from a hex string or three
            // numbers; ReadColor accepts this form back.
            return json::array({c.r, c.g, c.b, c.a});
        }
        case FieldKind::Object:
            return ObjectPath(static_cast<ObjectHandle*>(storage)->Get());
        case FieldKind::Component: {
            Component* c = static_cast<ComponentRefBase*>(storage)->handle.Get();
            // A component is named by the path of the object it sits on, so its type does not show
            // in the result.
            return c != nullptr ? json(c->object().Path()) : json(nullptr);
        }
        case FieldKind::Template: {
            const auto& t = *static_cast<TemplateRef*>(storage);
            return t.path.empty() ? json(nullptr) : json(t.path);
        }
        case FieldKind::Asset: {
            const auto& a = *static_cast<AssetRef*>(storage);
            return a.path.empty() ? json(nullptr) : json(a.path);
        }
        case FieldKind::Record: {
            json out = json::object();
            // Emits each described field, whereas WriteRecord also takes an object that holds just
            // some of them.
            for (const FieldInfo& sub : field.record->fields) out[sub.name] = ReadField(sub, storage);
            return out;
        }
        case FieldKind::List:
            break;
    }
    return nullptr;
}

}  // namespace

std::string FieldCodec::Describe(const json& value) {
    std::string text = value.dump();
    // The whole dump counts, including the quotes of a string: 41 bytes are cut to 37 plus three
    // dots, making 40, while a text of exactly 40 stays whole.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Leaves out as it was unless the value is three numbers within float range.
bool FieldCodec::ReadVec3(const json& value, Vec3& out) {
    if (!IsNumberArray(value, 3)) return false;
    out = Vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    return true;
}

// Looks at the outermost form only: a record need only be an object and a list an array. The
// overload taking a FieldInfo goes on into fields and elements.
std::string FieldCodec::CheckForm(FieldKind kind, const json& v) {
    switch (kind) {
        case FieldKind::Bool:
            return v.is_boolean() ? "" : Expected("bool", v);
        case FieldKind::Int:
            return IsInt32(v) ? "" : Expected("int", v);
        case FieldKind::Float:
            return IsFloat(v) ? "" : Expected("float", v);
        case FieldKind::String:
            return v.is_string() ? "" : Expected("string", v);
        case FieldKind::Vec2:
            return IsNumberArray(v, 2) ? "" : Expected("vector2 [x, y]", v);
        case FieldKind::Vec3:
            return IsNumberArray(v, 3) ? "" : Expected("vector3 [x, y, z]", v);
        case FieldKind::Color: {
            Color c;
            return ReadColor(v, c) ? "" : Expected("color \"#RRGGBB\" or [r, g, b, a]", v);
        }
        case FieldKind::Object:
        case FieldKind::Component:
        case FieldKind::Template:
        case FieldKind::Asset:
            // The resolver checks the reference's own form.
            return "";
        case FieldKind::Record:
            return v.is_object() ? "" : Expected("record {field: value, ...}", v);
        case FieldKind::List:
            return v.is_array() ? "" : Expected("list", v);
    }
    return "";
}

namespace {

// Follows nested records and lists down through the FieldInfo overload and stops at the first
// error. Missing keys are accepted, unknown ones are not. A string field "name" given 5 yields
// "name: expected string, got 5".
std::string CheckRecordForm(const RecordInfo& record, const json& v) {
    if (!v.is_object()) return Expected("record {field: value, ...}", v);
    for (const auto& [key, value] : v.items()) {
        const FieldInfo* sub = record.FindField(key);
        if (sub == nullptr) return key + ": no such field";
        std::string e = FieldCodec::CheckForm(*sub, value);
        if (!e.empty()) return key + ": " + e;
    }
    return "";
}

}  // namespace

std::string FieldCodec::CheckForm(const FieldInfo& field, const json& v) {
    if (field.kind == FieldKind::Record) return CheckRecordForm(*field.record, v);
    if (field.kind != FieldKind::List) return CheckForm(field.kind, v);
    if (!v.is_array()) return Expected("list", v);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // For a list of records, field.record describes the element, so the same FieldInfo serves
        // both levels.
        std::string e = field.elementKind == FieldKind::Record ? CheckRecordForm(*field.record, v[i])
                                                               : CheckForm(field.elementKind, v[i]);
        // For a list of ints, [1, "x"] gives "[1]: expected int, got "x"", with the index counted
        // from zero.
        if (!e.empty()) return "[" + std::to_string(i) + "]: " + e;
    }
    return "";
}

namespace {

// Resolves into a scratch value first, so that a failing reference leaves the field as it was.
template <class T>
bool WriteVia(const FieldInfo& field, void* holder, const json& value, ReferenceResolver& resolver,
              std::string& error) {
    // T must be the storage type of field.kind, because WriteOne casts the void* to that type. For
    // components this is the common base, not the typed reference.
    T scratch{};
    if (!WriteOne(field.kind, field, &scratch, value, resolver, error)) return false;
    *static_cast<T*>(field.address(holder)) = scratch;
    return true;
}

bool WriteField(const FieldInfo& field, void* holder, const json& value, ReferenceResolver& resolver,
                std::string& error) {
    // The whole value is checked before anything is stored, and a good form also clears old text
    // from error. Fields of a record come through here again, so nested values are checked once
    // per level.
    error = FieldCodec::CheckForm(field, value);
    if (!error.empty()) return false;
    switch (field.kind) {
        case FieldKind::Object:
            return WriteVia<ObjectHandle>(field, holder, value, resolver, error);
        case FieldKind::Component:
            return WriteVia<ComponentRefBase>(field, holder, value, resolver, error);
        case FieldKind::Template:
            return WriteVia<TemplateRef>(field, holder, value, resolver, error);
        case FieldKind::Asset:
            return WriteVia<AssetRef>(field, holder, value, resolver, error);
        case FieldKind::List:
            break;
        default:
            return WriteOne(field.kind, field, field.address(holder), value, resolver, error);
    }
    // Resolve every element into scratch space past the current ones, so that a failure leaves the
    // list as it was; then write the list afresh.
    const std::size_t previous = field.size(holder);
    // With 3 elements present and 2 in the value, the list grows to 5 and elements 3 and 4 take
    // the trial run; a failure shrinks it back to 3.
    field.resize(holder, previous + value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The element address is asked for after the resize, because growing a vector may move its
        // elements.
        if (!WriteOne(field.elementKind, field, field.elementAt(holder, previous + i), value[i], resolver,
                      error)) {
            field.resize(holder, previous);
            error = "[" + std::to_string(i) + "]: " + error;
            return false;
        }
    }
    // Emptying the list first makes the new elements start from their defaults; otherwise a record
    // element would keep old values for keys the JSON leaves out. Each reference is then resolved
    // a second time, so a resolver has to give the same answer twice.
    field.resize(holder, 0);
    field.resize(holder, value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        WriteOne(field.elementKind, field, field.elementAt(holder, i), value[i], resolver, error);
    }
    return true;
}

json ReadField(const FieldInfo& field, void* holder) {
    // A list description has no address function, only size, resize and elementAt, so lists must
    // not reach field.address.
    if (field.kind != FieldKind::List) return ReadOne(field, field.kind, field.address(holder));
    json out = json::array();
    for (std::size_t i = 0, n = field.size(holder); i < n; ++i) {
        out.push_back(ReadOne(field, field.elementKind, field.elementAt(holder, i)));
    }
    return out;
}

}  // namespace

bool FieldCodec::Write(const FieldInfo& field, Component& component, const json& value,
                       ReferenceResolver& resolver, std::string& error) {
    // The holder has to be a Component*, not a pointer to the derived type: HolderCast turns the
    // void* back into Component* before casting down.
    return WriteField(field, &component, value, resolver, error);
}

json FieldCodec::Read(const FieldInfo& field, Component& component) {
    return ReadField(field, &component);
}

}  // namespace Zarno
