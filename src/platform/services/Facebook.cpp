#include "platform/services/Facebook.h"

#include <QUuid>

#include "platform/services/Services.h"
#include "platform/services/StandInSheet.h"

Facebook& Facebook::Get() {
    return Services::Get<Facebook>();
}

void Facebook::LogIn(const QStringList&, QObject*, LoginDone done) {
    done(std::nullopt);
}

void Facebook::ShareLink(const Link&, QObject*, ShareDone done) {
    done({.error = "Facebook is not available on this device"});
}

void StandInFacebook::Init(const std::function<void()>& done, HideHook hook) {
    initialized = true;
    onHide = std::move(hook);
    done();
}

void StandInFacebook::LogIn(const QStringList&, QObject* owner, LoginDone done) {
    // Declining gives no token; accepting gives a random one with a fixed user id.
    Ask("Connexion Facebook", "Continuer avec un compte Facebook fictif ?", owner, [done](bool accepted) {
        if (!accepted) return done(std::nullopt);
        done(AccessToken{QUuid::createUuid().toString(QUuid::Id128), "demo"});
    });
}

void StandInFacebook::ShareLink(const Link& link, QObject* owner, ShareDone done) {
    const QString post = "<b>" + link.title + "</b>\n" + link.description + '\n' + link.contentUrl;
    Ask("Partage Facebook", post, owner, [done](bool accepted) {
        done(accepted ? ShareResult{.rawResult = R"({"posted":true})"} : ShareResult{.cancelled = true});
    });
}

void StandInFacebook::Ask(const QString& title, const QString& message, QObject* owner,
                          std::function<void(bool)> answer) {
    // The hook is copied, so an open question keeps the one it began with. It runs before the
    // answer, and even if the owner is gone; only the answer is then dropped. A null owner
    // therefore never gets an answer.
    StandInSheet::Ask(title, message, [hook = onHide, owner = QPointer(owner), answer](bool accepted) {
        hook(true);
        if (owner) answer(accepted);
    });
    onHide(false);  // Afterwards, since asking cancels an earlier question, which shows the app again.
}
