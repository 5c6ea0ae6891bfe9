/*
 * Builds the view from its QML file at the first request, hands out the same one afterwards and
 * keeps it at the slot's size.
 */
#include "shell/navigation/LayoutSlot.h"

#include <QQmlEngine>

void LayoutSlot::SetViewClass(const QString& name) {
    viewClass = name;
    // The ending keeps `LayoutWalk::ShowPanel` from going into the slot's view.
    setObjectName(name + "ST");
}

View* LayoutSlot::Build() {
    if (!view) {
        QQmlComponent layout(qmlEngine(this), QUrl("qrc:/JuboLark/" + viewClass + "Layout.qml"));
        if (layout.isError()) throw Failure(layout.errorString());
        view = Spawn<View>(&layout);
        view->setObjectName(viewClass);
    }
    return view;
}

void LayoutSlot::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (view) view->setSize(now.size());
}
