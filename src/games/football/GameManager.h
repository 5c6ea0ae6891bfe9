#pragma once

#include "games/ballgame/BallGame.h"
#include "games/football/Balle.h"
#include "games/football/Patrol.h"
#include "platform/widgets/FillBar.h"
#include "shell/util/Singleton.h"

/// The goal game's scene: the round of each kick, the targets, and the level that a run of hits raises.
class GameManager : public BallGame, public SingletonDestroyable<GameManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* backdrop MEMBER backdrop REQUIRED)
    /// Pressing it is pressing the ball. Hidden during a kick.
    Q_PROPERTY(SceneObject* shoot MEMBER shoot REQUIRED)
    Q_PROPERTY(SceneObject* powerBar MEMBER powerBar REQUIRED)
    Q_PROPERTY(FillBar* jauge MEMBER jauge REQUIRED)
    Q_PROPERTY(WorldObject* target READ Target NOTIFY targetChanged)
    Q_PROPERTY(WorldObject* reward READ Reward NOTIFY targetChanged)

public:
    GameManager();

    Balle* Ball() const { return ball; }
    Gardien* Keeper() const { return gardienDeFoot; }
    Patrol* Target() const { return target; }
    WorldObject* Reward() const { return reward; }

    void AjoutPoint(bool ajoutScore1);
    /// 1 has no keeper, 2 a slow one, 3 a fast one and moving targets.
    Q_INVOKABLE void ChoixDifficulte(int choix);

signals:
    void targetChanged();

protected:
    void Awake() override { Register(); }
    void Start() override;
    void Update(Seconds elapsed) override;

private:
    void LoadBackground() const;
    void OnPressed();
    void OnReleased();
    void OnTargetHit(WorldObject* hit);
    void RefreshBall();
    void NextBall();

    void SpawnCible();
    void SuppressionCible();
    void Tirer();
    void Recuperer();

    Image* backdrop = nullptr;
    SceneObject *shoot = nullptr, *powerBar = nullptr;
    FillBar* jauge = nullptr;

    WorldObject *mouth = nullptr, *GOParentCible = nullptr, *arrow_direction = nullptr;
    Balle* ball = nullptr;
    Gardien* gardienDeFoot = nullptr;
    QPointer<Patrol> target;
    QPointer<WorldObject> reward;

    int score = 0, nbr_banane = 0, difficulte = 1;
    float vitesseCible = 0;
    bool isHeld = false, cibleTouchee = false, isReported = false;
};
