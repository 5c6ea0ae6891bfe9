#pragma once

#include "accounts/profile/UserHeader.h"
#include "rewards/zones/MapHolder.h"
#include "rewards/zones/Zone.h"
#include "shell/navigation/Panel.h"

/// A map of reward zones: a tapped zone shows its details, and can be claimed from inside its circle.
class ZoneMapPanel : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(UserHeader* header MEMBER header REQUIRED)
    Q_PROPERTY(MapHolder* mapPlaceholder MEMBER mapPlaceholder REQUIRED)
    Q_PROPERTY(Label* titleDetails MEMBER titleDetails REQUIRED)
    Q_PROPERTY(Label* descriptionDetails MEMBER descriptionDetails REQUIRED)
    Q_PROPERTY(Button* buttonClaimReward MEMBER buttonClaimReward REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    void OnHide() override;

    Q_INVOKABLE void ClaimReward();
    /// To the zone whose details are shown, however far it is.
    Q_INVOKABLE void OnOpenDirectionsToMarker();

    /// Metres from the device's last reading to that point.
    static double CalculateDistanceTo(double lat_1, double long_1);

protected:
    struct Request {
        QString name;
        Json body;
    };
    virtual Request ZoneRequest() const = 0;
    virtual QString BusyMessage() const { return {}; }
    virtual QRectF MapRect(const QRectF& placeholder) const = 0;
    virtual bool IsInHub() const = 0;

    static double MapHeight(const QRectF& placeholder) {
        constexpr double margin = 100;
        return margin - placeholder.top();
    }

private:
    Routine LoadLocated();
    void OnLocated(const QByteArray& body);
    void OnMapShown(const Json& located);
    void AddLocatedToMap(const Zone& zone);
    void OnMarkerClicked(MapMarker* marker, bool moveTo);
    Routine RefreshUserPosition();
    /// Ends the claim as the server's reply says; `told`, the player reads it.
    void OnClaimAnswered(const Zone& zone, const QByteArray& body, bool told = true);
    /// Offers that marker's reward, or none.
    void Select(MapMarker* marker);
    /// Drops the map, the details, and whatever is still awaited for them.
    void Dismiss();
    /// The screen stays, without a map.
    void HidePanel();

    UserHeader* header = nullptr;
    MapHolder* mapPlaceholder = nullptr;
    Label *titleDetails = nullptr, *descriptionDetails = nullptr;
    Button* buttonClaimReward = nullptr;

    MapView* _map = nullptr;
    /// The marker whose reward can be claimed now.
    MapMarker* selectedMarker = nullptr;
    /// By marker key, as is `usedLocated`.
    QHash<QString, Zone> markers;
    QStringList usedLocated;
    /// Owns the zone request, so that a late reply finds nobody.
    std::unique_ptr<QObject> visit;
};
