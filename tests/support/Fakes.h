#pragma once

#include <deque>

#include "platform/net/HttpTransport.h"
#include "platform/net/SocketLink.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"

/// Holds the app's requests until the test answers them.
class FakeHttp : public HttpTransport {
public:
    struct Request {
        QString name;
        bool isForm = false;
        /// The JSON body, or the form's fields as an object of texts.
        Json body;
        Completion done;
        Seconds patience{};
        Connection connection{};

        void Reply(const Json& reply) const { ReplyRaw(PrintJson(reply).toUtf8()); }
        void ReplyRaw(const QByteArray& text, int status = 200) const;
        /// As a stopped server: the request surely never left.
        void GiveNoResponse() const { done({}); }
        /// Sent whole, then the connection broke or stayed silent too long: the server may have carried it
        /// out.
        void Lose() const { done({std::nullopt, true}); }
    };

    /// Removes the oldest unanswered request of that name. Throws when there is none.
    Request Take(const QString& name);
    /// Answers that request and gives its body.
    Json Reply(const QString& name, const Json& reply);
    /// How many requests of that name are unanswered.
    int Count(const QString& name) const;

    void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Seconds patience,
              Connection connection, Completion done) override;
    void Get(const QUrl& url, Completion done) override;

    std::deque<Request> pending;
};

/// Records the app's emits, and lets the test speak for the server.
class FakeSocket : public SocketLink {
public:
    struct Emitted {
        QString name;
        Json data;
        /// While it waits for the connection.
        std::optional<Queued> queued = {};
    };

    /// Removes the oldest emit of that name and gives its fields, the two credentials left out.
    /// Throws when there is none.
    Json Take(const QString& name);
    /// Answers that emit and gives its fields.
    Json Reply(const QString& name, const Json& reply);
    void Push(const QString& name, const Json& data = Json::object(), const QByteArrayList& attachments = {});
    int Count(const QString& name) const;
    void SetConnected(bool value);

    void Open(const SocketOptions&) override {}
    bool IsConnected() const override { return connected; }
    void Reconnect() override;
    std::optional<Queued> Emit(const QString& event, const QString& argument, WhenDown whenDown) override;
    bool Withdraw(Queued withdrawn) override;

    /// What was sent, and what waits for the connection to leave.
    std::deque<Emitted> emitted;
    int reconnections = 0;

private:
    bool connected = true;
    Queued lastQueued = 0;
};

class FakeAnalytics : public Analytics {
public:
    /// The parameters of each event of that name.
    std::vector<Json> Events(const QString& name) const;
    int Count(const QString& name) const { return static_cast<int>(Events(name).size()); }

    std::vector<std::pair<QString, Json>> events;
    QMap<QString, QString> properties;

protected:
    void RecordEvent(const QString& name, const Json& parameters) override {
        events.emplace_back(name, parameters);
    }
    void RecordProperty(const QString& name, const QString& value) override { properties[name] = value; }
};

class FakeApplication : public Application {
public:
    FakeApplication() { version = "1.0.0"; }
    void OpenURL(const QString& url) override { openedUrls << url; }
    void Quit() override { hasQuit = true; }
    bool HasNetwork() const override { return hasNetwork; }

    QStringList openedUrls;
    bool hasQuit = false, hasNetwork = true;
};
