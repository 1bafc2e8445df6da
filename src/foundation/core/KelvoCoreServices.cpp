/*
 * Gives the core its platform services: storage folders, numbered picture names, message
 * broadcast, dialogs, web pages, language codes and localised text. The dialog calls share one
 * OpenDialog service, which ShowSystemDialog fills and AlertButtonClicked empties, and the font
 * lookup keeps its map in a FontMap service. Several calls answer a failure with a fallback value.
 */
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/host/Application.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/utilities/StringExtensions.h"

namespace {

struct OpenDialog {
    Callback<bool> g_dialogCompletionHandler;
    KelvoCore::Text g_sDialogTrueButtonName;  ///< set while a dialog is open
};

struct FontMap {
    Asset<Json> g_fontMap;
};

/// The number between the name and the extension; 0 when the file is not named that way.
std::uint32_t NumberIn(std::string_view a_file, std::string_view a_name, std::string_view a_extension) {
    // For "shot0012.png" with the name "shot" and the extension ".png", the part left over is
    // "0012", giving 12.
    if (!a_file.starts_with(a_name)) return 0;
    a_file.remove_prefix(a_name.size());
    if (!a_file.ends_with(a_extension)) return 0;
    a_file.remove_suffix(a_extension.size());
    return ParseNumber<std::uint32_t>(a_file).value_or(0);
}

}  // namespace

std::string KelvoCore::GetGameStorageDirectory() {
    // Joining an empty name leaves a trailing separator, so a file name can be appended as plain
    // text.
    return Host::Current().DataFolder() / "";
}

std::string KelvoCore::GetPictureStorageDirectory() {
    if (const auto pictures = Device::Current().PicturesFolder()) return *pictures;
    Log("KelvoCore.GetPictureStorageDirectory(): Could not mount external storage");
    return Host::Current().DataFolder();
}

std::string KelvoCore::CreateNumberedFilenameInPhotoStorage(std::string_view a_filename) {
    const std::string name = Path(a_filename).stem();
    const std::string extension = Path(a_filename).extension();
    std::uint64_t highest = 0;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, and numbering starts at 1.
    for (const auto& entry : std::filesystem::directory_iterator(GetPictureStorageDirectory(), ignored)) {
        highest = std::max<std::uint64_t>(highest, NumberIn(entry.path().filename().string(), name, extension));
    }
    // One past the highest, so gaps are not refilled: with shot0001.png and shot0003.png present,
    // the result is shot0004.png. The 64-bit count keeps the addition from wrapping at the top of
    // the 32-bit range.
    return Format("{0}{1:0000}{2}", name, highest + 1, extension);
}

void KelvoCore::GlobalBroadcastMessage(std::string_view a_methodName, const Boxed& a_parameter) {
    for (Component* component : Scenes::Current().FindComponents<Component>()) {
        const MethodInfo* method = component->Type().FindMethod(a_methodName);
        // A method without parameters is handed the argument as well; one that takes two or more
        // is passed over. Guard lets the remaining components get the message when one throws.
        if (method && method->parameterCount <= 1)
            Log::Guard([&] { method->invoke(component->Self(), {&a_parameter, 1}); });
    }
}

void KelvoCore::ShowSystemDialog(const std::string& a_title, const std::string& a_message,
                                 const std::string& a_trueButton, const Text& a_falseButton,
                                 Callback<bool> a_completionHandler) {
    OpenDialog& dialog = World::Service<OpenDialog>();
    // A request made while a dialog is open is dropped, and its handler is not called.
    if (dialog.g_sDialogTrueButtonName) return;
    dialog = {std::move(a_completionHandler), a_trueButton};
    const auto buttons = a_falseButton ? std::vector{*a_falseButton, a_trueButton} : std::vector{a_trueButton};
    const int chosen = Host::Current().ShowMessageBox(a_title, a_message, buttons);
    // The result indexes buttons, where the false button, if there is one, comes first. With
    // {"No", "Yes"}, 1 picks "Yes" and the handler gets true, while -1 cancels.
    if (chosen < 0 || std::cmp_greater_equal(chosen, buttons.size())) return AlertCancelled();
    AlertButtonClicked(buttons[chosen]);
}

void KelvoCore::AlertButtonClicked(const Text& a_buttonName) {
    // The service is emptied before the handler runs, so the handler may itself open a new dialog.
    // A null button name counts as the true button.
    const auto [handler, trueButton] = std::exchange(World::Service<OpenDialog>(), {});
    handler(!a_buttonName || a_buttonName == trueButton);
}

void KelvoCore::ShowWebPage(const std::string& a_url, const Text& a_offlineUrl) {
    const auto offlinePage = a_offlineUrl && !IsInternetAvailable() ? Assets::FindFile(*a_offlineUrl) : std::nullopt;
    const std::string address = offlinePage ? "file://" + offlinePage->string() : a_url;
    if (!Host::Current().OpenUrl(address)) LogWarning("KelvoCore: could not open " + address, {k_sSystemChannel});
}

bool KelvoCore::IsAppInstalledOnDevice(std::string_view a_id) {
    try {
        return Device::Current().IsAppInstalled(a_id);
    } catch (const std::exception&) {
        return false;
    }
}

std::string KelvoCore::GetBundleVersion() {
    return std::string(Application::Version());
}

KelvoCore::Text KelvoCore::LanguageScriptToCountry(std::string_view a_language, std::string_view a_script) {
    if (StringExtensions::ToUpper(a_language) != "ZH") return std::nullopt;
    const std::string script = StringExtensions::ToUpper(a_script);
    if (script == "HANS") return "CN";
    if (script == "HANT") return "TW";
    return std::nullopt;
}

bool KelvoCore::LanguageStringCompare(std::string_view a_firstLang, std::string_view a_secondLang) {
    // Characters 0-1 and 3-4 are compared, so "en-US" equals "en_US". With a shorter code the
    // whole strings must match: "en" differs from "en-US".
    if (a_firstLang.size() < 5 || a_secondLang.size() < 5) return a_firstLang == a_secondLang;
    return a_firstLang.substr(0, 2) == a_secondLang.substr(0, 2) &&
           a_firstLang.substr(3, 2) == a_secondLang.substr(3, 2);
}

// The key itself serves as the format text; when it cannot be formatted, it comes back unchanged
// and the error is logged.
std::string KelvoCore::LocaliseFormat(std::string_view a_key, const BoxedArray& a_parameters) {
    std::vector<FormatArgument> arguments;
    for (const Boxed& parameter : a_parameters) arguments.push_back(parameter.ToFormatArgument());
    if (auto text = TryFormat(a_key, arguments)) return *std::move(text);
    LogException(std::invalid_argument("bad format string " + StringExtensions::Quote(a_key)));
    return std::string(a_key);
}

std::string KelvoCore::LocaliseFontName(std::string_view a_fontKey) {
    Asset<Json>& map = World::Service<FontMap>().g_fontMap;
    if (!map) map = LocaliseAsset<Json>("FontMap");
    // A map that is not a JSON object is dropped, so the next call loads it again and this one
    // returns the key.
    if (map && !map->AsObject()) map.reset();
    if (!map || a_fontKey.empty()) return std::string(a_fontKey);
    if (const Json* name = map->Find(a_fontKey)) return name->AsString() ? *name->AsString() : name->Dump();
    LogError(Format("FontKey: {0} is missing from the FontMap", a_fontKey), {k_sSystemChannel});
    return std::string(a_fontKey);
}
