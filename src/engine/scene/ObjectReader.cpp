/*
 * Builds a tree of scene objects from data in two passes. The first makes objects, copies
 * templates, applies names, places and overrides, and queues each component together with the
 * reader of its fields. The second, ReadFields, fills the queued components once the whole tree
 * stands, and then settles the placed templates. Both entry points must therefore finish all
 * making before they call ReadFields, and the builder must live until it returns.
 */
#include "engine/scene/ObjectReader.h"

#include <deque>
#include <unordered_set>

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace {

/// Makes all objects and components first and reads their fields afterwards, so that a reference may point forwards.
class ObjectBuilder {
public:
    std::unique_ptr<SceneObject> Make(const DataReader& a_reader, std::string a_defaultName) {
        const auto placed = a_reader.Find("template");
        auto object = placed ? CopyTemplate(*placed) : std::make_unique<SceneObject>(a_defaultName);
        // An empty default leaves a template's copy its own name. The members are applied after
        // this, so a "name" in the data wins over both.
        if (!a_defaultName.empty()) object->SetName(std::move(a_defaultName));
        for (const DataReader& member : Keep(a_reader.Members())) {
            if (member.Key() != "template") ApplyMember(member, *object);
        }
        return object;
    }

    void AddChildren(const DataReader& a_list, SceneObject& a_parent) {
        for (const DataReader& item : Keep(a_list.Items())) a_parent.Adopt(Make(item, ""));
    }

    void ReadFields() {
        for (const auto& [reader, component] : m_unread) {
            // The owner is the component's object, from which references in its fields are
            // resolved. Entries are read in the order they were queued, so when an override names
            // a component that was queued before, its fields are read later and win.
            component->Type().Read(reader->WithOwner(component->Object()), component->Self());
        }
        SettlePlacedTemplates();
    }

private:
    struct Unread {
        const DataReader* reader;
        Component* component;
    };

    /// Readers point at their parents, so all of them must last until the fields are read.
    const std::vector<DataReader>& Keep(std::vector<DataReader> a_readers) {
        // A deque does not move its elements when it grows at the end, so the returned reference
        // stays good while nested calls keep further lists.
        return m_readers.emplace_back(std::move(a_readers));
    }

    std::unique_ptr<SceneObject> CopyTemplate(const DataReader& a_address) {
        // Called for its check alone: Read would also accept null, which leaves no template to
        // take the root of, or a template written in place.
        a_address.String();
        auto copy = m_templates.emplace_back(a_address.Read<Asset<Template>>())->Root().Clone();
        m_placed.push_back(copy.get());
        return copy;
    }

    /// A placed template was copied before it had its place, so the checks of the components that the data leaves as
    /// they were run again, now that everything around them is there.
    void SettlePlacedTemplates() const {
        // Components that the data named start out as settled, since ReadFields has just read
        // them.
        std::unordered_set<const Component*> settled;
        for (const Unread& entry : m_unread) settled.insert(entry.component);
        for (SceneObject* placed : m_placed) {
            for (Component* component : placed->GetComponentsInChildren<Component>(true)) {
                // One placed template can lie below another, and then both walks reach its
                // components. The insertion lets the check run once for each.
                if (settled.insert(component).second) component->Type().RunAfterRead(component->Self());
            }
        }
    }

    void ApplyMember(const DataReader& a_member, SceneObject& a_object) {
        const std::string& key = a_member.Key();
        Transform& transform = a_object.GetTransform();
        if (key == "name") return a_object.SetName(a_member.String());
        if (key == "active") return a_object.SetActive(a_member.Bool());
        if (key == "layer") return a_object.SetLayer(Layers::Read(a_member));
        if (key == "position") return transform.SetLocalPosition(a_member.Read<Vec3>());
        if (key == "rotation") return transform.SetLocalRotation(a_member.Read<Quat>());
        if (key == "scale") return transform.SetLocalScale(a_member.Read<Vec3>());
        if (key == "children") return AddChildren(a_member, a_object);
        if (key == "overrides") return ApplyOverrides(a_member, a_object);
        ApplyComponents(a_member, a_object);
    }

    void ApplyOverrides(const DataReader& a_overrides, SceneObject& a_object) {
        for (const DataReader& entry : Keep(a_overrides.Members())) {
            // The key is a path from this object, so "Body/Wheel" becomes "./Body/Wheel". It is
            // resolved at once, so the target must exist by now, from the template or from members
            // applied earlier.
            SceneObject& target = ResolveObject(entry.WithOwner(a_object), "./" + entry.Key());
            for (const DataReader& member : Keep(entry.Members())) ApplyMember(member, target);
        }
    }

    void ApplyComponents(const DataReader& a_member, SceneObject& a_object) {
        // Any key that ApplyMember does not know is taken as the name of a component type.
        const TypeInfo* type = TypeRegistry::Find(a_member.Key());
        if (!type || !type->IsA(typeid(Component))) a_member.Fail("neither a member of an object nor a component");
        if (!type->CanCreate()) a_member.Fail("the component is abstract");

        auto existing = a_object.GetComponents<Component>();
        // Exact type only, so that data for a base class does not land in a component of a derived
        // one.
        std::erase_if(existing, [type](const Component* a_component) { return &a_component->Type() != type; });
        std::size_t index = 0;
        for (const DataReader& fields : Keep(a_member.Value().AsArray() ? a_member.Items() : std::vector{a_member})) {
            // Entries fill the existing components in order, and the rest are added: with one
            // existing and two entries, the first entry goes to the existing one and the second to
            // a new one. With fewer entries than components, the remaining ones are left as they
            // are. Only the address of the reader is stored, which is why the list goes through
            // Keep.
            m_unread.push_back({&fields, index < existing.size() ? existing[index++] : &a_object.AddComponent(*type)});
        }
    }

    std::deque<std::vector<DataReader>> m_readers;
    std::vector<Unread> m_unread;
    std::vector<Asset<Template>> m_templates;  ///< held so that one placed many times is read once
    std::vector<SceneObject*> m_placed;        ///< the copies of templates, which live as long as what is read
};

}  // namespace

std::unique_ptr<SceneObject> ReadObject(const DataReader& a_reader, std::string a_defaultName) {
    ObjectBuilder builder;
    auto object = builder.Make(a_reader, std::move(a_defaultName));
    builder.ReadFields();
    return object;
}

std::unique_ptr<SceneObject> ReadScene(const DataReader& a_reader, std::string a_name) {
    // Held here and not by the builder, and needed until ReadFields is done, because the readers
    // of the objects point back at these.
    const auto members = a_reader.Members();
    auto root = std::make_unique<SceneObject>("");
    ObjectBuilder builder;
    for (const DataReader& member : members) {
        if (member.Key() != "objects") member.Fail("a scene has only \"objects\"");
        builder.AddChildren(member, *root);
    }
    // After the loop, so that a field can refer to any object of the scene, wherever it is listed.
    builder.ReadFields();
    root->SetName(std::move(a_name));
    return root;
}
