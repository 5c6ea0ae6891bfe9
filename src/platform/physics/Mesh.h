#pragma once

#include <QMatrix4x4>
#include <QVector2D>
#include <vector>

/// A box along the axes.
struct Bounds {
    QVector3D center, size;
};

/// Triangles, in metres, that can be both drawn and collided with.
struct Mesh {
    struct Vertex {
        QVector3D position, normal;
        QVector2D uv;
    };
    std::vector<Vertex> vertices;
    std::vector<quint32> indices;

    /// A picture's face: `right` and `up` are its sides, and a texture repeats `tiles` times along them.
    static Mesh Quad(QVector3D center, QVector3D right, QVector3D up, QVector2D tiles = {1, 1});
    /// A profile of (radius, height) points, given from the bottom up, turned around the y axis.
    static Mesh Lathe(const std::vector<QVector2D>& profile, int sides, QVector2D tiles = {1, 1});
    static Mesh Sphere(float radius);
    /// Lies flat.
    static Mesh Ring(float radius, float thickness);
    static Mesh Bar(QVector3D from, QVector3D to, float thickness);

    Mesh& Append(const Mesh& other, const QMatrix4x4& placement = {});
    /// Every face then looks the other way.
    void TurnInsideOut();
    Bounds GetBounds() const;
};
