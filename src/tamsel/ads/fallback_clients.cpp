/*
 * Builds each fallback client on first use and hands out that one shared object.
 */
#include "tamsel/ads/fallback_clients.h"

namespace Tamsel::Monetization {

NoneAdClient& NoneAdClient::Instance() {
    static NoneAdClient client;
    return client;
}

AdmobAdClient& AdmobAdClient::Instance() {
    static AdmobAdClient client;
    return client;
}

} // namespace Tamsel::Monetization
