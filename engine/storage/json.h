#pragma once
// Helpers over nlohmann::json that never throw, for reading plain records from untrusted text
// (stored preferences, resource files) and writing them back compactly.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
// Keeps members in insertion order, for records whose text lists members in a fixed order.
using OrderedJson = nlohmann::ordered_json;

// None when the text is not one complete JSON value (trailing garbage included).
std::optional<Json> ParseJson(std::string_view text);

// Compact text without indentation; invalid UTF-8 in strings is replaced, never thrown.
std::string DumpJson(const Json& value);
std::string DumpJson(const OrderedJson& value);

// Typed member reads: the default when `object` is not an object, the key is absent, or the
// member has another type.
std::string GetString(const Json& object, std::string_view key, std::string_view def = "");
// Accepts any JSON number form (integer or floating).
float GetFloat(const Json& object, std::string_view key, float def = 0.0f);
double GetDouble(const Json& object, std::string_view key, double def = 0.0);
// Accepts integers and integral floating numbers (3.0, 1e2) that fit in 32 bits.
std::int32_t GetInt(const Json& object, std::string_view key, std::int32_t def = 0);
bool GetBool(const Json& object, std::string_view key, bool def = false);

// The member when it is an object / array, otherwise none. Points into `object`.
const Json* GetObject(const Json& object, std::string_view key);
const Json* GetArray(const Json& object, std::string_view key);

}  // namespace engine
