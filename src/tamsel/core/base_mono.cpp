#include "tamsel/core/base_mono.h"

namespace Tamsel {

void BaseMono::OnEnable() {
    if (cachedTransform_ == nullptr) cachedTransform_ = &transform();
    OnEnabled();
    Runtime::AddTick(this);
    Runtime::AddFixedTick(this);
    Runtime::AddLateTick(this);
}

void BaseMono::OnDisable() {
    Runtime::RemoveTick(this);
    Runtime::RemoveFixedTick(this);
    Runtime::RemoveLateTick(this);
    OnDisabled();
}

} // namespace Tamsel
