#pragma once

#include "platform/net/HttpTransport.h"
#include "shell/link/Asker.h"
#include "shell/link/RequestResult.h"
#include "shell/util/Singleton.h"

/// One form field.
struct HTTPData {
    QString Key, Value;

    /// Pairs a flat list of key, value, key, value...; an odd last text is dropped.
    static std::vector<HTTPData> AsArray(const QStringList& keyvalues);
};

/// Posts the app's requests. One that gets no response at all is sent again, less and less often.
/// A callback falls silent when its asker no longer listens; without one the reply is ignored.
class HTTPManager : public SceneObject, public Singleton<HTTPManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void(const HTTPResponse&)>;

    void SendHTTPRequest(const QString& name, const std::vector<HTTPData>& datas, Asker asker = {},
                         Callback callback = {});
    /// What the callback throws is shown as a toast.
    void SendHTTPRequestAsJSON(const QString& name, const Json& data, Asker asker = {},
                               Callback callback = {});

protected:
    void Awake() override { Register(); }

private:
    struct Request;
    void Send(std::shared_ptr<Request> request, Seconds resendDelay);
};

inline HTTPManager& Http() {
    return *HTTPManager::Instance();
}
