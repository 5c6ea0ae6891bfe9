/*
 * Keeps a tree of transforms and hands the view a mirrored form of it. World positions and
 * rotations are worked out by climbing the parents at each read, while setters turn world values
 * into local ones and announce changes down the tree. Geometry builds a Quick 3D buffer from the
 * mesh on first read and keeps it.
 */
#include "platform/physics/WorldObject.h"

#include <QtQuick3D/QQuick3DGeometry>

namespace {

constexpr QVector3D ToView(1, 1, -1);

template <class T>
QByteArray Bytes(const std::vector<T>& values) {
    return QByteArray(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

}  // namespace

WorldObject::WorldObject(const QString& name, WorldObject* parent, QVector3D position, Mesh shape)
    : QObject(parent), mesh(std::move(shape)), localPosition(position) {
    setObjectName(name);
}

void WorldObject::SetPosition(QVector3D value) {
    SetLocalPosition(Parent() ? Parent()->LocalToWorld().inverted().map(value) : value);
}

void WorldObject::SetRotation(const QQuaternion& value) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out.
    SetLocalRotation(Parent() ? Parent()->Rotation().conjugated() * value : value);
}

QMatrix4x4 WorldObject::LocalToWorld() const {
    QMatrix4x4 matrix = Parent() ? Parent()->LocalToWorld() : QMatrix4x4();
    // The last call applies to a point first: it is scaled, then turned, then shifted into the
    // parent's space.
    matrix.translate(localPosition);
    matrix.rotate(localRotation);
    matrix.scale(localScale);
    return matrix;
}

void WorldObject::Destroy() {
    SetActive(false);
    deleteLater();
}

void WorldObject::Announce() {
    emit changed();
    // A child's world place follows its parent's, so its readers must be told too.
    for (WorldObject* child : Children()) child->Announce();
}

QVector3D WorldObject::ViewPosition() const {
    return Position() * ToView;
}

QQuaternion WorldObject::ViewRotation() const {
    const QQuaternion rotation = Rotation();
    // Mirroring z keeps turns about z and reverses those about x and y: a vector part (a, b, c)
    // becomes (-a, -b, c).
    return {rotation.scalar(), -rotation.vector() * ToView};
}

QObject* WorldObject::Geometry() {
    if (geometry) return geometry;

    QMatrix4x4 mirror;
    mirror.scale(ToView);
    Mesh seen = Mesh().Append(mesh, mirror);
    for (size_t first = 0; first < seen.indices.size(); first += 3)  // A mirror reverses the winding.
        std::swap(seen.indices[first], seen.indices[first + 1]);
    const Bounds bounds = seen.GetBounds();

    using Attribute = QQuick3DGeometry::Attribute;
    auto* built = new QQuick3DGeometry;
    // As a child it is freed with this object.
    built->setParent(this);
    built->setStride(sizeof(Mesh::Vertex));
    built->setVertexData(Bytes(seen.vertices));
    built->setIndexData(Bytes(seen.indices));
    built->setBounds(bounds.center - bounds.size / 2, bounds.center + bounds.size / 2);
    built->addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, position), Attribute::F32Type);
    built->addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, normal), Attribute::F32Type);
    built->addAttribute(Attribute::TexCoordSemantic, offsetof(Mesh::Vertex, uv), Attribute::F32Type);
    built->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    return geometry = built;
}
