/*
 * Serves preferences from a map in memory and saves changes to SQLite in the background. A setter
 * updates values at once and notes the change in pending; at the end of the frame Commit compares
 * pending with written and hands the differences to Writer as one Batch, which Database::Write
 * applies. The Store behind Current has no lock, so the static functions belong on one thread;
 * Writer's mutex guards what the two threads share. The connection is used directly only before
 * the writer starts and after its thread is joined.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// After every system of the frame, so that all of the frame's changes land in one batch.
constexpr int kCommitOrder = 1000;

struct Change {
    std::string key;
    std::optional<Value> value; // none deletes
};

// The clear is applied before the changes, so a key set after DeleteAll in the same frame survives
// it.
struct Batch {
    bool clearAll = false;
    std::vector<Change> changes;
};

class Database {
public:
    ~Database() { Close(); }
    sqlite3* Get() const { return db_; }
    // Resetting db_ makes a repeated call harmless; Load, Preferences::Close and the destructor
    // all come through here.
    void Close() {
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    /// Opens the file and reads every value; on failure returns the SQLite code and a message.
    int Load(const fs::path& path, ValueMap& out, std::string& message) {
        Close();
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK)
            // Exclusive locking: a second copy of the game that got past the profile lock still cannot share it.
            rc = Exec("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                      "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value)"
                      " WITHOUT ROWID; COMMIT;");
        if (rc == SQLITE_OK) rc = Check();
        if (rc == SQLITE_OK) rc = ReadAll(out);
        if (rc != SQLITE_OK) {
            // Read before Close, because the text belongs to the connection. A failed open can
            // still leave a handle, which has to be closed as well.
            message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            Close();
        }
        return rc;
    }

    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    /// One transaction: all of the batch or, on any failure, none of it.
    bool Write(const Batch& batch, std::string& message) {
        // Each later step runs only while ok holds, so the first failure skips straight to the
        // rollback.
        bool ok = Exec("BEGIN IMMEDIATE") == SQLITE_OK;
        if (ok && batch.clearAll) ok = Exec("DELETE FROM preferences") == SQLITE_OK;
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* remove = nullptr;
        if (ok)
            ok = sqlite3_prepare_v2(db_,
                                    "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
                                    "value = excluded.value",
                                    -1, &upsert, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(db_, "DELETE FROM preferences WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
        for (std::size_t i = 0; ok && i < batch.changes.size(); ++i) {
            const Change& c = batch.changes[i];
            sqlite3_stmt* s = c.value ? upsert : remove;
            // A statement that has been stepped must be reset before it is bound again.
            // SQLITE_STATIC makes SQLite keep the pointers without copying, which works because
            // the batch outlives every step.
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
            if (c.value) {
                if (const int* v = std::get_if<int>(&*c.value))
                    sqlite3_bind_int(s, 2, *v);
                else if (const float* f = std::get_if<float>(&*c.value))
                    sqlite3_bind_double(s, 2, *f);
                else {
                    const std::string& t = std::get<std::string>(*c.value);
                    sqlite3_bind_text(s, 2, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
                }
            }
            ok = sqlite3_step(s) == SQLITE_DONE;
        }
        if (ok) ok = Exec("COMMIT") == SQLITE_OK;
        if (!ok) {
            // Taken before ROLLBACK, which would replace the connection's last error.
            message = sqlite3_errmsg(db_);
            Exec("ROLLBACK");
        }
        // Finalizing a null statement does nothing, so this also covers a BEGIN or prepare that
        // failed.
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        return ok;
    }

private:
    // quick_check gives the single row "ok" when it finds no problem. Any other first row becomes
    // SQLITE_CORRUPT, which sends Open down its set-aside path; an error from the step itself is
    // returned unchanged.
    int Check() {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &s, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(s);
        bool fine =
            rc == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
        sqlite3_finalize(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
        return fine ? SQLITE_OK : SQLITE_CORRUPT;
    }

    int ReadAll(ValueMap& out) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM preferences", -1, &s, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                            static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
            // The value column has no declared type, so SQLite keeps the kind that Write bound:
            // 2.0f is stored as a real and comes back as a float, not as the integer 2.
            switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER:
                out[key] = static_cast<int>(sqlite3_column_int64(s, 1));
                break;
            case SQLITE_FLOAT:
                out[key] = static_cast<float>(sqlite3_column_double(s, 1));
                break;
            default:
                out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
            }
        }
        sqlite3_finalize(s);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    sqlite3* db_ = nullptr;
};

// Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
// SQLITE_CORRUPT.
bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

/// Commits batches in order on its own thread.
class Writer {
public:
    explicit Writer(Database& db) : db_(db), thread_([this] { Run(); }) {}
    // Run returns only when the queue is empty, so batches still waiting are written before the
    // join completes.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Push(Batch batch) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(batch));
        }
        wake_.notify_all();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    /// Failures since the last call, for the main thread to log.
    std::vector<std::string> TakeFailures() {
        std::lock_guard lock(mutex_);
        return std::exchange(failures_, {});
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;
            Batch batch = std::move(queue_.front());
            queue_.pop_front();
            // Set while the lock is still held: the batch has already left the queue, and without
            // this flag WaitIdle could return before it is written.
            busy_ = true;
            // Released during the disk work so that Push need not wait for a transaction to
            // finish.
            lock.unlock();
            std::string message;
            bool ok = db_.Write(batch, message);
            lock.lock();
            // Recorded before busy_ drops, so that a caller returning from WaitIdle finds the
            // failure of its own batch.
            if (!ok) failures_.push_back(message);
            busy_ = false;
            idle_.notify_all();
        }
    }

    Database& db_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Batch> queue_;
    std::vector<std::string> failures_;
    bool busy_ = false;
    bool stop_ = false;
    // Declared last: members are built in order, and Run uses the mutex, queue and flags as soon
    // as the thread starts.
    std::thread thread_;
};

struct Store {
    ValueMap values;                                                  // what reads see
    ValueMap written;                                                 // what has been handed to the writer
    std::map<std::string, std::optional<Value>, std::less<>> pending; // since the last commit
    bool pendingClear = false;
    fs::path path;
    Database db;
    std::unique_ptr<Writer> writer;
    int hook = 0;

    // A program that ends without closing the store still saves its last frame; the log may be gone by then.
    ~Store() {
        if (!writer) return;
        Queue();
        writer.reset();
    }

    void Commit() {
        if (!writer) return;
        // These come from batches pushed earlier; a failure of the batch queued below is reported
        // by a later Commit or by Save.
        for (const std::string& failure : writer->TakeFailures())
            Log::Error("Preferences could not be saved to {}: {}", path.string(), failure);
        Queue();
    }

    // Reduces pending to what differs from written. A value going 5, 7, 5 within a frame ends
    // equal to written and is dropped; so is a key both created and deleted since the last commit.
    void Queue() {
        if (!pendingClear && pending.empty()) return;
        Batch batch;
        // Evaluated before written is emptied. After DeleteAll and setting a key back to its old
        // 5, the empty written no longer matches, so the 5 is sent again behind the clear.
        batch.clearAll = pendingClear && !written.empty();
        if (pendingClear) written.clear();
        for (auto& [key, value] : pending) {
            auto old = written.find(key);
            if (value) {
                if (old != written.end() && old->second == *value) continue;
                written[key] = *value;
            } else {
                if (old == written.end()) continue;
                written.erase(old);
            }
            batch.changes.push_back({key, std::move(value)});
        }
        pending.clear();
        pendingClear = false;
        if (batch.clearAll || !batch.changes.empty()) writer->Push(std::move(batch));
    }

    void Set(std::string_view key, Value value) {
        auto it = values.find(key);
        // Variants of different kinds compare unequal, so replacing the int 1 with the float 1.0
        // counts as a change.
        if (it != values.end() && it->second == value) return;
        values.insert_or_assign(std::string(key), value);
        pending.insert_or_assign(std::string(key), std::move(value));
    }
};

Store& Current() {
    static Store store;
    return store;
}

// Gives null both for an absent key and for one holding another kind. The pointer leads into the
// map, so it must be used before that entry is changed or erased.
template <class T> const T* Find(std::string_view key) {
    const ValueMap& values = Current().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

std::optional<std::string> Preferences::Open(const fs::path& folder) {
    Store& s = Current();
    if (s.writer) return "The preferences are already open.";
    // Setters also work while no store is open, but only in memory; whatever they left is dropped
    // here.
    s.values.clear();
    s.pending.clear();
    s.pendingClear = false;
    s.path = folder / kFileName;

    std::string message;
    int rc = s.db.Load(s.path, s.values, message);
    if (IsDamage(rc) && Files::Exists(s.path)) {
        // The failed Load may have read some rows before it met the damage.
        s.values.clear();
        fs::path aside;
        try {
            aside = Files::SetAside(s.path);
            // SQLite finds these side files by the database's name. They are moved along so that
            // the fresh store does not start beside them, and take the new name as prefix, as in
            // "preferences.sqlite.damaged-1-wal".
            for (const char* suffix : {"-wal", "-shm"}) {
                fs::path side = s.path.string() + suffix;
                if (Files::Exists(side)) Files::Move(side, aside.string() + suffix);
            }
        } catch (const std::exception& e) {
            return fmt::format("The preferences in {} are damaged and cannot be moved aside: {}.", s.path.string(),
                               e.what());
        }
        Log::Warn("The preferences in {} were damaged ({}); they are kept as {} and a fresh store was started.",
                  s.path.string(), message, aside.string());
        rc = s.db.Load(s.path, s.values, message);
    }
    // A connection in exclusive locking mode keeps its lock between transactions, so the BEGIN
    // EXCLUSIVE in Load fails while another process holds the store.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return fmt::format("Another copy of the game is already using the preferences in {}.", s.path.string());
    if (rc != SQLITE_OK) return fmt::format("Cannot open the preferences in {}: {}.", s.path.string(), message);

    // Both maps start equal, so setting a loaded value again produces no write.
    s.written = s.values;
    s.writer = std::make_unique<Writer>(s.db);
    // Added only once loading has succeeded, so a failed Open leaves no hook behind.
    s.hook = World::Main().AddHook(Phase::EndOfFrame, kCommitOrder, [] { Current().Commit(); });
    return std::nullopt;
}

void Preferences::Close() {
    Store& s = Current();
    if (!s.writer) return;
    Save();
    World::Main().RemoveHook(s.hook);
    // The thread must be joined before the connection it uses is closed.
    s.writer.reset();
    s.db.Close();
    s.values.clear();
    s.written.clear();
    s.pending.clear();
    s.pendingClear = false;
}

bool Preferences::IsOpen() { return Current().writer != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Current().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Current().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Current().Set(key, std::string(value)); }

// True for a key of any kind, so GetInt may still give its fallback for a key reported here.
bool Preferences::HasKey(std::string_view key) { return Current().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    Store& s = Current();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    // Replaces an earlier set of the same key in this frame; the empty value tells Queue to
    // delete.
    s.pending.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::DeleteAll() {
    Store& s = Current();
    s.values.clear();
    // Earlier changes are void after a clear; later ones collect afresh and are applied on top of
    // it.
    s.pending.clear();
    s.pendingClear = true;
}

void Preferences::Save() {
    Store& s = Current();
    if (!s.writer) return;
    s.Commit();
    // Waits for batches from earlier frames too, then collects their failures at once instead of
    // leaving them to the next Commit.
    s.writer->WaitIdle();
    for (const std::string& failure : s.writer->TakeFailures())
        Log::Error("Preferences could not be saved to {}: {}", s.path.string(), failure);
}

} // namespace engine
