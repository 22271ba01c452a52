/*
 * Answers the backend's requests from a SQLite store. Handle checks the body, then runs Dispatch
 * inside one transaction under a mutex; Dispatch picks the method, which reads its fields with
 * helpers such as Text and Number and returns the answer's data. A problem with the request is
 * thrown as a Refusal from wherever it is found, and Handle rolls back and answers with that
 * error. Logins end in LoginAnswer, which issues the ticket that Dispatch demands for requests
 * other than logins and SignInForCode. Tickets, sign-in codes and custom or device ids enter the
 * store as digests.
 */
#include "platform/backend/handler.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace platform::backend {

using Json = nlohmann::json;

namespace {

/// Thrown inside a request to answer with an error; nothing of the request is kept then.
struct Refusal {
    Error error;
};

// Refusal has no std::exception base, so Handle can tell a refused request from a failure of the
// store by the type it catches.
[[noreturn]] void Refuse(ErrorCode code, std::string message) { throw Refusal{Error(code, std::move(message))}; }

/// One prepared statement; every value reaches SQLite through a bound parameter.
class Statement {
public:
    // The connection has to outlive the statement. When preparing fails, SQLite leaves the handle
    // null, so the throw leaves nothing to finalize.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(std::string_view text) {
        // Parameters are filled from left to right, as bound_ counts up from SQLite's first index,
        // 1. SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as Digest(ticket)
        // may be bound.
        Check(sqlite3_bind_text(statement_, ++bound_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(std::int64_t value) {
        Check(sqlite3_bind_int64(statement_, ++bound_, value));
        return *this;
    }
    Statement& BindNull() {
        Check(sqlite3_bind_null(statement_, ++bound_));
        return *this;
    }
    /// True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // A broken UNIQUE, key or NOT NULL rule gets a type of its own, so a caller can answer
        // with a fitting refusal or try again.
        if (rc == SQLITE_CONSTRAINT) throw ConstraintError{};
        throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
    }
    // Runs the statement to its end and ignores rows. Nothing resets a Statement, so each one is
    // built for a single execution.
    void Run() {
        while (Step()) {}
    }
    // NULL reads as an empty string; where the difference counts, IsNull has to be asked first.
    // The text is copied because SQLite's buffer lasts only until the next step or the end of the
    // statement.
    [[nodiscard]] std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }
    [[nodiscard]] std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    [[nodiscard]] bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

    struct ConstraintError {};

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

// Runs each time a store is opened, so it has to work on one that already has these tables;
// changing a column here does not alter such a table. NOCASE makes names and e-mail addresses
// unique, and found, regardless of ASCII letter case. display_name may be NULL, and SQLite's
// UNIQUE allows many NULL rows, so unnamed players do not collide.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    display_name TEXT UNIQUE COLLATE NOCASE,
    country TEXT,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS identities (
    kind TEXT NOT NULL,
    key TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players(id),
    PRIMARY KEY (kind, key)
);
CREATE INDEX IF NOT EXISTS identities_player ON identities(player_id);
CREATE TABLE IF NOT EXISTS logins (
    player_id TEXT PRIMARY KEY REFERENCES players(id),
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    salt TEXT NOT NULL,
    key TEXT NOT NULL,
    iterations INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sign_in_accounts (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    salt TEXT NOT NULL,
    key TEXT NOT NULL,
    iterations INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sign_in_codes (
    digest TEXT PRIMARY KEY,
    account_id TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tickets (
    digest TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tickets_expiry ON tickets(expires);
CREATE INDEX IF NOT EXISTS sign_in_codes_expiry ON sign_in_codes(expires);
CREATE TABLE IF NOT EXISTS statistics (
    name TEXT NOT NULL,
    player_id TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (name, player_id)
);
CREATE INDEX IF NOT EXISTS statistics_rank ON statistics(name, value DESC, player_id);
CREATE TABLE IF NOT EXISTS user_data (
    player_id TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    public INTEGER NOT NULL,
    updated INTEGER NOT NULL,
    PRIMARY KEY (player_id, key)
);
)";

/// One page of a board. The rows are counted off on the board's own index alone; only the page's rows meet
/// the players table.
constexpr const char* kPageQuery =
    "SELECT s.player_id, s.value, p.display_name, p.country FROM "
    "(SELECT player_id, value FROM statistics WHERE name = ? ORDER BY value DESC, player_id ASC LIMIT ? OFFSET ?) s "
    "JOIN players p ON p.id = s.player_id ORDER BY s.value DESC, s.player_id ASC";

// ---- reading the request body ----------------------------------------------------------------------------

const Json* Field(const Json& body, const char* name) {
    // A null field and an absent one look the same to the readers built on this.
    const auto it = body.find(name);
    return it == body.end() || it->is_null() ? nullptr : &*it;
}

// The limit is in bytes, not characters. An absent field gives none, but one of another type is
// refused rather than ignored.
std::optional<std::string> OptText(const Json& body, const char* name, std::size_t maxBytes) {
    const Json* value = Field(body, name);
    if (!value) return std::nullopt;
    if (!value->is_string()) Refuse(ErrorCode::InvalidParams, std::string(name) + " must be text");
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxBytes) Refuse(ErrorCode::InvalidParams, std::string(name) + " is too long");
    return text;
}

std::string Text(const Json& body, const char* name, std::size_t maxBytes) {
    auto text = OptText(body, name, maxBytes);
    if (!text || text->empty()) Refuse(ErrorCode::InvalidParams, std::string(name) + " is required");
    return *text;
}

// Nothing is converted: the number 1 or the text "true" is refused.
bool Flag(const Json& body, const char* name) {
    const Json* value = Field(body, name);
    if (!value) return false;
    if (!value->is_boolean()) Refuse(ErrorCode::InvalidParams, std::string(name) + " must be true or false");
    return value->get<bool>();
}

// Both bounds are inclusive; the fallback is returned without being checked against them.
std::int64_t Number(const Json& body, const char* name, std::int64_t fallback, std::int64_t low, std::int64_t high) {
    const Json* value = Field(body, name);
    if (!value) return fallback;
    if (!value->is_number_integer()) Refuse(ErrorCode::InvalidParams, std::string(name) + " must be an integer");
    // Values beyond the signed range are caught before the conversion: 18446744073709551615 would
    // turn into -1 and pass a range that allows negative numbers. The cast of high relies on it
    // not being negative.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(high))
        Refuse(ErrorCode::InvalidParams, std::string(name) + " is out of range");
    const auto n = value->get<std::int64_t>();
    if (n < low || n > high) Refuse(ErrorCode::InvalidParams, std::string(name) + " is out of range");
    return n;
}

bool IsStatisticName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

/// A user-data key: printable ASCII, no more than 64 characters.
bool IsDataKey(std::string_view key) {
    // The size is in bytes, which equal characters here because the loop admits ASCII alone. A
    // non-ASCII byte fails whether char is signed (negative, so below 0x21) or unsigned (above
    // 0x7e), and the blank, 0x20, fails too.
    if (key.empty() || key.size() > 64) return false;
    for (char c : key)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

/// Display names: 1 to 25 characters of valid UTF-8, no control characters, no blanks at either end.
std::optional<std::string> CheckDisplayName(const std::string& name) {
    // The result is the problem to report, so a value means a bad name and none means a good one.
    if (name.empty()) return "Name cannot be blank!";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The high bits of the lead byte give the length of the sequence: 0xC3 >> 5 is 6, so the
        // bytes C3 A9 are read together and count as one character. A continuation byte in the
        // lead position, such as A9, gives 0 and is refused.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text is caught here, before the loop below would
        // read past it.
        if (length == 0 || i + length > name.size()) return "Name is not valid text";
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(name[i + k]) >> 6) != 2) return "Name is not valid text";
        if (c < 0x20 || c == 0x7f) return "Name cannot hold control characters";
        i += length;
        ++characters;
    }
    if (characters > 25) return "Name length cannot be longer than 25 characters!";
    if (name.front() == ' ' || name.back() == ' ') return "Name cannot start or end with a blank";
    return std::nullopt;
}

Json Ok(Json data) { return Json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}}; }

Reply ErrorReply(const Error& error) {
    // Codes without a branch below stay at 400, AccountNotFound and InvalidCredentials among them;
    // the client tells them apart by errorCode.
    int status = 400;
    if (error.Is(ErrorCode::NotAuthenticated))
        status = 401;
    else if (error.Is(ErrorCode::NotAllowed))
        status = 403;
    else if (error.Is(ErrorCode::RequestTooLarge))
        status = 413;
    else if (error.Is(ErrorCode::InternalError))
        status = 500;
    const Json body{{"code", status},
                    {"status", "Error"},
                    {"error", error.Name()},
                    {"errorCode", error.code},
                    {"errorMessage", error.message}};
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace

// Owns the SQLite connection and holds the request methods. They take no lock and open no
// transaction themselves; Handle has both in place before it calls Dispatch.
struct Handler::Impl {
    sqlite3* db = nullptr;
    HandlerOptions options;

    Impl(const std::filesystem::path& path, HandlerOptions o) : options(std::move(o)) {
        // Time is counted in whole seconds since the epoch and is read through a function, so the
        // options can supply another clock. Expiry times are written and compared with this one
        // source.
        if (!options.clock)
            options.clock = [] {
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            };
        // SQLite creates a missing file but not missing directories. The special name ":memory:"
        // stands for no file at all.
        if (path != ":memory:" && path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        // NOMUTEX turns off SQLite's own locking of the connection, so one thread at a time may
        // use it; the lock in Handle sees to that.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // SQLite usually gives a handle even when opening fails: it carries the message and
            // still has to be closed. The message is copied first, because closing ends its life.
            const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw std::runtime_error("cannot open the backend store: " + reason);
        }
        // Waits up to 5000 ms while another connection holds the lock. It is set first so that the
        // statements below wait too.
        sqlite3_busy_timeout(db, 5000);
        // In WAL mode other connections can go on reading while a request writes.
        Exec("PRAGMA journal_mode=WAL");
        // With WAL, NORMAL syncs less often: a power cut may lose the latest commits but does not
        // corrupt the store.
        Exec("PRAGMA synchronous=NORMAL");
        Exec(kSchema);
    }
    ~Impl() { sqlite3_close(db); }

    void Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            // The text belongs to SQLite, so it is copied before it is freed and the copy goes
            // into the exception.
            std::string reason = message ? message : "unknown";
            sqlite3_free(message);
            throw std::runtime_error("store: " + reason);
        }
    }

    std::int64_t Now() const { return options.clock(); }

    // ---- players and sessions ----

    std::string NewPlayer(std::optional<std::string> country) {
        // The id is the only unique value this insert sets, as display_name stays NULL, so a
        // ConstraintError means a repeated id. The failed insert leaves the request's transaction
        // open, and the next round goes on in it.
        for (;;) {
            // 8 random bytes make 16 digits, which the loop turns to upper case.
            std::string id = RandomHex(8);
            for (auto& c : id)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            try {
                Statement insert(db, "INSERT INTO players(id, country, created) VALUES(?, ?, ?)");
                insert.Bind(id);
                if (country)
                    insert.Bind(*country);
                else
                    insert.BindNull();
                insert.Bind(Now()).Run();
                return id;
            } catch (const Statement::ConstraintError&) {
                // an id drawn twice: draw again
            }
        }
    }

    std::optional<std::string> FindIdentity(std::string_view kind, std::string_view key) {
        Statement find(db, "SELECT player_id FROM identities WHERE kind = ? AND key = ?");
        find.Bind(kind).Bind(key);
        if (!find.Step()) return std::nullopt;
        return find.Text(0);
    }

    void AddIdentity(std::string_view kind, std::string_view key, std::string_view player) {
        // REPLACE moves an id that is already linked over to the new player; LinkCustomID decides
        // beforehand whether that is allowed.
        Statement add(db, "INSERT OR REPLACE INTO identities(kind, key, player_id) VALUES(?, ?, ?)");
        add.Bind(kind).Bind(key).Bind(player).Run();
    }

    bool PlayerExists(std::string_view id) {
        Statement find(db, "SELECT 1 FROM players WHERE id = ?");
        find.Bind(id);
        return find.Step();
    }

    std::string IssueTicket(std::string_view player) {
        // Expired tickets are cleared whenever a new one is issued, as no other request deletes
        // them.
        Statement purge(db, "DELETE FROM tickets WHERE expires <= ?");
        purge.Bind(Now()).Run();
        std::string ticket = RandomHex(32);
        Statement add(db, "INSERT INTO tickets(digest, player_id, expires) VALUES(?, ?, ?)");
        // Only the digest is stored, so the ticket itself can be given out in this answer but not
        // read back later.
        add.Bind(Digest(ticket)).Bind(player).Bind(Now() + options.ticketLife.count()).Run();
        return ticket;
    }

    std::string PlayerOfTicket(std::string_view ticket) {
        // Issued tickets are 64 characters long, 32 bytes in hexadecimal, so the limit turns away
        // oversized texts before they are hashed.
        if (ticket.empty() || ticket.size() > 128) Refuse(ErrorCode::NotAuthenticated, "Sign in first");
        Statement find(db, "SELECT player_id FROM tickets WHERE digest = ? AND expires > ?");
        // A ticket that expires at 1000 is accepted at 999 and refused at 1000, in line with the
        // purge in IssueTicket.
        find.Bind(Digest(ticket)).Bind(Now());
        if (!find.Step()) Refuse(ErrorCode::NotAuthenticated, "The session has expired; sign in again");
        return find.Text(0);
    }

    // ---- answers ----

    Json Profile(std::string_view player, bool name, bool locations, bool linked) {
        Statement find(db, "SELECT display_name, country FROM players WHERE id = ?");
        find.Bind(player);
        if (!find.Step()) Refuse(ErrorCode::AccountNotFound, "No such player");
        Json profile{{"PlayerId", player}};
        // A player without a name gets an explicit null, so the field is present whenever it was
        // asked for.
        if (name) profile["DisplayName"] = find.IsNull(0) ? Json() : Json(find.Text(0));
        if (locations) {
            Json list = Json::array();
            if (!find.IsNull(1)) list.push_back({{"CountryCode", find.Text(1)}});
            profile["Locations"] = std::move(list);
        }
        if (linked) {
            Json list = Json::array();
            // DISTINCT, because a player may have several ids of one kind. The answer names the
            // kinds and leaves out the ids.
            Statement kinds(db, "SELECT DISTINCT kind FROM identities WHERE player_id = ? ORDER BY kind");
            kinds.Bind(player);
            while (kinds.Step())
                list.push_back({{"Platform", kinds.Text(0)}});
            profile["LinkedAccounts"] = std::move(list);
        }
        return profile;
    }

    // The caller's defaults stand only while ProfileConstraints is absent or null. Once it is
    // given, a flag left out means false: an object with just ShowLocations turns the display name
    // off.
    static void Constraints(const Json& body, bool& name, bool& locations, bool& linked) {
        const Json* constraints = Field(body, "ProfileConstraints");
        if (!constraints) return;
        if (!constraints->is_object()) Refuse(ErrorCode::InvalidParams, "ProfileConstraints must be an object");
        name = Flag(*constraints, "ShowDisplayName");
        locations = Flag(*constraints, "ShowLocations");
        linked = Flag(*constraints, "ShowLinkedAccounts");
    }

    // An absent list and an empty one both give no keys, which the callers take to mean all keys.
    // UserDataKeys is read only when Keys is absent or null.
    std::vector<std::string> Keys(const Json& body) {
        std::vector<std::string> keys;
        const Json* list = Field(body, "Keys");
        if (!list) list = Field(body, "UserDataKeys");
        if (!list) return keys;
        if (!list->is_array() || list->size() > 64) Refuse(ErrorCode::InvalidParams, "Keys must be a short list");
        for (const auto& key : *list) {
            if (!key.is_string() || !IsDataKey(key.get_ref<const std::string&>()))
                Refuse(ErrorCode::InvalidParams, "Keys holds an invalid key");
            keys.push_back(key.get<std::string>());
        }
        return keys;
    }

    /// The user data of `player` as `reader` may see it: all of it for its owner, the public part for others.
    Json UserData(std::string_view player, bool own, const std::vector<std::string>& keys, bool allKeys) {
        // Starts as an object, so a player without visible data gets an empty object rather than
        // null.
        Json data = Json::object();
        auto add = [&](Statement& rows) {
            while (rows.Step()) {
                data[rows.Text(0)] = {{"Value", rows.Text(1)},
                                      {"Permission", rows.Int(2) ? "Public" : "Private"},
                                      {"LastUpdated", rows.Int(3)}};
            }
        };
        if (allKeys) {
            Statement rows(db, "SELECT key, value, public, updated FROM user_data WHERE player_id = ? AND "
                               "(public = 1 OR ? = 1) ORDER BY key");
            rows.Bind(player).Bind(own ? 1 : 0);
            add(rows);
        } else {
            // One query for each key. A key that is missing, or private and asked for by another
            // player, is left out of the answer without an error.
            for (const auto& key : keys) {
                Statement rows(db, "SELECT key, value, public, updated FROM user_data WHERE player_id = ? AND "
                                   "key = ? AND (public = 1 OR ? = 1)");
                rows.Bind(player).Bind(key).Bind(own ? 1 : 0);
                add(rows);
            }
        }
        return data;
    }

    Json LoginAnswer(const std::string& player, bool created, const Json& body) {
        // The ticket is issued before the info parameters are checked. A refusal further down
        // rolls it back with the rest of the transaction, including a player just created.
        Json answer{{"PlayFabId", player}, {"SessionTicket", IssueTicket(player)}, {"NewlyCreated", created}};
        const Json* info = Field(body, "InfoRequestParameters");
        if (!info) return answer;
        if (!info->is_object()) Refuse(ErrorCode::InvalidParams, "InfoRequestParameters must be an object");
        Json payload = Json::object();
        if (Flag(*info, "GetPlayerProfile")) {
            bool name = true, locations = false, linked = false;
            Constraints(*info, name, locations, linked);
            payload["PlayerProfile"] = Profile(player, name, locations, linked);
        }
        if (Flag(*info, "GetUserData")) {
            const auto keys = Keys(*info);
            payload["UserData"] = UserData(player, true, keys, keys.empty());
        }
        answer["InfoResultPayload"] = std::move(payload);
        return answer;
    }

    /// Signs in to the player an identity names, creating the player when asked.
    Json IdentityLogin(std::string_view kind, const std::string& key, const Json& body) {
        auto country = OptText(body, "CountryCode", 2);
        // A malformed code of at most two bytes is dropped and does not block the login: "us" is
        // ignored, while "USA" is too long and already refused by OptText.
        if (country && !IsCountryCode(*country)) country.reset();
        bool created = false;
        auto player = FindIdentity(kind, key);
        if (!player) {
            if (!Flag(body, "CreateAccount")) Refuse(ErrorCode::AccountNotFound, "No account is linked to this id");
            player = NewPlayer(country);
            AddIdentity(kind, key, *player);
            created = true;
        } else if (country) {
            // A known player's country follows the latest login that names a valid one; a login
            // without it leaves the stored value alone.
            Statement update(db, "UPDATE players SET country = ? WHERE id = ?");
            update.Bind(*country).Bind(*player).Run();
        }
        return LoginAnswer(*player, created, body);
    }

    // ---- requests ----

    Json LoginWithCustomID(const Json& body) {
        // The limit of 100 bytes applies to the id as sent, while the stored key is its digest.
        // LinkCustomID and Unlink hash the id in the same way, or they would not find this row.
        return IdentityLogin("custom", Digest(Text(body, "CustomId", 100)), body);
    }

    // Device ids have a kind of their own, so the same text sent as a custom id can belong to a
    // different player.
    Json LoginWithAndroidDeviceID(const Json& body) {
        return IdentityLogin("device", Digest(Text(body, "AndroidDeviceId", 100)), body);
    }

    Json LoginWithEmailAddress(const Json& body) {
        const auto email = Text(body, "Email", 254);
        const auto password = Text(body, "Password", 128);
        Statement find(db, "SELECT player_id, salt, key, iterations FROM logins WHERE email = ?");
        find.Bind(email);
        const bool known = find.Step();
        PasswordHash stored;
        // Columns may be read only while a row is there; without one, stored keeps its defaults.
        if (known) stored = {find.Text(1), find.Text(2), static_cast<int>(find.Int(3))};
        // One refusal serves both cases, so its message does not tell an unknown address from a
        // wrong password.
        if (!known || !CheckPassword(password, stored))
            Refuse(ErrorCode::InvalidCredentials, "Invalid e-mail address or password");
        // The statement still stands on its row, so the player id can be read here.
        return LoginAnswer(find.Text(0), false, body);
    }

    Json LoginWithGooglePlayGamesServices(const Json& body) {
        const auto code = Text(body, "ServerAuthCode", 128);
        const std::string digest = Digest(code);
        Statement find(db, "SELECT account_id, expires FROM sign_in_codes WHERE digest = ?");
        find.Bind(digest);
        const bool known = find.Step();
        // Both columns are read out before the DELETE below can remove their row.
        const std::string account = known ? find.Text(0) : std::string();
        const bool fresh = known && find.Int(1) > Now();
        // A code is good for one attempt, whatever comes of it.
        Statement spend(db, "DELETE FROM sign_in_codes WHERE digest = ? OR expires <= ?");
        spend.Bind(digest).Bind(Now()).Run();
        if (!fresh) Refuse(ErrorCode::InvalidSignInCode, "The sign-in code is not valid");
        // The key is the account id that SignInForCode drew, used as it is rather than as a
        // digest.
        return IdentityLogin("games", account, body);
    }

    /// The sign-in stand-in: picks (with its password) or creates an account and hands out a single-use code.
    Json SignInForCode(const Json& body) {
        const auto name = Text(body, "AccountName", 64);
        const auto password = Text(body, "Password", 128);
        // A result here is a problem, so the name is bad; its text is replaced by one about
        // account names.
        if (CheckDisplayName(name)) Refuse(ErrorCode::InvalidParams, "Account names are 1 to 25 characters");
        std::string account;
        if (Flag(body, "Create")) {
            // The minimum applies to new accounts only; for an existing one the stored hash
            // decides.
            if (password.size() < 4) Refuse(ErrorCode::InvalidParams, "Passwords have at least 4 characters");
            // The iteration count is stored beside the hash, so changing
            // options.passwordIterations leaves earlier passwords checkable.
            const auto hash = HashPassword(password, options.passwordIterations);
            account = RandomHex(12);
            // No query looks for the name beforehand: the UNIQUE rule decides, without regard to
            // ASCII case, so "Ace" is taken once "ace" exists.
            try {
                Statement add(db, "INSERT INTO sign_in_accounts(id, name, salt, key, iterations) VALUES(?,?,?,?,?)");
                add.Bind(account).Bind(name).Bind(hash.salt).Bind(hash.key).Bind(hash.iterations).Run();
            } catch (const Statement::ConstraintError&) {
                Refuse(ErrorCode::UsernameNotAvailable, "That account name is taken");
            }
        } else {
            Statement find(db, "SELECT id, salt, key, iterations FROM sign_in_accounts WHERE name = ?");
            find.Bind(name);
            const bool known = find.Step();
            PasswordHash stored;
            if (known) stored = {find.Text(1), find.Text(2), static_cast<int>(find.Int(3))};
            if (!known || !CheckPassword(password, stored))
                Refuse(ErrorCode::InvalidCredentials, "Invalid account name or password");
            account = find.Text(0);
        }
        // 24 bytes give 48 characters, well within the 128 bytes that the login accepts.
        const std::string code = RandomHex(24);
        Statement add(db, "INSERT INTO sign_in_codes(digest, account_id, expires) VALUES(?, ?, ?)");
        add.Bind(Digest(code)).Bind(account).Bind(Now() + options.signInCodeLife.count()).Run();
        return {{"ServerAuthCode", code}, {"AccountName", name}};
    }

    Json AddUsernamePassword(const std::string& me, const Json& body) {
        const auto username = Text(body, "Username", 100);
        const auto email = Text(body, "Email", 254);
        const auto password = Text(body, "Password", 128);
        // Text has capped the size at 100 bytes already; this narrows it, again in bytes and not
        // in characters.
        if (username.size() < 3 || username.size() > 36)
            Refuse(ErrorCode::InvalidParams, "User names are 3 to 36 characters");
        if (email.find('@') == std::string::npos) Refuse(ErrorCode::InvalidParams, "Not an e-mail address");
        if (password.size() < 6) Refuse(ErrorCode::InvalidParams, "Passwords have at least 6 characters");
        // The player's own row is left out, so keeping the same user name or address while
        // changing the password is no conflict.
        auto taken = [&](const char* sql, std::string_view value) {
            Statement find(db, sql);
            find.Bind(value).Bind(me);
            return find.Step();
        };
        // Both checks have to come before the write. INSERT OR REPLACE removes the rows it
        // collides with, so a duplicate user name or address would delete another player's login
        // instead of failing.
        if (taken("SELECT 1 FROM logins WHERE username = ? AND player_id <> ?", username))
            Refuse(ErrorCode::UsernameNotAvailable, "That user name is taken");
        if (taken("SELECT 1 FROM logins WHERE email = ? AND player_id <> ?", email))
            Refuse(ErrorCode::EmailAddressNotAvailable, "That e-mail address is taken");
        const auto hash = HashPassword(password, options.passwordIterations);
        // player_id is the primary key, so a second call replaces the player's earlier login
        // instead of adding one.
        Statement add(db, "INSERT OR REPLACE INTO logins(player_id, username, email, salt, key, iterations) "
                          "VALUES(?, ?, ?, ?, ?, ?)");
        add.Bind(me).Bind(username).Bind(email).Bind(hash.salt).Bind(hash.key).Bind(hash.iterations).Run();
        return {{"Username", username}};
    }

    Json LinkCustomID(const std::string& me, const Json& body) {
        const std::string key = Digest(Text(body, "CustomId", 100));
        const auto owner = FindIdentity("custom", key);
        // Linking an id the player already has goes through and changes nothing; taking over
        // another player's id needs ForceLink.
        if (owner && *owner != me && !Flag(body, "ForceLink"))
            Refuse(ErrorCode::LinkedAccountAlreadyClaimed, "That id belongs to another account");
        AddIdentity("custom", key, me);
        return Json::object();
    }

    // The player is part of the condition, so an id linked to somebody else stays and is reported
    // as not linked.
    Json Unlink(const std::string& me, std::string_view kind, const std::string& id) {
        Statement remove(db, "DELETE FROM identities WHERE kind = ? AND key = ? AND player_id = ?");
        remove.Bind(kind).Bind(Digest(id)).Bind(me).Run();
        // sqlite3_changes reports the latest completed write on the connection, so it has to be
        // read before another statement writes.
        if (sqlite3_changes(db) == 0) Refuse(ErrorCode::AccountNotLinked, "That id is not linked to this account");
        return Json::object();
    }

    Json UpdateUserTitleDisplayName(const std::string& me, const Json& body) {
        // A missing name becomes empty text and gets the refusal for a blank name. 200 bytes leave
        // room for 25 characters of 4 bytes each.
        const auto name = OptText(body, "DisplayName", 200).value_or("");
        if (auto problem = CheckDisplayName(name)) Refuse(ErrorCode::InvalidParams, *problem);
        // Setting the name the player already has does not collide, since the row that holds it is
        // the one being updated.
        try {
            Statement update(db, "UPDATE players SET display_name = ? WHERE id = ?");
            update.Bind(name).Bind(me).Run();
        } catch (const Statement::ConstraintError&) {
            Refuse(ErrorCode::NameNotAvailable, "Name not available");
        }
        return {{"DisplayName", name}};
    }

    Json UpdatePlayerStatistics(const std::string& me, const Json& body) {
        const Json* list = Field(body, "Statistics");
        if (!list || !list->is_array() || list->empty() || list->size() > 25)
            Refuse(ErrorCode::InvalidParams, "Statistics must list 1 to 25 entries");
        // Entries are collected here and written afterwards, so a bad entry is refused before the
        // first write.
        std::vector<std::pair<std::string, std::int64_t>> values;
        for (const auto& entry : *list) {
            if (!entry.is_object()) Refuse(ErrorCode::InvalidParams, "A statistic must be an object");
            const auto name = Text(entry, "StatisticName", 64);
            if (!IsStatisticName(name)) Refuse(ErrorCode::InvalidParams, "Not a statistic name");
            // A missing Value counts as 0, and the accepted range is that of a signed 32-bit
            // integer.
            values.emplace_back(name, Number(entry, "Value", 0, INT32_MIN, INT32_MAX));
        }
        for (const auto& [name, value] : values) {
            // The new value replaces the old one even when it is lower. A name listed twice ends
            // up with its last value.
            Statement put(db, "INSERT INTO statistics(name, player_id, value) VALUES(?, ?, ?) "
                              "ON CONFLICT(name, player_id) DO UPDATE SET value = excluded.value");
            put.Bind(name).Bind(me).Bind(value).Run();
        }
        return Json::object();
    }

    // The column numbers follow kPageQuery: player id, value, display name, country. A change to
    // the order there has to be matched here.
    Json Entry(const Statement& row, std::int64_t position, bool name, bool locations) {
        Json entry{{"PlayFabId", row.Text(0)}, {"StatValue", row.Int(1)}, {"Position", position}};
        entry["DisplayName"] = row.IsNull(2) ? Json() : Json(row.Text(2));
        Json profile{{"PlayerId", row.Text(0)}};
        // The outer DisplayName is present whatever the constraints say; only the copy inside
        // Profile depends on them.
        if (name) profile["DisplayName"] = entry["DisplayName"];
        if (locations) {
            Json list = Json::array();
            if (!row.IsNull(3)) list.push_back({{"CountryCode", row.Text(3)}});
            profile["Locations"] = std::move(list);
        }
        entry["Profile"] = std::move(profile);
        return entry;
    }

    std::string StatisticName(const Json& body) {
        auto name = Text(body, "StatisticName", 64);
        if (!IsStatisticName(name)) Refuse(ErrorCode::InvalidParams, "Not a statistic name");
        return name;
    }

    Json GetLeaderboard(const Json& body) {
        const auto statistic = StatisticName(body);
        const auto start = Number(body, "StartPosition", 0, 0, INT32_MAX);
        const auto count = Number(body, "MaxResultsCount", 10, 1, kMaxPage);
        bool name = true, locations = false, linked = false;
        Constraints(body, name, locations, linked);
        Statement rows(db, kPageQuery);
        rows.Bind(statistic).Bind(count).Bind(start);
        Json list = Json::array();
        // Positions count from 0: a start of 20 with 10 results gives 20 to 29. A start beyond the
        // end of the board gives an empty list.
        for (std::int64_t position = start; rows.Step(); ++position)
            list.push_back(Entry(rows, position, name, locations));
        return {{"Leaderboard", std::move(list)}};
    }

    Json GetLeaderboardAroundPlayer(const std::string& me, const Json& body) {
        const auto player = OptText(body, "PlayFabId", 64).value_or(me);
        const auto statistic = StatisticName(body);
        const auto count = Number(body, "MaxResultsCount", 10, 1, kMaxPage);
        bool name = true, locations = false, linked = false;
        Constraints(body, name, locations, linked);
        Statement own(db, "SELECT value FROM statistics WHERE name = ? AND player_id = ?");
        own.Bind(statistic).Bind(player);
        Json list = Json::array();
        // A player without a value on this board gets an empty list, not an error, and so does an
        // id that nobody has.
        if (!own.Step()) return {{"Leaderboard", std::move(list)}};
        const std::int64_t value = own.Int(0);
        // Two range counts on the board's index: the players ahead by score, then those ahead on a tie.
        Statement ahead(db, "SELECT (SELECT COUNT(*) FROM statistics WHERE name = ?1 AND value > ?2) + "
                            "(SELECT COUNT(*) FROM statistics WHERE name = ?1 AND value = ?2 AND player_id < ?3)");
        // The parameters are numbered, so three bound values fill five places. The order, value
        // downwards and then player id upwards, has to match kPageQuery, or the rank would point
        // at another player's row.
        ahead.Bind(statistic).Bind(value).Bind(player);
        ahead.Step();
        const std::int64_t rank = ahead.Int(0);
        // Puts the player near the middle of the page: with count 10 and rank 50 it starts at 50 -
        // 4 = 46 and ends at 55. Rank 2 would give -2, so it starts at 0. Near the bottom the page
        // is not moved up: on a board of 52 players the first example holds 6 rows, 46 to 51.
        const std::int64_t start = std::max<std::int64_t>(0, rank - (count - 1) / 2);
        Statement rows(db, kPageQuery);
        rows.Bind(statistic).Bind(count).Bind(start);
        for (std::int64_t position = start; rows.Step(); ++position)
            list.push_back(Entry(rows, position, name, locations));
        return {{"Leaderboard", std::move(list)}};
    }

    Json GetUserData(const std::string& me, const Json& body) {
        const auto player = OptText(body, "PlayFabId", 64).value_or(me);
        // The lookup is needed for another player's id only; without it an unknown id would look
        // like a player with no data.
        if (player != me && !PlayerExists(player)) Refuse(ErrorCode::AccountNotFound, "No such player");
        const auto keys = Keys(body);
        return {{"PlayFabId", player}, {"Data", UserData(player, player == me, keys, keys.empty())}};
    }

    Json UpdateUserData(const std::string& me, const Json& body) {
        const Json* data = Field(body, "Data");
        if (data && (!data->is_object() || data->size() > 16))
            Refuse(ErrorCode::InvalidParams, "Data must map at most 16 keys to text");
        // One permission covers the whole call and Private is the default, so rewriting a public
        // key without Permission makes it private.
        bool isPublic = false;
        if (auto permission = OptText(body, "Permission", 16)) {
            if (*permission == "Public")
                isPublic = true;
            else if (*permission != "Private")
                Refuse(ErrorCode::InvalidParams, "Permission is Public or Private");
        }
        std::vector<std::string> removed;
        if (const Json* list = Field(body, "KeysToRemove")) {
            if (!list->is_array() || list->size() > 16) Refuse(ErrorCode::InvalidParams, "KeysToRemove is too long");
            for (const auto& key : *list) {
                if (!key.is_string() || !IsDataKey(key.get_ref<const std::string&>()))
                    Refuse(ErrorCode::InvalidParams, "KeysToRemove holds an invalid key");
                removed.push_back(key.get<std::string>());
            }
        }
        if (data) {
            // Entries are checked here, before the first write below. A null value asks for
            // deletion, so its key joins those to remove.
            for (const auto& [key, value] : data->items()) {
                if (!IsDataKey(key)) Refuse(ErrorCode::InvalidParams, "Not a user-data key");
                if (value.is_null()) {
                    removed.push_back(key);
                    continue;
                }
                if (!value.is_string()) Refuse(ErrorCode::InvalidParams, "User data values are text");
                if (value.get_ref<const std::string&>().size() > kMaxValue)
                    Refuse(ErrorCode::RequestTooLarge, "A user-data value is too large");
            }
        }
        Statement count(db, "SELECT COUNT(*) FROM user_data WHERE player_id = ?");
        count.Bind(me);
        // COUNT gives one row even when nothing matches, so the result of Step is not needed.
        count.Step();
        // The sum is an upper bound, because it also counts entries that overwrite a key or are
        // null: 120 stored and 9 sent make 129 and are refused.
        if (data && count.Int(0) + static_cast<std::int64_t>(data->size()) > 128)
            Refuse(ErrorCode::RequestTooLarge, "Too many user-data keys");
        if (data) {
            for (const auto& [key, value] : data->items()) {
                if (value.is_null()) continue;
                Statement put(db, "INSERT INTO user_data(player_id, key, value, public, updated) VALUES(?,?,?,?,?) "
                                  "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, "
                                  "public = excluded.public, updated = excluded.updated");
                put.Bind(me).Bind(key).Bind(value.get_ref<const std::string&>()).Bind(isPublic ? 1 : 0).Bind(Now());
                put.Run();
            }
        }
        // Removal comes last, so a key that is both written in Data and listed in KeysToRemove
        // ends up deleted. Removing a key that is not there is no error.
        for (const auto& key : removed) {
            Statement remove(db, "DELETE FROM user_data WHERE player_id = ? AND key = ?");
            remove.Bind(me).Bind(key).Run();
        }
        return Json::object();
    }

    Json GetPlayerProfile(const std::string& me, const Json& body) {
        const auto player = OptText(body, "PlayFabId", 64).value_or(me);
        bool name = true, locations = false, linked = false;
        Constraints(body, name, locations, linked);
        // Linked accounts are shown to their owner only; for another player the profile comes
        // without them, and the request is not refused.
        return {{"PlayerProfile", Profile(player, name, locations, linked && player == me)}};
    }

    Json Dispatch(std::string_view request, const Json& body, std::string_view ticket) {
        // These five requests come before the ticket check, since a caller without a ticket needs
        // them to get one.
        if (request == "LoginWithCustomID") return LoginWithCustomID(body);
        if (request == "LoginWithAndroidDeviceID") return LoginWithAndroidDeviceID(body);
        if (request == "LoginWithEmailAddress") return LoginWithEmailAddress(body);
        if (request == "LoginWithGooglePlayGamesServices") return LoginWithGooglePlayGamesServices(body);
        if (request == "SignInForCode") return SignInForCode(body);
        using Signed = Json (Impl::*)(const std::string&, const Json&);
        // Methods that share one signature are looked up in this table. Its string_view keys point
        // at literals, so they outlive the static map. A new request of this shape needs only an
        // entry here; one of another shape needs its name in the test below and a branch of its
        // own.
        static const std::unordered_map<std::string_view, Signed> kSigned{
            {"AddUsernamePassword", &Impl::AddUsernamePassword},
            {"LinkCustomID", &Impl::LinkCustomID},
            {"UpdateUserTitleDisplayName", &Impl::UpdateUserTitleDisplayName},
            {"UpdatePlayerStatistics", &Impl::UpdatePlayerStatistics},
            {"GetLeaderboardAroundPlayer", &Impl::GetLeaderboardAroundPlayer},
            {"GetUserData", &Impl::GetUserData},
            {"UpdateUserData", &Impl::UpdateUserData},
            {"GetPlayerProfile", &Impl::GetPlayerProfile},
        };
        const bool known = kSigned.contains(request) || request == "GetLeaderboard" || request == "UnlinkCustomID" ||
                           request == "UnlinkAndroidDeviceID" || request == "LinkFacebookAccount" ||
                           request == "GetPlayFabIDsFromFacebookIDs";
        // An unknown name is refused before the ticket is looked at, so it gives InvalidRequest
        // even to a caller who is not signed in.
        if (!known) Refuse(ErrorCode::InvalidRequest, "Unknown request");
        const std::string me = PlayerOfTicket(ticket);
        // The board does not depend on who asks, but a valid ticket has been demanded all the
        // same.
        if (request == "GetLeaderboard") return GetLeaderboard(body);
        if (request == "UnlinkCustomID") return Unlink(me, "custom", Text(body, "CustomId", 100));
        if (request == "UnlinkAndroidDeviceID") return Unlink(me, "device", Text(body, "AndroidDeviceId", 100));
        // These names are recognised but not served: a signed-in caller gets ProviderUnavailable
        // instead of InvalidRequest.
        if (request == "LinkFacebookAccount" || request == "GetPlayFabIDsFromFacebookIDs")
            Refuse(ErrorCode::ProviderUnavailable, "This backend offers no such sign-in");
        // The lookup cannot fail here, because the recognised names that are not in the table have
        // been handled above.
        return (this->*kSigned.at(request))(me, body);
    }
};

Handler::Handler(const std::filesystem::path& store, HandlerOptions options)
    : impl_(std::make_unique<Impl>(store, std::move(options))) {}

// Defined here, where Impl is a complete type, because destroying the unique_ptr has to delete it.
Handler::~Handler() = default;

Reply Handler::Handle(std::string_view request, std::string_view body, std::string_view ticket) {
    // Measured before parsing, so an oversized body costs no parsing work.
    if (body.size() > kMaxBody) return ErrorReply(Error(ErrorCode::RequestTooLarge, "The request is too large"));
    // The last argument turns exceptions off, and malformed text gives a discarded value. Empty
    // text is malformed as well, so the next line turns it into an empty object.
    Json parsed = Json::parse(body.begin(), body.end(), nullptr, false);
    if (body.empty()) parsed = Json::object();
    if (parsed.is_discarded() || !parsed.is_object())
        return ErrorReply(Error(ErrorCode::InvalidRequest, "The request body must be a JSON object"));
    // Parsing needs no lock. From here on, one request at a time uses the connection and its
    // transaction.
    std::lock_guard lock(mutex_);
    try {
        // IMMEDIATE takes the write lock at once, so no other connection can write between a
        // check, such as the one for a taken user name, and the write that relies on it.
        impl_->Exec("BEGIN IMMEDIATE");
        Json answer = impl_->Dispatch(request, parsed, ticket);
        impl_->Exec("COMMIT");
        // Invalid UTF-8 is replaced, as dump could otherwise throw when the transaction is already
        // committed.
        return {200, Ok(std::move(answer)).dump(-1, ' ', false, Json::error_handler_t::replace)};
    } catch (const Refusal& refusal) {
        // A Refusal comes out of Dispatch, after BEGIN has succeeded, so there is a transaction to
        // roll back.
        impl_->Exec("ROLLBACK");
        return ErrorReply(refusal.error);
    } catch (const std::exception&) {
        // BEGIN itself may have failed, or SQLite may have rolled back on its own, and then this
        // ROLLBACK fails too. The direct call ignores that, where Exec would throw out of the
        // handler.
        sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        // The caller gets a fixed text; what the exception said stays out of the answer.
        return ErrorReply(Error(ErrorCode::InternalError, "The backend failed to answer"));
    }
}

} // namespace platform::backend
