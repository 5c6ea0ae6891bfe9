/*
 * Generates triangle meshes and combines them. Sphere, Ring and Bar are all turned by Lathe: the
 * first two from a profile made by Arc, the last from a straight line that Append then puts in
 * place. Three entries of `indices` make a triangle, whose winding agrees with its normals, so a
 * change to one needs the same change to the other.
 */
#include "platform/physics/Mesh.h"

#include <QQuaternion>
#include <numbers>

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr int SmoothSides = 32, TubeSides = 8;

// Starts straight below the centre and swings outward and up, giving `steps` + 1 points. With
// radius 2 around the origin, a half turn runs from (0, -2) through (2, 0) to (0, 2).
std::vector<QVector2D> Arc(QVector2D center, float radius, float angle, int steps) {
    std::vector<QVector2D> points;
    for (int step = 0; step <= steps; ++step) {
        const float along = angle * step / steps;
        points.push_back(center + radius * QVector2D(std::sin(along), -std::cos(along)));
    }
    return points;
}

}  // namespace

Mesh Mesh::Quad(QVector3D center, QVector3D right, QVector3D up, QVector2D tiles) {
    // Corners 0 to 3 are the origin, right, up and the far one; the two triangles share the edge
    // from 1 to 2.
    Mesh mesh{{}, {0, 2, 1, 1, 2, 3}};
    for (const QVector2D corner : {QVector2D(0, 0), {1, 0}, {0, 1}, {1, 1}})
        mesh.vertices.push_back({center + right * (corner.x() - 0.5f) + up * (corner.y() - 0.5f),
                                 QVector3D::normal(up, right), corner * tiles});
    return mesh;
}

// Needs at least two points, since heights are shared out by dividing by `last`.
Mesh Mesh::Lathe(const std::vector<QVector2D>& profile, int sides, QVector2D tiles) {
    Mesh mesh;
    const int last = static_cast<int>(profile.size()) - 1;
    for (int row = 0; row <= last; ++row) {
        // Taken between the neighbouring points, for smooth shading; the first and last rows have
        // a neighbour on one side only.
        const QVector2D slope =
            (profile[std::min(row + 1, last)] - profile[std::max(row - 1, 0)]).normalized();
        // The last column repeats the first one's positions, so that the texture ends at its full
        // width there instead of running back to 0.
        for (int side = 0; side <= sides; ++side) {
            const QVector2D share(float(side) / sides, float(row) / last);
            const float angle = 2 * HalfTurn * share.x();
            const QVector3D outward(std::cos(angle), 0, std::sin(angle)), up(0, 1, 0);
            // A row holds `sides` + 1 vertices: with 8 sides, vertex 0 has vertex 9 above it.
            const auto here = static_cast<quint32>(mesh.vertices.size()), above = here + sides + 1;
            // The normal is the slope given a quarter turn: a wall going straight up, (0, 1),
            // faces outward, and a floor going outward, (1, 0), faces down.
            mesh.vertices.push_back({outward * profile[row].x() + up * profile[row].y(),
                                     outward * slope.y() - up * slope.x(), share * tiles});
            if (row < last && side < sides)
                mesh.indices.insert(mesh.indices.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    return mesh;
}

Mesh Mesh::Sphere(float radius) {
    return Lathe(Arc({}, radius, HalfTurn, SmoothSides / 2), SmoothSides);
}

Mesh Mesh::Ring(float radius, float thickness) {
    // A full circle beside the axis, whose last point meets its first and closes the tube.
    return Lathe(Arc({radius, 0}, thickness / 2, 2 * HalfTurn, TubeSides), SmoothSides);
}

Mesh Mesh::Bar(QVector3D from, QVector3D to, float thickness) {
    QMatrix4x4 placement;
    placement.translate(from);
    placement.rotate(QQuaternion::rotationTo({0, 1, 0}, to - from));
    // An open tube: its ends have no faces.
    const Mesh upright = Lathe({{thickness / 2, 0}, {thickness / 2, (to - from).length()}}, TubeSides);
    return Mesh().Append(upright, placement);
}

Mesh& Mesh::Append(const Mesh& other, const QMatrix4x4& placement) {
    // The inverse transpose keeps normals at right angles to their faces when the placement scales
    // the axes unevenly.
    const QMatrix4x4 forNormals = placement.inverted().transposed();
    // Must come before the vertices are added, while the size is still the offset: after 10
    // vertices, index 3 becomes 13.
    for (const quint32 index : other.indices) indices.push_back(index + vertices.size());
    for (const Vertex& vertex : other.vertices)
        vertices.push_back(
            {placement.map(vertex.position), forNormals.mapVector(vertex.normal).normalized(), vertex.uv});
    return *this;
}

void Mesh::TurnInsideOut() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    // Swapping two corners reverses a triangle's winding.
    for (size_t first = 0; first + 2 < indices.size(); first += 3)
        std::swap(indices[first], indices[first + 1]);
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    QVector3D low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex.position[axis]);
            high[axis] = std::max(high[axis], vertex.position[axis]);
        }
    }
    return {(low + high) / 2, high - low};
}
