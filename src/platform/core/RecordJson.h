#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace Zarno {

// JSON for plain records. A record lists its fields once, in declaration order:
//   struct LevelRecord {
//       int theme = 0;
//       std::vector<int> coins;
//       template <class V> void Fields(V&& v) { v("theme", theme); v("coins", coins); }
//   };
// WriteRecord gives compact text with the fields in that order; ReadRecord fills the fields it finds
// and leaves the others at their current values. Field types: bool, int, int64, float, double,
// std::string, nested records, and std::vector of any of these.
class RecordJson {
public:
    template <class R>
    static std::string Write(const R& record) {
        return ToJson(record).dump();
    }

    // False, with the reason in `error`, when the text is not JSON (or nests too deep, see
    // JsonReader), not an object, or a field has the wrong type; `record` may then hold some fields already
    // read.
    template <class R>
    static bool Read(std::string_view text, R& record, std::string* error = nullptr) {
        nlohmann::ordered_json j;
        std::string why;
        if (!JsonReader::Parse(text, j, why)) return Fail(error, std::move(why));
        std::string path;
        return FromJson(j, record, path, error);
    }

    template <class R>
    static nlohmann::ordered_json ToJson(const R& record) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        const_cast<R&>(record).Fields(
            [&](const char* name, const auto& value) { out[name] = ValueToJson(value); });
        return out;
    }

private:
    template <class T>
    static constexpr bool IsRecord = requires(T& t) {
        t.Fields([](const char*, auto&) {});
    };

    template <class T>
    static nlohmann::ordered_json ValueToJson(const T& value) {
        if constexpr (IsRecord<T>) {
            return ToJson(value);
        } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
            nlohmann::ordered_json arr = nlohmann::ordered_json::array();
            for (const auto& e : value) arr.push_back(ValueToJson(e));
            return arr;
        } else {
            return nlohmann::ordered_json(value);
        }
    }

    static bool Fail(std::string* error, std::string why) {
        if (error != nullptr) *error = std::move(why);
        return false;
    }

    template <class R>
    static bool FromJson(const nlohmann::ordered_json& j, R& record, const std::string& path,
                         std::string* error) {
        if (!j.is_object()) return Fail(error, (path.empty() ? "record" : path) + ": expected an object");
        bool ok = true;
        record.Fields([&](const char* name, auto& value) {
            if (!ok) return;
            auto it = j.find(name);
            if (it == j.end()) return;
            ok = ValueFromJson(*it, value, path.empty() ? std::string(name) : path + "." + name, error);
        });
        return ok;
    }

    template <class T>
    static bool ValueFromJson(const nlohmann::ordered_json& j, T& value, const std::string& path,
                              std::string* error) {
        if constexpr (IsRecord<T>) {
            return FromJson(j, value, path, error);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return Fail(error, path + ": expected a string");
            value = j.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return Fail(error, path + ": expected true or false");
            value = j.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return Fail(error, path + ": expected an integer");
            const auto wide = j.get<std::int64_t>();
            if (wide < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (wide > 0 && static_cast<std::uint64_t>(wide) >
                                 static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
                return Fail(error, path + ": integer out of range");
            }
            value = static_cast<T>(wide);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return Fail(error, path + ": expected a number");
            value = j.get<T>();
            return true;
        } else {
            if (!j.is_array()) return Fail(error, path + ": expected a list");
            T out;
            out.resize(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!ValueFromJson(j[i], out[i], path + "[" + std::to_string(i) + "]", error)) return false;
            }
            value = std::move(out);
            return true;
        }
    }
};

}  // namespace Zarno
