/*
 * Gathers the event names as compile-time strings. The text is what identifies a message, so a
 * constant can be renamed freely but its value cannot.
 */
#pragma once

namespace QVNetWork {

// The event names of the own-server messages.
struct CoreEvents {
    static constexpr const char* CS_INIT_SESSION = "cs_init_session";
    static constexpr const char* SC_INIT_SESSION = "sc_init_session";
    static constexpr const char* CS_UPDATE_ACCOUNT = "cs_update_account";
    // The one reply here that ends in _rsp, so a reply's name cannot be had just by swapping the
    // prefix of its request.
    static constexpr const char* SC_UPDATE_ACCOUNT_RSP = "sc_update_account_rsp";
    // Has no cs_ partner in this list; CS_LEVEL_LOG and CS_RESOURCE_LOG likewise have no sc_
    // partner.
    static constexpr const char* SC_CLIENT_CONFIG = "sc_client_config";
    static constexpr const char* CS_LEVEL_LOG = "cs_level_log";
    static constexpr const char* CS_RESOURCE_LOG = "cs_resource_log";
    static constexpr const char* CS_AD_LOG = "cs_ad_log";
    static constexpr const char* SC_AD_LOG = "sc_ad_log";
    static constexpr const char* CS_UPDATE_AD_LOG = "cs_update_ad_log";
    static constexpr const char* SC_UPDATE_AD_LOG = "sc_update_ad_log";
    static constexpr const char* CS_LOAD_GAME_LOG = "cs_load_game_log";
    static constexpr const char* SC_LOAD_GAME_LOG = "sc_load_game_log";
    static constexpr const char* CS_FORCE_UPDATE_VERSION = "cs_force_update_version";
    static constexpr const char* SC_FORCE_UPDATE_VERSION = "sc_force_update_version";
    static constexpr const char* CS_FORCE_CLOSE = "cs_force_close";
    static constexpr const char* SC_FORCE_CLOSE = "sc_force_close";
};

}  // namespace QVNetWork
