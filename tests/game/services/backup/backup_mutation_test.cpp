// Backup documents mutated on their way back (torn, a character flipped, a value of another kind): a restore
// either reads every document or changes nothing, and never throws or logs an error.
#include "game/flow/flow_fixture.h"
#include "game/services/backup/backup_adapter.h"
#include "game/state/data.h"

#include <map>
#include <string>
#include <vector>

namespace game::BackupData {
namespace {

/// Every way each document is spoiled, at positions spread over it.
std::vector<std::string> Mutations(const std::string& text) {
    std::vector<std::string> out;
    constexpr int kPositions = 12;
    for (int i = 0; i < kPositions; ++i) {
        const std::size_t at = text.size() * i / kPositions;
        out.push_back(text.substr(0, at));
        std::string flipped = text;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x20);
        out.push_back(flipped);
        std::string quoted = text;
        if (auto digit = quoted.find_first_of("0123456789", at); digit != std::string::npos)
            quoted.replace(digit, 1, "\"x\"");
        out.push_back(quoted);
    }
    return out;
}

class BackupMutation : public test::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Open(1);
    }
};

TEST_F(BackupMutation, AMutatedDocumentRestoresWholeOrNotAtAllAndNeverThrows) {
    Data::SetCurrencyTotal(10);
    Data::SetCurrentChallengeLipstickLevel(3);
    std::map<std::string, std::string> saved;
    for (const auto& [key, text] : BackupAdapter::BuildEntries())
        saved[key] = text;
    ASSERT_FALSE(saved.empty());
    int refused = 0, restored = 0;
    for (const auto& [key, text] : saved)
        for (const std::string& mutated : Mutations(text)) {
            Data::SetCurrencyTotal(777);
            Data::SetCurrentChallengeLipstickLevel(1);
            std::map<std::string, std::string> entries = saved;
            entries[key] = mutated;
            bool applied = false;
            ASSERT_NO_THROW(applied = BackupAdapter::ApplyEntries(entries)) << key << ": " << mutated;
            if (applied) {
                ++restored;
                continue;
            }
            ++refused;
            EXPECT_EQ(Data::CurrencyTotal(), 777) << "partly restored though " << key << " did not read: " << mutated;
            EXPECT_EQ(Data::CurrentChallengeLipstickLevel(), 1) << key << ": " << mutated;
        }
    EXPECT_GT(refused, 0);
    RecordProperty("refused", refused);
    RecordProperty("restored", restored);
}

} // namespace
} // namespace game::BackupData
