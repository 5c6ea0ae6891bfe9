#pragma once

#include "platform/widgets/InputField.h"
#include "shell/link/Settlement.h"
#include "shell/navigation/PagedPanel.h"

/// The user's friends, and the field to ask for another.
class FriendPanel : public PagedPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* friendInput MEMBER friendInput REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "Friend"; }

    Q_INVOKABLE void OnAddFriend();

    /// Rules by the server's list of friends: `ifListed` when it holds `username`, `ifNot` when the whole
    /// list does not, and cannot tell from a list that has more.
    static Settlement::Judge ByFriends(Asker asker, const QString& username, Verdict ifListed, Verdict ifNot);

protected:
    void Load(const Pager::Page& page, Callback callback) override;
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;

private:
    InputField* friendInput = nullptr;
};
