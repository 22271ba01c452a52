#pragma once
/// The pictures behind the levels, by name.
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "game/state/types.h"

#include <memory>
#include <vector>

namespace game {

struct BackgrounData {
    BackgroundName bgName = BackgroundName::SalonBathroom1;
    std::shared_ptr<engine::Sprite> imageBg;

    static void Describe(engine::Type<BackgrounData>& type);
};

struct BackgroundConfig {
    std::vector<BackgrounData> ListBackgrounDatas;

    /// The picture of that name. A name without an entry is a content fault: it is logged as an error and
    /// answers nullptr.
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetImageBGbyName(BackgroundName name) const;
    /// Every picture it lists.
    [[nodiscard]] std::vector<std::shared_ptr<engine::Texture>> Pictures() const;

    static void Describe(engine::Type<BackgroundConfig>& type);
};

} // namespace game
