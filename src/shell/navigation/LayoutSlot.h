#pragma once

#include "shell/navigation/Panel.h"

/// The place of one screen or modal in the main scene. Its insides are built at first use.
class LayoutSlot : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// The class of the screen or modal. The slot is named after it, so the navigation's walks find it.
    Q_PROPERTY(QString view READ ViewClass WRITE SetViewClass REQUIRED)

public:
    LayoutSlot() { SetDrawn(false); }

    QString ViewClass() const { return viewClass; }
    /// Throws when the layout cannot be built.
    View* Build();
    /// None before first use.
    View* Built() const { return view; }

protected:
    void PrepareSpawned(QQuickItem* layout) override { layout->setSize(size()); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void SetViewClass(const QString& name);

    QString viewClass;
    View* view = nullptr;
};
