#include "accounts/signin/SignIn.h"

#include "shell/MainManager.h"
#include "shell/Screens.h"
#include "shell/loading/LoadingPanel.h"

namespace {

constexpr auto SignInFailed = "La connexion a échoué. Veuillez réessayer plus tard";

/// The message of a success that could not be used is no reason.
QString ReasonOr(const SignIn::Reply& reply, const QString& ownWords) {
    return reply.success || reply.message.isEmpty() ? ownWords : reply.message;
}

}  // namespace

SignIn::Reply SignIn::Read(const HTTPResponse& response) {
    Reply reply;
    Guard([&] { reply = Reply::From(response.AsJson()); });
    return reply;
}

bool SignIn::Store(const Reply& reply) {
    const QStringList parts = reply.data.split("###");
    if (!reply.success || parts.size() < 2 || parts[0].isEmpty() || parts[1].isEmpty()) return false;
    Config().appToken = parts[0];
    Config().appUUID = parts[1];
    return true;
}

bool SignIn::Accept(const Reply& reply) {
    if (!Store(reply)) return false;
    Config().appConnected = true;
    return true;
}

bool SignIn::AcceptOutside(const Reply& reply) {
    if (ShowBanOrMaintenance(reply.message)) return false;
    const bool accepted = Accept(reply);
    Toast::Show(accepted ? reply.message : ReasonOr(reply, AuthenticationFailed));
    return accepted;
}

std::optional<bool> SignIn::AsksToRegister(const Reply& reply) {
    if (!reply.success || (reply.data != "register" && reply.data != "registerwithemail"))
        return std::nullopt;
    return reply.data == "registerwithemail";
}

bool SignIn::ShowBanOrMaintenance(const QString& message) {
    const QString reason = message.section('#', 1, 1);
    if (message.startsWith("banned#"))
        Busy().ShowNotice("Bannissement", "Vous avez été banni pour la raison suivante: " + reason, "Retour");
    else if (message.startsWith("maintain#"))
        Busy().ShowNotice("Maintenance", "L'application est en maintenance: " + reason, "Retour");
    else
        return false;
    return true;
}

void SignIn::ShowOutcome(const Reply& reply, bool accepted) {
    if (ShowBanOrMaintenance(reply.message)) return;
    Toast::Show(accepted ? reply.message : ReasonOr(reply, SignInFailed));
}

void SignIn::ShowRegistrationRefusal(const Reply& reply) {
    Toast::Show(ReasonOr(reply, "Une erreur est survenue lors de votre inscription, veuillez réessayer"));
}

void SignIn::Finish() {
    Gui().UnloadPanels();
    MainManager::Instance()->SetAvatarButton(false);
    Gui().ShowPanel<LoadingPanel>();
}

std::optional<SignIn::Pair> SignIn::FirstStoredPair() {
    const auto& config = Config();
    if (!config.fbToken.isEmpty() && !config.fbUUID.isEmpty()) return Pair::Facebook;
    if (!config.appleToken.isEmpty() && !config.appleUUID.isEmpty()) return Pair::Apple;
    if (!config.appToken.isEmpty() && !config.appUUID.isEmpty()) return Pair::AppToken;
    return std::nullopt;
}

void SignIn::ClearPair(Pair pair) {
    auto& config = Config();
    switch (pair) {
        case Pair::Facebook: config.fbToken = config.fbUUID = ""; break;
        case Pair::Apple: config.appleToken = config.appleUUID = ""; break;
        case Pair::AppToken: config.appToken = config.appUUID = ""; break;
    }
}

void SignIn::Resume(Pair pair, QObject* owner, std::function<void(bool, const Reply&)> done,
                    std::function<void()> unreadable) {
    const auto onResponse = [pair, done, unreadable](const HTTPResponse& response) {
        Busy().Hide();
        Reply reply;
        const bool isReadable = Guard([&] {
            const Json json = response.AsJson();
            const auto verdict = RequestResult<None>::From(json);
            if (json["success"].is_null()) throw Failure("no verdict");
            reply = pair == Pair::AppToken ? Reply{verdict.message, verdict.success} : Reply::From(json);
            // A success without its sign-in data says nothing against the stored pair.
            if (pair != Pair::AppToken && reply.success && !AsksToRegister(reply) && !Accept(reply))
                throw Failure("no sign-in data");
        });
        if (isReadable) return done(reply.success && !AsksToRegister(reply), reply);
        Toast::Show(SignInFailed);
        unreadable();
    };

    const auto& config = Config();
    if (pair == Pair::Facebook)
        Http().SendHTTPRequestAsJSON("fblogin", {{"fbToken", config.fbToken}, {"fbUUID", config.fbUUID}},
                                     owner, onResponse);
    else if (pair == Pair::Apple)
        Http().SendHTTPRequestAsJSON(
            "applelogin", {{"email", ""}, {"appleToken", config.appleToken}, {"appleUUID", config.appleUUID}},
            owner, onResponse);
    else
        Http().SendHTTPRequest("logintoken", {{"appToken", config.appToken}, {"appUUID", config.appUUID}},
                               owner, onResponse);
}
