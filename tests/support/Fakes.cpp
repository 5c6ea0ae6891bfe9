/*
 * Stands in for the app's network and analytics, so that a test can play the server. What the app
 * sends joins the back of a queue, and the test takes entries out by name, oldest first. An answer
 * runs the app's own callback or event handlers within the call, then the events they posted, so
 * its effects can be checked on the next line.
 */
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

template <class Entry>
Entry TakeNamed(std::deque<Entry>& entries, const QString& name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        QStringList names;
        for (const Entry& entry : entries) names << entry.name;
        throw Failure("The app has not sent " + name + "; waiting are: " + names.join(", "));
    }
    // Moved out before the erase, which destroys the entry and makes `found` invalid.
    Entry entry = std::move(*found);
    entries.erase(found);
    return entry;
}

}  // namespace

void FakeHttp::Request::ReplyRaw(const QByteArray& text, int status) const {
    done({HTTPResponse{status, text}});
    QCoreApplication::sendPostedEvents();
}

FakeHttp::Request FakeHttp::Take(const QString& name) {
    return TakeNamed(pending, name);
}

Json FakeHttp::Reply(const QString& name, const Json& reply) {
    // Leaves the queue before it is answered, so a request of the same name sent by the callback
    // waits as a new one.
    const Request request = Take(name);
    request.Reply(reply);
    return request.body;
}

int FakeHttp::Count(const QString& name) const {
    return static_cast<int>(std::ranges::count(pending, name, &Request::name));
}

void FakeHttp::Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Seconds patience,
                    Connection connection, Completion done) {
    // Any type but exactly this one is read as a form: "a=1&b=x%20y" becomes {"a": "1", "b": "x
    // y"}, and of a repeated key the last value stays.
    const bool isForm = contentType != "application/json";
    Json fields = isForm ? Json::object() : ParseJson(body);
    if (isForm)
        for (const auto& [key, value] : QUrlQuery(QString(body)).queryItems(QUrl::FullyDecoded))
            fields[key.toStdString()] = value;
    // The name is what follows "/api/" in the path: "/api/user/login" gives "user/login". `Get`
    // keeps the whole path instead.
    pending.push_back(
        {url.path().section("/api/", 1), isForm, fields, std::move(done), patience, connection});
}

void FakeHttp::Get(const QUrl& url, Completion done) {
    pending.push_back({url.path(), false, Json(), std::move(done)});
}

Json FakeSocket::Take(const QString& name) {
    Json data = TakeNamed(emitted, name).data;
    data.erase("appToken");
    data.erase("appUUID");
    return data;
}

Json FakeSocket::Reply(const QString& name, const Json& reply) {
    Json data = Take(name);
    Push(name, reply);
    return data;
}

void FakeSocket::Push(const QString& name, const Json& data, const QByteArrayList& attachments) {
    SocketEvent event{name};
    event.argument = data;
    event.attachments = attachments;
    OnEvent.Raise(event);
    QCoreApplication::sendPostedEvents();
}

int FakeSocket::Count(const QString& name) const {
    return static_cast<int>(std::ranges::count(emitted, name, &Emitted::name));
}

void FakeSocket::SetConnected(bool value) {
    connected = value;
    // Once connected, waiting emits count as sent: they stay in the queue but lose their number,
    // so `Withdraw` no longer finds them.
    if (connected)
        for (Emitted& sent : emitted) sent.queued.reset();
    OnEvent.Raise({connected ? "connect" : "disconnect"});
}

void FakeSocket::Reconnect() {
    ++reconnections;
    SetConnected(false);
    SetConnected(true);
}

std::optional<SocketLink::Queued> FakeSocket::Emit(const QString& event, const QString& argument,
                                                   WhenDown whenDown) {
    if (!connected && whenDown == WhenDown::Drop) return std::nullopt;
    // Only an emit made while down uses up a number: two of them get 1 and 2.
    const auto queued = connected ? std::nullopt : std::optional(++lastQueued);
    emitted.push_back({event, ParseJson(argument), queued});
    return queued;
}

bool FakeSocket::Withdraw(Queued withdrawn) {
    // An emit with no number equals no `withdrawn`, so what was already sent is never removed.
    return std::erase_if(emitted, [withdrawn](const Emitted& sent) { return sent.queued == withdrawn; }) > 0;
}

std::vector<Json> FakeAnalytics::Events(const QString& name) const {
    std::vector<Json> found;
    for (const auto& [eventName, parameters] : events)
        if (eventName == name) found.push_back(parameters);
    return found;
}
