#pragma once

#include <QVector3D>
#include <optional>

/// A half-line; `direction` has length 1.
struct Ray {
    QVector3D origin, direction;
};

struct Plane {
    QVector3D normal, point;

    /// Where the ray meets the plane; none when it runs along it or away from it.
    std::optional<QVector3D> Raycast(const Ray& ray) const {
        const float approach = QVector3D::dotProduct(ray.direction, normal);
        if (qFuzzyIsNull(approach)) return std::nullopt;
        const float distance = QVector3D::dotProduct(point - ray.origin, normal) / approach;
        return distance < 0 ? std::nullopt : std::optional(ray.origin + ray.direction * distance);
    }
};
