/*
 * Checks the two fields, sends them over the socket or HTTP, and brings either reply to one
 * handler. On acceptance the handler clears the fields and runs the caller's action; the outcome
 * is shown in both cases.
 */
#include "accounts/signin/CredentialsForm.h"

#include "shell/Screens.h"

void CredentialsForm::Clear() {
    user->SetText({});
    password->SetText({});
}

void CredentialsForm::Submit(Transport transport, Action onSignedIn) {
    if (Busy().IsShown()) return;  // Enter still reaches the field under the overlay.
    if (user->Text().isEmpty() || password->Text().isEmpty())
        return Toast::Show("Veuillez compléter toutes les informations !");

    // Takes a function rather than the JSON, so that a body that cannot be parsed throws inside
    // the Guard below.
    const auto onReply = [this, onSignedIn](const std::function<Json()>& read) {
        Busy().Hide();
        SignIn::Reply reply;
        // If reading fails, `reply` keeps its default value and still goes through Accept and
        // ShowOutcome.
        Guard([&] { reply = SignIn::Reply::From(read()); });
        const bool accepted = SignIn::Accept(reply);
        if (accepted) {
            Clear();
            onSignedIn();
        }
        // Uses local values only, as `onSignedIn` may already have closed the view.
        SignIn::ShowOutcome(reply, accepted);
    };

    Busy().Show("Connexion en cours...");
    if (transport == Transport::Socket)
        Socket().Emit("api:login", {{"username", user->Text()}, {"password", password->Text()}}, this,
                      [onReply](const Json& reply) { onReply([&] { return reply; }); });
    else
        Http().SendHTTPRequest(
            "login", {{"username", user->Text()}, {"password", password->Text()}}, this,
            [onReply](const HTTPResponse& response) { onReply([&] { return response.AsJson(); }); });
}
