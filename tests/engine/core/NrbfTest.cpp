/*
 * Tests the NRBF writer and reader on small files built around one class that refers to itself.
 * FileStart describes the root, id 1, and stops where the value of its "next" belongs; each test
 * appends records for that value and the end mark. Node also stops before its own "next", so nodes
 * chain by plain concatenation.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/nrbf/Graph.h"

using namespace std::string_literals;

namespace {

const Nrbf::Class k_node{"Node", "Lib", {{"n", Nrbf::Primitive::Int32}, {"next", Nrbf::Type::Named("Node", "Lib")}}};
const Nrbf::Class* const k_accepted[] = {&k_node};

// Copies the bytes in the machine's order, which is the format's on a little-endian machine. The
// explicit length keeps zero bytes.
std::string Int(int a_value) {
    return {reinterpret_cast<const char*>(&a_value), sizeof a_value};
}

/// Put together by hand from the published format: everything up to the value of the root's "next".
std::string FileStart() {
    // Without the s suffix the literal would end at its zero byte and that byte would be lost.
    const std::string header = "\0"s + Int(1) + Int(-1) + Int(1) + Int(0);
    const std::string library = "\x0C" + Int(2) + "\3Lib";
    return header + library + "\5" + Int(1) + "\4Node" + Int(2) + "\1n\4next" + "\0\4"s + "\x08\4Node" + Int(2) +
           Int(2) + Int(7);
}

std::string Reference(int a_id) {
    return "\x09" + Int(a_id);
}

// Int(1) borrows the root's class description.
std::string Node(int a_id, int a_number) {
    return "\1" + Int(a_id) + Int(1) + Int(a_number);
}

TEST(Nrbf, WritesThePublishedLayout) {
    Nrbf::Graph graph;
    graph.root = graph.AddObject(k_node, {7, graph.AddObject(k_node, {8, Nrbf::Value()})});
    EXPECT_EQ(Nrbf::Write(graph), FileStart() + Reference(3) + Node(3, 8) + "\x0A\x0B");
}

TEST(Nrbf, FollowsReferencesInBothDirections) {
    const Nrbf::Graph graph = Nrbf::Read(FileStart() + Reference(40) + Node(40, 8) + Reference(1) + "\x0B", k_accepted);
    const Nrbf::Object& first = graph.root.AsObject(k_node);
    const Nrbf::Object& second = first["next"].AsObject(k_node);
    EXPECT_EQ(second["n"].As<int>(), 8);
    EXPECT_EQ(&second["next"].AsObject(k_node), &first);
}

/// A Node described again in full, with a crowd of unnamed bytes among its members.
std::string WideNode(int a_id, int a_bytes, const std::string& a_next) {
    // Each extra member costs four bytes of file: an empty name, two type bytes and a value.
    const auto crowd = static_cast<std::size_t>(a_bytes);
    return "\5" + Int(a_id) + "\4Node" + Int(2 + a_bytes) + "\1n\4next" + std::string(crowd, '\0') + "\0\4"s +
           std::string(crowd, '\0') + "\x08\4Node" + Int(2) + std::string(crowd, '\2') + Int(2) + Int(7) + a_next +
           std::string(crowd, '\1');
}

TEST(Nrbf, RefusesHostileFiles) {
    std::string deep;
    // Each node is the "next" of the one before, which nests 99,990 of them.
    for (int id = 10; id < 100'000; ++id) deep += Node(id, 0);
    // The huge array claims two thousand million items in fourteen bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"a reference to nothing", Reference(9)},
        {"a repeated id", Node(1, 0) + "\x0A"},
        {"a huge array", "\x10" + Int(5) + Int(2'000'000'000) + "\x0E" + Int(2'000'000'000)},
        {"a class that is not listed", "\2" + Int(5) + "\4Evil" + Int(0)},
        {"millions of members", WideNode(5, 3'000'000, "\x0A")},
        {"a class described again and again", WideNode(5, 600, WideNode(6, 600, "\x0A"))},
        {"deep nesting", deep + "\x0A"}};
    for (const auto& [name, next] : cases) {
        EXPECT_THROW(Nrbf::Read(FileStart() + next + "\x0B", k_accepted), DataError) << name;
    }
}

}  // namespace
