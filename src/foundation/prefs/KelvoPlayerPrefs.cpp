/*
 * Keeps preferences in a local store and, when one is usable, in a cloud provider as well. Writes
 * go to both; reads prefer the cloud and may fall through to the local store. The state sits in a
 * World service apart from the component, so it outlasts the component's destruction. Most calls
 * start with Store, which brings the component into being, and ask ActiveCloud whether the cloud
 * takes part. A conflict switches the cloud off until it is resolved.
 */
#include "foundation/prefs/KelvoPlayerPrefs.h"

#include <optional>
#include <utility>

#include "foundation/core/KelvoCore.h"

REGISTER_TYPE(KelvoPlayerPrefs);

namespace {

using Cloud = KelvoPlayerPrefs::ICloudPrefsProvider;

constexpr std::string_view k_sLocalPrefsName = "user";

struct SharedPrefs {
    /// Services go after the last object, so this also catches what quit and destruction hooks have set.
    ~SharedPrefs() {
        if (g_localPrefs && g_localPrefs->Dirty()) g_localPrefs->Save(true);
    }

    // Empty until OnCreate first runs.
    std::optional<Prefs> g_localPrefs;
    std::shared_ptr<Cloud> g_cloudProvider;
    bool g_bUseCloudIfAvailable = true;
    bool g_bUseLocalFallThru = true;
    bool g_bConflictInProgress = false;
    Multicast<> requestCloudPrefsInstance;
};

SharedPrefs& Shared() {
    return World::Service<SharedPrefs>();
}

void LogLine(std::string_view a_text) {
    KelvoCore::Log(a_text, {KelvoPlayerPrefs::k_sPlayerPrefsChannel});
}

/// Brings the service into being; null when it cannot be had.
Prefs* Store() {
    // The order matters: Get creates the component, whose OnCreate fills the store that LocalPrefs
    // then finds.
    return KelvoPlayerPrefs::Get() ? KelvoPlayerPrefs::LocalPrefs() : nullptr;
}

// A provider that is set but reports itself unavailable counts as none.
Cloud* AvailableCloud() {
    Cloud* cloud = Shared().g_cloudProvider.get();
    return cloud && cloud->IsAvailable() ? cloud : nullptr;
}

// Null unless the caller wants the cloud, the shared switch is on and the provider is available.
// During a conflict marked by MarkUnresolved the switch is off, which keeps reads and writes
// local.
Cloud* ActiveCloud(bool a_wanted) {
    Cloud* cloud = AvailableCloud();
    return a_wanted && Shared().g_bUseCloudIfAvailable ? cloud : nullptr;
}

// The local store gets the value even when the cloud has taken it, so it can still answer once the
// cloud is gone. A key that the provider rejects is stored locally only.
template <class T>
void Write(std::string_view a_key, T a_value, bool a_useCloud, void (Cloud::*a_toCloud)(std::string_view, T),
           void (Prefs::*a_toStore)(std::string_view, T)) {
    Prefs* store = Store();
    if (!store) return;
    if (Cloud* cloud = ActiveCloud(a_useCloud); cloud && cloud->IsValidKey(a_key)) (cloud->*a_toCloud)(a_key, a_value);
    (store->*a_toStore)(a_key, a_value);
}

// Result and T differ for strings: the default comes in as a view and the answer goes out as an
// owned std::string.
template <class Result, class T>
Result Read(std::string_view a_key, T a_default, bool a_useCloud,
            Result (Cloud::*a_fromCloud)(std::string_view, T) const,
            Result (Prefs::*a_fromStore)(std::string_view, T) const) {
    const Prefs* store = Store();
    if (!store) return Result(a_default);
    const Cloud* cloud = ActiveCloud(a_useCloud);
    // If the cloud lacks the key, the fall-through switch decides: when on, the local store
    // answers; when off, the cloud is asked all the same and is handed the default.
    if (cloud && (cloud->HasKey(a_key) || !Shared().g_bUseLocalFallThru))
        return (cloud->*a_fromCloud)(a_key, a_default);
    return (store->*a_fromStore)(a_key, a_default);
}

// Clears the conflict before calling the provider, so the cloud is switched on again by then. The
// conflict is cleared even when no provider is available.
void ResolveConflict(std::string_view a_line, void (Cloud::*a_resolve)()) {
    if (!Store()) return;
    LogLine(a_line);
    KelvoPlayerPrefs::MarkResolved();
    if (Cloud* cloud = AvailableCloud()) (cloud->*a_resolve)();
}

// The two flags move in opposite directions. Ending a conflict switches the cloud on, whatever
// SetUseCloud had chosen before.
void SetConflict(std::string_view a_line, bool a_inProgress) {
    if (!Store()) return;
    LogLine(a_line);
    Shared().g_bUseCloudIfAvailable = !a_inProgress;
    Shared().g_bConflictInProgress = a_inProgress;
}

}  // namespace

void KelvoPlayerPrefs::OnCreate() {
    // A service that was destroyed and is made again must not lose what its last frame set.
    if (Prefs* previous = LocalPrefs(); previous && previous->Dirty()) previous->Save(true);
    // Must come before the routine starts, since SaveAtEndOfFrames uses LocalPrefs() without a
    // null test.
    Shared().g_localPrefs = Prefs(k_sLocalPrefsName, false);
    StartRoutine(SaveAtEndOfFrames());
    // Lets listeners supply a provider through SetCloudPrefsInstance. It is raised before the log
    // line, so that the line reports a provider set in answer.
    RequestCloudPrefsInstance()();
    LogLine(Format("KelvoPlayerPrefs: Cloud storage is {0}", AvailableCloud() ? "AVAILABLE" : "UNAVAILABLE"));
}

void KelvoPlayerPrefs::OnPause(bool a_paused) {
    if (a_paused && LocalPrefs()) LocalPrefs()->Save(true);
}

Routine KelvoPlayerPrefs::SaveAtEndOfFrames() {
    while (true) {
        co_await EndOfFrame();
        // Several changes in one frame thus cost one save, and a frame without changes costs none.
        if (LocalPrefs()->Dirty()) LocalPrefs()->Save();
    }
}

// In this and the next setters and getters, the two member pointers must name the same operation,
// first on the provider and then on the store.
void KelvoPlayerPrefs::SetInt(std::string_view a_key, int a_value, bool a_useCloudIfAvailable) {
    Write(a_key, a_value, a_useCloudIfAvailable, &Cloud::SetInt, &Prefs::SetInt);
}

void KelvoPlayerPrefs::SetBool(std::string_view a_key, bool a_value, bool a_useCloudIfAvailable) {
    Write(a_key, a_value, a_useCloudIfAvailable, &Cloud::SetBool, &Prefs::SetBool);
}

void KelvoPlayerPrefs::SetFloat(std::string_view a_key, float a_value, bool a_useCloudIfAvailable) {
    Write(a_key, a_value, a_useCloudIfAvailable, &Cloud::SetFloat, &Prefs::SetFloat);
}

void KelvoPlayerPrefs::SetString(std::string_view a_key, std::string_view a_value, bool a_useCloudIfAvailable) {
    Write(a_key, a_value, a_useCloudIfAvailable, &Cloud::SetString, &Prefs::SetString);
}

int KelvoPlayerPrefs::GetInt(std::string_view a_key, int a_default, bool a_useCloudIfAvailable) {
    return Read(a_key, a_default, a_useCloudIfAvailable, &Cloud::GetInt, &Prefs::GetInt);
}

bool KelvoPlayerPrefs::GetBool(std::string_view a_key, bool a_default, bool a_useCloudIfAvailable) {
    return Read(a_key, a_default, a_useCloudIfAvailable, &Cloud::GetBool, &Prefs::GetBool);
}

float KelvoPlayerPrefs::GetFloat(std::string_view a_key, float a_default, bool a_useCloudIfAvailable) {
    return Read(a_key, a_default, a_useCloudIfAvailable, &Cloud::GetFloat, &Prefs::GetFloat);
}

std::string KelvoPlayerPrefs::GetString(std::string_view a_key, std::string_view a_default,
                                        bool a_useCloudIfAvailable) {
    return Read(a_key, a_default, a_useCloudIfAvailable, &Cloud::GetString, &Prefs::GetString);
}

// Asks one place only: the cloud when it is active, otherwise the local store. The fall-through
// switch plays no part here.
bool KelvoPlayerPrefs::HasKey(std::string_view a_key, bool a_useCloudIfAvailable) {
    const Prefs* store = Store();
    if (!store) return false;
    const Cloud* cloud = ActiveCloud(a_useCloudIfAvailable);
    return cloud ? cloud->HasKey(a_key) : store->HasKey(a_key);
}

void KelvoPlayerPrefs::DeleteKey(std::string_view a_key, bool a_useCloudIfAvailable) {
    Prefs* store = Store();
    if (!store) return;
    // The key goes from both places; a local copy left behind could come back through a read that
    // falls through.
    if (Cloud* cloud = ActiveCloud(a_useCloudIfAvailable)) cloud->Delete(a_key);
    store->DeleteKey(a_key);
}

void KelvoPlayerPrefs::DeleteAll(bool a_useCloudIfAvailable) {
    Prefs* store = Store();
    if (!store) return;
    if (Cloud* cloud = ActiveCloud(a_useCloudIfAvailable)) cloud->DeleteAll();
    store->Clear();
}

// Does not create the component, unlike Store, so it is null before the first OnCreate. OnCreate
// relies on this to look for an earlier store without calling itself into being.
Prefs* KelvoPlayerPrefs::LocalPrefs() {
    std::optional<Prefs>& store = Shared().g_localPrefs;
    return store ? &*store : nullptr;
}

// Copies the local store alone; values held only by the cloud are not in the backup.
void KelvoPlayerPrefs::BackupTo(std::string_view a_prefsName) {
    const Prefs* store = Store();
    if (!store) return;
    Prefs backup(a_prefsName, false);
    backup.Copy(*store);
    backup.Save();
}

bool KelvoPlayerPrefs::RestoreFrom(std::string_view a_prefsName) {
    Prefs* store = Store();
    const Prefs backup(a_prefsName, false);
    // A backup that was not loaded leaves the current preferences untouched, instead of replacing
    // them with an empty set.
    if (!store || !backup.WasLoaded()) return false;
    // Only the local store is replaced. While the cloud is active, reads still prefer the values
    // it holds.
    store->Copy(backup);
    store->Save();
    return true;
}

// Raised in OnCreate, so a listener must be added before the component is created to be asked.
Multicast<>& KelvoPlayerPrefs::RequestCloudPrefsInstance() {
    return Shared().requestCloudPrefsInstance;
}

// Null removes the provider, after which calls use the local store alone.
void KelvoPlayerPrefs::SetCloudPrefsInstance(std::shared_ptr<ICloudPrefsProvider> a_instance) {
    Shared().g_cloudProvider = std::move(a_instance);
}

bool KelvoPlayerPrefs::UseCloud() {
    return Shared().g_bUseCloudIfAvailable;
}

// MarkUnresolved and MarkResolved overwrite this choice.
void KelvoPlayerPrefs::SetUseCloud(bool a_use) {
    Shared().g_bUseCloudIfAvailable = a_use;
}

bool KelvoPlayerPrefs::UseLocalFallThru() {
    return Shared().g_bUseLocalFallThru;
}

void KelvoPlayerPrefs::SetUseLocalFallThru(bool a_use) {
    Shared().g_bUseLocalFallThru = a_use;
}

bool KelvoPlayerPrefs::ConflictInProgress() {
    return Shared().g_bConflictInProgress;
}

// Sets the flag alone; MarkUnresolved and MarkResolved also switch the cloud off or on.
void KelvoPlayerPrefs::SetConflictInProgress(bool a_inProgress) {
    Shared().g_bConflictInProgress = a_inProgress;
}

void KelvoPlayerPrefs::CloudSync() {
    Prefs* store = Store();
    if (!store) return;
    LogLine("KelvoPlayerPrefs: CloudSync called");
    // The local save happens even when no cloud is active to sync with.
    store->Save();
    if (Cloud* cloud = ActiveCloud(true)) cloud->Sync();
}

void KelvoPlayerPrefs::MarkUnresolved() {
    SetConflict("KelvoPlayerPrefs: cloud-local prefs conflict - disabling cloud until resolved.", true);
}

void KelvoPlayerPrefs::MarkResolved() {
    SetConflict("KelvoPlayerPrefs: conflict resolved - re-enabling cloud.", false);
}

// The provider does the actual work; the local store is not changed here.
void KelvoPlayerPrefs::ResolveConflictTakeCloudPrefs() {
    ResolveConflict("KelvoPlayerPrefs: resolving conflict by taking CLOUD prefs.",
                    &Cloud::ResolveConflictTakeCloudPrefs);
}

void KelvoPlayerPrefs::ResolveConflictTakeLocalPrefs() {
    ResolveConflict("KelvoPlayerPrefs: resolving conflict by taking LOCAL prefs.",
                    &Cloud::ResolveConflictTakeLocalPrefs);
}
