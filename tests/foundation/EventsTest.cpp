#include "foundation/events/EventBuffer.h"
#include "foundation/events/EventSubscriber.h"
#include "foundation/events/EventWaiter.h"
#include "support/EngineTest.h"

namespace {

NAMED_ENUM(Flag, Green, Red);
NAMED_ENUM(Weather, Dry, Wet);

class Events : public EngineTest {
protected:
    EventHandler Note(char a_letter) {
        return [this, a_letter] { m_heard += a_letter; };
    }
    std::string Route(auto a_event) {
        m_router.RouteEvent(a_event);
        return std::exchange(m_heard, {});
    }

    EventRouter& m_router = EventRouter::Global();
    std::string m_heard;
};

TEST_F(Events, ReachValueThenTypeThenEverythingDespiteAnException) {
    const auto all = Subscribe(m_router, Note('a'));
    const auto names = Subscribe(m_router, [this](const std::string& a_name) { m_heard += a_name; });
    const auto type = Subscribe(m_router, Note('t'), EnumInfoOf<Flag>());
    const auto broken = Subscribe(m_router, [] { throw std::runtime_error("broken"); }, {Flag::Green});
    const auto value = Subscribe(m_router, Note('v'), {Flag::Green});
    EXPECT_EQ(Route(Flag::Green), "vta");
    EXPECT_TRUE(m_log.Take("broken"));
    EXPECT_EQ(Route(Flag::Red), "ta");
    EXPECT_EQ(Route(Weather::Dry), "a");
    EXPECT_EQ(Route("go"), "ago");
}

TEST_F(Events, ChangesDuringAWalkTakeEffectWhenItEnds) {
    const std::vector<std::string> go{"go"};
    RouterSubscription later;
    RouterSubscription added;
    RouterSubscription all = Subscribe(m_router, Note('a'));
    RouterSubscription first = Subscribe(
        m_router,
        [&] {
            first.Dispose();
            later.Dispose();
            all.Dispose();
            added = Subscribe(m_router, Note('n'), go);
        },
        go);
    later = Subscribe(m_router, Note('l'), go);
    EXPECT_EQ(Route("go"), "l");
    EXPECT_EQ(Route("go"), "n");
}

TEST_F(Events, DisposingTwiceRemovesOneOfTwoEqualHandlers) {
    const EventHandler handler = Note('x');
    RouterSubscription first = Subscribe(m_router, handler, {Flag::Red});
    const RouterSubscription second = Subscribe(m_router, handler, {Flag::Red});
    EXPECT_EQ(Route(Flag::Red), "xx");
    first.Dispose();
    first.Dispose();
    EXPECT_EQ(Route(Flag::Red), "x");
}

TEST_F(Events, ASubscriberListensUntilItIsDestroyed) {
    struct Marshal : EventSubscriber {
        void Subscribe() override {
            SubscribeTo(Flag::Red, [this] { ++*count; });
        }
        std::shared_ptr<int> count = std::make_shared<int>();
    };
    Marshal& marshal = Spawn<Marshal>();
    const auto count = marshal.count;
    Route(Flag::Red);
    marshal.Object().Destroy();
    Step();
    Route(Flag::Red);
    EXPECT_EQ(*count, 1);
}

TEST_F(Events, AWaiterGetsTheLastOfTheBufferedEventsItWaitsFor) {
    EventBuffer& buffer = Spawn<EventBuffer>();
    EventWaiter waiter;
    const RoutineHandle wait = buffer.StartRoutine(waiter.WaitForValues({Flag::Red}));
    const auto chain = Subscribe(m_router, [&] { buffer.BufferEvent(Flag::Red, 2); }, {Flag::Green});
    buffer.BufferEvent(Flag::Green);
    buffer.BufferEvent(Flag::Red, 1);
    EXPECT_FALSE(waiter.Resut());
    Step(2);
    EXPECT_FALSE(wait.IsRunning());
    m_router.RouteEvent(Flag::Red, 3);
    EXPECT_EQ(waiter.Parameter().Get<int>(), 2);
}

}  // namespace
