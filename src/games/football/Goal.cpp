/*
 * Builds the goal as two meshes, each with its own collider, because the net and the posts need
 * different surfaces: one catches the ball, the other bounces it. The object stands on the goal
 * line, and the net reaches `Depth` behind it.
 */
#include "games/football/Goal.h"

#include "games/football/Pitch.h"

namespace {

constexpr QVector3D Across(0, 0, Pitch::GoalWidth), Height(0, Pitch::GoalHeight, 0),
    Depth(Pitch::GoalDepth, 0, 0);
constexpr float PostThickness = 0.18f, MeshSize = 0.36f;
constexpr Collider::Surface Metal{0.5f, 0.2f}, Cord{.catches = true};

Mesh Panel(QVector3D center, QVector3D right, QVector3D up) {
    return Mesh::Quad(center, right, up, QVector2D(right.length(), up.length()) / MeshSize);
}

/// Seen from outside.
Mesh Net() {
    return Panel(Depth + Height / 2, Across, Height)
        .Append(Panel(Depth / 2 + Height, -Across, Depth))
        .Append(Panel((Depth + Height + Across) / 2, -Depth, Height))
        .Append(Panel((Depth + Height - Across) / 2, Depth, Height));
}

Mesh Posts() {
    const QVector3D overhang(0, 0, PostThickness / 2);
    // Half a thickness more at each end, 0.09, brings the bar flush with the outer sides of the
    // posts.
    Mesh posts = Mesh::Bar(Height - Across / 2 - overhang, Height + Across / 2 + overhang, PostThickness);
    for (const QVector3D foot : {Across / 2, -Across / 2})
        posts.Append(Mesh::Bar(foot, foot + Height, PostThickness));
    return posts;
}

}  // namespace

Goal::Goal(World& world) : WorldObject("Goal", &world.root, {Pitch::GoalLine, 0, 0}, Net()) {
    // Done before the collider is added, since that one takes the object's own mesh.
    mesh.TurnInsideOut();
    world.AddCollider(this, Collider::OwnMesh{}, Cord);
    world.AddCollider(new WorldObject("Posts", this, {}, Posts()), Collider::OwnMesh{}, Metal);
}
