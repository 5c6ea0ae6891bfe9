#include "rewards/lootbox/Lootbox.h"

#include "shell/config/Configuration.h"
#include "shell/util/Utilities.h"

const Lootbox* Lootbox::Get(const QString& id) {
    return ArrayUtil::FindById(Config().lootboxes, id);
}
