// Small documents read from outside: the update notice, the user's country and the inbox.
// Field names are the JSON keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "base/record.h"

namespace game {

struct LatestUpdateInfo {
    std::string forcedUpdate, infoText, versionCode;
    RECORD(LatestUpdateInfo, forcedUpdate, infoText, versionCode)
};

/// The first geolocation service's answer.
struct Country {
    std::string businessName, businessWebsite, city, continent, country, countryCode, ipName, ipType, isp,
        lat, lon, org, query, region, status;
    RECORD(Country, businessName, businessWebsite, city, continent, country, countryCode, ipName, ipType, isp,
           lat, lon, org, query, region, status)
};

/// The second geolocation service's answer.
struct CountryCode {
    std::string status, country, countryCode, region, regionName, city, zip;
    double lat = 0, lon = 0;
    std::string timezone, isp, org, as, query;
    RECORD(CountryCode, status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp,
           org, as, query)
};

struct InboxData {
    int giftAmt = 0;
    std::string type, msg, title, url, button, id;
    RECORD(InboxData, giftAmt, type, msg, title, url, button, id)
};

/// The inbox as the server returns it.
struct ResultData {
    std::string status;  ///< "error" on failure.
    std::vector<InboxData> inboxData;
    RECORD(ResultData, status, inboxData)
};

/// The inbox as the game keeps it: no more messages, nor longer lines, than the screen can show. None when
/// the answer is malformed.
std::optional<ResultData> InboxFrom(const base::Json& answer);

}  // namespace game
