#pragma once

#include "shell/config/Configuration.h"
#include "shell/util/Singleton.h"

/// Owns the configuration record: reads it when it wakes, writes it on request and when it is destroyed.
class DataManager : public SceneObject, public Singleton<DataManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    ~DataManager() override;

    /// A stored text that cannot be read is set aside, and the current record stays.
    void Load();
    void Save() const;

    Jubolark::Common::Configuration config;

protected:
    void Awake() override;
};
