#pragma once
/// The cloud backup of the whole progress: eight user-data entries on the game backend, each the JSON text of
/// one document. Export writes all eight in one request; import reads every entry there is, reads every document
/// whole before it changes anything, and then applies them all, or none when one does not read.
///
///     BackupAdapter::UpdateUserInternalData(session, [](bool ok) { ... });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::backend {
class Session;
}

namespace game::BackupData {

using Entries = std::vector<std::pair<std::string, std::string>>;
/// Puts a read document into the game's state; made only from a document that read whole.
using Apply = std::function<void()>;

/// One document: its key, how it is built from the game's state, and how a text of it is read.
struct BackupDocument {
    const char* key;
    std::string (*build)();
    /// Throws BadDocument for a text that is not a document of its kind; never touches the game's state.
    Apply (*read)(const std::string& text);
};

struct BadDocument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The eight documents, in the order they are written and applied.
struct BackupAdapterData {
    static constexpr const char* KEY_GAME_DATA_BACKUP = "KEY_GAME_DATA_BACKUP";
    /// How long after the rest of the document the body shape lands.
    static constexpr float kShapeDelay = 0.2f;
    static std::string GetData();
    static Apply Read(const std::string& text);
};
struct BackupAdapterSkinItemData {
    static constexpr const char* KEY_SKIN_ITEM_DATA_BACKUP = "KEY_SKIN_ITEM_DATA_BACKUP";
    static std::string GetSkinData();
    static Apply Read(const std::string& text);
};
struct BackupAdapterSkinMakeupData {
    static constexpr const char* KEY_SKIN_MAKEUP_DATA_BACKUP = "KEY_SKIN_MAKEUP_DATA_BACKUP";
    static std::string GetSkinData();
    static Apply Read(const std::string& text);
};
struct BackupAdapterRoomData {
    static constexpr const char* KEY_ROOM_DATA_BACKUP = "KEY_ROOM_DATA_BACKUP";
    static std::string GetRoomData();
    static Apply Read(const std::string& text);
};
struct BackupAdapterChallengeData {
    static constexpr const char* KEY_CHALLENGE_DATA_BACKUP = "KEY_CHALLENGE_DATA_BACKUP";
    static std::string GetChallengeData();
    static Apply Read(const std::string& text);
};
struct BackupAdapterTaskData {
    static constexpr const char* KEY_TASK_DATA_BACKUP = "KEY_TASK_DATA_BACKUP";
    static std::string GetTaskData();
    static Apply Read(const std::string& text);
};
struct BackupAdapterDailyRewardData {
    static constexpr const char* KEY_DAILY_REWARD_DATA_BACKUP = "KEY_DAILY_REWARD_DATA_BACKUP";
    static std::string GetDailyRewardData();
    static Apply Read(const std::string& text);
};
struct BackupAdapterAccessoryData {
    static constexpr const char* KEY_ACCESSORY_DATA_BACKUP = "KEY_ACCESSORY_DATA_BACKUP";
    static std::string GetSkinData();
    static Apply Read(const std::string& text);
};

class BackupAdapter {
public:
    using Done = std::function<void(bool success)>;

    /// The eight documents in their order.
    static const std::vector<BackupDocument>& Documents();
    /// Every document built from the game's state, keyed.
    [[nodiscard]] static Entries BuildEntries();
    /// Reads every document found among `entries`, then applies them all. False, with nothing changed, when
    /// none of the eight keys is there or one document does not read.
    static bool ApplyEntries(const std::map<std::string, std::string>& entries);

    /// Export, for the signed-in `session`; `onDone` runs once with the outcome.
    static void UpdateUserInternalData(const std::shared_ptr<platform::backend::Session>& session, const Done& onDone);
    /// Import, for the signed-in `session`; `onDone` runs once with the outcome.
    static void GetUserInternalData(std::shared_ptr<platform::backend::Session> session, const Done& onDone);
};

} // namespace game::BackupData
