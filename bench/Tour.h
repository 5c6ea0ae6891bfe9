#pragma once

#include "Bench.h"

/// A tour of the screens of the hub and of the spaces, round and round.
class Tour : public Bench {
protected:
    static inline const QStringList HubScreens{
        "HomeActuPanel", "HomeContestPanel", "HomeGiftPanel", "ShopPanel",        "LeaderboardPanel",
        "ProfilePanel",  "AchievementPanel", "MyStatsPanel",  "EditProfilePanel", "ShoppingPanel",
        "NotifsPanel",   "FeedbackPanel",    "MapPanel",      "HomePartnerPanel"};
    static inline const QStringList SpaceScreens{"PartnerHomePanel", "PartnerContestPanel",
                                                 "PartnerGiftPanel"};

    /// Makes that many changes, each through `change`. Each round's space screens are those of the next of
    /// `spaces`, from the change numbered `from` on.
    void Walk(int changes, const std::function<void(const QString&)>& change,
              const QStringList& spaces = {BasketSpace}, int from = 0) {
        const QStringList screens = SpaceScreens + HubScreens;
        for (int step = from; step < from + changes; ++step) {
            const QString& screen = screens[step % screens.size()];
            Config().currentNamespace.reset();
            if (SpaceScreens.contains(screen)) {
                const QString& space = spaces[step / screens.size() % spaces.size()];
                Config().currentNamespace = *std::ranges::find(Config().namespaces, space, &Namespace::id);
            }
            change(screen);
        }
    }

    /// Returns once a frame has shown the screen.
    void Show(const QString& screen) {
        Gui().Open(screen);
        RunUntilFrame(Window(), [&] { return Screen() == screen; });
    }

    const int round = static_cast<int>(HubScreens.size() + SpaceScreens.size());
};
