// Opening the preferences file: which failures are waited for, opened read-only or moved aside.
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/quarantine.h"

namespace engine {
namespace {

using Kind = DatabaseFailure::Kind;
using Clock = std::chrono::steady_clock;

// An open database with the rows it held at that moment; both pass together into the store.
struct Loaded {
    std::unique_ptr<PreferencesDatabase> database;
    PrefMap values;
};
using Attempt = std::variant<Loaded, DatabaseFailure>;

// Opening and loading count as one attempt, because a lock or damage may show only while rows are
// read. When loading fails the database is closed on return, and a retry starts from the
// beginning.
Attempt OpenAndLoad(const std::filesystem::path& file, SqliteAccess access) {
    auto opened = PreferencesDatabase::Open(file, access);
    if (auto* failure = std::get_if<DatabaseFailure>(&opened)) return std::move(*failure);
    auto database = std::move(std::get<PreferencesDatabase::Opened>(opened));
    auto values = database->LoadAll();
    // The kind is read from the live connection, so this has to happen before `database` goes
    // away.
    if (!values) return DatabaseFailure{database->LastFailureKind(), values.error()};
    return Loaded{std::move(database), std::move(*values)};
}

// The pointer leads into `a` and is valid only until that attempt is moved from or assigned again.
const DatabaseFailure* FailureIn(const Attempt& a) {
    return std::get_if<DatabaseFailure>(&a);
}

std::string Seconds(Clock::duration d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(d).count());
    return text;
}

// Waits up to `wait` while another program holds a lock.
Attempt OpenWaitingForLocks(const std::filesystem::path& file, Clock::duration wait,
                            SqliteAccess access) {
    const auto start = Clock::now();
    bool waited = false;
    for (;;) {
        Attempt attempt = OpenAndLoad(file, access);
        const DatabaseFailure* failure = FailureIn(attempt);
        // Time is checked after an attempt, so a zero `wait` still tries once, and the total can
        // exceed `wait` by a pause and one attempt. Failures other than a lock return at once, as
        // waiting would not cure them.
        if (!failure || failure->kind != Kind::Locked || Clock::now() - start >= wait) {
            if (waited && !failure)
                LogInfo("Preferences store " + file.string() + ": the lock was released after " +
                        Seconds(Clock::now() - start));
            return attempt;
        }
        // Only the first failed round logs, so a long wait gives one warning instead of one for
        // each retry.
        if (!waited)
            LogWarning("Preferences store " + file.string() + " is locked by another program (" +
                       failure->why + "); waiting up to " + Seconds(wait));
        waited = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// Read-only; Immutable only when SQLite cannot read the file otherwise (a WAL file in a
// read-only folder without its "-shm").
Attempt OpenReadOnly(const std::filesystem::path& file, Clock::duration wait = {}) {
    Attempt attempt = OpenWaitingForLocks(file, wait, SqliteAccess::ReadOnly);
    const DatabaseFailure* failure = FailureIn(attempt);
    // A locked file is returned as such and not retried as Immutable: SQLite takes no locks in
    // that mode and could read pages while another program changes them.
    if (!failure || failure->kind != Kind::NotWritable) return attempt;
    return OpenAndLoad(file, SqliteAccess::Immutable);
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file,
                                                         PreferencesOpenOptions options) {
    return OpenFile(file, options, nullptr);
}

// Passing a reason makes OpenFile skip the read-write attempt, so this copy neither creates,
// changes nor moves the store file.
std::unique_ptr<PreferencesStore> PreferencesStore::OpenBesideAnotherCopy(
    const std::filesystem::path& file, const std::string& why) {
    return OpenFile(file, {}, &why);
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenFile(const std::filesystem::path& file,
                                                             PreferencesOpenOptions options,
                                                             const std::string* read_only_because) {
    const std::string name = file.string();
    // A store with no database and no values, for the cases where the file must be left alone or
    // cannot be used.
    auto unavailable = [&] {
        return std::make_unique<PreferencesStore>(Passkey{}, nullptr, PrefMap{}, file,
                                                  Backing::Unavailable);
    };
    // Opening a FIFO or a device would wait for ever, or act on the device.
    if (const auto odd = NotARegularFile(file)) {
        LogError("Preferences store " + name + " is " + *odd +
                 ", not a store file; it is left as it is and preferences are kept in memory "
                 "only");
        return unavailable();
    }
    // The error is not examined here: if the folder could not be made, opening the file fails
    // below and is reported there.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Moves the database and values out of the attempt, so it may be called once per attempt, and
    // only after FailureIn found none.
    auto make = [&](Attempt& a, Backing backing) {
        Loaded& loaded = std::get<Loaded>(a);
        return std::make_unique<PreferencesStore>(Passkey{}, std::move(loaded.database),
                                                  std::move(loaded.values), file, backing);
    };
    // Null means that the file could not be read either, and the caller falls back to
    // `unavailable`. `why` continues the sentence after the file name. No wait is passed, so a
    // file still locked after the read-write wait is tried once more and not waited for again.
    auto read_only = [&](const std::string& why) -> std::unique_ptr<PreferencesStore> {
        Attempt a = OpenReadOnly(file);
        if (!FailureIn(a)) {
            LogError("Preferences store " + name + " " + why +
                     "; opened read-only: what is saved shows, but saves fail until it can be "
                     "written again");
            return make(a, Backing::ReadOnlyFile);
        }
        LogError("Preferences store " + name + " " + why + " and cannot be read either (" +
                 FailureIn(a)->why +
                 "); the file is left as it is and preferences are kept in memory only");
        return nullptr;
    };

    if (read_only_because) {
        if (auto store = read_only(*read_only_because)) return store;
        return unavailable();
    }
    Attempt attempt = OpenWaitingForLocks(file, options.lock_wait, SqliteAccess::ReadWrite);
    if (const DatabaseFailure* failure = FailureIn(attempt)) {
        std::unique_ptr<PreferencesStore> store;
        switch (failure->kind) {
            case Kind::Locked:
                store = read_only("is still locked by another program (" + failure->why + ")");
                break;
            case Kind::NotWritable:
                // Tells a file that exists but refuses writes, which may still be readable, from
                // one that could not be created and has nothing to show. With `ec` an error in the
                // check counts as absent instead of throwing.
                if (std::filesystem::exists(file, ec))
                    store = read_only("cannot be written (" + failure->why + ")");
                else
                    LogError("Preferences store " + name + " cannot be created (" + failure->why +
                             "); preferences are kept in memory only");
                break;
            // The only kind that moves the file. Locked or write-protected files may hold good
            // data and stay in place.
            case Kind::Unreadable:
                LogError("Preferences store " + name + " is unusable (" + failure->why + ")");
                // If the file cannot be moved, no fresh store is tried in its place and control
                // falls to the message below.
                if (const auto aside = MoveAside(file)) {
                    LogError("Preferences store " + name + " moved aside to " + aside->string() +
                             "; starting a fresh store");
                    // Assigning ends the life of what `failure` points to, so its reason is logged
                    // before this.
                    attempt = OpenAndLoad(file, SqliteAccess::ReadWrite);
                    if (!FailureIn(attempt)) return make(attempt, Backing::File);
                }
                LogError("Preferences store " + name +
                         " cannot be created; preferences are kept in memory only");
                break;
        }
        // Null here means that no branch got a usable store; each has already logged why.
        if (store) return store;
        return unavailable();
    }
    return make(attempt, Backing::File);
}

// Unlike Open, it reports an unreadable or locked file as a failure and leaves it in place, with
// no fallback to an empty store that could pass for the real contents.
Result<std::unique_ptr<PreferencesStore>> PreferencesStore::OpenForReading(
    const std::filesystem::path& file, PreferencesOpenOptions options) {
    using Opened = Result<std::unique_ptr<PreferencesStore>>;
    if (const auto odd = NotARegularFile(file))
        return Opened::Fail(file.string() + " is " + *odd + ", not a store file");
    std::error_code ec;
    // An absent file counts as a store without values, and reading it does not create it.
    if (!std::filesystem::exists(file, ec)) return OpenInMemory();
    // No read-write attempt came before, so the caller's whole lock wait is spent here.
    Attempt attempt = OpenReadOnly(file, options.lock_wait);
    if (const DatabaseFailure* failure = FailureIn(attempt)) {
        const std::string why =
            failure->kind == Kind::Locked
                ? "is still locked by another program after " + Seconds(options.lock_wait)
                : "cannot be read";
        return Opened::Fail(file.string() + " " + why + " (" + failure->why + ")");
    }
    Loaded& loaded = std::get<Loaded>(attempt);
    return std::make_unique<PreferencesStore>(Passkey{}, std::move(loaded.database),
                                              std::move(loaded.values), file,
                                              Backing::ReadOnlyFile);
}

// Has neither database nor path, so its values last only as long as the object.
std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    return std::make_unique<PreferencesStore>(Passkey{}, nullptr, PrefMap{},
                                              std::filesystem::path(), Backing::Memory);
}

}  // namespace engine
