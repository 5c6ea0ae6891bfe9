import QtQuick
import QtQuick3D
import JuboLark

// Draws a world object, and nothing while there is none.
Model {
    id: model

    property WorldObject object
    /// The object whose mesh is drawn, for things that come and go.
    property WorldObject look: object
    /// A picture of the assets' "textures" folder.
    property string texture: "plain"
    property alias color: material.diffuseColor
    /// Without light, the texture's own shading is shown, which costs far less.
    property bool lit: false

    visible: object?.shown ?? false
    position: object?.viewPosition ?? Qt.vector3d(0, 0, 0)
    rotation: object?.viewRotation ?? Qt.quaternion(1, 0, 0, 0)
    opacity: object?.opacity ?? 1
    geometry: look.geometry as Geometry
    materials: DefaultMaterial {
        id: material

        lighting: model.lit ? DefaultMaterial.FragmentLighting : DefaultMaterial.NoLighting
        cullMode: model.lit ? Material.BackFaceCulling : Material.NoCulling
        diffuseMap: Texture {
            source: "qrc:/assets/textures/" + model.texture + ".png"
            generateMipmaps: true
            mipFilter: Texture.Linear
        }
    }
}
