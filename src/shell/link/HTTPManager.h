#pragma once

#include <set>

#include "platform/net/HttpTransport.h"
#include "shell/link/Asker.h"
#include "shell/link/Effects.h"
#include "shell/link/RequestResult.h"
#include "shell/link/UserRefresh.h"
#include "shell/util/Singleton.h"

/// One form field.
struct HTTPData {
    QString Key, Value;

    /// Pairs a flat list of key, value, key, value...; an odd last text is dropped.
    static std::vector<HTTPData> AsArray(const QStringList& keyvalues);
};

/// Posts the app's requests. One that gets no response is sent again, less and less often, when it is a read
/// or surely never left. A change that may have reached the server is never sent again: it waits minutes
/// while its connection holds, and when it is given up its outcome is unknown, which `UserRefresh` settles.
/// A change that never left is sent again only while its asker listens, and within `ChangePatience` of its
/// first sending; then it ends as not done (`UserRefresh::NeverSent`).
/// A read is given up `ReadPatience` after it was first sent (`Asker::GiveUp`), and a response that comes
/// later is ignored. A callback falls silent when its asker no longer listens; without one the reply is
/// ignored.
class HTTPManager : public SceneObject, public Singleton<HTTPManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void(const HTTPResponse&)>;

    /// With `settle`, the asker ends a change of unknown outcome itself, once the player's record is fresh.
    void SendHTTPRequest(const QString& name, const std::vector<HTTPData>& datas, Asker asker = {},
                         Callback callback = {}, UserRefresh::Settle settle = {});
    /// What the callback throws is shown as a toast. `settle` as for a form.
    void SendHTTPRequestAsJSON(const QString& name, const Json& data, Asker asker = {},
                               Callback callback = {}, UserRefresh::Settle settle = {});

    /// In real time, since when the server has left the posts without a response: the first sending of
    /// the oldest one still waiting, or the last response if that came later. None while none waits.
    std::optional<Seconds> SilentSince() const;
    /// In real time, when the server last answered a post.
    Seconds LastResponse() const { return lastResponse; }
    /// Raised when a post starts waiting, and when one gets its response or is given up.
    Event<> OnWaitingChanged;

protected:
    void Awake() override { Register(); }

private:
    struct Request;
    void Begin(std::shared_ptr<Request> request);
    void Send(std::shared_ptr<Request> request, Seconds resendDelay);
    void StopWaiting(const Request& request);
    /// Its response has not come in time: it is no longer sent, and its asker is told.
    void GiveUp(Request& request);
    /// A change that never left is no longer sent, and ends as not done.
    void EndNeverSent(Request& request);

    /// When each post that waits was first sent.
    std::multiset<Seconds> waiting;
    Seconds lastResponse{};
};

inline HTTPManager& Http() {
    return *HTTPManager::Instance();
}
