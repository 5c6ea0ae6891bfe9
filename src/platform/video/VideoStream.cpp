/*
 * Builds a stream from its QML layout in the player's engine; a layout that yields none throws
 * with its errors.
 */
#include "platform/video/VideoStream.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/loop/Failure.h"

VideoStream* MultimediaDecoder::CreateStream(QQuickItem* player) {
    QQmlComponent layout(qmlEngine(player), QUrl("qrc:/JuboLark/MultimediaStream.qml"));
    auto* stream = qobject_cast<VideoStream*>(layout.create());
    if (!stream) throw Failure(layout.errorString());
    return stream;
}
