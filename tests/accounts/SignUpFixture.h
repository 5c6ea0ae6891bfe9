#pragma once

#include "support/ScreenTest.h"

/// The steps that the tests of the sign-up forms share.
class SignUpFixture : public ScreenTest {
protected:
    static Json Success(const QString& data = "jeton###u2", const QString& message = "Bienvenue !") {
        return {{"success", true}, {"message", message}, {"data", data}};
    }
    static Json Refusal(const QString& message) { return {{"success", false}, {"message", message}}; }

    /// Lets a form open, with the free avatars "f1" and "f2".
    void GiveAvatars() {
        Json avatars = Json::array();
        for (const QString id : {"paid", "f1", "f2"})
            avatars.push_back({{"id", id},
                               {"free", id != "paid"},
                               {"image", Samples::PngBase64()},
                               {"image_encoding", "B64"}});
        http->Reply("getavatars", {{"success", true}, {"data", avatars}});
    }

    void Fill(const QString& view, std::initializer_list<std::pair<QString, QString>> fields) {
        for (const auto& [name, text] : fields) Type(view + '/' + name, text);
    }

    /// From a wizard's last required step to its registration.
    void FinishWizard(const QString& referral = {}) {
        while (!IsVisible("CGU")) {
            const QString step = Text("pageText");
            Tap("PageNext");
            ASSERT_NE(Text("pageText"), step) << qPrintable(LastToast());
        }
        Type("parrain", referral);
        Tap("CGU");
        Tap("ConfirmedInscription");
    }
};
