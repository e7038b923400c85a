/*
 * Wraps nlohmann's JSON library so that callers get defaults or empty results instead of
 * exceptions. The typed readers look a key up through Member and then check the value's type, so a
 * missing key, a value of the wrong type and a parent that is not an object all give the default.
 * Numbers are converted only after their stored kind is known.
 */
#include "engine/storage/json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// The pointer leads into the object itself, so it is good only while the object lives and is not
// changed. GetObject and GetArray pass it on to their callers.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<double> NumberValue(const Json* value) {
    if (!value || !value->is_number()) return std::nullopt;
    // Unsigned is tested first because the library's is_number_integer is also true for unsigned
    // values, and one above the int64 range would come out negative.
    if (value->is_number_unsigned()) return static_cast<double>(value->get<std::uint64_t>());
    if (value->is_number_integer()) return static_cast<double>(value->get<std::int64_t>());
    return value->get<double>();
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    try {
        Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        // With exceptions off, malformed text comes back as a discarded value.
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (...) {  // only allocation failure is left to throw
        return std::nullopt;
    }
}

namespace {

template <class J>
std::string Dump(const J& value) {
    try {
        // Compact, on a single line, with non-ASCII characters left as UTF-8. Invalid UTF-8 is
        // written as the replacement character; the library's default handler would throw.
        return value.dump(-1, ' ', false, J::error_handler_t::replace);
    } catch (...) {
        return {};
    }
}

}  // namespace

std::string DumpJson(const Json& value) {
    return Dump(value);
}
std::string DumpJson(const OrderedJson& value) {
    return Dump(value);
}

std::string GetString(const Json& object, std::string_view key, std::string_view def) {
    const Json* value = Member(object, key);
    if (!value || !value->is_string()) return std::string(def);
    return value->get_ref<const std::string&>();
}

double GetDouble(const Json& object, std::string_view key, double def) {
    return NumberValue(Member(object, key)).value_or(def);
}

float GetFloat(const Json& object, std::string_view key, float def) {
    const auto number = NumberValue(Member(object, key));
    if (!number) return def;
    const float v = static_cast<float>(*number);
    return std::isfinite(v) ? v : def;  // out of float range
}

// Accepts whole numbers in the int32 range however they were stored: 3 and 3.0 both give 3, while
// 3.5 and 3000000000 give def.
std::int32_t GetInt(const Json& object, std::string_view key, std::int32_t def) {
    const Json* value = Member(object, key);
    if (!value || !value->is_number()) return def;
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? static_cast<std::int32_t>(v)
                   : def;
    }
    if (value->is_number_integer()) {
        const auto v = value->get<std::int64_t>();
        return v >= std::numeric_limits<std::int32_t>::min() &&
                       v <= std::numeric_limits<std::int32_t>::max()
                   ? static_cast<std::int32_t>(v)
                   : def;
    }
    const double v = value->get<double>();
    // Range and wholeness are checked before the cast, because converting a double that does not
    // fit an int32 is undefined behaviour.
    if (!std::isfinite(v) || std::trunc(v) != v || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return def;
    return static_cast<std::int32_t>(v);
}

// Only true and false count; 1 or "true" gives def.
bool GetBool(const Json& object, std::string_view key, bool def) {
    const Json* value = Member(object, key);
    return value && value->is_boolean() ? value->get<bool>() : def;
}

const Json* GetObject(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value && value->is_object() ? value : nullptr;
}

const Json* GetArray(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value && value->is_array() ? value : nullptr;
}

}  // namespace engine
