#!/usr/bin/env python3
"""Works out the lines that lap_trace should print for a lap, in double precision and apart from the game's code.

    python3 reference.py < laps/NAME.json > laps/NAME.expected.txt

It leaves out what a lap check cannot share with the game: the random turn of a wash-out (so the laps have no water
crossings) and the listeners.
"""
import json
import math
import sys

UP = (0.0, 1.0, 0.0)
FORWARD = (0.0, 0.0, 1.0)
RIGHT = (1.0, 0.0, 0.0)
STEP = 0.02


def add(a, b): return (a[0] + b[0], a[1] + b[1], a[2] + b[2])
def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def mul(a, s): return (a[0] * s, a[1] * s, a[2] * s)
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def length(a): return math.sqrt(dot(a, a))


def normalized(a):
    n = length(a)
    return (0.0, 0.0, 0.0) if n == 0 else mul(a, 1.0 / n)


def clamp(x, lo, hi): return max(lo, min(hi, x))
def lerp(a, b, t): return a + (b - a) * clamp(t, 0.0, 1.0)
def lerp_unclamped(a, b, t): return a + (b - a) * t
def vlerp(a, b, t): return tuple(lerp(x, y, t) for x, y in zip(a, b))


def inverse_lerp(a, b, v):
    return 0.0 if a == b else clamp((v - a) / (b - a), 0.0, 1.0)


def angle(u, v):
    s = length(cross(u, v))
    c = dot(u, v)
    return 0.0 if s == 0 and c == 0 else math.degrees(math.atan2(s, c))


def signed_angle(u, v, n):
    return angle(u, v) * (-1.0 if dot(n, cross(u, v)) < 0 else 1.0)


# Quaternions are (x, y, z, w).
def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def qconj(q): return (-q[0], -q[1], -q[2], q[3])


def qrot(q, v):
    p = qmul(qmul(q, (v[0], v[1], v[2], 0.0)), qconj(q))
    return (p[0], p[1], p[2])


def yaw(degrees):
    h = math.radians(degrees) / 2
    return (0.0, math.sin(h), 0.0, math.cos(h))


def qnormalized(q):
    n = math.sqrt(sum(c * c for c in q))
    return (0.0, 0.0, 0.0, 1.0) if n == 0 else tuple(c / n for c in q)


def nlerp(a, b, t):
    t = clamp(t, 0.0, 1.0)
    sign = -1.0 if sum(x * y for x, y in zip(a, b)) < 0 else 1.0
    return qnormalized(tuple(x * (1 - t) + y * sign * t for x, y in zip(a, b)))


def qangle(a, b):
    d = qmul(qconj(a), b)
    return math.degrees(2 * math.atan2(length(d[:3]), abs(d[3])))


def from_matrix(r, u, f):
    # Columns right, up, forward.
    m00, m10, m20 = r
    m01, m11, m21 = u
    m02, m12, m22 = f
    trace = m00 + m11 + m22
    if trace > 0:
        s = math.sqrt(trace + 1.0) * 2
        return ((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s)
    if m00 > m11 and m00 > m22:
        s = math.sqrt(1.0 + m00 - m11 - m22) * 2
        return (0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s)
    if m11 > m22:
        s = math.sqrt(1.0 + m11 - m00 - m22) * 2
        return ((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s)
    s = math.sqrt(1.0 + m22 - m00 - m11) * 2
    return ((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s)


def look_rotation(direction):
    f = normalized(direction)
    if f == (0.0, 0.0, 0.0):
        return (0.0, 0.0, 0.0, 1.0)
    r = normalized(cross(UP, f))
    return from_matrix(r, cross(f, r), f)


class Curve:
    def __init__(self, keys):
        self.keys = keys or []

    def __call__(self, t):
        k = self.keys
        if not k:
            return 0.0
        if t <= k[0][0]:
            return k[0][1]
        if t >= k[-1][0]:
            return k[-1][1]
        for a, b in zip(k, k[1:]):
            if a[0] <= t < b[0]:
                span = b[0] - a[0]
                s = (t - a[0]) / span
                s2, s3 = s * s, s * s * s
                return ((2 * s3 - 3 * s2 + 1) * a[1] + (s3 - 2 * s2 + s) * span * a[3] + (3 * s2 - 2 * s3) * b[1] +
                        (s3 - s2) * span * b[2])
        return k[-1][1]


CONFIG = dict(
    m_carLookAheadDistance=4.5, m_minSteeringSpeed=0.25, m_minAccelerationRate=0.25, m_turningRate=1,
    m_driftAngleMultiplier=45, m_spinOutDriftAngleTrigger=45, m_goodCornerExitDriftAngleRequirement=25,
    m_minSpinOutPenaltyDurationSeconds=0.25, m_maxSpinOutPenaltyDurationSeconds=1.5, m_spinOutDecelerationFactor=2,
    m_minWashOutPenaltyDurationSeconds=0.25, m_maxWashOutPenaltyDurationSeconds=1.5,
    m_minPuddleScreenSplashDuration=0.3, m_maxPuddleScreenSplashDuration=2, m_washOutDecelerationFactor=2,
    m_minCoastingDecelerationRate=-2, m_maxCoastingDecelerationRate=-5, m_maxSpeedPenaltySpeedExcess=6,
    m_surfaceSpeedLimitDecelerationFactor=-15, m_minTopSpeed=40, m_maxTopSpeed=70, m_minTopAccelerationRate=2.5,
    m_maxTopAccelerationRate=7.5, m_minTopBrakingDecelerationRate=-4.5, m_maxTopBrakingDecelerationRate=-8.5,
    m_minTopSampleDriftFactor=750, m_maxTopSampleDriftFactor=750, m_minCarFrictionCoefficient=0.85,
    m_maxCarFrictionCoefficient=1.15, m_minTrackBumpsTopSpeed=6, m_maxTrackBumpsTopSpeed=12,
    m_asphaltDrySurfaceFriction=1, m_dirtSurfaceFriction=1, m_waterCrossingSurfaceFriction=1,
    m_trackBumpsSurfaceFriction=1, m_trackPuddleSurfaceFriction=1, m_maxWaterCrossingSurfaceEntrySpeed=11,
    m_simTimeStep=0.2, m_highSpeedTimeStep=0.5, m_numSimSamples=5, m_minSpeedHigherTimeStep=30,
    m_maxSpeedHigherTimeStep=70)
SURFACES = ["Asphalt", "Dirt", "WaterCrossing", "TrackBumps", "Puddle"]
FRICTION = dict(Asphalt="m_asphaltDrySurfaceFriction", Dirt="m_dirtSurfaceFriction",
                WaterCrossing="m_waterCrossingSurfaceFriction", TrackBumps="m_trackBumpsSurfaceFriction",
                Puddle="m_trackPuddleSurfaceFriction")


class Segment:
    def __init__(self, d):
        self.corner = d.get("m_type", "Straight") == "Corner"
        self.dh = d.get("m_elevationDelta", 0.0)
        self.L = d.get("m_length", 5.0)
        self.entry_target = d.get("m_entryTarget", 0.0)
        self.r = d.get("m_radius", 5.0)
        self.angle = d.get("m_angle", 45.0)
        self.apex_delay = d.get("m_apexDelay", 0.0)
        self.entry_offset = d.get("m_cornerEntryOffset", 0.0)
        self.apex_offset = d.get("m_cornerApexOffset", 0.0)

    def place(self, position, forward, width):
        self.S, self.F, self.U, self.w = position, forward, UP, width
        self.P = normalized(cross(UP, forward))
        self.s = -1.0 if self.angle < 0 else 1.0
        self.R = self.r + width / 2
        self.C = add(self.S, mul(self.P, (width / 2 + self.r) * self.s))
        if self.corner:
            self.L = abs(self.R * self.angle * 0.017453292)

    def left_edge(self): return sub(self.S, mul(self.P, self.w / 2))
    def right_edge(self): return add(self.S, mul(self.P, self.w / 2))
    def clearance(self, car_width): return car_width * 0.5 * 1.25
    def apex_angle(self): return abs(self.angle / 2 + self.angle / 2 * self.apex_delay)

    def exit_point(self):
        if not self.corner:
            return add(add(self.S, mul(self.F, self.L)), mul(UP, self.dh))
        t = math.radians(abs(self.angle))
        return add(add(add(self.C, mul(self.F, self.R * math.sin(t))), mul(self.P, -self.s * self.R * math.cos(t))),
                   mul(UP, self.dh))

    def exit_direction(self):
        return qrot(yaw(self.angle), self.F) if self.corner else self.F

    def entry_point(self, car_width):
        if not self.corner:
            return add(self.S, mul(self.P, self.w * self.entry_target))
        o = self.clearance(car_width)
        if self.angle > 0:
            outer, inner = add(self.left_edge(), mul(self.P, o)), sub(self.right_edge(), mul(self.P, o))
        else:
            outer, inner = sub(self.right_edge(), mul(self.P, o)), add(self.left_edge(), mul(self.P, o))
        return add(outer, mul(sub(inner, outer), self.entry_offset))

    def apex(self, car_width):
        t = math.radians(abs(self.angle))
        phi = t / 2 + t / 2 * self.apex_delay
        o = self.clearance(car_width)
        d = lerp(o, self.w - o, self.apex_offset)
        a = add(add(add(self.C, mul(self.F, (self.r + d) * math.sin(phi))),
                    mul(self.P, -self.s * (self.r + d) * math.cos(phi))),
                mul(self.U, self.dh * (0.5 + 0.5 * self.apex_delay)))
        travel = mul(cross(normalized(sub(a, self.C)), self.U), -self.s)
        return a, travel

    def angle_into(self, p):
        a = signed_angle(sub(self.left_edge(), self.C), sub(p, self.C), self.U)
        if a < 0:
            a += 360
        return 360 - a if self.s < 0 else a

    def ahead(self, p): return dot(sub(p, self.S), self.F)

    def distance_into(self, p):
        if self.corner:
            return self.L * self.angle_into(p) / abs(self.angle)
        return abs(self.ahead(p))

    def elevation_at(self, p):
        return 0.0 if self.dh == 0 else self.distance_into(p) / self.L * self.dh

    def cache(self, index, position, forward, width, nxt):
        self.index = index
        self.place(position, forward, width)
        exit_point, exit_direction = self.exit_point(), self.exit_direction()
        if nxt is None:
            N = exit_point
        else:
            if not (nxt is self.first and getattr(nxt, "index", None) == 0):
                nxt.place(exit_point, exit_direction, width)
            N = nxt.entry_point(1.0)
        E = self.entry_point(1.0)
        if not self.corner:
            half = mul(add(mul(self.F, self.L), mul(self.U, self.dh)), 0.5)
            self.curve1 = (E, add(E, half), sub(N, half), N)
        else:
            A, p = self.apex(1.0)

            def on_road(q):
                q = (q[0], E[1], q[2])
                return add(q, mul(self.U, self.elevation_at(q)))

            d1 = 0.333 * length(sub((E[0], A[1], E[2]), A))
            c1 = add(E, mul(self.F, d1))
            c1 = add(c1, mul(self.U, self.elevation_at(c1)))
            c2 = on_road(sub(A, mul(p, d1)))
            self.curve1 = (E, c1, c2, A)
            d2 = 0.333 * length(sub(N, (A[0], N[1], A[2])))
            c3 = on_road(add(A, mul(p, d2)))
            c4 = on_road(sub(N, mul(self.exit_direction(), d2)))
            self.curve2 = (A, c3, c4, N)
        return exit_point, exit_direction

    @staticmethod
    def bezier(c, t):
        t = clamp(t, 0.0, 1.0)
        u = 1 - t
        return add(add(add(mul(c[0], u * u * u), mul(c[1], 3 * t * u * u)), mul(c[2], 3 * t * t * u)),
                   mul(c[3], t * t * t))

    def target(self, p, look):
        if not self.corner:
            d = self.ahead(p) + look
            return self.bezier(self.curve1, d / self.L), d >= self.L
        a = self.angle_into(p)
        turn = abs(self.angle)
        if a < turn:
            e = a + look / self.R * 57.29578
        else:
            e = (look - abs(self.ahead(p))) / self.R * 57.29578
        b = self.apex_angle()
        if e < b:
            return self.bezier(self.curve1, e / b), False
        if e < turn:
            return self.bezier(self.curve2, (e - b) / (turn - b)), False
        return self.bezier(self.curve2, 1.0), True

    def beyond_end(self, p):
        if not self.corner:
            return self.ahead(p) > 0 and self.ahead(p) >= self.L
        g = signed_angle(sub(self.S, self.C), sub(p, self.C), self.U)
        return g > self.angle if self.angle > 0 else g < self.angle


class Track:
    def __init__(self, d):
        self.width = d.get("m_trackWidth", 1.0)
        self.looped = d.get("m_loopedTrack", False)
        self.default_surface = d.get("m_defaultSurface", "Asphalt")
        self.segments = [Segment(s) for s in d["m_trackSegments"]]
        self.brake_zones = d.get("m_brakeZones", [])
        self.surface_zones = d.get("m_surfaceZones", [])
        position, forward = (0.0, 0.0, 0.0), FORWARD
        first = self.segments[0]
        for i, segment in enumerate(self.segments):
            segment.first = first
            last = i + 1 == len(self.segments)
            nxt = (first if self.looped else None) if last else self.segments[i + 1]
            position, forward = segment.cache(i, position, forward, self.width, nxt)

    def segment(self, i): return self.segments[i % len(self.segments)]

    def used(self): return len(self.segments) - (0 if self.looped else 1)

    def zone(self, zones, p, i):
        i = i % len(self.segments)
        for z in zones:
            if z.get("m_startSegmentIndex", 0) > i:
                return None
            d = self.segments[i].distance_into(p)
            si, sd = z.get("m_startSegmentIndex", 0), z.get("m_startSegmentDistance", 0.0)
            fi, fd = z.get("m_finishSegmentIndex", 0), z.get("m_finishSegmentDistance", 0.0)
            if (si < i or (si == i and d > sd)) and (i < fi or (i == fi and d < fd)):
                return z
        return None

    def surface(self, p, i):
        z = self.zone(self.surface_zones, p, i)
        return z.get("m_surfaceType", "Asphalt") if z else self.default_surface


class State:
    def __init__(self, position, rotation):
        self.finished = False
        self.position = position
        self.rotation = rotation
        self.penalty_direction = self.from_rotation = self.to_rotation = (0.0, 0.0, 0.0, 0.0)
        self.drift = self.speed = self.acceleration = 0.0
        self.segment = self.tracking = 0
        self.target = (0.0, 0.0, 0.0)
        self.penalty = self.penalty_duration = self.penalty_factor = 0.0
        self.lap = 0
        self.surface = "Asphalt"
        self.braking = False

    def copy_motion(self):
        c = State(self.position, self.rotation)
        c.__dict__.update(self.__dict__)
        return c


class Sim:
    def __init__(self, cfg, stats, track):
        self.c = dict(CONFIG)
        self.c.update({k: v for k, v in cfg.items() if not k.endswith("Curve")})
        self.accel_curve = Curve(cfg.get("m_accelerationProgressionCurve"))
        self.decel_curve = Curve(cfg.get("m_deccelerationProgressionCurve"))
        self.spin_curve = Curve(cfg.get("m_spinOutRotationProgressionCurve"))
        self.drift_curve = Curve(cfg.get("m_driftAccelerationFactorCurve"))
        base = dict(m_powerStat=50, m_topSpeedStat=50, m_brakingStat=50, m_tractionStat=50, m_suspensionStat=50,
                    m_wipersStat=50, m_offroadStat=30)
        base.update(stats)
        c = self.c

        def for_stat(lo, hi, stat): return lerp(c[lo], c[hi], stat / 100)
        self.suspension = base["m_suspensionStat"]
        self.top_speed = for_stat("m_minTopSpeed", "m_maxTopSpeed", base["m_topSpeedStat"])
        self.max_accel = for_stat("m_minTopAccelerationRate", "m_maxTopAccelerationRate", base["m_powerStat"])
        self.braking = for_stat("m_minTopBrakingDecelerationRate", "m_maxTopBrakingDecelerationRate",
                                base["m_brakingStat"])
        traction = base["m_tractionStat"]
        dirt = traction * lerp(0.5, 1, base["m_offroadStat"] / 100)
        self.drift_factor = for_stat("m_minTopSampleDriftFactor", "m_maxTopSampleDriftFactor", traction)
        self.friction = for_stat("m_minCarFrictionCoefficient", "m_maxCarFrictionCoefficient", traction)
        self.drift_factor_dirt = for_stat("m_minTopSampleDriftFactor", "m_maxTopSampleDriftFactor", dirt)
        self.friction_dirt = for_stat("m_minCarFrictionCoefficient", "m_maxCarFrictionCoefficient", dirt)
        self.bumps_top = for_stat("m_minTrackBumpsTopSpeed", "m_maxTrackBumpsTopSpeed", self.suspension)
        self.track = track
        start = track.segments[0]
        self.state = State(start.entry_point(1.0), look_rotation(start.F))
        self.flags = []

    def penalise(self, st, duration, factor, direction, turn):
        st.penalty = st.penalty_duration = duration
        st.penalty_factor = factor
        st.penalty_direction = direction
        st.rotation = qmul(st.rotation, yaw(st.drift * self.c["m_driftAngleMultiplier"]))
        st.drift = 0.0
        st.from_rotation = st.rotation
        st.to_rotation = qmul(st.rotation, turn)

    def step(self, dt, throttle, st):
        c, T = self.c, self.track
        s = T.surface(st.position, st.segment)
        if s != st.surface and s == "WaterCrossing" and st.speed > c["m_maxWaterCrossingSurfaceEntrySpeed"]:
            excess = st.speed - c["m_maxWaterCrossingSurfaceEntrySpeed"]
            duration = lerp(c["m_minWashOutPenaltyDurationSeconds"], c["m_maxWashOutPenaltyDurationSeconds"],
                            excess / c["m_maxSpeedPenaltySpeedExcess"])
            self.penalise(st, duration, c["m_washOutDecelerationFactor"], st.rotation, yaw(0.0))
        st.surface = s
        while True:
            st.target, past = T.segment(st.tracking).target(st.position, c["m_carLookAheadDistance"])
            if not past:
                break
            st.tracking = 0 if st.tracking == len(T.segments) - 1 else st.tracking + 1
        v_top = self.bumps_top if s == "TrackBumps" else self.top_speed
        st.braking = False
        if throttle and not st.finished and st.penalty <= 0 and st.speed < v_top:
            a = lerp(self.max_accel, c["m_minAccelerationRate"], self.accel_curve(st.speed / self.top_speed))
        else:
            if st.speed >= v_top:
                a = c["m_surfaceSpeedLimitDecelerationFactor"]
            elif st.finished or T.zone(T.brake_zones, st.position, st.segment):
                st.braking = True
                a = self.braking
            else:
                a = lerp(c["m_minCoastingDecelerationRate"], c["m_maxCoastingDecelerationRate"],
                         self.decel_curve(st.speed / self.top_speed))
            if st.penalty > 0:
                st.penalty -= dt
                a *= st.penalty_factor
                if st.penalty <= 0:
                    st.penalty = 0.0
        f = c[FRICTION[st.surface]] * (self.friction_dirt if st.surface == "Dirt" else self.friction)
        st.acceleration = a * f
        st.speed = clamp(st.speed + a * f * dt, 0.0, self.top_speed)
        if st.speed >= c["m_minSteeringSpeed"] and st.penalty <= 0:
            d0 = st.drift
            qt = look_rotation(sub(st.target, st.position))
            alpha = qangle(st.rotation, qt)
            sigma = signed_angle(qrot(st.rotation, FORWARD), qrot(qt, FORWARD), qrot(st.rotation, UP))
            st.rotation = nlerp(st.rotation, qt, c["m_turningRate"] * dt)
            factor = self.drift_factor_dirt if st.surface == "Dirt" else self.drift_factor
            k = self.drift_curve(alpha * st.speed / (f * factor))
            if k >= 1:
                st.drift += (-1 if sigma < 0 else 1) * k * dt
            else:
                st.drift = lerp(st.drift, 0.0, 2 * dt)
            D = st.drift * c["m_driftAngleMultiplier"]
            if abs(D) > c["m_spinOutDriftAngleTrigger"]:
                E = abs(st.drift - d0) / 0.15
                duration = lerp(c["m_minSpinOutPenaltyDurationSeconds"], c["m_maxSpinOutPenaltyDurationSeconds"], E)
                self.penalise(st, duration, c["m_spinOutDecelerationFactor"], qmul(st.rotation, yaw(-D * E)),
                              yaw(D * 2 * E))
        if st.penalty <= 0:
            st.position = add(st.position, mul(qrot(st.rotation, FORWARD), st.speed * dt))
        elif st.speed > 0:
            st.position = add(st.position, mul(qrot(st.penalty_direction, FORWARD), st.speed * dt))
            st.rotation = nlerp(st.from_rotation, st.to_rotation,
                                self.spin_curve(1 - st.penalty / st.penalty_duration))
        g = T.segment(st.segment)
        if g.beyond_end(st.position):
            while True:
                st.segment += 1
                if st.segment >= T.used():
                    st.lap += 1
                    st.finished = True
                    if not T.looped:
                        break
                    st.segment = 0
                g = T.segment(st.segment)
                if not g.beyond_end(st.position):
                    break
        under, _ = g.target(st.position, 0.0)
        st.position = (st.position[0], under[1], st.position[2])

    def look_ahead(self):
        c = self.c
        w = self.state.copy_motion()
        t = inverse_lerp(c["m_minSpeedHigherTimeStep"], c["m_maxSpeedHigherTimeStep"], w.speed * 2.23694)
        tau = lerp(c["m_simTimeStep"], c["m_highSpeedTimeStep"], t)
        self.flags = []
        for _ in range(int(c["m_numSimSamples"])):
            if tau > 0:
                elapsed = 0.0
                while True:
                    elapsed += 6 * STEP
                    self.step(6 * STEP, True, w)
                    if elapsed >= tau:
                        break
            self.flags.append(w.penalty > 0 and not w.finished)

    def tick(self, throttle):
        self.step(STEP, throttle, self.state)
        self.look_ahead()

    def risk(self):
        return sum(self.flags) / len(self.flags) if self.flags else 0.0


def main():
    lap = json.load(sys.stdin)
    sim = Sim(lap.get("config", {}), lap.get("stats", {}), Track(lap["track"]))
    for steps, held in lap["throttle"]:
        for _ in range(steps):
            sim.tick(held)
            st = sim.state
            print(f"{st.position[0]:.4f} {st.position[1]:.4f} {st.position[2]:.4f} {st.speed:.4f} {st.drift:.4f} "
                  f"{st.penalty:.4f} {st.segment} {sim.risk():.1f}")
            if st.finished:
                return


if __name__ == "__main__":
    main()
