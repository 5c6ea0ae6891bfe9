// The libraries' headers that nearly every source file needs.

#include <QColor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <any>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <coroutine>
#include <nlohmann/json.hpp>

/// Never called. It has the JSON tree's templates instantiated here, once, instead of in every source file.
inline bool InstantiateJsonTree() {
    nlohmann::ordered_json tree{{"number", 1}, {"flag", true}, {"text", ""}};
    tree["copy"] = tree;
    return tree.contains("text") && tree.dump() == "" && tree == tree.at("copy");
}
