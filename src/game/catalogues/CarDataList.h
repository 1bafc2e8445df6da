#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/guid/SerializedGuidDataCollection.h"

class RaceCar;

class CarData : public IDataWithGUID {
public:
    static void Describe(Fields<CarData>& a_fields);

    const std::string& Name() const override { return m_name; }
    const GUID& Guid() const override { return m_guid; }
    void SetGuid(GUID a_guid) { m_guid = std::move(a_guid); }
    /// It carries the RaceCar with the car's base stats.
    const Asset<Template>& CarTemplate() const { return m_carTemplate; }
    RaceCar& GetRaceCar() const;
    /// The resource path of the car's picture.
    const std::string& ImagePath() const { return m_imagePath; }

private:
    std::string m_name;
    GUID m_guid;
    Asset<Template> m_carTemplate;
    std::string m_imagePath;
};

class CarDataList : public SerializedGuidDataCollection<CarData> {
public:
    static void Describe(Fields<CarDataList>& a_fields);

    std::span<const CarData> AllDatas() const override { return m_carDataList; }
    const CarData* FindByName(std::string_view a_carName) const;
    GUID GetRandomCarGuid() const;
    std::vector<std::string> GetAllCarNames() const;
    /// Logs an error and gives an empty GUID when no car has the name.
    GUID GetCarGuidByName(std::string_view a_carName) const;
    /// Both give the template's own component, or null when there is no such car.
    RaceCar* GetRaceCarByName(std::string_view a_carName) const;
    RaceCar* GetRaceCarByGUID(const GUID& a_guid) const;

private:
    std::vector<CarData> m_carDataList;
};
