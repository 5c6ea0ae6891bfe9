/*
 * Turns the server's sign-in replies into stored credentials, notices for the player and the next
 * screen. A fresh sign-in goes through Read and then Accept or AcceptOutside, which write to
 * Config by way of Store. A stored pair goes through Resume, which sends it, lets Judge rule on
 * the reply, and then accepts the pair, clears it or leaves it alone. BySignIn and ByLogin apply
 * the same test of sign-in data to settle a doubtful sign-up.
 */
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

/// What a reply to a resumed sign-in says of the stored pair.
enum Resumption { Accepted, Refused, Unknown };
// Starts as Unknown, so a reply that could not be judged never costs the user the stored pair.
struct Resumed {
    Resumption verdict = Unknown;
    SignIn::Reply reply;
};

// "abc###42" passes with the parts "abc" and "42". "abc###" fails on its empty second part, and
// "register" on having one part only. Parts after the second are ignored.
bool HasSignInData(const SignIn::Reply& reply) {
    const QStringList parts = reply.data.split("###");
    return parts.size() >= 2 && !parts[0].isEmpty() && !parts[1].isEmpty();
}

/// Stores nothing, and throws on malformed data only.
Resumed Judge(SignIn::Pair pair, const Json& json) {
    // A null "success" is no verdict: the default result is Unknown with an empty reply.
    if (json.is_object() && json.contains("success") && json.at("success").is_null()) return {};
    // Refused stands unless the end of the function changes it, so a failed reply and one that
    // asks for a sign-up both leave with it.
    Resumed resumed{Refused, {}};
    if (pair == SignIn::Pair::AppToken) {
        const auto verdict = RequestResult<None>::From(json);  // It carries no sign-in data.
        resumed.reply = {verdict.message, verdict.success, {}};
    } else {
        resumed.reply = SignIn::Reply::From(json);
    }
    const SignIn::Reply& reply = resumed.reply;
    if (!reply.success || SignIn::AsksToRegister(reply)) return resumed;
    // A success without its sign-in data says nothing against the stored pair.
    resumed.verdict = pair == SignIn::Pair::AppToken || HasSignInData(reply) ? Accepted : Unknown;
    return resumed;
}

}  // namespace

SignIn::Reply SignIn::Read(const HTTPResponse& response) {
    Reply reply;
    Guard([&] { reply = Reply::From(response.AsJson()); });
    return reply;
}

bool SignIn::Store(const Reply& reply) {
    // Both tests come before the first write, so the token and the user id change together or not
    // at all.
    if (!reply.success || !HasSignInData(reply)) return false;
    const QStringList parts = reply.data.split("###");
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
    // Comes before Accept, so that nothing is stored and no toast follows the notice.
    if (ShowBanOrMaintenance(reply.message)) return false;
    const bool accepted = Accept(reply);
    Toast::Show(accepted ? reply.message : ReasonOr(reply, AuthenticationFailed));
    return accepted;
}

// Test whether the result is set, not what it holds: "register" gives false and still asks for a
// sign-up, "registerwithemail" gives true, and a refusal or other data gives nullopt.
std::optional<bool> SignIn::AsksToRegister(const Reply& reply) {
    if (!reply.success || (reply.data != "register" && reply.data != "registerwithemail"))
        return std::nullopt;
    return reply.data == "registerwithemail";
}

bool SignIn::ShowBanOrMaintenance(const QString& message) {
    // The text between the first and second '#': "banned#spam" gives "spam", and a reason with a
    // '#' of its own is cut there. It is used only after one of the prefixes below has matched.
    const QString reason = message.section('#', 1, 1);
    if (message.startsWith("banned#"))
        Busy().ShowNotice("Bannissement", "Vous avez été banni pour la raison suivante: " + reason, "Retour");
    else if (IsMaintenance(message))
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

// A pair counts only with both halves filled; a token without its id is passed over and the next
// kind is tried.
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

bool SignIn::IsMaintenance(const QString& message) {
    return message.startsWith("maintain#");
}

void SignIn::Resume(Pair pair, Asker asker, std::function<void(bool, const Reply&)> done,
                    std::function<void()> unreadable) {
    // Each response ends in exactly one of `done` and `unreadable`. Both are copied into the
    // handler, which can outlive this call.
    const auto onResponse = [pair, done, unreadable](const HTTPResponse& response) {
        Busy().Hide();
        Resumed resumed;
        // When reading throws, the assignment is skipped and the verdict stays Unknown.
        Guard([&] { resumed = Judge(pair, response.AsJson()); });
        switch (resumed.verdict) {
            case Accepted:
                // The reply to "logintoken" has no sign-in data, so Accept would fail on it. The
                // stored token stays as it is, and marking the app as connected is left to `done`.
                if (pair != Pair::AppToken) Accept(resumed.reply);
                return done(true, resumed.reply);
            case Refused:
                // The server takes the pair again once its maintenance is over.
                if (!IsMaintenance(resumed.reply.message)) ClearPair(pair);
                return done(false, resumed.reply);
            // A Facebook or Apple success with empty data also lands here: nothing is stored and
            // nothing cleared, so the pair can be tried again.
            case Unknown:
                Log::Info("The sign-in's reply gives no verdict on the stored pair");
                Toast::Show(SignInFailed);
                return unreadable();
        }
    };

    const auto& config = Config();
    if (pair == Pair::Facebook)
        Http().SendHTTPRequestAsJSON("fblogin", {{"fbToken", config.fbToken}, {"fbUUID", config.fbUUID}},
                                     asker, onResponse);
    else if (pair == Pair::Apple)
        Http().SendHTTPRequestAsJSON(
            "applelogin", {{"email", ""}, {"appleToken", config.appleToken}, {"appleUUID", config.appleUUID}},
            asker, onResponse);
    else
        Http().SendHTTPRequest("logintoken", {{"appToken", config.appToken}, {"appUUID", config.appUUID}},
                               asker, onResponse);
}

Settlement::Judge SignIn::BySignIn(std::function<void(std::function<void(const HTTPResponse&)>)> signIn,
                                   std::shared_ptr<HTTPResponse> answer) {
    return [=](const std::function<void(Verdict)>& rule) {
        // The answer is written before the rule is called, so code that acts on the verdict
        // already finds it.
        signIn([=](const HTTPResponse& response) {
            *answer = response;
            // A success alone is not enough: "register" is one too, but without the two parts it
            // rules NotDone.
            const Reply reply = Read(response);
            rule(reply.success && HasSignInData(reply) ? Verdict::Done : Verdict::NotDone);
        });
    };
}

Settlement::Judge SignIn::ByLogin(Asker asker, const QString& username, const QString& password,
                                  std::shared_ptr<HTTPResponse> answer) {
    // The user name and password are copied into the function, since the judge can run after the
    // caller's strings are gone.
    return BySignIn(
        [=](const auto& answered) {
            Http().SendHTTPRequest("login", {{"username", username}, {"password", password}}, asker,
                                   answered);
        },
        std::move(answer));
}
