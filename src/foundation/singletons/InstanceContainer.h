#pragma once

#include <span>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

/// Keeps a row of copies of an item component O in step with an array of T.
template <class T, class O>
class InstanceContainer : public Component {
public:
    static void Describe(Fields<InstanceContainer>& a_fields) {
        a_fields.template Base<Component>().FIELD(m_contentContainer).FIELD(m_itemTemplate);
    }

protected:
    /// Fills one item from the data at that index, which the derived class holds.
    virtual void OnItemInstantiated(O& a_item, int a_index) = 0;

    void RefreshItems(std::span<const T> a_dataArray) {
        if (!m_itemTemplate) return;
        m_itemTemplate->Object().SetActive(true);
        for (std::size_t i = 0; i < a_dataArray.size(); ++i) {
            if (i == m_instantiatedItems.size()) AddItem();
            OnItemInstantiated(*m_instantiatedItems[i], static_cast<int>(i));
        }
        for (; m_instantiatedItems.size() > a_dataArray.size(); m_instantiatedItems.pop_back()) {
            if (O* surplus = m_instantiatedItems.back().Get()) surplus->Object().Destroy();
        }
        m_itemTemplate->Object().SetActive(false);
    }

    void OnDestroy() override { m_instantiatedItems.clear(); }

    Handle<Transform> m_contentContainer;
    Handle<O> m_itemTemplate;  ///< on an inactive object
    std::vector<Handle<O>> m_instantiatedItems;

private:
    void AddItem() {
        O& item = Instantiate(*m_itemTemplate, m_contentContainer ? &m_contentContainer->Object() : nullptr);
        item.Object().SetName(Format("{0} - Item {1}", Name(), m_instantiatedItems.size()));
        m_instantiatedItems.emplace_back(item);
    }
};
