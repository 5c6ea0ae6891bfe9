#pragma once

#include <any>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

/// What the opener hands to a screen or modal, read by position.
class Datas {
public:
    Datas() = default;

    template <class... Items>
    static Datas Of(Items... items) {
        Datas datas;
        (datas.Add(std::move(items)), ...);
        return datas;
    }
    /// Items that are already gathered pass as they are.
    static Datas Of(Datas datas) { return datas; }

    template <class T>
    void Add(T item) {
        if constexpr (std::is_same_v<T, const char*>)
            items.emplace_back(QString(item));
        else
            items.emplace_back(std::move(item));
    }

    size_t Size() const { return items.size(); }

    /// None when the item is missing or of another type.
    template <class T>
    const T* Find(size_t index) const {
        return index < items.size() ? std::any_cast<T>(&items[index]) : nullptr;
    }

    /// Throws when the item is missing or of another type.
    template <class T>
    const T& Get(size_t index) const {
        if (const T* item = Find<T>(index)) return *item;
        throw Failure("donnée manquante");
    }

private:
    std::vector<std::any> items;
};

/// Tells the navigation that the view may be shown. Dropping it uncalled means that the view cannot open:
/// the busy overlay goes, the player is told, and the current screen stays.
using Callback = std::function<void()>;

/// What screens and modals share. Each is the root of its layout, `<Class>Layout.qml`.
class View : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Prepares the view, then calls `callback`, possibly after requests.
    virtual void OnShow(const Datas&, Callback callback) { callback(); }
    virtual void OnShown(const Datas&) {}
    virtual void OnHide() {}
    /// The name by which the navigation finds the view's layout objects.
    virtual QString GetName() const { return "Panel"; }

    /// Counts the view's showings, and their ends: a reply to a request sent during one showing falls
    /// silent once it is over (`Asker`).
    quint64 Showing() const { return showing; }

private:
    friend class GuiManager;
    /// Called by the navigation as a showing begins, and when it ends.
    void NextShowing() { ++showing; }

    quint64 showing = 0;
};

/// A screen: one is current at a time.
class Panel : public View {
    Q_OBJECT
    QML_ANONYMOUS
    /// The layout shows the user's counters itself, so the top bar leaves them out.
    Q_PROPERTY(bool hasUserHeader MEMBER hasUserHeader)

public:
    /// Forgets everything loaded; called at sign-in, logout and reset.
    virtual void OnUnload() {}
    /// Names of the shared objects to hide on this screen.
    virtual QStringList GetGlobalExcept() const { return {}; }

    bool hasUserHeader = false;
};

/// A dialog over the current screen.
class Modal : public View {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool IsOpen() const { return currentLayoutObject && currentLayoutObject->IsDrawn(); }
    /// `HideModal` of this modal.
    Q_INVOKABLE void Close();

    /// The layout object last matched by the modal's name.
    QPointer<SceneObject> currentLayoutObject;
};
