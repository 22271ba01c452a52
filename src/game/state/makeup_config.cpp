/*
 * Reads and writes the state of hair and makeup records through Data and picks gifts from them.
 * For ownership and hair pieces, Data works on one selected record, so an accessor first writes
 * its identity to a selector and then reads or writes; those two steps must stay together. Several
 * of MakeupConfig's scans call these accessors and so move the selector as they go. An unlock is
 * stored first and then announced through Observer.
 */
#include "game/state/makeup_config.h"

#include "game/state/catalog.h"
#include "game/state/data.h"

#include <fmt/format.h>

namespace game {

namespace {

struct Slot {
    int (*get)();
    void (*set)(const int&);
};

// The enum's number is the row index, so the rows must follow the order of MakeupType: value 0
// gives the first row, 6 the last, and 7 gives nullptr. A negative value turns into a huge
// unsigned index and gives nullptr as well.
const Slot* SlotOf(MakeupType type) {
    static const Slot slots[] = {
        {&Data::CurrentWomenHairId, &Data::SetCurrentWomenHairId},
        {&Data::CurrentWomenCheekId, &Data::SetCurrentWomenCheekId},
        {&Data::CurrentWomenLipId, &Data::SetCurrentWomenLipId},
        {&Data::CurrentWomenEyesId, &Data::SetCurrentWomenEyesId},
        {&Data::CurrentWomenEyeShadowId, &Data::SetCurrentWomenEyeShadowId},
        {&Data::CurrentWomenEyeBrowId, &Data::SetCurrentWomenEyeBrowId},
        {&Data::CurrentWomenLegHairId, &Data::SetCurrentWomenLegHairId},
    };
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(slots) ? &slots[index] : nullptr;
}

// Id 12 gives "is_makeup_item_with_id_12_from_an_ended_event". The text is a save key, so changing
// it would leave marks already saved unread.
std::string EndedEventKey(const MakeupData& m) {
    return fmt::format("is_makeup_item_with_id_{}_from_an_ended_event", m.id);
}

} // namespace

bool MakeupData::IsUnlocked() const {
    Data::IdMakeupUnlocked = Identity();
    return Data::IsMakeupUnlocked();
}

// The flag is saved before the first event because listeners run inside Raise and may ask
// IsUnlocked. Writing false stores the flag and raises nothing.
void MakeupData::SetIsUnlocked(bool value) const {
    Data::IdMakeupUnlocked = Identity();
    Data::SetIsMakeupUnlocked(value);
    if (!value) return;
    (type == MakeupType::Hair ? Observer::AchieveHair : Observer::AchieveMakeup).Raise();
    Observer::UnlockMakeupDone.Raise();
    Observer::UnlockMakeupDoneParams.Raise(*this);
}

bool MakeupData::IsEquipped() const {
    const Slot* slot = SlotOf(type);
    return slot && slot->get() == id;
}

void MakeupData::SetIsEquipped(bool) const {
    if (const Slot* slot = SlotOf(type)) slot->set(id);
}

int MakeupData::NumberPart() const {
    if (type != MakeupType::Hair) return 0;
    Data::IdMakeupPartNumber = Identity();
    return Data::MakeupPartNumber();
}

// Writing 3 only stores the count; writing 4 stores it and then unlocks the hair, with the unlock
// events. A lower count written later leaves the hair owned.
void MakeupData::SetNumberPart(int value) const {
    if (type != MakeupType::Hair) return;
    Data::IdMakeupPartNumber = Identity();
    Data::SetMakeupPartNumber(value);
    if (value >= MakeupConfig::kHairParts) SetIsUnlocked(true);
}

bool MakeupData::IsItemOfEndedLimitedEvent() const { return Data::GetBool(EndedEventKey(*this), false); }
void MakeupData::SetIsItemOfEndedLimitedEvent(bool value) const { Data::SetBool(EndedEventKey(*this), value); }

const MakeupData* MakeupConfig::GetMakeupData(std::string_view identity) const {
    return catalog::First(makeUpData, [&](const MakeupData& m) { return m.Identity() == identity; });
}

const MakeupData* MakeupConfig::GetMakeupData(MakeupType type, int id) const {
    return catalog::First(makeUpData, [&](const MakeupData& m) { return m.type == type && m.id == id; });
}

std::vector<const MakeupData*> MakeupConfig::GetListMakeupData(MakeupType type) const {
    return catalog::Where(makeUpData, [&](const MakeupData& m) { return m.type == type; });
}

// Draws 0, 1 and 2 take the first candidate; 3 goes to Pick over the whole list, which still
// contains the first. A limited-event hair becomes a candidate only once it is marked as coming
// from an ended event.
const MakeupData* MakeupConfig::GetHairGift() const {
    constexpr int kOutcomes = 4, kFirstChances = 3; // three draws in four give the first candidate
    const auto candidates = catalog::Where(makeUpData, [](const MakeupData& m) {
        return m.type == MakeupType::Hair && !m.IsUnlocked() &&
               (m.IsItemOfEndedLimitedEvent() || m.buyType != BuyType::LimitedEvent);
    });
    if (engine::Random::Main().Range(0, kOutcomes) < kFirstChances && !candidates.empty()) return candidates.front();
    return catalog::Pick(candidates);
}

const MakeupData* MakeupConfig::GetEyeGift() const {
    return catalog::First(makeUpData, [](const MakeupData& m) { return m.type == MakeupType::Eye && !m.IsUnlocked(); });
}

const MakeupData* MakeupConfig::GetLipstickGift() const {
    return catalog::Pick(
        catalog::Where(makeUpData, [](const MakeupData& m) { return m.type == MakeupType::Lips && !m.IsUnlocked(); }));
}

// A price equal to the coins counts: with 500 coins, a locked item priced at 500 shows the notice.
bool MakeupConfig::IsShowNotify() const {
    const int coins = Data::CurrencyTotal();
    return catalog::First(makeUpData, [&](const MakeupData& m) {
               return !m.IsUnlocked() && m.buyType == BuyType::BuyMoney && m.money <= coins;
           }) != nullptr;
}

int MakeupConfig::GetNumberAchieveHair() const {
    return catalog::Count(makeUpData, [](const MakeupData& m) { return m.type == MakeupType::Hair && m.IsUnlocked(); });
}

int MakeupConfig::GetNumberAchieveMakeup() const {
    return catalog::Count(makeUpData, [](const MakeupData& m) { return m.type != MakeupType::Hair && m.IsUnlocked(); });
}

// Ownership is not checked first, so listeners already subscribed hear the unlock events for each
// default item on each call.
void MakeupConfig::Initialize() const {
    for (const MakeupData& m : makeUpData)
        if (m.buyType == BuyType::Default) m.SetIsUnlocked(true);
}

void MakeupConfig::UnlockAllSkins() const {
    for (const MakeupData& m : makeUpData)
        m.SetIsUnlocked(true);
}

void MakeupData::Describe(engine::Type<MakeupData>& type) {
    type.Field("buyType", &MakeupData::buyType)
        .Field("icon", &MakeupData::icon)
        .Field("money", &MakeupData::money)
        .Field("limitedEventType", &MakeupData::limitedEventType);
}

void MakeupConfig::Describe(engine::Type<MakeupConfig>& type) { type.Field("makeUpData", &MakeupConfig::makeUpData); }

ENGINE_TYPE(MakeupData, MakeupIdentity)
ENGINE_TYPE(MakeupConfig)

} // namespace game
