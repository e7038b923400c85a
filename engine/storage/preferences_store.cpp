#include "engine/storage/preferences_store.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/quarantine.h"

namespace engine {
namespace {

struct Opened {
    std::unique_ptr<PreferencesDatabase> database;
    PrefMap values;
};

Result<Opened> OpenAndLoad(const std::filesystem::path& file) {
    auto database = PreferencesDatabase::Open(file);
    if (!database) return Result<Opened>::Fail(database.error());
    auto values = (*database)->LoadAll();
    if (!values) return Result<Opened>::Fail(values.error());
    return Opened{std::move(*database), std::move(*values)};
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    auto opened = OpenAndLoad(file);
    if (!opened) {
        LogError("Preferences store " + file.string() + " is unusable (" + opened.error() + ")");
        if (const auto aside = MoveAside(file)) {
            LogError("Preferences store " + file.string() + " moved aside to " + aside->string() +
                     "; starting a fresh store");
            opened = OpenAndLoad(file);
        }
    }
    if (!opened) {
        LogError("Preferences store " + file.string() +
                 " cannot be created; preferences are kept in memory only");
        return OpenInMemory();
    }
    return std::make_unique<PreferencesStore>(Passkey{}, std::move(opened->database),
                                              std::move(opened->values), file.string());
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    return std::make_unique<PreferencesStore>(Passkey{}, nullptr, PrefMap{}, "(memory)");
}

PreferencesStore::PreferencesStore(Passkey, std::unique_ptr<PreferencesDatabase> database,
                                   PrefMap values, std::string name)
    : database_(std::move(database)), values_(std::move(values)), name_(std::move(name)) {}

PreferencesStore::~PreferencesStore() {
    CommitPending();
}

template <class T>
const T* PreferencesStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t def) const {
    const auto* v = Find<std::int32_t>(key);
    return v ? *v : def;
}

float PreferencesStore::GetFloat(std::string_view key, float def) const {
    const auto* v = Find<float>(key);
    return v ? *v : def;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view def) const {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(def);
}

void PreferencesStore::Write(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, value);
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PreferencesStore::DeleteAll() {
    values_.clear();
    changed_.clear();
    delete_all_pending_ = true;
}

bool PreferencesStore::CommitPending() {
    if (!dirty()) return true;
    if (database_) {
        if (auto error = database_->Commit(delete_all_pending_, changed_, values_)) {
            if (!commit_failing_)
                LogError("Preferences store " + name_ + ": commit failed (" + *error + ")");
            commit_failing_ = true;
            return false;  // still pending, retried at the next commit
        }
        if (commit_failing_) LogInfo("Preferences store " + name_ + ": commit succeeded again");
        commit_failing_ = false;
        ++commit_count_;
    }
    changed_.clear();
    delete_all_pending_ = false;
    return true;
}

}  // namespace engine
