/*
 * Turns an authored straight or corner into placed geometry and a racing line, then answers where
 * a point lies along it. Validate runs after reading and rejects shapes that the later formulas
 * cannot handle. CacheRuntimeData must run in driving order, because it hands its exit to the next
 * call through its reference parameters, and the position queries depend on what it stored.
 * Corners are measured as a turn about their centre, straights as a distance along the start
 * direction.
 */
#include "race/track/RaceTrackSegment.h"

#include "engine/core/Log.h"

namespace {

/// A corner's control points stand this share of the chord from their ends.
constexpr float k_handleLength = 0.333f;

// Height is left out because the handles measured with it are laid flat first and lifted onto the
// slope afterwards.
float LevelDistance(Vec3 a_from, Vec3 a_to) {
    return glm::length(Vec2(a_to.x - a_from.x, a_to.z - a_from.z));
}

}  // namespace

void RaceTrackSegment::Describe(Fields<RaceTrackSegment>& a_fields) {
    a_fields.FIELD(m_type).FIELD(m_elevationDelta).FIELD(m_length).FIELD(m_entryTarget);
    a_fields.FIELD(m_radius).FIELD(m_angle).FIELD(m_apexDelay).FIELD(m_cornerEntryOffset).FIELD(m_cornerApexOffset);
    a_fields.FIELD(m_useCustomRunOffSetup).FIELD(m_runOffWidth).FIELD(m_runOffElevationDelta);
    a_fields.FIELD(m_test).FIELD(m_testPoint).AfterRead(&RaceTrackSegment::Validate);
}

// Later code divides by the length and by the angle, so neither may be zero. The limit of 180
// degrees also lets IsPointBeyondSegmentEnd rule out everything behind the start line.
void RaceTrackSegment::Validate() const {
    if (!IsCorner()) {
        if (m_length <= 0.0f) throw DataError("a straight's length must be positive");
        return;
    }
    if (m_radius <= 0.0f) throw DataError("a corner's radius must be positive");
    if (m_angle == 0.0f || std::abs(m_angle) >= 180.0f) {
        throw DataError("a corner must turn by more than 0 and less than 180 degrees; use two corners for more");
    }
}

// The order matters: the width feeds the middle radius, the perpendicular feeds the centre, and
// the centre feeds the spoke. A corner's length is overwritten here: radius 5, width 2 and 90
// degrees give a middle radius of 6 and a length of about 9.42.
void RaceTrackSegment::Place(Vec3 a_position, Vec3 a_forward, Vec3 a_up, float a_trackWidth) {
    m_startPosition = a_position;
    m_startForward = a_forward;
    m_startUp = a_up;
    m_trackWidth = a_trackWidth;
    m_perpendicularDirection = Normalized(glm::cross(a_up, a_forward));
    m_cornerCentre = a_position + m_perpendicularDirection * (RadiusTrackMiddle() * CornerDirectionFactor());
    m_cosAngle = std::cos(m_angle * k_degToRad);
    m_startSpoke = TrackLeftStartEdge() - m_cornerCentre;
    m_degreesPerMetre = k_radToDeg / RadiusTrackMiddle();
    if (IsCorner()) m_length = std::abs(RadiusTrackMiddle() * m_angle * k_degToRad);
}

void RaceTrackSegment::CacheRuntimeData(Vec3& a_position, Vec3& a_forwardDirection, int a_segmentIndex,
                                        Vec3 a_upDirection, float a_trackWidth, float a_carWidth,
                                        const RaceTrackSegment* a_nextSegment) {
    m_segmentIndex = a_segmentIndex;
    Place(a_position, a_forwardDirection, a_upDirection, a_trackWidth);
    a_position = GetExitPoint();
    a_forwardDirection = GetExitDirection();

    Vec3 nextEntry = a_position;
    if (a_nextSegment) {
        // The next segment has not been laid out yet, unless it is the first of a looped track.
        RaceTrackSegment next = *a_nextSegment;
        // A positive width shows that the segment has been placed, and index 0 that it is the
        // first. Without the index test, laying the track out again would pick up old positions
        // from later segments. Place works on a copy, so the real next segment stays untouched.
        const bool closesLoop = next.m_trackWidth > 0.0f && next.m_segmentIndex == 0;
        if (!closesLoop) next.Place(a_position, a_forwardDirection, a_upDirection, a_trackWidth);
        nextEntry = next.GetEntryTargetPoint(a_carWidth);
    }

    const Vec3 entry = GetEntryTargetPoint(a_carWidth);
    if (IsCorner()) {
        BuildCornerRacingLine(entry, nextEntry, a_carWidth);
    } else {
        const Vec3 half = Displacement() * 0.5f;
        m_bezierCurve = {entry, entry + half, nextEntry - half, nextEntry};
    }
    m_levelHeight = m_bezierCurve.LevelHeight();
    // A corner has one height only if both halves share it; otherwise the height must be read from
    // the curve at each position.
    if (IsCorner() && m_bezierCurvePart2.LevelHeight() != m_levelHeight) m_levelHeight.reset();
}

void RaceTrackSegment::BuildCornerRacingLine(Vec3 a_entry, Vec3 a_nextEntry, float a_carWidth) {
    // Points derived from the apex or the next entry already contain some climb, so the height is
    // reset to the entry's before the climb at that point is added. Otherwise it would count
    // twice.
    const auto onRoad = [&](Vec3 a_point) {
        a_point.y = a_entry.y;
        return a_point + m_startUp * GetElevationDeltaForPoint(a_point);
    };
    Vec3 travel;
    const Vec3 apex = GetCornerApexTargetPoint(a_carWidth, &travel);
    const float in = k_handleLength * LevelDistance(a_entry, apex);
    const float out = k_handleLength * LevelDistance(apex, a_nextEntry);
    m_bezierCurve = {a_entry, onRoad(a_entry + m_startForward * in), onRoad(apex - travel * in), apex};
    m_bezierCurvePart2 = {apex, onRoad(apex + travel * out), onRoad(a_nextEntry - GetExitDirection() * out),
                          a_nextEntry};
}

Vec3 RaceTrackSegment::PointOnArc(float a_radius, float a_fraction) const {
    const float angle = std::abs(m_angle) * k_degToRad * a_fraction;
    return m_cornerCentre + m_startForward * (a_radius * std::sin(angle)) -
           m_perpendicularDirection * (CornerDirectionFactor() * a_radius * std::cos(angle)) +
           m_startUp * (m_elevationDelta * a_fraction);
}

float RaceTrackSegment::AngleIntoCorner(Vec3 a_point) const {
    // The signed angle about the up direction, with the cross product worked out once: every step asks for it.
    const Vec3 from = m_startSpoke;
    const Vec3 to = a_point - m_cornerCentre;
    const Vec3 normal = glm::cross(from, to);
    const float cosine = glm::dot(from, to);
    const float sine = glm::length(normal);
    float angle = sine == 0.0f && cosine == 0.0f
                      ? 0.0f
                      : std::atan2(sine, cosine) * k_radToDeg * Sign(glm::dot(m_startUp, normal));
    // Left corners turn negatively, so the full circle is mirrored to make progress count upwards:
    // 30 degrees into a left corner is -30, becomes 330, and returns 30. Ten degrees before either
    // kind of corner gives 350.
    if (angle < 0.0f) angle += 360.0f;
    return m_angle < 0.0f ? 360.0f - angle : angle;
}

Vec3 RaceTrackSegment::GetEntryTargetPoint(float a_carWidth) const {
    if (!IsCorner()) return m_startPosition + m_perpendicularDirection * (m_trackWidth * m_entryTarget);
    // Keeps the car's clearance from both edges: a road 5 wide and a car 1 wide leave 2.5 - 0.625
    // = 1.875 either side of the middle. A straight's target has no such margin.
    const float reach = m_trackWidth * 0.5f - TrackEdgeCarWidthOffset(a_carWidth);
    const Vec3 inwards = m_perpendicularDirection * (reach * CornerDirectionFactor());
    return LerpUnclamped(m_startPosition - inwards, m_startPosition + inwards, m_cornerEntryOffset);
}

Vec3 RaceTrackSegment::GetExitPoint() const {
    return IsCorner() ? PointOnArc(RadiusTrackMiddle(), 1.0f) : m_startPosition + Displacement();
}

Vec3 RaceTrackSegment::GetExitDirection() const {
    return IsCorner() ? Yaw(m_angle) * m_startForward : m_startForward;
}

Vec3 RaceTrackSegment::GetCornerApexTargetPoint(float a_carWidth, Vec3* a_apexPerpendicularVector) const {
    if (!IsCorner()) {
        Log::Warning("GetCornerApexTargetPoint() Called on a STRAIGHT track segment.");
        return {};
    }
    const float clearance = TrackEdgeCarWidthOffset(a_carWidth);
    const float fromInnerEdge = Lerp(clearance, m_trackWidth - clearance, m_cornerApexOffset);
    const Vec3 apex = PointOnArc(m_radius + fromInnerEdge, ApexFraction());
    if (a_apexPerpendicularVector) {
        *a_apexPerpendicularVector =
            CornerDirectionFactorInverse() * glm::cross(Normalized(apex - m_cornerCentre), m_startUp);
    }
    return apex;
}

Vec3 RaceTrackSegment::GetRacingLinePointFromSegmentDistance(float a_distance) const {
    if (!IsCorner()) return m_bezierCurve.GetPoint(a_distance / m_length);
    // Each half has its own 0..1 parameter. With length 8 and an apex delay of 0.5, the apex is at
    // 6, so distance 3 is halfway along the first curve and 7 halfway along the second. An apex at
    // distance 0 sends non-negative distances to the second curve, which avoids dividing by zero.
    const float apex = ApexDistance();
    if (a_distance < apex) return m_bezierCurve.GetPoint(a_distance / apex);
    return m_bezierCurvePart2.GetPoint(InverseLerp(apex, m_length, a_distance));
}

bool RaceTrackSegment::GetRacingLinePointForPosition(Vec3 a_position, float a_lookAheadDistance,
                                                     Vec3& a_trackingTarget) const {
    if (!IsCorner()) {
        const float distance = DistanceAhead(a_position) + a_lookAheadDistance;
        a_trackingTarget = m_bezierCurve.GetPoint(distance / m_length);
        return distance >= m_length;
    }

    const float turn = std::abs(m_angle);
    const float degreesPerMetre = m_degreesPerMetre;
    const float reached = AngleIntoCorner(a_position);
    // A reading of the full turn or more is treated as a position short of the entry, so the gap
    // to the start line is taken off the look-ahead first. At 10 degrees per metre, looking 5
    // metres ahead from 2 metres before the corner gives 30 degrees.
    const float target = reached < turn ? reached + a_lookAheadDistance * degreesPerMetre
                                        : (a_lookAheadDistance - std::abs(DistanceAhead(a_position))) * degreesPerMetre;
    const float apex = ApexAngle();
    if (target < apex) {
        a_trackingTarget = m_bezierCurve.GetPoint(target / apex);
        return false;
    }
    const bool isPast = target >= turn;
    a_trackingTarget = m_bezierCurvePart2.GetPoint(isPast ? 1.0f : (target - apex) / (turn - apex));
    return isPast;
}

float RaceTrackSegment::GetRacingLineHeightForPosition(Vec3 a_position) const {
    if (m_levelHeight) return *m_levelHeight;
    Vec3 beneath;
    GetRacingLinePointForPosition(a_position, 0.0f, beneath);
    return beneath.y;
}

bool RaceTrackSegment::IsPointBeyondSegmentEnd(Vec3 a_point) const {
    if (!IsCorner()) return DistanceAhead(a_point) >= m_length;
    // Past the end, the spoke to the point is turned further than the corner from the one to the start, so its cosine
    // is lower. Comparing cosines, and their squares, spares every simulation step an angle and a square root.
    const Vec3 spoke = a_point - m_cornerCentre;
    if (glm::dot(spoke, m_startForward) < 0.0f) return false;
    const float towardsStart = glm::dot(spoke, m_perpendicularDirection) * CornerDirectionFactorInverse();
    const float squaredLimit = m_cosAngle * m_cosAngle * glm::dot(spoke, spoke);
    // Squaring loses the sign, so each sign of the limit needs its own test. For a 60 degree
    // corner and a spoke of length 10 the squared limit is 25: at 45 degrees the square is about
    // 50, not yet past, and at 90 it is 0, past. Beyond 90 degrees of turn only a negative
    // component can be past, and its square must be the larger.
    if (m_cosAngle >= 0.0f) return towardsStart < 0.0f || towardsStart * towardsStart < squaredLimit;
    return towardsStart < 0.0f && towardsStart * towardsStart > squaredLimit;
}

bool RaceTrackSegment::IsPointBeyondCornerApex(Vec3 a_point) const {
    if (IsCorner()) return AngleIntoCorner(a_point) >= ApexAngle();
    Log::Warning("Called IsPointBeyondCornerApex() on a non corner segment");
    return false;
}

float RaceTrackSegment::GetDistanceIntoSegmentForPoint(Vec3 a_point) const {
    return IsCorner() ? m_length * AngleIntoCorner(a_point) / std::abs(m_angle) : std::abs(DistanceAhead(a_point));
}

// Goes negative past the end: 12 metres along a straight of 10 leaves -2.
float RaceTrackSegment::GetDistanceRemainingInSegmentForPoint(Vec3 a_point) const {
    return m_length - GetDistanceIntoSegmentForPoint(a_point);
}

float RaceTrackSegment::GetElevationDeltaForPoint(Vec3 a_point) const {
    return m_elevationDelta == 0.0f ? 0.0f : GetDistanceIntoSegmentForPoint(a_point) / m_length * m_elevationDelta;
}

void RaceTrackSegment::AppendRacingLineData(std::vector<Vec3>& a_raceLinePoints, int a_numSamplesPerBezier) const {
    const auto append = [&](const CubicBezierCurve& a_curve) {
        // Dividing by one less than the count includes both ends: 5 samples fall at 0, 0.25, 0.5,
        // 0.75 and 1. The minimum of 1 prevents a division by zero for a single sample. A corner's
        // apex therefore normally appears twice, ending one curve and starting the next.
        const auto steps = static_cast<float>(std::max(a_numSamplesPerBezier - 1, 1));
        for (int i = 0; i < a_numSamplesPerBezier; ++i) a_raceLinePoints.push_back(a_curve.GetPoint(i / steps));
    };
    append(m_bezierCurve);
    if (IsCorner()) append(m_bezierCurvePart2);
}
