#pragma once

#include "partners/contests/ContestRecord.h"

/// A prize draw of the whole product. Whatever its `type`, it is entered with bananas.
struct Contest : ContestRecord {
    Sprite GetSpriteImageAsync() const;
    /// A list's tile, from a `ContestTile` template. Unless `fromHome`, it has no status and no tap.
    Button* SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate, bool fromHome) const;

private:
    void OnTap() const;
};
BOOST_DESCRIBE_STRUCT(Contest, (ContestRecord), ())
