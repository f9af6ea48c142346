#pragma once

#include "engine/physics/Collider.h"

/// The whole cell that a footprint part stands on, kept in step as its piece moves.
class IsoCellQuadFitter : public engine::Component {
public:
    int cellX = 0, cellY = 0;
};

/// One part of a piece's footprint: its collider's points are where the piece stands.
class IsoNudgeByGrid : public engine::Component {
public:
    /// The collider on this object when not set.
    engine::Ref<engine::PolygonCollider> polygonCollider2D;
    engine::Ref<IsoCellQuadFitter> isoCellQuadFitter;

    engine::PolygonCollider* Outline() const {
        return polygonCollider2D ? polygonCollider2D.Get() : Get<engine::PolygonCollider>();
    }
};
