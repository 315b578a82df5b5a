/*
 * Keeps the one Phone of the process, made when something first asks for it, and gives out its
 * members as the interfaces that the game knows.
 */
#include "services/phone/phone.h"

namespace services {
namespace {

std::optional<Phone> phone;

}  // namespace

Phone& ThePhone() {
    return phone ? *phone : phone.emplace();
}

void RestartPhone() {
    phone.emplace();
}

Billing& TheBilling() {
    return ThePhone().billing;
}

Ads& TheAds() {
    return ThePhone().ads;
}

GameServices& TheGameServices() {
    return ThePhone().gameServices;
}

Notifications& TheNotifications() {
    return ThePhone().notifications;
}

Analytics& TheAnalytics() {
    return ThePhone().analytics;
}

Device& TheDevice() {
    return ThePhone().device;
}

}  // namespace services
