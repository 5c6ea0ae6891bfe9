#pragma once

#include "platform/video/VideoPlayer.h"
#include "shell/navigation/Panel.h"

/// Plays the tutorial, and records that it was seen once it has reached its end.
class TutoModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "TutoModal"; }

private:
    void EndReached();

    VideoPlayer* videoPlayer = nullptr;
};
