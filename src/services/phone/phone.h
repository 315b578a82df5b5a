// The stand-ins for a phone's services. No money moves and nothing leaves the machine.
// What they would ask of the player they raise as events, which the game's stand-in sheets put on screen.
#pragma once

#include "services/phone/ads_stand_in.h"
#include "services/phone/billing_stand_in.h"
#include "services/phone/device_stand_in.h"
#include "services/phone/event_sink.h"
#include "services/phone/game_services_stand_in.h"
#include "services/phone/notifications_stand_in.h"

namespace services {

struct Phone {
    BillingStandIn billing;
    AdsStandIn ads;
    GameServicesStandIn gameServices;
    NotificationsStandIn notifications;
    EventSink analytics;
    DeviceStandIn device;
};

Phone& ThePhone();

/// Forgets everything that is not stored in the profile.
void RestartPhone();

}  // namespace services
