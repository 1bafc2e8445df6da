/*
 * Sends the running game random taps, drags, Escape presses, window sizes and losses of focus, and
 * fails when the same screens stay open too long. PlayLikeAMonkey alternates one act with one rest
 * until the time is up and compares the open screens after each pair. The acts, points and pauses
 * come from one seeded generator, so adding, dropping or moving a draw changes what a seed plays
 * from there on.
 */
#include "playtest/Monkey.h"

#include "engine/core/math/Random.h"
#include "foundation/utilities/Join.h"
#include "playtest/Player.h"

namespace {

constexpr IVec2 k_windowSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2340, 1080}, {720, 1280}, {320, 200}};

class Monkey {
public:
    Monkey(Player& a_player, int a_seed) : m_player(a_player), m_host(a_player.GetHost()), m_random(a_seed) {}

    void Act() {
        // Range leaves out its upper whole number, so the roll is 0 to 99 and the gaps between the
        // bounds are percentages: 55 taps on a control, 10 taps anywhere, 12 long presses, 10
        // drags, 7 Escapes, 3 resizes and 3 losses of focus.
        const int roll = m_random.Range(0, 100);
        if (roll < 55) return m_player.Touch(Target(), k_tapSeconds);
        if (roll < 65) return m_player.Touch(Anywhere(), k_tapSeconds);
        if (roll < 77) return m_player.Touch(Target(), m_random.Range(0.3f, 3.0f));
        if (roll < 87) return Drag();
        if (roll < 94) return Between(KeyInput{Key::Escape, true}, KeyInput{Key::Escape, false});
        if (roll < 97) return m_host.Resize(k_windowSizes[m_random.Range(0, int(std::size(k_windowSizes)))]);
        LookAway();
    }

    /// Often too short for a transition to end, which is where faults hide.
    void Rest() { m_player.Wait(m_random.Range(0.02f, 0.6f)); }

private:
    static constexpr double k_tapSeconds = 0.05;

    Vec2 Anywhere() { return Vec2{m_random.Value(), m_random.Value()} * Vec2(m_host.WindowSize()); }

    Vec2 Target() {
        const std::vector<Vec2> controls = Sight::Controls();
        return controls.empty() ? Anywhere() : controls[m_random.Range(0, static_cast<int>(controls.size()))];
    }

    void Drag() {
        const Vec2 from = Target();
        const Vec2 to = Anywhere();
        m_player.Drag(from, to, m_random.Range(2, 30));
    }

    /// The focus goes in the middle of a press.
    void LookAway() {
        m_player.Send(PointerInput{PointerInput::Action::Press, Target()});
        Between(FocusChange{false}, FocusChange{true});
    }

    void Between(const HostEvent& a_first, const HostEvent& a_second) {
        m_player.Send(a_first);
        // Keeps the key down, or the focus away, for some frames before the second event undoes
        // the first.
        Rest();
        m_player.Send(a_second);
    }

    Player& m_player;
    HeadlessHost& m_host;
    Random m_random;
};

}  // namespace

void PlayLikeAMonkey(Player& a_player, int a_seed, double a_seconds) {
    // Longer than any race or animation lasts while every control on the screen is being pressed at random.
    constexpr double k_stuckSeconds = 180.0;
    HeadlessHost& host = a_player.GetHost();
    const IVec2 window = host.WindowSize();
    Monkey monkey(a_player, a_seed);
    std::vector<std::string> open = a_player.GetSight().OpenScreens();
    double openSince = host.RealSeconds();
    for (const double end = host.RealSeconds() + a_seconds; host.RealSeconds() < end;) {
        monkey.Act();
        monkey.Rest();
        // A change in the names or their order restarts the count, so play that keeps moving
        // between screens does not count as stuck.
        if (std::vector<std::string> now = a_player.GetSight().OpenScreens(); now != open) {
            open = std::move(now);
            openSince = host.RealSeconds();
        } else if (host.RealSeconds() - openSince > k_stuckSeconds) {
            throw CommandError(Format("nothing closed {0} in {1} seconds of play, which leaves no way out",
                                      open.empty() ? "the empty screen" : Join(open, " + "), k_stuckSeconds));
        }
    }
    host.Resize(window);
    a_player.Step();
}
