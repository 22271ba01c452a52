/*
 * Resolves background names to sprites and gathers the textures behind them, both straight from
 * ListBackgrounDatas. Results share ownership with the list, so a picture stays alive while a
 * caller holds it.
 */
#include "game/state/background_config.h"

#include "engine/core/log.h"
#include "game/state/catalog.h"

namespace game {

std::shared_ptr<engine::Sprite> BackgroundConfig::GetImageBGbyName(BackgroundName name) const {
    const BackgrounData* entry =
        catalog::First(ListBackgrounDatas, [&](const BackgrounData& b) { return b.bgName == name; });
    if (!entry) {
        engine::Log::Error("no background named {} in the background list", engine::EnumName(name));
        return nullptr;
    }
    // Can still be nullptr, without a log line, when the entry exists but has no sprite.
    return entry->imageBg;
}

std::vector<std::shared_ptr<engine::Texture>> BackgroundConfig::Pictures() const {
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    // Entries lacking a sprite or texture are skipped, so positions in the result need not match
    // the list; a texture used by two entries appears twice.
    for (const BackgrounData& entry : ListBackgrounDatas)
        if (entry.imageBg && entry.imageBg->GetTexture()) pictures.push_back(entry.imageBg->GetTexture());
    return pictures;
}

void BackgrounData::Describe(engine::Type<BackgrounData>& type) {
    type.Field("bgName", &BackgrounData::bgName).Field("imageBg", &BackgrounData::imageBg);
}
void BackgroundConfig::Describe(engine::Type<BackgroundConfig>& type) {
    type.Field("ListBackgrounDatas", &BackgroundConfig::ListBackgrounDatas);
}

ENGINE_TYPE(BackgrounData)
ENGINE_TYPE(BackgroundConfig)

} // namespace game
