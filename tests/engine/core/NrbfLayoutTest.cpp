/*
 * Checks the NRBF reader and writer against whole files spelled out by hand. GarageFile returns
 * the bytes of one graph, with a few options that another writer might take, and BuildGarage makes
 * the same graph through the library's calls, with Schema describing its classes. The first test
 * reads the default file and demands that writing the built graph gives exactly those bytes; the
 * second reads a varied file; the third reads a smaller one with record kinds that GarageFile has
 * no use for. Ids tie the records together, so a changed id must be carried through to every
 * record that refers to it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/data/Enum.h"
#include "engine/core/nrbf/Collections.h"
#include "engine/core/nrbf/Graph.h"
#include "support/NrbfBytes.h"

// Files put together byte by byte from the published record layouts, in the order in which the format's reference
// writer lays out a graph: breadth first, each object after the one that first refers to it, strings and value types in
// place, every id taken from one counter. We must read such files, and write the same bytes for the same graph.

using namespace std::string_literals;
using Nrbf::Primitive;
using Nrbf::Type;

namespace {

// The files below hold these as plain numbers, Red 0, Green 1 and Blue 2, so reordering the names
// changes the expected bytes.
NAMED_ENUM(Colour, Red, Green, Blue);

using namespace NrbfBytes;

constexpr const char* k_library = "Featherfoot, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* k_system = k_systemLibrary;

std::string Qualified(std::string_view a_name, std::string_view a_library) {
    return std::string(a_name) + ", " + std::string(a_library);
}

/// What another writer may choose differently for the same graph.
struct Choices {
    // Designated initialisers must name these fields in the order of declaration, as the second
    // test does. The defaults are the choices our own writer makes, since the first test compares
    // its output with a file built from them.
    std::string library = k_library;
    std::string comparer = "EnumEqualityComparer";
    // The length of the array behind the list, not the number of drivers. With 4, two nulls follow
    // the two drivers as one run; with 3, a single null record does. GarageFile knows these two
    // cases alone: with another value the nulls would not fill the array.
    int capacity = 4;
    bool sharesNames = false;  ///< the second driver's name is the first's
};

/// The names of the system library's classes, which carry those of the fixture's library.
struct Names {
    explicit Names(const std::string& a_library)
        : colour("[" + Qualified("Colour", a_library) + "]"),
          list(ListName("Driver", a_library)),
          dictionary("System.Collections.Generic.Dictionary`2[" + colour + "," + single + "]"),
          pair("System.Collections.Generic.KeyValuePair`2[" + colour + "," + single + "]") {}

    // The outer brackets enclose the list of type arguments and colour brings a pair of its own,
    // so the name ends in [[Colour, ...]].
    std::string Comparer(const std::string& a_kind) const {
        return "System.Collections.Generic." + a_kind + "`1[" + colour + "]";
    }

    // Members are initialised in order of declaration, whatever the constructor's list says:
    // single and colour have to stand above dictionary and pair, which are joined from them.
    // single keeps the system library's name even when the fixture's library changes.
    std::string single = "[" + Qualified("System.Single", k_system) + "]";
    std::string colour;
    std::string list;
    std::string dictionary;
    std::string pair;
};

/// The classes of the fixture, as a program would list them for its reader.
struct Schema {
    // Order matters here: tag and colour come before driver, driver before drivers, and garage
    // last, since each takes its types from members that must already be built. The order of
    // fields inside a class is also the order in which GarageFile writes their values and
    // BuildGarage passes them.
    Nrbf::EnumClass<Colour> colour{"Colour", k_library};
    // Declared with a flag that driver and garage leave out, and written in place inside its
    // driver instead of by reference.
    Nrbf::Class tag{"Tag", k_library, {{"m_bytes", Type(Primitive::Byte).ArrayOf()}}, true};
    Nrbf::Class driver{"Driver",
                       k_library,
                       {{"name", Type::String()},
                        {"time", Primitive::Single},
                        {"position", Primitive::Int32},
                        {"out", Primitive::Boolean},
                        {"tag", tag.AsType()},
                        {"colour", colour.AsType()}}};
    Nrbf::ListClass drivers{driver};
    Nrbf::DictionaryClass paint{colour, Primitive::Single};
    Nrbf::Class garage{"Garage",
                       k_library,
                       {{"Drivers", drivers.AsType()},
                        {"Leader", driver.AsType()},
                        {"Nobody", driver.AsType()},
                        {"Laps", Type(Primitive::Int32).ArrayOf()},
                        {"Prizes", Type(Primitive::Int32).ArrayOf(2)},
                        {"Name", Type::String()},
                        {"Paint", paint.AsType()},
                        {"When", Primitive::DateTime},
                        {"Odometer", Primitive::Double}}};

    // The pointers lead to this Schema's own members, so it has to outlive every use of the list.
    // paint supplies a list of its own, to which the others are added. The reader refuses a file
    // with a class that is not listed.
    std::vector<const Nrbf::Class*> Classes() const {
        std::vector<const Nrbf::Class*> classes = paint.Classes();
        classes.insert(classes.end(), {&colour, &tag, &driver, &drivers, &garage});
        return classes;
    }
};

// Goes into both the file and the built graph, which keeps the two sides equal.
constexpr std::int64_t k_when = 638'000'000'000'000'000;

// Sixteen bytes, zero but for the first: one character tells the two tags apart, and the length
// must match the I(16) in both byte array records.
std::string TagBytes(char a_first) {
    std::string bytes(16, '\0');
    bytes[0] = a_first;
    return bytes;
}

/// A garage of two drivers, the first of them also its leader.
std::string GarageFile(const Choices& a_choices = {}) {
    const Names names(a_choices.library);
    const std::string header = Header();
    // The library has id 2 because the garage, as the root, has 1. The class records below name
    // their library by that 2.
    const std::string library = k_binaryLibrary + I(2) + S(a_choices.library);

    // Nine names are followed by nine type bytes, then by the details of those types in the same
    // order. A string has no details, so they pass from the array type of Prizes straight to the
    // dictionary's name. The I(2) before the values is the library. Nobody's null takes no id,
    // which is why Leader is 4 and Laps 5.
    const std::string garage =
        k_classWithMembersAndTypes + I(1) + S("Garage") + I(9) + S("Drivers") + S("Leader") + S("Nobody") + S("Laps") +
        S("Prizes") + S("Name") + S("Paint") + S("When") + S("Odometer") +
        std::string{k_systemClassType, k_classType,       k_classType, k_primitiveArray, k_systemClassType,
                    k_string,          k_systemClassType, k_primitive, k_primitive} +
        S(names.list) + S("Driver") + I(2) + S("Driver") + I(2) + k_int32 + S("System.Int32[,]") + S(names.dictionary) +
        k_dateTime + k_double + I(2) +
        // values
        k_memberReference + I(3) + k_memberReference + I(4) + k_objectNull + k_memberReference + I(5) +
        k_memberReference + I(6) + k_objectString + I(7) + S("Pit lane") + k_memberReference + I(8) + UtcDate(k_when) +
        Raw(1234.5);

    // The values at the end are a reference to the array with id 9, then _size 2 and _version 2.
    // The array itself is the record called items below.
    const std::string list = k_systemClassWithMembersAndTypes + I(3) + S(names.list) + I(3) + S("_items") + S("_size") +
                             S("_version") + std::string{k_classType, k_primitive, k_primitive} + S("Driver[]") + I(2) +
                             k_int32 + k_int32 + k_memberReference + I(9) + I(2) + I(2);

    // The first Driver in the file describes its class in full, and so do the Tag and the Colour
    // inside it. Values in place draw on the same counter as objects but carry the number negated,
    // hence -11 and -13. In the closing I(2) + I(2) the first is the library and the second the
    // value, Blue.
    const std::string leader = k_classWithMembersAndTypes + I(4) + S("Driver") + I(6) + S("name") + S("time") +
                               S("position") + S("out") + S("tag") + S("colour") +
                               std::string{k_string, k_primitive, k_primitive, k_primitive, k_classType, k_classType} +
                               k_single + k_int32 + k_boolean + S("Tag") + I(2) + S("Colour") + I(2) + I(2) +
                               // values
                               k_objectString + I(10) + S("Ada") + Raw(61.25f) + I(1) + '\1' +
                               // the tag, in place
                               k_classWithMembersAndTypes + I(-11) + S("Tag") + I(1) + S("m_bytes") + k_primitiveArray +
                               k_byte + I(2) + k_memberReference + I(12) +
                               // the colour, in place
                               k_classWithMembersAndTypes + I(-13) + S("Colour") + I(1) + S("value__") + k_primitive +
                               k_int32 + I(2) + I(2);

    const std::string laps = k_arraySinglePrimitive + I(5) + I(3) + k_int32 + I(3) + I(1) + I(4);
    // Rank 2, then the lengths 2 and 2, then the items row by row: 10 and 20 make the first row,
    // 30 and 40 the second.
    const std::string prizes = k_binaryArray + I(6) + k_shapeRectangular + I(2) + I(2) + I(2) + k_primitive + k_int32 +
                               I(10) + I(20) + I(30) + I(40);

    // The comparer's class name stands here as a member type and again in the comparer's own
    // record, id 14, so both are made from the same choice. The entries are in an array of pairs,
    // id 15.
    const std::string paint = k_systemClassWithMembersAndTypes + I(8) + S(names.dictionary) + I(4) + S("Version") +
                              S("Comparer") + S("HashSize") + S("KeyValuePairs") +
                              std::string{k_primitive, k_systemClassType, k_primitive, k_systemClassType} + k_int32 +
                              S(names.Comparer(a_choices.comparer)) + k_int32 + S(names.pair + "[]") +
                              // values
                              I(1) + k_memberReference + I(14) + I(3) + k_memberReference + I(15);

    // The run's length is a single byte in this record, unlike the four bytes of the longer form
    // in the third test.
    const std::string spare = a_choices.capacity == 3 ? std::string(1, k_objectNull) : k_objectNullMultiple256 + "\2"s;
    const std::string items = k_binaryArray + I(9) + k_shapeSingle + I(1) + I(a_choices.capacity) + k_classType +
                              S("Driver") + I(2) + k_memberReference + I(4) + k_memberReference + I(16) + spare;
    const std::string leaderTag = k_arraySinglePrimitive + I(12) + I(16) + k_byte + TagBytes('A');
    const std::string comparer =
        k_systemClassWithMembersAndTypes + I(14) + S(names.Comparer(a_choices.comparer)) + I(0);
    // The key is Green, 1, and takes its layout from -13, the Colour described inside the leader.
    // That record therefore has to come before this one.
    const std::string pairs = k_binaryArray + I(15) + k_shapeSingle + I(1) + I(1) + k_systemClassType + S(names.pair) +
                              // the pair, in place
                              k_systemClassWithMembersAndTypes + I(-17) + S(names.pair) + I(2) + S("key") + S("value") +
                              std::string{k_classType, k_primitive} + S("Colour") + I(2) + k_single + k_classWithId +
                              I(-18) + I(-13) + I(1) + Raw(0.5f);
    // This kind of record gives the object's own id and that of an object whose class description
    // it shares: 16 and 4 mean another Driver laid out like the leader. When the name is shared,
    // id 19 goes unused and later ids keep their values, so a reader cannot count on ids without
    // gaps.
    const std::string second = k_classWithId + I(16) + I(4) +
                               (a_choices.sharesNames ? k_memberReference + I(10) : k_objectString + I(19) + S("Bo")) +
                               Raw(63.5f) + I(2) + '\0' + k_classWithId + I(-20) + I(-11) + k_memberReference + I(21) +
                               k_classWithId + I(-22) + I(-13) + I(0);
    const std::string secondTag = k_arraySinglePrimitive + I(21) + I(16) + k_byte + TagBytes('B');

    // After the garage the records run by id: 3, 4, 5, 6, 8, 9, 12, 14, 15, 16, 21. The numbers
    // left out belong to the library and to strings and values written inside other records.
    return header + library + garage + list + leader + laps + prizes + paint + items + leaderTag + comparer + pairs +
           second + secondTag + k_messageEnd;
}

/// The same graph, built as a program would build it.
Nrbf::Graph BuildGarage(const Schema& a_schema) {
    // Objects are added from the inside out, drivers before the garage, while the file starts with
    // the garage. Equal bytes therefore show that Write takes order and ids from the root, not
    // from the order of adding.
    Nrbf::Graph graph;
    const auto driver = [&](std::string a_name, float a_time, int a_position, bool a_out, char a_tag, Colour a_colour) {
        std::vector<Nrbf::Value> bytes;
        for (const char byte : TagBytes(a_tag)) bytes.emplace_back(static_cast<std::uint8_t>(byte));
        const Nrbf::Value tag = graph.AddObject(a_schema.tag, {graph.AddArray(Primitive::Byte, std::move(bytes))});
        return graph.AddObject(a_schema.driver, {graph.AddString(std::move(a_name)), a_time, a_position, a_out, tag,
                                                 a_schema.colour.Add(graph, a_colour)});
    };
    // Handed to the garage twice, in the list and as Leader, to give one object with two
    // references.
    const Nrbf::Value ada = driver("Ada", 61.25f, 1, true, 'A', Colour::Blue);
    const Nrbf::Value bo = driver("Bo", 63.5f, 2, false, 'B', Colour::Red);
    graph.root = graph.AddObject(
        a_schema.garage,
        {a_schema.drivers.Add(graph, {ada, bo}), ada, Nrbf::Value(), graph.AddArray(Primitive::Int32, {3, 1, 4}),
         graph.AddArray(Primitive::Int32, {2, 2}, {10, 20, 30, 40}), graph.AddString("Pit lane"),
         a_schema.paint.Add(graph, {{a_schema.colour.Add(graph, Colour::Green), 0.5f}}),
         DateTime(k_when, DateTime::Kind::Utc), 1234.5});
    return graph;
}

TEST(NrbfLayout, ReadsAHandMadeFileAndWritesItBackByteForByte) {
    const Schema schema;
    const std::string file = GarageFile();
    // The reader has to stop at the end record and ignore the text after it.
    const Nrbf::Graph graph = Nrbf::Read(file + "bytes after the end", schema.Classes());

    const Nrbf::Object& garage = graph.root.AsObject(schema.garage);
    const auto drivers = schema.drivers.Read(garage["Drivers"]);
    ASSERT_EQ(drivers.size(), 2u);
    const Nrbf::Object& leader = garage["Leader"].AsObject(schema.driver);
    EXPECT_EQ(&drivers[0].AsObject(schema.driver), &leader) << "one object, referred to twice";
    EXPECT_EQ(leader["name"].AsText(), "Ada");
    EXPECT_EQ(leader["time"].As<float>(), 61.25f);
    EXPECT_TRUE(leader["out"].As<bool>());
    EXPECT_EQ(schema.colour.Read(leader["colour"]), Colour::Blue);
    const Nrbf::Object& second = drivers[1].AsObject(schema.driver);
    EXPECT_EQ(second["name"].AsText(), "Bo");
    EXPECT_EQ(second["tag"].AsObject(schema.tag)["m_bytes"].AsArray().items[0].As<std::uint8_t>(), 'B');
    EXPECT_TRUE(garage["Nobody"].IsNull());
    // Items are kept flat, row by row, so index 3 of a 2 by 2 array is the second row's second
    // item.
    EXPECT_EQ(garage["Prizes"].AsArray(2).items[3].As<int>(), 40);
    EXPECT_EQ(garage["When"].As<DateTime>().GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(garage["Odometer"].As<double>(), 1234.5);
    const auto paint = schema.paint.Read(garage["Paint"]);
    ASSERT_EQ(paint.size(), 1u);
    EXPECT_EQ(schema.colour.Read(paint[0].first), Colour::Green);

    // Writes the graph from BuildGarage, not the one just read, so the calls a program would make
    // are tested too.
    EXPECT_EQ(Nrbf::Write(BuildGarage(schema)), file);
}

TEST(NrbfLayout, ReadsTheSameGraphAsAnotherWriterLaysItOut) {
    const Schema schema;
    // The schema still lists k_library, so the classes must be matched although the file's library
    // has another version. The comparer's class differs as well.
    const Nrbf::Graph graph =
        Nrbf::Read(GarageFile({.library = "Featherfoot, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null",
                               .comparer = "ObjectEqualityComparer",
                               .capacity = 3,
                               .sharesNames = true}),
                   schema.Classes());
    const Nrbf::Object& garage = graph.root.AsObject(schema.garage);
    const auto drivers = schema.drivers.Read(garage["Drivers"]);
    ASSERT_EQ(drivers.size(), 2u);
    // With the name shared, the second driver is a reference to string 10, so it reads Ada and not
    // Bo.
    EXPECT_EQ(drivers[1].AsObject(schema.driver)["name"].AsText(), "Ada");
    EXPECT_EQ(schema.paint.Read(garage["Paint"]).at(0).second.As<float>(), 0.5f);
}

TEST(NrbfLayout, ReadsTheRecordsThatOtherWritersChoose) {
    // The file gives no member types for this class, and count is four bare bytes in it: the
    // reader can know that it is an int only from here.
    const Nrbf::Class bag{"Bag",
                          k_library,
                          {{"things", Type(Type::Kind::ObjectArray)},
                           {"words", Type(Type::Kind::StringArray)},
                           {"any", Type(Type::Kind::Object)},
                           {"count", Primitive::Int32}}};
    // Listed because the last of things is an instance of it, without members.
    const Nrbf::Class empty{"System.Object", ""};
    const Nrbf::Class* const accepted[] = {&bag, &empty};

    // A class without member types, a library of any id, a typed primitive where any object may stand, the single
    // arrays of objects and of strings, a long run of nulls, and a string that is referred to again.
    const std::string file = Header() + k_binaryLibrary + I(7) + S(k_library) + k_classWithMembers + I(1) + S("Bag") +
                             I(4) + S("things") + S("words") + S("any") + S("count") + I(7) + k_memberReference + I(2) +
                             k_memberReference + I(3) + k_memberPrimitiveTyped + k_double + Raw(2.5) + I(9) +
                             k_arraySingleObject + I(2) + I(5) + k_memberPrimitiveTyped + k_int32 + I(42) +
                             k_objectString + I(4) + S("hello") + k_objectNullMultiple + I(2) +
                             k_systemClassWithMembers + I(5) + S("System.Object") + I(0) + k_arraySingleString + I(3) +
                             I(2) + k_memberReference + I(4) + k_objectNull + k_messageEnd;

    const Nrbf::Graph graph = Nrbf::Read(file, accepted);
    const Nrbf::Object& root = graph.root.AsObject(bag);
    EXPECT_EQ(root["count"].As<int>(), 9);
    EXPECT_EQ(root["any"].As<double>(), 2.5);
    const auto& things = root["things"].AsArray().items;
    // A number, a string, a run of two nulls and an object fill the five places, 1 + 1 + 2 + 1,
    // from four records.
    ASSERT_EQ(things.size(), 5u);
    EXPECT_EQ(things[0].As<int>(), 42);
    EXPECT_EQ(things[1].AsText(), "hello");
    EXPECT_TRUE(things[2].IsNull() && things[3].IsNull());
    EXPECT_EQ(things[4].AsObject(empty).values.size(), 0u);
    const auto& words = root["words"].AsArray().items;
    // Compares pointers, not text: words refers to string 4, defined as item 1 of things, and
    // reading must keep it as one string.
    EXPECT_EQ(words[0].As<const std::string*>(), things[1].As<const std::string*>());
    EXPECT_TRUE(words[1].IsNull());
}

}  // namespace
