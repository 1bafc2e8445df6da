#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/singletons/KelvoSingleton.h"

/// The player's settings and progress, in the store "user". Changes are written at the end of their frame, on pause and
/// on quit. Once the service has been destroyed, setters do nothing and getters give the default.
class KelvoPlayerPrefs : public KelvoSingleton<KelvoPlayerPrefs> {
public:
    static constexpr std::string_view k_sPlayerPrefsChannel = "PlayerPrefs";

    /// A copy of the preferences kept elsewhere. Register one when RequestCloudPrefsInstance is raised.
    class ICloudPrefsProvider {
    public:
        virtual ~ICloudPrefsProvider() = default;

        virtual bool IsAvailable() const = 0;
        virtual bool IsSignedIn() const = 0;
        /// Whether the cloud keeps this key.
        virtual bool IsValidKey(std::string_view a_key) const = 0;
        virtual bool HasKey(std::string_view a_key) const = 0;
        virtual void SetInt(std::string_view a_key, int a_value) = 0;
        virtual void SetBool(std::string_view a_key, bool a_value) = 0;
        virtual void SetFloat(std::string_view a_key, float a_value) = 0;
        virtual void SetString(std::string_view a_key, std::string_view a_value) = 0;
        virtual int GetInt(std::string_view a_key, int a_default) const = 0;
        virtual bool GetBool(std::string_view a_key, bool a_default) const = 0;
        virtual float GetFloat(std::string_view a_key, float a_default) const = 0;
        virtual std::string GetString(std::string_view a_key, std::string_view a_default) const = 0;
        virtual void Delete(std::string_view a_key) = 0;
        virtual void DeleteAll() = 0;
        virtual void Sync() = 0;
        virtual void ResolveConflictTakeCloudPrefs() = 0;
        virtual void ResolveConflictTakeLocalPrefs() = 0;
    };

    static void SetInt(std::string_view a_key, int a_value, bool a_useCloudIfAvailable = true);
    static void SetBool(std::string_view a_key, bool a_value, bool a_useCloudIfAvailable = true);
    static void SetFloat(std::string_view a_key, float a_value, bool a_useCloudIfAvailable = true);
    static void SetString(std::string_view a_key, std::string_view a_value, bool a_useCloudIfAvailable = true);

    // A key that holds another type reads as absent, with a warning the first time.
    static int GetInt(std::string_view a_key, int a_default = 0, bool a_useCloudIfAvailable = true);
    static bool GetBool(std::string_view a_key, bool a_default = false, bool a_useCloudIfAvailable = true);
    static float GetFloat(std::string_view a_key, float a_default = 0.0f, bool a_useCloudIfAvailable = true);
    static std::string GetString(std::string_view a_key, std::string_view a_default = {},
                                 bool a_useCloudIfAvailable = true);

    static bool HasKey(std::string_view a_key, bool a_useCloudIfAvailable = true);
    static void DeleteKey(std::string_view a_key, bool a_useCloudIfAvailable = true);
    /// Writes at once.
    static void DeleteAll(bool a_useCloudIfAvailable = true);

    /// Null until the service has been created.
    static Prefs* LocalPrefs();
    static void BackupTo(std::string_view a_prefsName);
    /// A missing or rejected backup changes nothing and gives false.
    static bool RestoreFrom(std::string_view a_prefsName);

    static Multicast<>& RequestCloudPrefsInstance();
    static void SetCloudPrefsInstance(std::shared_ptr<ICloudPrefsProvider> a_instance);
    static bool UseCloud();
    static void SetUseCloud(bool a_use);
    /// Whether a key that the cloud lacks is read from the local store.
    static bool UseLocalFallThru();
    static void SetUseLocalFallThru(bool a_use);
    static bool ConflictInProgress();
    static void SetConflictInProgress(bool a_inProgress);

    static void CloudSync();
    static void MarkUnresolved();
    static void MarkResolved();
    static void ResolveConflictTakeCloudPrefs();
    static void ResolveConflictTakeLocalPrefs();

private:
    void OnCreate() override;
    void OnPause(bool a_paused) override;
    static Routine SaveAtEndOfFrames();
};
