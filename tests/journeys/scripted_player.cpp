/*
 * Drives relay clients without a game, and joins two of them into a delayed connection between two
 * games. Events heard by one client are queued with a due time and raised by the other once
 * `Carry` is given a late enough moment, while remote calls cross at once, from the host to the
 * guest. `Reach` has to come before `Carry`, because it creates the client in the host's room and
 * hooks up both directions.
 */
#include "journeys/scripted_player.h"

#include "services/backend.h"

namespace journeys {

template <class T>
T ScriptedPlayer::Await(const base::Task<T>& task) {
    while (!task.IsDone()) Pump();
    return task.Result();
}

ScriptedPlayer::ScriptedPlayer(const Server& server, const std::string& room,
                               const services::RelayProperties& profile)
    : online({.profile = folder.GetPath(), .server = server.Address(), .lockstep = true}) {
    services::Backend& backend = online.GetBackend();
    const Json answer = Await(backend.Call("createToken", {{"text", backend.DeviceId()}}));
    Await(backend.SignInWithCustomToken(base::TextMember(answer, "token")));

    Relay().SetPlayerProperties(profile);
    Relay().Connect("1.3.8");
    Pump();
    Relay().JoinOrCreateRoom(room);
    Pump();
    if (!Relay().InRoom()) throw std::runtime_error("the scripted player did not get into room " + room);
}

void ScriptedPlayer::Pump() {
    online.Settle();
    online.Pump();
}

SlowLine::SlowLine(const Server& server, double delaySeconds)
    : server(server), delay(delaySeconds), toGuest(server, GUESTS_ROOM, {{"KVRLIVE_STADIUM_ID", 0}}) {}

void SlowLine::Reach(const std::string& hostsRoom) {
    toGuest.Pump();
    toHost.emplace(server, hostsRoom, toGuest.Relay().OtherPlayer()->properties);
    toGuest.Relay().SetPlayerProperties(toHost->Relay().OtherPlayer()->properties);
    toHost->Relay().remoteCalled.Add(this, [this](const services::RemoteCall& call) {
        toGuest.Relay().CallAll(call.name, call.arguments);
    });
    Forward(toGuest, *toHost);
    Forward(*toHost, toGuest);
}

void SlowLine::Forward(ScriptedPlayer& from, ScriptedPlayer& to) {
    from.Relay().eventReceived.Add(this, [this, &to](const services::RelayEvent& event) {
        onTheWay.push_back({time + delay, &to, event});
    });
}

void SlowLine::Carry(double now) {
    time = now;
    toHost->Pump();
    toGuest.Pump();
    // Every parcel has the same delay, so as long as `now` never goes back the queue is in due
    // order and checking the front is enough. With a delay of 0.5, an event heard at 10 leaves at
    // the first call with 10.5 or later.
    for (; !onTheWay.empty() && onTheWay.front().due <= now; onTheWay.pop_front()) {
        const Parcel& parcel = onTheWay.front();
        parcel.through->Relay().RaiseEvent(parcel.event.code, parcel.event.content);
    }
}

}  // namespace journeys
