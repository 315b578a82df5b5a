// The messages that the server holds for this user: fetched once a run, and deleted there when claimed.
// A gift is paid before the server has answered, so the device remembers it and never lists it again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/records/data/remote_notices.h"
#include "game/records/fwd.h"

namespace game {

class IapMessageManager final : public Component {
public:
    static inline Ref<IapMessageManager> Instance;

    void FetchMessages();
    void DeleteMessage(const std::string& messageId);

    static bool IsRead(const std::string& messageId);
    static void MarkRead(const std::string& messageId);

    std::vector<InboxData> IndoxMessages;
    Event<> changed;

private:
    void OnCreate() override;
    Routine FetchUserMessages();
    Routine DeleteUserMessages(std::string messageId);
    void Take(std::vector<InboxData> messages);
};

}  // namespace game
