#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/ListContainer.h"
#include "shell/link/Asker.h"
#include "shell/navigation/Pager.h"
#include "shell/navigation/Panel.h"

/// A screen around one list that is loaded page by page, grows at its end and reloads when pulled.
/// By default the first page is loaded at the first showing and kept until `OnUnload`.
class PagedPanel : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ListContainer* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate REQUIRED)
    /// Added when the first page brings no row.
    Q_PROPERTY(QQmlComponent* emptyTemplate MEMBER emptyTemplate REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnUnload() override;

    Q_INVOKABLE void onScrollBarValueChange(double value);
    Q_INVOKABLE void OnPullRefresh() { Refresh(); }

    /// After a change of the player's to the list's rows, or when a page repeats a row already shown (the
    /// server's list has moved meanwhile): reads again the rows shown so far, which keep their place on view
    /// until the server's take their place. The next page is asked from where they end. A list not loaded
    /// yet is left to its first page.
    virtual void ReadAgain();

protected:
    struct Request {
        QString name;
        Json body;
    };
    virtual Request RequestFor(const Pager::Page& page) const = 0;
    /// Spawns the reply's rows in `container`.
    virtual void AddRows(const Json& reply) = 0;

    virtual bool HasMore(const Pager::Page& page, const Json& reply) const;

    /// Empties the list and loads its first page; `callback` runs once that is in.
    void Refresh(Callback callback = {});
    /// Posts `RequestFor(page)`. A list that gets its pages another way ends with `Receive` itself.
    virtual void Load(const Pager::Page& page, Callback callback);
    /// Adds a page, unless the list has started over since it was asked for.
    void Receive(const Pager::Page& page, const std::function<Json()>& readReply, const Callback& callback);
    bool IsStale(const Pager::Page& page) const { return pager.IsStale(page); }
    /// Who asks for a page: the showing that scrolled the list, so that a page is no longer asked once its
    /// screen has gone. The list outlives it: a page still awaited is asked again at the next showing. A page
    /// given up stops the list's wait; a pull asks again.
    Asker ListAsker(const Pager::Page& page) {
        return {this, [this, page] {
                    if (!IsStale(page)) EndWaiting();
                }};
    }
    void EndWaiting();
    /// For a partner space's list: forgets what was loaded for another space than the current one.
    void FollowSpace();

    ListContainer* container = nullptr;
    QQmlComponent *rowTemplate = nullptr, *emptyTemplate = nullptr;
    /// The first page is in.
    bool initialized = false;

private:
    Pager pager;
    QString loadedSpace;
};
