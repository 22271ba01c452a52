/*
 * Saves the player's progress as a set of JSON documents in the backend's user data and restores
 * it from there. Each part of the game state has a builder that reads Data and the catalogs into
 * text, and a Read that checks such a text and returns a function which writes it back.
 * Documents() pairs the two under a key. Restoring has two phases: ApplyEntries first reads every
 * document it finds, and only when all of them are readable does it run the returned functions, so
 * a damaged backup changes nothing. Reads must therefore not write any state themselves.
 */
#include "game/services/backup/backup_adapter.h"

#include "engine/animation/tween.h"
#include "engine/content/codec.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "game/state/accessory_config.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game/state/makeup_config.h"
#include "game/state/room_config.h"
#include "game/state/task_config.h"
#include "game/state/types.h"
#include "platform/backend/client.h"
#include "tamsel/backend/auth_service.h"

#include <nlohmann/json.hpp>

namespace game::BackupData {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Tamsel::GameService::AuthService;

namespace {

// ---- reading: a missing member is the zero value, a member of the wrong kind makes the document unreadable ----

const Json* Member(const Json& record, const char* name) {
    // An explicit null counts as missing, which lets the nulls written by TextOrNull read back as
    // empty. The pointer leads into the record and is valid only as long as the record is.
    const auto found = record.find(name);
    return found == record.end() || found->is_null() ? nullptr : &*found;
}

int IntOf(const Json& record, const char* name) {
    const Json* member = Member(record, name);
    if (!member) return 0;
    // A number with a fraction part, even 3.0, is refused here, because JSON parsing keeps it as a
    // floating-point value.
    if (!member->is_number_integer()) throw BadDocument(std::string(name) + " is not a whole number");
    // Read as 64 bits first so that the range can be checked: 3000000000 is reported as out of
    // range instead of wrapping to a negative int.
    const auto value = member->get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) throw BadDocument(std::string(name) + " is out of range");
    return static_cast<int>(value);
}

// The numbers 0 and 1 are not taken for false and true; they make the document unreadable. A
// missing flag is false, so an entry without isUnlocked restores as locked.
bool BoolOf(const Json& record, const char* name) {
    const Json* member = Member(record, name);
    if (!member) return false;
    if (!member->is_boolean()) throw BadDocument(std::string(name) + " is not true or false");
    return member->get<bool>();
}

// Missing, null and empty text all come back as the empty string; callers cannot tell them apart.
std::string TextOf(const Json& record, const char* name) {
    const Json* member = Member(record, name);
    if (!member) return {};
    if (!member->is_string()) throw BadDocument(std::string(name) + " is not text");
    return member->get<std::string>();
}

/// The records of a list member; a missing list is empty.
std::vector<Json> ListOf(const Json& record, const char* name) {
    const Json* member = Member(record, name);
    if (!member) return {};
    if (!member->is_array()) throw BadDocument(std::string(name) + " is not a list");
    // Checked once here, so that the callers can treat each entry as a record without looking
    // again.
    for (const auto& entry : *member)
        if (!entry.is_object()) throw BadDocument(std::string(name) + " holds something other than records");
    return {member->begin(), member->end()};
}

Json Document(const std::string& text) {
    // The last argument turns parse exceptions off and yields a discarded value instead. Broken
    // JSON thus becomes a BadDocument, the one exception ApplyEntries handles.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) throw BadDocument("not a JSON object");
    return document;
}

// Writes compact text. Bytes that are not valid UTF-8, in a player name for instance, are replaced
// by the Unicode replacement character; the default handler would throw and the whole backup would
// fail.
std::string Text(const OrderedJson& document) { return document.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// Texts that are unset are written as null.
OrderedJson TextOrNull(const std::string& text) { return text.empty() ? OrderedJson(nullptr) : OrderedJson(text); }

// Enum values are stored by number in the lists, so renumbering an enum such as ItemType would
// make existing backups point to other entries.
template <class E> int Number(E value) { return static_cast<int>(value); }

// ---- the catalogs, which may be absent in a cut-down world ----

const ItemConfig* Items() { return ConfigController::ItemConfig(); }
const MakeupConfig* Makeups() { return ConfigController::MakeupConfig(); }
const AccessoryConfig* Accessories() { return ConfigController::AccessoryConfig(); }
const RoomConfig* Rooms() { return ConfigController::RoomConfig(); }
const TaskConfig* Tasks() { return ConfigController::TaskConfig(); }

// Only the scenes named here are written, so a new cut scene needs a line here to be backed up.
// Reading does not use the list; it accepts any name the enum knows.
constexpr CutSceneType kCutScenes[] = {
    CutSceneType::Intro,
    CutSceneType::cs1,
    CutSceneType::cs2,
    CutSceneType::cs3,
    CutSceneType::cs4,
    CutSceneType::cs5,
    CutSceneType::ShowOutFit,
    CutSceneType::Dating_Result1,
    CutSceneType::Dating_Result2,
    CutSceneType::Dating_Result3,
    CutSceneType::Dating_Result4,
    CutSceneType::Dating_Result5,
    CutSceneType::Dating_Result6,
    CutSceneType::cs6,
    CutSceneType::cs7,
    CutSceneType::cs8,
    CutSceneType::cs9,
};

} // namespace

// ---- the game document ----

std::string BackupAdapterData::GetData() {
    OrderedJson cutScenes = OrderedJson::array();
    // Scenes are stored by name, not by number, so they survive a reordering of the enum.
    for (CutSceneType type : kCutScenes)
        cutScenes.push_back({{"cutSceneType", engine::EnumName(type)}, {"isDoneIntro", Data::IsDoneIntro(type)}});
    // The ordered JSON type keeps the members in the order given here. The names must match those
    // in Read exactly: a member Read cannot find does not fail but comes back as zero, false or
    // empty.
    return Text({{"isFirstOpenGame", Data::IsFirstOpenGame()},
                 {"currentLevel", Data::CurrentLevel()},
                 {"currencyTotal", Data::CurrencyTotal()},
                 {"currentShapeId", Data::CurrentWomenShapeId()},
                 {"listCutSceneDataBackups", cutScenes},
                 {"customId", AuthService::CustomId()},
                 {"playerId", TextOrNull(Data::PlayerId())},
                 {"playerName", TextOrNull(Data::PlayerName())},
                 {"playerCountryCode", TextOrNull(Data::PlayerCountryCode())},
                 {"groupDatingIndex", Data::CurrentGroupDatingIndex()},
                 {"valueDatingIndex", Data::CurrentValueGroupDating()},
                 {"hairDatingId", Data::CurrentWomenHairDatingId()},
                 {"legHairDatingId", Data::CurrentWomenLegHairDatingId()},
                 {"shapeDatingId", Data::CurrentWomenShapeDatingId()},
                 {"topDatingId", Data::CurrentWomenTopDatingId()},
                 {"bottomDatingId", Data::CurrentWomenBottomDatingId()},
                 {"shoeDatingId", Data::CurrentWomenShoeDatingId()}});
}

// Everything that can be refused is read before the return. The returned function captures plain
// copies, because the parsed document is gone by the time it runs.
Apply BackupAdapterData::Read(const std::string& text) {
    const Json d = Document(text);
    const bool firstOpen = BoolOf(d, "isFirstOpenGame");
    const int level = IntOf(d, "currentLevel"), coins = IntOf(d, "currencyTotal"), shape = IntOf(d, "currentShapeId");
    std::vector<std::pair<CutSceneType, bool>> cutScenes;
    for (const Json& entry : ListOf(d, "listCutSceneDataBackups")) {
        CutSceneType type{};
        // Read before the name is looked up, so a flag of the wrong kind spoils the document even
        // on a scene this build does not know. An unknown name alone only drops its entry.
        const bool done = BoolOf(entry, "isDoneIntro");
        if (engine::ParseEnum(TextOf(entry, "cutSceneType"), type)) cutScenes.emplace_back(type, done);
    }
    const std::string customId = TextOf(d, "customId");
    const std::string playerId = TextOf(d, "playerId"), name = TextOf(d, "playerName");
    const std::string country = TextOf(d, "playerCountryCode");
    // The order here fixes the indexes used when applying: position 3 is the leg hair, for
    // example, and goes to SetCurrentWomenLegHairDatingId. A new value belongs at the end, or the
    // numbers below shift.
    const int dating[] = {IntOf(d, "groupDatingIndex"), IntOf(d, "valueDatingIndex"), IntOf(d, "hairDatingId"),
                          IntOf(d, "legHairDatingId"),  IntOf(d, "shapeDatingId"),    IntOf(d, "topDatingId"),
                          IntOf(d, "bottomDatingId"),   IntOf(d, "shoeDatingId")};
    return [=] {
        Data::SetIsFirstOpenGame(firstOpen);
        Data::SetCurrentLevel(level);
        Data::SetCurrencyTotal(coins);
        // An empty id would leave the player with a fresh account on the next sign-in, the restored name lost.
        if (!customId.empty()) AuthService::SetCustomId(customId);
        Tamsel::GameService::LoginResultModel::Init(playerId, name, country, false);
        // The next leaderboard visit signs in again, with the restored id, and asks for the name again.
        AuthService::Instance().isLoggedIn = false;
        AuthService::SetIsCompleteSetupName(false);
        // The shape is written only after kShapeDelay, by a timer owned by engine::Forever() and
        // not by an object of the scene. Code that runs directly after the restore still finds the
        // old shape id.
        engine::TimerMaker(engine::Forever()).After(kShapeDelay, [shape] { Data::SetCurrentWomenShapeId(shape); });
        // Only scenes found in the backup are touched; the others keep the state they have on this
        // device.
        for (const auto& [type, done] : cutScenes)
            Data::SetDoneIntro(type, done ? 1 : 0);
        Data::SetCurrentGroupDatingIndex(dating[0]);
        Data::SetCurrentValueGroupDating(dating[1]);
        Data::SetCurrentWomenHairDatingId(dating[2]);
        Data::SetCurrentWomenLegHairDatingId(dating[3]);
        Data::SetCurrentWomenShapeDatingId(dating[4]);
        Data::SetCurrentWomenTopDatingId(dating[5]);
        Data::SetCurrentWomenBottomDatingId(dating[6]);
        Data::SetCurrentWomenShoeDatingId(dating[7]);
    };
}

// ---- outfits and pins ----

std::string BackupAdapterSkinItemData::GetSkinData() {
    OrderedJson list = OrderedJson::array();
    // Without a catalog the list is written empty and the selected ids still go out, so the
    // document stays readable.
    if (const ItemConfig* items = Items())
        for (const ItemData& item : items->itemData)
            list.push_back(
                {{"itemType", Number(item.itemType)}, {"id", item.numberID}, {"isUnlocked", item.IsUnlocked()}});
    return Text({{"listSkinDataBackups", list},
                 {"currentPinId", Data::CurrentPinId()},
                 {"currentWomenTopId", Data::CurrentWomenTopId()},
                 {"currentWomenBotId", Data::CurrentWomenBottomId()},
                 {"currentWomenShoeId", Data::CurrentWomenShoeId()}});
}

Apply BackupAdapterSkinItemData::Read(const std::string& text) {
    const Json d = Document(text);
    // Type, id and unlocked flag, in the order in which the apply step unpacks them.
    std::vector<std::tuple<int, int, bool>> entries;
    for (const Json& e : ListOf(d, "listSkinDataBackups"))
        entries.emplace_back(IntOf(e, "itemType"), IntOf(e, "id"), BoolOf(e, "isUnlocked"));
    const int pin = IntOf(d, "currentPinId"), top = IntOf(d, "currentWomenTopId");
    const int bottom = IntOf(d, "currentWomenBotId"), shoe = IntOf(d, "currentWomenShoeId");
    return [=] {
        // The catalog is looked up when the function runs, not when the text is read. Entries it
        // does not know are skipped. The flag is written both ways, so an item unlocked on this
        // device but locked in the backup becomes locked, while items absent from the backup keep
        // their state.
        if (const ItemConfig* items = Items())
            for (const auto& [type, id, unlocked] : entries)
                if (const ItemData* item = items->GetItemData(static_cast<ItemType>(type), id))
                    item->SetIsUnlocked(unlocked);
        // The selections are set even without a catalog, and the ids are not compared with it.
        Data::SetCurrentPinId(pin);
        Data::SetCurrentWomenTopId(top);
        Data::SetCurrentWomenBottomId(bottom);
        Data::SetCurrentWomenShoeId(shoe);
    };
}

// ---- makeup ----

std::string BackupAdapterSkinMakeupData::GetSkinData() {
    OrderedJson list = OrderedJson::array();
    if (const MakeupConfig* makeups = Makeups())
        for (const MakeupData& m : makeups->makeUpData) {
            // Only hair has a part count. A negative one is written as 0, so -1 becomes 0 and 4
            // stays 4; every other type gets 0.
            const int part = m.type == MakeupType::Hair ? std::max(m.NumberPart(), 0) : 0;
            list.push_back(
                {{"makeupType", Number(m.type)}, {"id", m.id}, {"isUnlocked", m.IsUnlocked()}, {"numberPart", part}});
        }
    return Text({{"listSkinDataBackups", list},
                 {"currentHairId", Data::CurrentWomenHairId()},
                 {"currentCheekId", Data::CurrentWomenCheekId()},
                 {"currentLipId", Data::CurrentWomenLipId()},
                 {"currentEyeShadowId", Data::CurrentWomenEyeShadowId()},
                 {"currentEyeId", Data::CurrentWomenEyesId()},
                 {"currentEyeBrowsId", Data::CurrentWomenEyeBrowId()},
                 {"currentLegHairId", Data::CurrentWomenLegHairId()}});
}

Apply BackupAdapterSkinMakeupData::Read(const std::string& text) {
    const Json d = Document(text);
    // The same fields as a list entry, with the enum still a plain number until the catalog is
    // asked.
    struct Entry {
        int type, id;
        bool unlocked;
        int part;
    };
    std::vector<Entry> entries;
    for (const Json& e : ListOf(d, "listSkinDataBackups"))
        entries.push_back({IntOf(e, "makeupType"), IntOf(e, "id"), BoolOf(e, "isUnlocked"), IntOf(e, "numberPart")});
    // Some names differ between the document and Data: currentEyeId is the women's eyes id and
    // currentEyeBrowsId the eyebrow id. Keep the document's spelling, since stored backups use it.
    const int hair = IntOf(d, "currentHairId"), cheek = IntOf(d, "currentCheekId"), lip = IntOf(d, "currentLipId");
    const int shadow = IntOf(d, "currentEyeShadowId"), eye = IntOf(d, "currentEyeId");
    const int brows = IntOf(d, "currentEyeBrowsId"), legHair = IntOf(d, "currentLegHairId");
    return [=] {
        if (const MakeupConfig* makeups = Makeups())
            for (const Entry& e : entries)
                if (const MakeupData* m = makeups->GetMakeupData(static_cast<MakeupType>(e.type), e.id)) {
                    m->SetIsUnlocked(e.unlocked);
                    // The catalog's type decides, not the document's number, and the part count of
                    // anything but hair is ignored, matching what GetSkinData writes.
                    if (m->type == MakeupType::Hair) m->SetNumberPart(e.part);
                }
        Data::SetCurrentWomenHairId(hair);
        Data::SetCurrentWomenCheekId(cheek);
        Data::SetCurrentWomenLipId(lip);
        Data::SetCurrentWomenEyeShadowId(shadow);
        Data::SetCurrentWomenEyesId(eye);
        Data::SetCurrentWomenEyeBrowId(brows);
        Data::SetCurrentWomenLegHairId(legHair);
    };
}

// ---- rooms ----

std::string BackupAdapterRoomData::GetRoomData() {
    // One record per room, each with its own list of items and their levels. Both lists follow the
    // order of the catalog, but reading finds rooms and items by number, so the order carries no
    // meaning.
    OrderedJson list = OrderedJson::array();
    if (const RoomConfig* rooms = Rooms())
        for (const RoomData& room : rooms->rooms) {
            OrderedJson items = OrderedJson::array();
            for (const RoomItemData& item : room.elementsRoom)
                items.push_back({{"roomItemName", Number(item.name)}, {"currentLevel", item.CurrentLevel()}});
            list.push_back({{"roomName", Number(room.name)},
                            {"listRoomItemDataBackup", items},
                            {"isUnlocked", room.IsUnlocked()}});
        }
    // The current room is stored as text while the rooms in the list are numbers. The intro flag
    // is written as a constant false, and Read does not look at it.
    return Text({{"listRoomDataBackups", list}, {"currentRoom", Data::CurrentRoom()}, {"isShowIntroRoom3D", false}});
}

Apply BackupAdapterRoomData::Read(const std::string& text) {
    const Json d = Document(text);
    struct Room {
        int name;
        bool unlocked;
        std::vector<std::pair<int, int>> items;
    };
    std::vector<Room> rooms;
    for (const Json& r : ListOf(d, "listRoomDataBackups")) {
        // Starts with no items, which the inner loop then adds. A bad item fails the whole
        // document, not just its room.
        Room room{IntOf(r, "roomName"), BoolOf(r, "isUnlocked"), {}};
        for (const Json& i : ListOf(r, "listRoomItemDataBackup"))
            room.items.emplace_back(IntOf(i, "roomItemName"), IntOf(i, "currentLevel"));
        rooms.push_back(std::move(room));
    }
    // A room this version does not know would leave the room scene with nothing to show.
    RoomName current{};
    // The name is checked now and the outcome remembered. With an unknown or missing name the
    // device keeps its own current room.
    const bool knownRoom = engine::ParseEnum(TextOf(d, "currentRoom"), current);
    return [=] {
        // Placed before the catalog check, so the current room is restored even when there is no
        // room catalog.
        if (knownRoom) Data::SetCurrentRoom(engine::EnumName(current));
        const RoomConfig* config = Rooms();
        if (!config) return;
        for (const Room& r : rooms) {
            const RoomData* room = config->GetRoomData(static_cast<RoomName>(r.name));
            // A room the catalog lacks is skipped together with its items, and the loop goes on
            // with the next one.
            if (!room) continue;
            room->SetIsUnlocked(r.unlocked);
            // Items are looked up inside their own room, so the same item number may occur in
            // several rooms without a clash.
            for (const auto& [name, level] : r.items)
                if (const RoomItemData* item = room->GetElement(static_cast<RoomItemName>(name)))
                    item->SetCurrentLevel(level);
        }
    };
}

// ---- the lipstick challenge ----

std::string BackupAdapterChallengeData::GetChallengeData() {
    return Text({{"currentChallengeLipstickLevel", Data::CurrentChallengeLipstickLevel()},
                 {"currentChallengeLipstickProgress", Data::CurrentChallengeLipstickProgress()}});
}

// Both members are optional, so the text {} is a valid document; applying it sets level and
// progress to 0 and does not keep the device's values.
Apply BackupAdapterChallengeData::Read(const std::string& text) {
    const Json d = Document(text);
    const int level = IntOf(d, "currentChallengeLipstickLevel");
    const int progress = IntOf(d, "currentChallengeLipstickProgress");
    return [=] {
        Data::SetCurrentChallengeLipstickLevel(level);
        Data::SetCurrentChallengeLipstickProgress(progress);
    };
}

// ---- room quests ----

std::string BackupAdapterTaskData::GetTaskData() {
    OrderedJson list = OrderedJson::array();
    if (const TaskConfig* tasks = Tasks())
        for (const MainTask& quest : tasks->mainTaskData) {
            // Both levels use the name idTask: on the outside it is the quest's Identity(), inside
            // it is the step's own idTask.
            OrderedJson steps = OrderedJson::array();
            for (const MainTaskData& step : quest.mainTaskData)
                steps.push_back({{"idTask", step.idTask}, {"isClaimed", step.IsClaimed()}});
            list.push_back({{"idTask", quest.Identity()},
                            {"isClaimed", quest.IsClaimReward()},
                            {"listMainTaskDataBackups", steps}});
        }
    return Text({{"listMainTaskBackup", list}});
}

Apply BackupAdapterTaskData::Read(const std::string& text) {
    const Json d = Document(text);
    // Ids are texts here, unlike the numbered items and rooms, so quests and steps are found again
    // by exact spelling.
    struct Quest {
        std::string id;
        bool claimed;
        std::vector<std::pair<std::string, bool>> steps;
    };
    std::vector<Quest> quests;
    for (const Json& q : ListOf(d, "listMainTaskBackup")) {
        Quest quest{TextOf(q, "idTask"), BoolOf(q, "isClaimed"), {}};
        for (const Json& s : ListOf(q, "listMainTaskDataBackups"))
            quest.steps.emplace_back(TextOf(s, "idTask"), BoolOf(s, "isClaimed"));
        quests.push_back(std::move(quest));
    }
    return [=] {
        const TaskConfig* config = Tasks();
        // Quest state lives only behind the catalog, so without one there is nothing to restore.
        if (!config) return;
        for (const Quest& q : quests) {
            const MainTask* quest = config->GetMainTask(q.id);
            // A quest that is no longer in the catalog is dropped with its steps, since the steps
            // can only be reached through it.
            if (!quest) continue;
            quest->SetIsClaimReward(q.claimed);
            // Claimed flags are written both ways: a step claimed on this device but not in the
            // backup can be claimed again afterwards.
            for (const auto& [id, claimed] : q.steps)
                if (const MainTaskData* step = quest->GetMainTaskData(id)) step->SetIsClaimed(claimed);
        }
    };
}

// ---- the daily reward ----

std::string BackupAdapterDailyRewardData::GetDailyRewardData() {
    // The claim time travels as text made by stored::Date::Format, and Read needs the matching
    // Parse. Changing one without the other would make the times in stored backups unreadable.
    return Text({{"dailyRewardDayIndex", Data::DailyRewardDayIndex()},
                 {"lastDailyRewardClaimed", stored::Date::Format(Data::LastDailyRewardClaimed())}});
}

Apply BackupAdapterDailyRewardData::Read(const std::string& text) {
    const Json d = Document(text);
    const int day = IntOf(d, "dailyRewardDayIndex");
    // A date that does not read keeps the device's own, rather than a claim time nobody made.
    const auto claimed = stored::Date::Parse(TextOf(d, "lastDailyRewardClaimed"));
    return [=] {
        // The day index is restored even when the date did not read, so it may then stand beside
        // the device's own claim time.
        Data::SetDailyRewardDayIndex(day);
        if (claimed) Data::SetLastDailyRewardClaimed(*claimed);
    };
}

// ---- accessories ----

std::string BackupAdapterAccessoryData::GetSkinData() {
    // Built like the outfit list, with the accessory's own type numbers; an absent catalog again
    // gives an empty list.
    OrderedJson list = OrderedJson::array();
    if (const AccessoryConfig* accessories = Accessories())
        for (const AccessoryData& a : accessories->accessoryData)
            list.push_back({{"accessoryType", Number(a.type)}, {"id", a.id}, {"isUnlocked", a.IsUnlocked()}});
    return Text({{"listAccessoryDataBackup", list},
                 {"currentChokerId", Data::CurrentWomenChokerId()},
                 {"currentWingId", Data::CurrentWomenWingId()}});
}

Apply BackupAdapterAccessoryData::Read(const std::string& text) {
    const Json d = Document(text);
    std::vector<std::tuple<int, int, bool>> entries;
    for (const Json& e : ListOf(d, "listAccessoryDataBackup"))
        entries.emplace_back(IntOf(e, "accessoryType"), IntOf(e, "id"), BoolOf(e, "isUnlocked"));
    const int choker = IntOf(d, "currentChokerId"), wing = IntOf(d, "currentWingId");
    return [=] {
        // As with the outfits, unknown accessories are skipped and known ones may become locked
        // again. The choker and wing selections below do not depend on the catalog.
        if (const AccessoryConfig* accessories = Accessories())
            for (const auto& [type, id, unlocked] : entries)
                if (const AccessoryData* a = accessories->GetAccessoryData(static_cast<AccessoryType>(type), id))
                    a->SetIsUnlocked(unlocked);
        Data::SetCurrentWomenChokerId(choker);
        Data::SetCurrentWomenWingId(wing);
    };
}

// ---- the adapter ----

const std::vector<BackupDocument>& BackupAdapter::Documents() {
    // Built once, on the first call. Each row ties a key to its builder and its reader, so one new
    // row is enough for a document to be both saved and restored. The order of the rows is the
    // order in which documents are written and applied.
    static const std::vector<BackupDocument> documents{
        {BackupAdapterData::KEY_GAME_DATA_BACKUP, &BackupAdapterData::GetData, &BackupAdapterData::Read},
        {BackupAdapterSkinItemData::KEY_SKIN_ITEM_DATA_BACKUP, &BackupAdapterSkinItemData::GetSkinData,
         &BackupAdapterSkinItemData::Read},
        {BackupAdapterSkinMakeupData::KEY_SKIN_MAKEUP_DATA_BACKUP, &BackupAdapterSkinMakeupData::GetSkinData,
         &BackupAdapterSkinMakeupData::Read},
        {BackupAdapterRoomData::KEY_ROOM_DATA_BACKUP, &BackupAdapterRoomData::GetRoomData,
         &BackupAdapterRoomData::Read},
        {BackupAdapterChallengeData::KEY_CHALLENGE_DATA_BACKUP, &BackupAdapterChallengeData::GetChallengeData,
         &BackupAdapterChallengeData::Read},
        {BackupAdapterTaskData::KEY_TASK_DATA_BACKUP, &BackupAdapterTaskData::GetTaskData,
         &BackupAdapterTaskData::Read},
        {BackupAdapterDailyRewardData::KEY_DAILY_REWARD_DATA_BACKUP, &BackupAdapterDailyRewardData::GetDailyRewardData,
         &BackupAdapterDailyRewardData::Read},
        {BackupAdapterAccessoryData::KEY_ACCESSORY_DATA_BACKUP, &BackupAdapterAccessoryData::GetSkinData,
         &BackupAdapterAccessoryData::Read},
    };
    return documents;
}

// Takes a snapshot of the state at the time of the call; every document is included, even one
// whose lists are empty.
Entries BackupAdapter::BuildEntries() {
    Entries entries;
    for (const BackupDocument& document : Documents())
        entries.emplace_back(document.key, document.build());
    return entries;
}

// Reads all documents before applying any. If the fifth of the eight is damaged, the four
// functions already collected are thrown away and the device's state is unchanged.
bool BackupAdapter::ApplyEntries(const std::map<std::string, std::string>& entries) {
    std::vector<Apply> applies;
    for (const BackupDocument& document : Documents()) {
        const auto found = entries.find(document.key);
        // A missing document is no error. A backup without it restores the rest and leaves that
        // part of the game as it is.
        if (found == entries.end()) {
            engine::Log::Info("No game data");
            continue;
        }
        try {
            applies.push_back(document.read(found->second));
        } catch (const BadDocument& bad) {
            // Only BadDocument is handled here; any other exception passes to the caller, still
            // before anything has been applied.
            engine::Log::Warn("the backup's {} does not read ({}); nothing was restored", document.key, bad.what());
            return false;
        }
    }
    // Finding no known document counts as a failure, so an account without a backup is not
    // reported as restored.
    if (applies.empty()) {
        engine::Log::Warn("the backup holds none of the game's documents; nothing was restored");
        return false;
    }
    // Runs in the order of Documents(), so the game document with its account ids comes before the
    // skins, rooms and quests.
    for (const Apply& apply : applies)
        apply();
    return true;
}

void BackupAdapter::UpdateUserInternalData(const std::shared_ptr<platform::backend::Session>& session,
                                           const Done& onDone) {
    // Private permission keeps other players from reading the entries. The callbacks copy onDone,
    // because it arrives by reference and the answer may come after this function has returned.
    AuthService::WriteEntries(
        BuildEntries(), platform::backend::UserDataPermission::Private,
        [onDone](const nlohmann::json&) {
            engine::Log::Info("Successfully updated user data");
            if (onDone) onDone(true);
        },
        [onDone](const Tamsel::GameService::PlayFabError& error) {
            engine::Log::Warn("the backup was not written: {}", error.Report());
            if (onDone) onDone(false);
        },
        session);
}

void BackupAdapter::GetUserInternalData(std::shared_ptr<platform::backend::Session> session, const Done& onDone) {
    // The empty body names no keys, and GetUserData then returns all of the player's entries;
    // ApplyEntries picks out those it knows.
    Tamsel::GameService::Backend().Call(
        std::move(session), "GetUserData", Json::object(),
        [onDone](const Json& data) {
            engine::Log::Info("Got user data success ");
            // The answer holds a map from each key to a record, and the document text is that
            // record's Value member.
            const auto map = data.find("Data");
            if (map == data.end() || !map->is_object()) {
                engine::Log::Warn("No Ancestor");
                if (onDone) onDone(false);
                return;
            }
            std::map<std::string, std::string> entries;
            // A record without a text Value is left out and is then treated like a missing
            // document. Keys that do not belong to the game stay in the map unused, since
            // ApplyEntries only looks up its own.
            for (const auto& [key, record] : map->items())
                if (record.is_object() && record.contains("Value") && record["Value"].is_string())
                    entries[key] = record["Value"].get<std::string>();
            // The state is written during this call, so by the time onDone hears true, everything
            // except the delayed shape id is in place.
            const bool ok = ApplyEntries(entries);
            if (onDone) onDone(ok);
        },
        [onDone](const platform::backend::Error& error) {
            engine::Log::Warn("Got error retrieving user data: {}", error.Report());
            if (onDone) onDone(false);
        });
}

} // namespace game::BackupData
