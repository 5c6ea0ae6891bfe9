#pragma once

#include "platform/physics/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

struct User;

/// The root of a ball game's scene, and what the two games share: the world on its stage, the counters, the
/// sponsor boards, the report of each used ball and the way out.
class BallGame : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    /// The part of the window that the camera's picture fills.
    Q_PROPERTY(QQuickItem* stage MEMBER stage REQUIRED)
    Q_PROPERTY(Label* bananasText MEMBER bananasText REQUIRED)
    Q_PROPERTY(Label* remainingText MEMBER remainingText REQUIRED)
    Q_PROPERTY(Image* namespaceLogo MEMBER namespaceLogo REQUIRED)
    Q_PROPERTY(Image* firstSponsor MEMBER firstSponsor REQUIRED)
    Q_PROPERTY(Image* secondSponsor MEMBER secondSponsor REQUIRED)
    Q_PROPERTY(WorldObject* world READ Root CONSTANT)
    Q_PROPERTY(WorldCamera* camera READ Camera CONSTANT)

public:
    BallGame();

    WorldObject* Root() { return &world.root; }
    WorldCamera* Camera() const { return world.camera; }
    /// Where the pointer is, in the camera's screen pixels.
    QPointF Pointer() const;
    /// Where a point of the world shows in the window.
    QPointF ToWindow(QVector3D point) const;

    void UpdateBananas(const User& user);
    void ManualUpdateBananas(int amount) { bananasText->SetNumber(amount); }
    /// Leaves the game when no ball is left.
    void OnRemainingChange(int ballsLeft);
    /// Draws a campaign for each board, and logs that it was seen once its picture is there.
    void NextSponsorImage(bool sendActivationEvent);
    /// New sponsors for the next ball, if there will be one.
    void ChangeSponsorsBetweenBalls();
    /// Tells the server, and gives its answer to `callback` unless the game is over. A refusal is toasted.
    void RemoveBall(bool succeed, std::function<void(bool accepted)> callback);

    Q_INVOKABLE void OnGameQuit();

    World world;

protected:
    /// Fills the counters, for a user who has already used `played` balls today, and sets the world going.
    void Begin(int played);
    /// The game's own share of a frame, before the simulation's.
    virtual void Update(Seconds) {}

private:
    void LoadNamespaceLogo() const;
    Routine RunFrames();
    void ShowSponsor(Image* board, bool sendActivationEvent, Action then);
    void FitCamera();
    double PixelsPerPoint() const;

    QQuickItem* stage = nullptr;
    Label *bananasText = nullptr, *remainingText = nullptr;
    Image *namespaceLogo = nullptr, *firstSponsor = nullptr, *secondSponsor = nullptr;
    int campaignIndex = 0, remaining = 0;
};
