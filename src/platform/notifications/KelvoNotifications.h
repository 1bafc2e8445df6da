/*
 * Declares a component whose notification functions are static and look up the one instance
 * themselves, so callers need no reference to it. Names live in that instance, while identifiers
 * also go into the preferences; removing one notification therefore takes a name known in this
 * run, and removing all does not. A notification goes in as a definition or as separate values,
 * and received data comes out through the shared event. The tile types just carry data, as
 * UpdateTile turns down every request.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/math/Color.h"
#include "foundation/singletons/KelvoSingleton.h"

/// Named local notifications. The identifiers of those scheduled are kept in the preferences, so that all of them can
/// be cancelled after a restart; the names are known only until then.
class KelvoNotifications : public KelvoSingleton<KelvoNotifications> {
public:
    // How many slots to look through, gaps included, which can be more than the notifications
    // still waiting.
    static constexpr std::string_view m_sAndroidNumLiveNotifsKey = "NumLiveNotifications";
    // The slot number is appended, counting from 0: LiveNotificationID0, LiveNotificationID1 and
    // so on. Changing either key would cut the game off from identifiers already stored.
    static constexpr std::string_view m_sAndroidLiveNotifIDBaseKey = "LiveNotificationID";

    /// Keys and values, in their order.
    using Extras = std::vector<std::pair<std::string, std::string>>;

    struct KelvoNotification {
        // Stays -1 until the service has answered with an identifier.
        int m_nAndroidNotificationID = -1;
    };

    struct KelvoHashEntryDef {
        static void Describe(Fields<KelvoHashEntryDef>& a_fields);

        std::string m_sKey;
        std::string m_sValue;
    };

    struct KelvoNotificationDef {
        static void Describe(Fields<KelvoNotificationDef>& a_fields);

        std::string m_sNotificationName = "OneDayPrompt";
        std::string m_sTitle;
        std::string m_sBody;
        // 86400 seconds are 24 hours, counted from the moment of scheduling.
        int m_nFireSecondsFromNow = 86400;
        int m_nBadgeNumber = 1;  ///< not shown on this platform
        // A list can hold a key twice; the first entry is used and the others are logged and
        // dropped.
        std::vector<KelvoHashEntryDef> m_parameters;
    };

    NESTED_ENUM(EWP8TileTemplate, k_eFlip, k_eIconic, k_eCycle);
    NESTED_ENUM(EMetroTileTemplate, TileSquareImage, TileSquareBlock, TileSquareText01, TileSquareText02,
                TileSquareText03, TileSquareText04, TileSquarePeekImageAndText01, TileSquarePeekImageAndText02,
                TileSquarePeekImageAndText03, TileSquarePeekImageAndText04, TileWideImage, TileWideImageCollection,
                TileWideImageAndText01, TileWideImageAndText02, TileWideBlockAndText01, TileWideBlockAndText02,
                TileWidePeekImageCollection01, TileWidePeekImageCollection02, TileWidePeekImageCollection03,
                TileWidePeekImageCollection04, TileWidePeekImageCollection05, TileWidePeekImageCollection06,
                TileWidePeekImageAndText01, TileWidePeekImageAndText02, TileWidePeekImage01, TileWidePeekImage02,
                TileWidePeekImage03, TileWidePeekImage04, TileWidePeekImage05, TileWidePeekImage06,
                TileWideSmallImageAndText01, TileWideSmallImageAndText02, TileWideSmallImageAndText03,
                TileWideSmallImageAndText04, TileWideSmallImageAndText05, TileWideText01, TileWideText02,
                TileWideText03, TileWideText04, TileWideText05, TileWideText06, TileWideText07, TileWideText08,
                TileWideText09, TileWideText10, TileWideText11);

    /// A live tile of other platforms; nothing here shows one.
    struct KelvoTileDef {
        static void Describe(Fields<KelvoTileDef>& a_fields);

        std::string m_name = "Stats";
        EWP8TileTemplate m_wp8TemplateType = EWP8TileTemplate::k_eFlip;
        std::vector<std::string> m_text;
        std::vector<std::string> m_images;
        int m_expirationSeconds = -1;
        Color m_wp8IconicTileColor{0.0f, 1.0f, 1.0f, 1.0f};
    };

    // Held by World and not by the component, so a subscription does not depend on which instance
    // is alive.
    struct SharedEvents {
        Multicast<const Extras&> NotificationReceived;
    };

    static void Describe(Fields<KelvoNotifications>& a_fields);
    static SharedEvents& Events() { return World::Service<SharedEvents>(); }

    // Unpacks the definition and calls the overload below; null does nothing.
    static void AddLocalNotification(const KelvoNotificationDef* a_definition);
    /// Replaces a notification of that name. Of the extra data only "largeIcon" and "smallIcon" are shown.
    static void AddLocalNotification(const std::string& a_name, const std::string& a_title, const std::string& a_body,
                                     std::int64_t a_seconds, const std::optional<Extras>& a_extraData = std::nullopt,
                                     int a_badgeNumber = 1);
    // Does nothing for a name that was not scheduled through the current instance.
    static void RemoveLocalNotification(const std::string& a_name);
    /// Also those scheduled before the game last started.
    static void RemoveAllLocalNotifications();
    // Lets the service report what was shown, then removes everything still scheduled. Schedule
    // new notifications after it, not before.
    static void ProcessReceivedNotifications();
    // Takes the data as the text of a JSON object; empty text is ignored, and other text is logged
    // and dropped.
    static void AndroidNotificationReceivedEvent(const std::string& a_extraData);
    static bool UpdateTile(std::string_view /*a_tileName*/, const std::vector<std::string>& /*a_parameters*/) {
        return false;
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    // Between 0 and 1000, whatever number is stored.
    static int SlotCount();
    static std::string SlotKey(int a_slot);

    bool m_bTileLogging = false;
    std::vector<KelvoTileDef> m_tiles;

    // Holds one entry for a name, so scheduling under the same name again replaces the earlier
    // notification.
    std::map<std::string, KelvoNotification, std::less<>> m_notifications;
};
