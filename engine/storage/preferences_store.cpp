/*
 * Serves typed values from an in-memory map and carries changes to the database in batches.
 * Setters and deletes alter values_ at once and only mark the key in changed_ or set
 * delete_all_pending_; CommitPending() hands those marks and the map to the database and clears
 * them once that succeeds. ChangeInt() is the exception, going straight to the file when nothing
 * pending conflicts. Before writing, both compare the file's device and inode with the remembered
 * pair, and CommitPending() reattaches on a mismatch.
 */
#include "engine/storage/preferences_store.h"

#include <sys/stat.h>

#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// name_ is built from the member file_, not from the moved-from parameter, so file_ must stay
// declared before name_.
PreferencesStore::PreferencesStore(Passkey, std::unique_ptr<PreferencesDatabase> database,
                                   PrefMap values, std::filesystem::path file, Backing backing)
    : database_(std::move(database)),
      values_(std::move(values)),
      file_(std::move(file)),
      name_(file_.empty() ? "(memory)" : file_.string()),
      backing_(backing) {
    if (backing_ == Backing::File) RememberIdentity();
}

// The result is dropped here, so a caller that must know whether the last writes were saved calls
// Save() first.
PreferencesStore::~PreferencesStore() {
    CommitPending();
}

// The pointer leads into values_: it dangles once the key is deleted.
const PrefValue* PreferencesStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// std::get_if gives null for another type, so absent and mistyped keys look the same to the
// getters: after SetString("n", "3"), GetInt("n", 7) returns 7.
template <class T>
const T* PreferencesStore::FindAs(std::string_view key) const {
    const PrefValue* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t def) const {
    const auto* v = FindAs<std::int32_t>(key);
    return v ? *v : def;
}

float PreferencesStore::GetFloat(std::string_view key, float def) const {
    const auto* v = FindAs<float>(key);
    return v ? *v : def;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view def) const {
    const auto* v = FindAs<std::string>(key);
    return v ? *v : std::string(def);
}

void PreferencesStore::Write(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    // Only the key is marked; the value is taken from values_ at commit. Ten writes to one key
    // between commits therefore leave one mark and the last value.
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

std::vector<std::string> PreferencesStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

std::int32_t PreferencesStore::ChangeInt(std::string_view key, std::int32_t def,
                                         const std::function<std::int32_t(std::int32_t)>& change) {
    // Each condition rules out a case where the file's row is not the right starting point: a
    // pending DeleteAll() or a pending write makes it older than memory, and a replaced file is no
    // longer the one this connection has open.
    const bool in_file = backing_ == Backing::File && database_ && !delete_all_pending_ &&
                         !changed_.contains(key) && StillOurFile();
    if (in_file) {
        // The change starts from the file's number, not from memory. If memory holds 5 but another
        // program has stored 7, adding one commits 8, and memory then takes 8 too.
        auto written = database_->ChangeInt(std::string(key), [&](std::optional<std::int32_t> now) {
            return change(now.value_or(def));
        });
        if (written) {
            // Goes around Write() on purpose: the file already holds this value, so the key must
            // not be marked as changed.
            values_.insert_or_assign(std::string(key), PrefValue(*written));
            ++commit_count_;
            return *written;
        }
        LogError("Preferences store " + name_ + ": counting \"" + std::string(key) + "\" failed (" +
                 written.error() + "); kept with the next commit");
    }
    // After a failed transaction `change` may run a second time here, so it should have no side
    // effects. SetInt() marks the key, which keeps later counts in memory until a commit succeeds.
    const std::int32_t next = change(GetInt(key, def));
    SetInt(key, next);
    return next;
}

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting an absent key leaves the store clean, so it causes no transaction.
    if (it == values_.end()) return;
    values_.erase(it);
    // A marked key with no entry in values_ stands for a deletion.
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PreferencesStore::DeleteAll() {
    values_.clear();
    // The flag covers the earlier marks. Keys written afterwards are marked again, so the next
    // commit receives both the flag and the new keys.
    changed_.clear();
    delete_all_pending_ = true;
}

// Leaves the pending marks alone and returns false for CommitPending() to pass on. It shares
// commit_failing_ with failed commits, so a refusal that follows one adds no line.
bool PreferencesStore::CommitRefused() {
    if (!commit_failing_) {
        LogError("Preferences store " + name_ + " is " +
                 (backing_ == Backing::ReadOnlyFile ? "open read-only" : "kept in memory only") +
                 ": changes are not saved to disk");
    }
    commit_failing_ = true;
    return false;
}

bool PreferencesStore::CommitPending() {
    if (!dirty()) return true;
    if (backing_ == Backing::ReadOnlyFile || backing_ == Backing::Unavailable)
        return CommitRefused();
    // A store kept in memory by choice has no database: it skips this block, clears its marks and
    // reports success.
    if (database_) {
        // Must come before the commit: on POSIX an open connection can go on writing to a file
        // whose name is gone, and those writes would vanish with it.
        if (!StillOurFile()) Reattach();
        // Reattach() leaves database_ null when no new file could be opened.
        if (!database_) return CommitRefused();
        // Commit() returns an error text on failure and nothing on success.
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
    // Reached only on success; clearing any earlier would lose the record of what still has to be
    // written.
    changed_.clear();
    delete_all_pending_ = false;
    return true;
}

void PreferencesStore::RememberIdentity() {
    struct stat st {};
    // A failed stat leaves the previous pair in place.
    if (::stat(file_.c_str(), &st) != 0) return;
    device_ = static_cast<std::uint64_t>(st.st_dev);
    inode_ = static_cast<std::uint64_t>(st.st_ino);
}

// Looks the path up afresh, so a missing file and a different file under the same name both give
// false. Inode numbers are unique only within one device, hence the pair.
bool PreferencesStore::StillOurFile() const {
    struct stat st {};
    if (::stat(file_.c_str(), &st) != 0) return false;
    return static_cast<std::uint64_t>(st.st_dev) == device_ &&
           static_cast<std::uint64_t>(st.st_ino) == inode_;
}

void PreferencesStore::Reattach() {
    LogError("Preferences store " + name_ +
             " was removed or replaced while the app ran; writing every value to a new file");
    // The old connection goes first: closing it removes its "-wal" and "-shm" by name.
    database_.reset();
    // The error code is not examined: if the folder is still missing, the open below fails and
    // reports it.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    auto opened = PreferencesDatabase::Open(file_, SqliteAccess::ReadWrite);
    if (auto* failure = std::get_if<DatabaseFailure>(&opened)) {
        LogError("Preferences store " + name_ + " cannot be written anew (" + failure->why +
                 "); preferences are kept in memory only");
        backing_ = Backing::Unavailable;
        return;
    }
    database_ = std::move(std::get<PreferencesDatabase::Opened>(opened));
    // Without the new identity, the next commit would take the new file for a foreign one and
    // reattach again.
    RememberIdentity();
    // The new file starts without the old rows, so unchanged values have to be marked as well. The
    // commit that called this then writes them.
    for (const auto& [key, value] : values_) changed_.insert(key);
}

std::optional<std::filesystem::path> PreferencesStore::CopyAside(std::string_view tag) {
    if (!database_) {
        LogError("Preferences store " + name_ + ": no file to copy");
        return std::nullopt;
    }
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path target = file_;
        target += "." + std::string(tag) + "-" + std::to_string(n);
        std::error_code ec;
        // symlink_status() does not follow links, so even a dangling link counts as a taken name.
        // With tag "old", "prefs.db" goes to "prefs.db.old-1", or to "prefs.db.old-2" if the first
        // exists.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        std::string error;
        if (database_->BackUp(target, &error)) return target;
        LogError("Preferences store " + name_ + " could not be copied to " + target.string() +
                 " (" + error + ")");
        // A failed copy ends the search; further numbers are tried only for names already taken.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
