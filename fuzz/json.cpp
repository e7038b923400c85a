// Untrusted JSON records (stored preferences, resource files) and the typed reads over them.
#include "engine/storage/json.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Every typed read of every member, under its own key and under one that is absent.
void ReadMembers(const engine::Json& object) {
    for (const std::string_view key : {std::string_view("x"), std::string_view("")}) {
        engine::GetString(object, key, "none");
        Check(std::isfinite(engine::GetFloat(object, key, 1.5f)));
        engine::GetDouble(object, key, 2.5);
        engine::GetInt(object, key, 7);
        engine::GetBool(object, key, true);
        engine::GetObject(object, key);
        engine::GetArray(object, key);
    }
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        Check(engine::GetString(object, key, "none") ==
              (value.is_string() ? value.get_ref<const std::string&>() : "none"));
        Check(std::isfinite(engine::GetFloat(object, key, 1.5f)));
        const std::int32_t i = engine::GetInt(object, key, 7);
        if (i != 7) Check(value.is_number() && engine::GetDouble(object, key) == i);
        Check(engine::GetBool(object, key, true) ==
              (value.is_boolean() ? value.get<bool>() : true));
        Check((engine::GetObject(object, key) != nullptr) == value.is_object());
        Check((engine::GetArray(object, key) != nullptr) == value.is_array());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto json = engine::ParseJson(text);
    if (!json) return 0;

    ReadMembers(*json);
    // Records are lists of objects one level down, as the stored stamps and pictures are.
    if (json->is_array())
        for (const auto& item : *json) ReadMembers(item);
    if (json->is_object())
        for (const auto& item : json->items()) ReadMembers(item.value());

    // What was parsed writes back to text that parses to the same value.
    const auto again = engine::ParseJson(engine::DumpJson(*json));
    Check(again && *again == *json);
    return 0;
}
