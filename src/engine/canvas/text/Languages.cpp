/*
 * Holds the texts of one language and switches between languages. Switch reads the XML file into a
 * fresh map, replaces the old texts and code, and only then tells the components, so that their
 * handlers already find the new texts through Get and Code.
 */
#include "engine/canvas/text/Languages.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <pugixml.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace {

const std::string k_folder = "languages";

std::map<std::string, std::string, std::less<>> ReadTexts(const std::string& a_file) {
    pugi::xml_document document;
    const std::string bytes = Assets::ReadFile(a_file);
    const auto result = document.load_buffer(bytes.data(), bytes.size());
    if (!result) throw DataError(a_file + ": " + result.description());
    std::map<std::string, std::string, std::less<>> texts;
    // A document without an "entries" element gives an empty map, not an error, since pugixml's
    // missing nodes have no children. A name that occurs twice keeps its last text.
    for (const pugi::xml_node entry : document.child("entries").children("entry")) {
        texts[entry.attribute("name").value()] = entry.text().get();
    }
    return texts;
}

}  // namespace

Languages& Languages::Current() {
    return World::Service<Languages>();
}

std::vector<std::string> Languages::Available() {
    auto codes = Assets::List(k_folder, ".xml");
    // The extra 1 is for the slash: "languages/EN" becomes "EN".
    for (std::string& code : codes) code.erase(0, k_folder.size() + 1);
    return codes;
}

LanguageCode Languages::ToLanguage(std::string_view a_code) {
    std::string name(a_code);
    std::ranges::transform(name, name.begin(), [](unsigned char a_letter) {
        // "pt-br" becomes "PT_BR". The letter is taken as unsigned because toupper is undefined
        // for negative values.
        return static_cast<char>(a_letter == k_countrySeparator ? '_' : std::toupper(a_letter));
    });
    return ParseEnum<LanguageCode>(name).value_or(LanguageCode::None);
}

bool Languages::Switch(const std::string& a_code) {
    try {
        // The assignment happens only once the whole file is read, so an error leaves the old
        // texts in place.
        m_texts = ReadTexts(k_folder + '/' + a_code + ".xml");
    } catch (const DataError& error) {
        Log::Error("Languages: {0}", error.what());
        return false;
    }
    m_code = a_code;
    const std::array arguments{Boxed(m_code)};
    for (Component* component : Scenes::Current().FindComponents<Component>()) {
        const MethodInfo* method = component->Type().FindMethod("ChangedLanguage");
        // A handler may take the code or nothing; one with more parameters is passed over. Each
        // call has a guard of its own.
        if (method && method->parameterCount <= 1) Log::Guard([&] { method->invoke(component->Self(), arguments); });
    }
    return true;
}

std::string Languages::Get(std::string_view a_key) const {
    const auto text = m_texts.find(a_key);
    return text != m_texts.end() ? text->second : std::string(a_key);
}
