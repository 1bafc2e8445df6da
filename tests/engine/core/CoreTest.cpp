/*
 * Tests the engine's base library: number formatting, logging, file writes, events, boxed values,
 * JSON, maths, random numbers and time. Most tests run a table of inputs against exact results,
 * including the extremes where an implementation is likely to slip. The file tests work in a
 * temporary folder and force failures through InjectWriteFaults, whose setting outlives the call,
 * so each test that sets it clears it before it ends.
 */
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Multicast.h"
#include "engine/core/data/Boxed.h"
#include "engine/core/data/Codec.h"
#include "engine/core/math/Noise.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/DateTime.h"
#include "support/LogCapture.h"

namespace {

using namespace std::string_view_literals;

// A negative value, an implied 0 and a shifted 8 check that names do not depend on values being
// consecutive or written as plain numbers.
NAMED_ENUM(Gear, Reverse = -1, Neutral, Top = 1 << 3);

// A bound of 1 MiB for reads whose size is not what is being tested.
constexpr std::uintmax_t k_anySize = 1 << 20;

TEST(Format, WritesNumbersWithoutTheLocale) {
    // Doubled braces print one brace, and a negative width aligns left. The sign does not count
    // towards D2. The float 2.675f is slightly below 2.675, so 2.68 needs rounding from its
    // decimal digits, not its exact binary value. A negative number that rounds to zero loses its
    // sign. INT64_MIN has no positive counterpart, so it cannot simply be negated before printing.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1}{{{0}}}", true, Gear::Top), "Top{True}"},
        {Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]"},
        {Format("{0:D2} {1:D2} {2:X8} {3:x}", 7, -7, -2, 255u), "07 -07 FFFFFFFE ff"},
        {Format("{0:N0} {0:#,##0} {1:0,0} {1:0000}", 1234567, 5), "1,234,567 1,234,567 05 0005"},
        {Format("{0:F2} {1:0.00} {2:0.00} {3:0.##}", 2.675f, 9.999f, -0.001f, 1.5f), "2.68 10.00 0.00 1.5"},
        {Format("{0} {1} {2} {3} {4}", 0.1f, 1.0f / 3.0f, 12345678.0f, 0.00001f, 0.0f),
         "0.1 0.3333333 1.234568E+07 1E-05 0"},
        {Format("{0}", INT64_MIN), "-9223372036854775808"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ABadFormatIsLoggedAndKept) {
    LogCapture log;
    // An index without an argument, a brace left open, a stray closing one, a name for an index,
    // and an integer format on a float. The caller gets the format text back unchanged.
    for (const std::string_view format : {"{1}", "{0", "0}", "{x}", "{0:D2}"}) {
        EXPECT_EQ(Format(format, 1.5f), format);
        EXPECT_TRUE(log.Take("bad format")) << format;
    }
}

TEST(Log, TextFromOutsideCanNeitherStartALineNorSteerTheTerminal) {
    // The sv suffix keeps the bytes after the embedded null. "31m" is a literal of its own because
    // the hex escape before it would take in its digits. C2 9B encodes U+009B, a control character
    // that terminals may obey, while C2 A0 is only a no-break space, so the two bytes must be
    // decoded together to tell them apart.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Pipit\n[Error] the save is lost", "Pipit\\n[Error] the save is lost"},
        {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"a\r\tb\x7F\0c"sv, "a\\r\\tb\\x7F\\x00c"},
        {"\xC2\x9B"
         "31m",
         "\\u009B31m"},
        {"Zoë\xC2\xA0Åsa", "Zoë\xC2\xA0Åsa"}};
    std::vector<std::string> lines;
    // Declared after lines, which it refers to, so it is destroyed first.
    const Log::Listener listener([&lines](LogLevel, std::string_view a_line) { lines.emplace_back(a_line); });
    for (const auto& [outside, line] : cases) {
        Log::Info("name: {0}", outside);
        EXPECT_EQ(lines.back(), "name: " + std::string(line));
    }
}

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    using enum Files::WriteStep;
    const TemporaryFolder folder;
    const Path file = folder.Get() / "save.dat";
    ASSERT_TRUE(Files::Write(file, "old"));
    // Fails one step at a time. The old bytes must survive even a failure at the final rename.
    for (const auto failing : {Create, Write, Sync, Close, Rename}) {
        Files::InjectWriteFaults([failing](Files::WriteStep a_step) { return a_step == failing; });
        EXPECT_FALSE(Files::Write(file, "new"));
        EXPECT_EQ(Files::Read(file, k_anySize), "old");
        // Only save.dat may remain, so the failed write has also removed its temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Get()), {}), 1);
    }
    Files::InjectWriteFaults({});
    EXPECT_TRUE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file, k_anySize), "new");
    // A folder can't be read as a file; the result is empty.
    EXPECT_FALSE(Files::Read(folder.Get(), k_anySize));
}

TEST(Files, AFailureIsToldAsNewOnlyUntilAWriteToThatFileSucceeds) {
    const TemporaryFolder folder;
    const Path file = folder.Get() / "save.dat";
    const Path other = folder.Get() / "other.dat";
    Files::InjectWriteFaults([](Files::WriteStep) { return true; });
    // Braced lists are evaluated from left to right, so the writes happen in this order. The
    // second failure of save.dat is a repeat, but the first one of other.dat is new, as each path
    // is remembered separately.
    const std::vector<bool> again = {Files::Write(file, "a").again, Files::Write(file, "b").again,
                                     Files::Write(other, "c").again};
    EXPECT_EQ(again, (std::vector{false, true, false}));
    Files::InjectWriteFaults({});
    const Files::Result written = Files::Write(file, "d");
    EXPECT_TRUE(written && !written.again);
    Files::InjectWriteFaults([](Files::WriteStep) { return true; });
    // The success above has cleared the memory of earlier failures, so this one counts as new.
    EXPECT_FALSE(Files::Write(file, "e").again);
    Files::InjectWriteFaults({});
}

TEST(Files, TheSavingThreadKeepsTheOrderAndWritesAWaitingFileOnceWithItsNewestBytes) {
    const TemporaryFolder folder;
    const Path first = folder.Get() / "first.dat";
    const Path second = folder.Get() / "second.dat";
    std::promise<void> release;
    // Holds the saving thread inside the first job, so that second.dat is still waiting when its
    // newer bytes arrive.
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::string> made;  // only by the saving thread, until it ends
    std::thread::id maker;
    {
        // The scope ends the saving thread before made and maker are read below; that is why they
        // need no lock.
        const Files::SavingThread saving;
        const auto bytes = [&made](std::string a_name, std::string a_bytes) {
            // Copies the strings, because the parameters are gone by the time the saving thread
            // calls this.
            return [&made, a_name, a_bytes] {
                made.push_back(a_name);
                return a_bytes;
            };
        };
        Files::WriteSoon(first, [&, make = bytes("first", "1")] {
            released.wait();
            maker = std::this_thread::get_id();
            return make();
        });
        Files::WriteSoon(second, bytes("second", "a"));
        Files::WriteSoon(second, bytes("second, newer", "b"));
        Files::WriteSoon(first, bytes("first again", "2"));
        release.set_value();
        // The read has to wait for the queued write to the same path, or it would find no file
        // yet.
        EXPECT_EQ(Files::Read(second, k_anySize), "b");
    }
    // The replaced maker, "second", never runs. The newer one takes over its place in the queue,
    // ahead of "first again".
    EXPECT_EQ(made, (std::vector<std::string>{"first", "second, newer", "first again"}));
    EXPECT_NE(maker, std::this_thread::get_id());
    EXPECT_EQ(Files::Read(first, k_anySize), "2");
}

TEST(Files, AWriteOnTheSavingThreadReportsItsFailureThere) {
    const TemporaryFolder folder;
    const Files::SavingThread saving;
    Files::InjectWriteFaults([](Files::WriteStep a_step) { return a_step == Files::WriteStep::Sync; });
    Files::Result result;
    std::thread::id reporter;
    Files::WriteSoon(
        folder.Get() / "save.dat", [] { return "new"; },
        [&](const Files::Result& a_result) {
            result = a_result;
            reporter = std::this_thread::get_id();
        });
    // Waits for the write and its report, after which result and reporter may be read here. The
    // fault must stay set until then, or the write might go through.
    Files::FinishWrites();
    Files::InjectWriteFaults({});
    EXPECT_FALSE(result);
    EXPECT_NE(reporter, std::this_thread::get_id());
    EXPECT_FALSE(Files::Exists(folder.Get() / "save.dat"));
}

TEST(Files, OnlyAPlainFileWithinItsBoundIsRead) {
    const TemporaryFolder folder;
    const Path plain = folder.Get() / "plain";
    ASSERT_TRUE(Files::Write(plain, "12345"));
    const Path pipe = folder.Get() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto linked = [&](const Path& a_target) {
        const Path link = folder.Get() / ("to" + a_target.filename().string());
        std::filesystem::create_symlink(a_target, link);
        return link;
    };
    // The bound is inclusive, and a file one byte over it gives nothing instead of a cut-off text.
    // Links are followed, but what they lead to must be a plain file: opening a pipe that has no
    // writer would normally block, and /dev/zero never ends.
    const std::tuple<Path, std::uintmax_t, std::optional<std::string>> cases[] = {
        {plain, 5, "12345"},
        {plain, 4, std::nullopt},
        {linked(plain), 5, "12345"},
        {pipe, k_anySize, std::nullopt},
        {linked("/dev/zero"), k_anySize, std::nullopt},
        {folder.Get(), k_anySize, std::nullopt},
        {folder.Get() / "missing", k_anySize, std::nullopt}};
    for (const auto& [path, bound, expected] : cases) EXPECT_EQ(Files::Read(path, bound), expected) << path;
}

TEST(Files, AWriteClearsWhateverWasLeftInItsTemporarysPlace) {
    const TemporaryFolder folder;
    const Path file = folder.Get() / "save.dat";
    // Must match the name that Files::Write uses for its temporary file, or the leftovers below
    // would not be in its way.
    const Path temporary = file.string() + ".tmp";
    const Path elsewhere = folder.Get() / "elsewhere";
    ASSERT_TRUE(Files::Write(elsewhere, "kept"));
    // A folder with something in it, a pipe, a link to another file and a file without write
    // permission: each would defeat simply opening the path for writing. The functions return void
    // because ASSERT macros need that.
    const std::function<void()> leftovers[] = {[&] { ASSERT_TRUE(Files::Write(temporary / "inside", "x")); },
                                               [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0); },
                                               [&] { std::filesystem::create_symlink(elsewhere, temporary); },
                                               [&] {
                                                   ASSERT_TRUE(Files::Write(temporary, "half"));
                                                   std::filesystem::permissions(temporary,
                                                                                std::filesystem::perms::owner_read);
                                               }};
    for (std::size_t i = 0; i < std::size(leftovers); ++i) {
        leftovers[i]();
        const std::string bytes = "save " + std::to_string(i);
        EXPECT_TRUE(Files::Write(file, bytes)) << i;
        EXPECT_EQ(Files::Read(file, k_anySize), bytes);
        // Looks at the path itself. Plain exists follows links, so it would miss one whose target
        // is gone.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary))) << i;
    }
    // Writing through the leftover link would have overwritten this file.
    EXPECT_EQ(Files::Read(elsewhere, k_anySize), "kept");
}

TEST(Files, SettingAsideKeepsTheEarlierCopiesUpToItsBound) {
    const TemporaryFolder folder;
    const Path file = folder.Get() / "user.dat";
    // Age 0 is the newest copy, user.dat.bad; age 1 is user.dat.1.bad, and so on.
    const auto aside = [&](int a_age) { return file.string() + (a_age == 0 ? ".bad" : Format(".{0}.bad", a_age)); };
    const auto setAside = [&](std::string_view a_bytes) {
        return Files::Write(file, a_bytes) && Files::SetAside(file);
    };
    // Two more than are kept, so the copies holding "0" and "1" must be dropped and the newest
    // holds times - 1.
    const int times = Files::k_keptAside + 2;
    for (int i = 0; i < times; ++i) ASSERT_TRUE(setAside(std::to_string(i)));
    EXPECT_FALSE(Files::Exists(file));
    for (int age = 0; age < Files::k_keptAside; ++age)
        EXPECT_EQ(Files::Read(aside(age), k_anySize), std::to_string(times - 1 - age)) << age;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Get()), {}), Files::k_keptAside);

    // A kill while copies were moving leaves a gap; the next setting aside moves past it and loses none.
    for (int age = 0; age < Files::k_keptAside; ++age) ASSERT_TRUE(Files::Remove(aside(age)));
    ASSERT_TRUE(Files::Write(aside(0), "newer") && Files::Write(aside(2), "older"));
    ASSERT_TRUE(setAside("newest"));
    // Each copy ages by one, from 0 to 1 and from 2 to 3, and the gap moves along from 1 to 2.
    const std::optional<std::string> expected[] = {"newest", "newer", std::nullopt, "older"};
    for (int age = 0; age < std::ssize(expected); ++age) EXPECT_EQ(Files::Read(aside(age), k_anySize), expected[age]);
}

TEST(Files, ANameCannotLeaveItsFolder) {
    // Joining an absolute path with std::filesystem would discard the base folder, so it has to be
    // refused. "a/../../b" climbs out, while "a/../b" below stays inside once it is resolved.
    for (const std::string_view name : {"", "/etc/passwd", "..", "a/../../b"})
        EXPECT_FALSE(Files::JoinInside("/data", name));
    EXPECT_EQ(Files::JoinInside("/data", "a/../b"), Path("/data/b"));
}

TEST(Multicast, MayBeChangedWhileItIsRaised) {
    struct Counter : Trackable {
        void Count() { ++count; }
        int count = 0;
    } removed, added;
    Multicast<> event;
    // On the first raise, the handler removed here must not get its turn, and the one added must
    // wait for the next raise.
    event.Add([&] {
        event.Remove(&removed, &Counter::Count);
        event.Add(&added, &Counter::Count);
    });
    event.Add(&removed, &Counter::Count);
    event();
    EXPECT_EQ(removed.count + added.count, 0);
    event();
    // The second raise calls the handler added by the first and adds another, which waits in turn;
    // hence 1 and not 2.
    EXPECT_EQ(added.count, 1);
}

TEST(Boxed, CastsAreChecked) {
    // The box remembers the exact type: neither another enum nor the underlying integer will do to
    // read it.
    const Boxed gear = Gear::Reverse;
    EXPECT_EQ(gear.Get<Gear>(), Gear::Reverse);
    EXPECT_EQ(gear.ToString(), "Reverse");
    EXPECT_FALSE(gear.Is<LogLevel>());
    EXPECT_THROW(gear.Get<int>(), BadCastError);
    EXPECT_EQ(Boxed(BoxedArray{1, "two"}).Get<BoxedArray>().at(1).Get<std::string>(), "two");
}

TEST(Json, KeepsOrderAndExactNumbersAndRefusesDeepNesting) {
    // The number is the largest 64-bit signed integer, which a double would round up by one. The
    // bracket inside the string must not count as nesting.
    const std::string_view text = R"({"z":9223372036854775807,"a":[0.5,null,"["]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    // Parsing by recursion without a limit could exhaust the stack at this depth.
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Math, RotationsAreLeftHandedAndSafeAtZero) {
    EXPECT_LT(glm::distance(Yaw(90.0f) * k_forward, k_right), 1e-6f);
    EXPECT_NEAR(SignedAngle(k_forward, k_right, k_up), 90.0f, 1e-4f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 340})), Vec3(20, 250, 340)), 1e-3f);
    EXPECT_NEAR(Angle(LookRotation({1, 0, 1}), Yaw(45.0f)), 0.0f, 1e-3f);
    // Goes the short way round through 0; averaging the angles would give 180.
    EXPECT_NEAR(Angle(Nlerp(Yaw(359.0f), Yaw(1.0f), 0.5f), Quat{}), 0.0f, 1e-3f);
    // Looking straight up is parallel to the usual up direction, so a cross product of the two
    // gives no sideways axis.
    EXPECT_LT(glm::distance(LookRotation(k_up) * k_forward, k_up), 1e-6f);
    // A zero direction gives the identity, and below a zero vector stays zero, where a plain
    // division would give NaN.
    EXPECT_EQ(LookRotation({}), Quat(1, 0, 0, 0));
    EXPECT_EQ(Normalized(Vec3{}), Vec3(0.0f));
}

TEST(Curve, IsHermiteBetweenKeysAndFlatBeyondThem) {
    const auto curve = FromJson<Curve>(Json::Parse("[[0, 0, 2, 2], [2, 2, 0, 0]]"), "curve");
    // At time 1, halfway over a span of 2, the first key's slope adds 0.125 * 2 * 2 = 0.5 and the
    // second key's value adds 0.5 * 2 = 1, which makes 1.5. A straight line would give 1.
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {1.0f, 1.5f}, {2.0f, 2.0f}, {9.0f, 2.0f}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

TEST(Random, StaysWithinItsBoundsAndRepeatsForASeed) {
    Random first(7);
    Random second(7);
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, second.Range(-1, 2));
        // The upper bound is excluded, so -1, 0 and 1 map to slots 0 to 2; at throws for anything
        // else.
        ++seen.at(value + 1);
    }
    // An even spread is 100 each. The seed is fixed, so the counts can't vary between runs.
    for (const int count : seen) EXPECT_GT(count, 70);
    // An empty range returns its lower bound.
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(Random, DrawsTheSameSequenceOnEveryMachine) {
    Random random(42);
    for (const std::uint32_t bits : {3270867926u, 1795671209u, 1924641435u}) EXPECT_EQ(random.NextBits(), bits);
    // Range and Value both scale the first draw: 3270867926 / 2^32 is about 0.76156, which over
    // 100 gives 76.
    EXPECT_EQ(Random(42).Range(0, 100), 76);
    EXPECT_FLOAT_EQ(Random(42).Value(), 0.761558294f);
}

TEST(Noise, IsHalfAtWholeCoordinatesAndSmoothBetweenThem) {
    // Gradient noise vanishes at whole coordinates, negative ones included, and 0.5 is the middle
    // of the output range.
    for (const Vec2& point : {Vec2(0, 0), Vec2(3, 7), Vec2(-2, 5)}) EXPECT_EQ(PerlinNoise(point.x, point.y), 0.5f);
    EXPECT_NEAR(PerlinNoise(0.5f, 0.25f), 0.3587f, 1e-4f);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        // Walks about 370 by 110 units in uneven steps, so samples fall at many places within the
        // cells.
        const Vec2 point(static_cast<float>(i) * 0.037f, static_cast<float>(i) * 0.011f);
        const float value = PerlinNoise(point.x, point.y);
        EXPECT_LT(std::abs(PerlinNoise(point.x + 0.001f, point.y) - value), 0.01f) << i;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Values must stay within 0 to 1 yet spread well away from the middle.
    EXPECT_TRUE(lowest >= 0.0f && lowest < 0.3f && highest > 0.7f && highest <= 1.0f) << lowest << " " << highest;
}

TEST(Clock, TakesTheSameFixedStepsAtAnyFrameRate) {
    for (const int rate : {20, 60, 144}) {
        Clock clock;
        int steps = 0;
        for (int frame = 0; frame < rate * 100; ++frame) {
            // 5000 steps in 100 seconds means one per 0.02 s. A frame at 20 per second holds 2.5
            // steps, so the remainder has to carry over, while at 144 many frames have none. The
            // exact count also leaves no room for rounding drift.
            clock.BeginFrame(1.0 / rate);
            while (clock.NextFixedStep()) ++steps;
        }
        EXPECT_EQ(steps, 5000) << rate;
    }
}

TEST(DateTime, ParsesPrintsAndSaturates) {
    EXPECT_EQ(DateTime::Parse("1/1/1970 0:0", "d/M/yyyy H:m"), DateTime::UnixEpoch());
    // A Thursday, counting from Sunday as 0.
    EXPECT_EQ(DateTime::UnixEpoch().DayOfWeek(), 4);
    EXPECT_EQ(DateTime::Parse("29/02/2024 07:05", "dd/MM/yyyy HH:mm")->ToString("yyyy-M-d H:mm"), "2024-2-29 7:05");
    // 2023 has no 29 February, "dd" needs two digits, and neither trailing text nor an empty
    // string is accepted.
    for (const auto* text : {"29/02/2023 07:05", "1/02/2024 07:05", "01/02/2024 07:05 ", ""}) {
        EXPECT_FALSE(DateTime::Parse(text, "dd/MM/yyyy HH:mm")) << text;
    }
    // Adding the largest span stops at the last date instead of overflowing.
    EXPECT_EQ((DateTime::Max() + TimeSpan{INT64_MAX}).ToString(), "12/31/9999 23:59:59");
}

}  // namespace
