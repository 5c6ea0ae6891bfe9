#pragma once

#include "shell/navigation/PagedPanel.h"

class Button;
struct League;

/// The ranking of all users, or of one league's, under a strip of league tiles.
class LeaderboardPanel : public PagedPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* leagueContainer MEMBER leagueContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* leagueTemplate MEMBER leagueTemplate REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "Leaderboard"; }

protected:
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;

private:
    void FillTile(Button* tile, const League& league, bool selected);
    void Select(const QString& league, SceneObject* highlight);

    SceneObject* leagueContainer = nullptr;
    QQmlComponent* leagueTemplate = nullptr;
    /// Empty for the general ranking.
    QString currentLeague;
    QPointer<SceneObject> currentAnimatedImage;
};
