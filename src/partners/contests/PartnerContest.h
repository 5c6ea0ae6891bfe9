#pragma once

#include "partners/contests/ContestRecord.h"

/// A prize draw of a partner space, entered with bananas, on the spot, or by a ball game.
struct PartnerContest : ContestRecord {
    bool IsBallGame() const { return type != "Normal"; }
    Sprite GetSpriteImageAsync() const;
    void OnObjectLoadedCallback() const;

    /// A list's tile, from a `ContestTile` template. Unless `fromHome`, it has no status, no mark of the
    /// space and no tap.
    Button* SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate, bool fromHome) const;
    /// A carousel's tile, from a `ContestCarouselTile` template; `offswitch` tells whether it starts active.
    Button* SpawnInCarousel(SceneObject* parent, QQmlComponent* tileTemplate, bool offswitch) const;

private:
    Button* SpawnTile(SceneObject* parent, QQmlComponent* tileTemplate) const;
    void OnTap() const;
    void localisedEvent() const;
    void StartAR() const;
};
BOOST_DESCRIBE_STRUCT(PartnerContest, (ContestRecord), ())
