/*
 * Finds cars by name, GUID or chance, and reaches the RaceCar on a car's template. The checks made
 * after reading carry the rest: a car has a template with a RaceCar, and the list has at least one
 * car. GetRaceCar and GetRandomCarGuid rely on them and do not test again.
 */
#include "game/catalogues/CarDataList.h"

#include <algorithm>

#include "engine/core/math/Random.h"
#include "race/car/RaceCar.h"

void CarData::Describe(Fields<CarData>& a_fields) {
    a_fields.FIELD(m_name).FIELD(m_guid).FIELD(m_carTemplate).FIELD(m_imagePath).AfterRead([](const CarData& a_car) {
        // The template is tested first because the second test dereferences it.
        if (!a_car.m_carTemplate || !a_car.m_carTemplate->Root().GetComponent<RaceCar>()) {
            throw DataError(Format("the car \"{0}\" needs a template with a RaceCar", a_car.m_name));
        }
    });
}

RaceCar& CarData::GetRaceCar() const {
    return *m_carTemplate->Root().GetComponent<RaceCar>();
}

void CarDataList::Describe(Fields<CarDataList>& a_fields) {
    a_fields.Base<SerializedGuidDataCollection>().FIELD(m_carDataList).AfterRead([](const CarDataList& a_list) {
        if (a_list.m_carDataList.empty()) throw DataError("there is no car");
    });
}

// Takes the first car with the name. The pointer leads into the list's own vector, so it must not
// outlive the list or a change to it.
const CarData* CarDataList::FindByName(std::string_view a_carName) const {
    const auto car = std::ranges::find(m_carDataList, a_carName, &CarData::Name);
    return car == m_carDataList.end() ? nullptr : &*car;
}

GUID CarDataList::GetRandomCarGuid() const {
    // The upper bound is exclusive: with 3 cars the index is 0, 1 or 2.
    return m_carDataList.at(Random::Shared().Range(0, static_cast<int>(m_carDataList.size()))).Guid();
}

std::vector<std::string> CarDataList::GetAllCarNames() const {
    std::vector<std::string> names;
    for (const CarData& car : m_carDataList) names.push_back(car.Name());
    return names;
}

GUID CarDataList::GetCarGuidByName(std::string_view a_carName) const {
    if (const CarData* car = FindByName(a_carName)) return car->Guid();
    Log::Error("CarDataList: GetCarGuidByName() CarData for {0} not found!", a_carName);
    return {};
}

RaceCar* CarDataList::GetRaceCarByName(std::string_view a_carName) const {
    const CarData* car = FindByName(a_carName);
    return car ? &car->GetRaceCar() : nullptr;
}

RaceCar* CarDataList::GetRaceCarByGUID(const GUID& a_guid) const {
    const CarData* car = GetEntryByGuid(a_guid);
    return car ? &car->GetRaceCar() : nullptr;
}
