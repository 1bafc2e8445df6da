/*
 * Flattens curves into straight lines and measures how far a point is from them. PathParser reads
 * path data one command at a time and drives the same drawing methods that other callers use, so
 * curves and arcs end up as LineTo calls. Measure then walks the finished runs for both the signed
 * and the unsigned distance. A run has to be started with MoveTo before anything is drawn.
 */
#include "assetgen/atlas/Outline.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

#include "engine/core/data/Json.h"

namespace {

constexpr int k_quadraticSteps = 8;
constexpr int k_cubicSteps = 16;
constexpr float k_arcStep = 0.08f;  ///< radians

class PathParser {
public:
    explicit PathParser(std::string_view a_data) : m_rest(a_data) {}

    Outline Parse() {
        // No command yet; Follow rejects 0, so data cannot begin with a number.
        char command = 0;
        while (SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(m_rest.front()))) {
                command = m_rest.front();
                m_rest.remove_prefix(1);
            }
            // In "M0 0 10 0" the first pair moves and the second, read as L, draws a line.
            Follow(command);
            // Further numbers repeat a command, except that those after a move draw lines.
            if (command == 'M' || command == 'm') command = command == 'M' ? 'L' : 'l';
            // Z takes no numbers, so repeating it would never use up the text. A number after it
            // is an error instead.
            if (command == 'Z' || command == 'z') command = 0;
        }
        return m_outline;
    }

private:
    void Follow(char a_command) {
        const int letter = std::toupper(static_cast<unsigned char>(a_command));
        if (letter != 'M' && m_outline.IsEmpty()) Fail("M");
        const Vec2 pen = m_outline.Pen();
        // Capital letters are absolute and count from zero; small ones count from the pen. The pen
        // is taken once, so all points of a relative curve count from its start.
        m_origin = letter == a_command ? Vec2() : pen;
        switch (letter) {
            case 'M': return m_outline.MoveTo(Point());
            case 'L': return m_outline.LineTo(Point());
            case 'H': return m_outline.LineTo({m_origin.x + Number(), pen.y});
            case 'V': return m_outline.LineTo({pen.x, m_origin.y + Number()});
            case 'Z': return m_outline.Close();
            case 'Q': {
                // Braces evaluate from left to right, which keeps the points in the order of the
                // text. Function arguments would not promise that.
                const Vec2 points[] = {Point(), Point()};
                return m_outline.QuadraticTo(points[0], points[1]);
            }
            case 'C': {
                const Vec2 points[] = {Point(), Point(), Point()};
                return m_outline.CubicTo(points[0], points[1], points[2]);
            }
            case 'A': {
                const float numbers[] = {Number(), Number(), Number(), Number(), Number()};
                // The third number, the ellipse's rotation, is read but has no effect on a circle.
                if (numbers[0] != numbers[1]) Fail("an arc with equal radii");
                return m_outline.ArcTo(numbers[0], numbers[3] != 0.0f, numbers[4] != 0.0f, Point());
            }
            default: Fail("one of the commands MLHVQCAZ");
        }
    }

    Vec2 Point() { return m_origin + Vec2{Number(), Number()}; }

    float Number() {
        SkipSeparators();
        float number = 0.0f;
        // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and
        // then -5.
        const auto result = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (result.ec != std::errc{}) Fail("a number");
        m_rest.remove_prefix(result.ptr - m_rest.data());
        return number;
    }

    /// Whether anything is left.
    bool SkipSeparators() {
        // With nothing but separators left, the search gives npos, and min cuts that down to the
        // whole rest.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,"), m_rest.size()));
        return !m_rest.empty();
    }

    [[noreturn]] void Fail(const std::string& a_expected) const {
        throw DataError("expected " + a_expected + " before \"" + std::string(m_rest) + '"');
    }

    std::string_view m_rest;
    Outline m_outline;
    Vec2 m_origin;
};

}  // namespace

Outline Outline::FromPathData(std::string_view a_data) {
    return PathParser(a_data).Parse();
}

void Outline::QuadraticTo(Vec2 a_control, Vec2 a_end) {
    const Vec2 start = Pen();
    for (int step = 1; step <= k_quadraticSteps; ++step) {
        const float t = float(step) / k_quadraticSteps;
        LineTo(Lerp(Lerp(start, a_control, t), Lerp(a_control, a_end, t), t));
    }
}

void Outline::CubicTo(Vec2 a_first, Vec2 a_second, Vec2 a_end) {
    const Vec2 start = Pen();
    for (int step = 1; step <= k_cubicSteps; ++step) {
        const float t = float(step) / k_cubicSteps;
        const float s = 1.0f - t;
        LineTo(s * s * s * start + 3 * s * s * t * a_first + 3 * s * t * t * a_second + t * t * t * a_end);
    }
}

void Outline::ArcTo(float a_radius, bool a_large, bool a_positive, Vec2 a_end) {
    const Vec2 start = Pen();
    const Vec2 half = (a_end - start) / 2.0f;
    // A radius too short to span the two ends grows to half their distance: from (0, 0) to (10,
    // 0), 3 becomes 5 and the arc a half circle.
    const float radius = std::max(a_radius, glm::length(half));
    const float rise = std::sqrt(std::max(radius * radius - glm::dot(half, half), 0.0f));
    // Two circles pass through both ends, one centre on each side of the chord; the flags choose.
    // From (0, 0) to (5, 5) with radius 5, a small positive arc has its centre at (0, 5).
    const Vec2 center = start + half + Normalized(Vec2(-half.y, half.x)) * (a_large == a_positive ? -rise : rise);

    const float from = std::atan2(start.y - center.y, start.x - center.x);
    const float to = std::atan2(a_end.y - center.y, a_end.x - center.x);
    const float sweep = a_positive ? Repeat(to - from, 2 * k_pi) : -Repeat(from - to, 2 * k_pi);
    // A quarter turn is about 1.57 radians, which makes 20 steps.
    const int steps = CeilToInt(std::abs(sweep) / k_arcStep);
    for (int step = 1; step < steps; ++step) {
        const float angle = from + sweep * step / steps;
        LineTo(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    // Ends on the given point itself, so rounding in the angles leaves no gap.
    LineTo(a_end);
}

float Outline::Measure(Vec2 a_point, bool a_closed) const {
    float nearest = std::numeric_limits<float>::max();
    int winding = 0;
    for (const auto& run : m_runs) {
        // Starting from the last point adds the closing edge. Starting from the first adds an edge
        // of no length, which still measures a run of a single point.
        Vec2 from = a_closed ? run.back() : run.front();
        for (const Vec2& to : run) {
            const Vec2 along = to - from;
            const Vec2 toPoint = a_point - from;
            // The small term keeps an edge of no length from dividing zero by zero.
            const Vec2 away = toPoint - along * Clamp01(glm::dot(toPoint, along) / (glm::dot(along, along) + 1e-12f));
            nearest = std::min(nearest, glm::dot(away, away));

            const bool onLeft = along.x * toPoint.y > along.y * toPoint.x;
            // Each edge includes its lower end but not its upper one, so a corner shared by two
            // rising edges counts once. Rising edges add and falling ones subtract, so a hole must
            // run the opposite way to the shape around it.
            if (from.y <= a_point.y && to.y > a_point.y && onLeft) ++winding;
            if (from.y > a_point.y && to.y <= a_point.y && !onLeft) --winding;
            from = to;
        }
    }
    return winding != 0 ? -std::sqrt(nearest) : std::sqrt(nearest);
}
