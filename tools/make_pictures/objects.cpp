// The 38 object pictures (149 x 149), one function each.
#include "pictures.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace pics {
namespace {

// S is the picture's side in pixels and MID its centre. Most drawers place things in pixel
// coordinates measured against these two.
constexpr double S = kObjectSize;
constexpr double MID = S / 2.0;

// Used as the colour of the bright point cores drawn with blob.
const Col kWhite{1, 1, 1};

// Deep space: near-black blue with a whisper of gas and plenty of stars.
void space(Canvas& c, uint32_t seed, int stars = 110, double gas = 0.10)
{
    // The background is built in layers: a fixed dark gradient, then a nebulaWash only when gas is
    // above zero, then the stars. The wash is seeded with seed + 500, so its pattern does not
    // reuse the star seed. Most planets pass gas 0.0, so they get no wash.
    skyGradient(c, {{0.0, rgb(3, 4, 14)}, {1.0, rgb(6, 6, 22)}});
    if (gas > 0)
        nebulaWash(c, seed + 500, 40.0, gas, rgb(70, 40, 140), rgb(30, 80, 160));
    starfield(c, seed, stars, 0.9);
}

// Latitude in degrees from the y component. q.y is clamped so rounding just past ±1 cannot reach
// asin as NaN. For example, q.y = 1 gives 90.
double latOf(const V3& q) { return std::asin(std::clamp(q.y, -1.0, 1.0)) * 180.0 / kPi; }
// Longitude is zero along +z and grows toward +x: (1, 0, 0) gives 90 and (0, 0, -1) gives ±180.
double lonOf(const V3& q) { return std::atan2(q.x, q.z) * 180.0 / kPi; }

// Angle in degrees between two directions.
double angleDeg(const V3& a, const V3& b)
{
    // Both vectors are taken as unit directions. The dot product is clamped into acos's domain,
    // and perpendicular directions give 90.
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * 180.0 / kPi;
}

// Arrow with a filled head along a path's end.
void arrow(QPainter& p, const QPainterPath& path, QColor col, double width, double head)
{
    // The painter's pen and brush are saved and restored around the arrow, so the caller's
    // settings survive the call.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath shaft = path;
    p.drawPath(shaft);
    // The end direction is taken from the point at 97% of the path to its tip, which approximates
    // the path's final tangent. It is normalised only when nonzero; a degenerate path leaves d at
    // zero and the head collapses to a point.
    QPointF tip = path.pointAtPercent(1.0);
    QPointF back = path.pointAtPercent(0.97);
    QPointF d = tip - back;
    double l = std::hypot(d.x(), d.y());
    if (l > 0)
        d /= l;
    QPointF nrm(-d.y(), d.x());
    // The head is a triangle whose apex lies 0.6*head beyond the tip and whose base lies 0.6*head
    // behind it, with a half-width of 0.75*head. With head 6.5, the triangle is 7.8 long and 9.75
    // wide.
    QPointF end = tip + d * head * 0.6;
    QPolygonF tri;
    tri << end << tip - d * head * 0.6 + nrm * head * 0.75 << tip - d * head * 0.6 - nrm * head * 0.75;
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(tri);
    p.restore();
}

// ---- Earth --------------------------------------------------------------------
using Poly = std::vector<std::pair<double, double>>;  // (lon, lat)

// Built once, on the first call. Each vertex is (longitude, latitude) in degrees, which is the (x,
// y) order that inside() reads.
const std::vector<Poly>& landPolygons()
{
    static const std::vector<Poly> polys = {
        // Africa
        {{-17, 15}, {-16, 21}, {-13, 27}, {-9, 32}, {-5, 36}, {0, 36}, {10, 37}, {11, 33}, {20, 32},
         {25, 32}, {32, 31}, {34, 28}, {37, 22}, {43, 12}, {51, 12}, {48, 5}, {41, -2}, {40, -10},
         {40, -16}, {35, -24}, {33, -29}, {27, -34}, {20, -35}, {18, -32}, {15, -27}, {12, -17},
         {13, -10}, {9, -1}, {9, 4}, {5, 5}, {-4, 5}, {-8, 4}, {-13, 8}, {-17, 12}},
        // Madagascar
        {{44, -25}, {47, -25}, {50, -15}, {49, -12}, {44, -17}},
        // Eurasia with Arabia and India
        {{-9, 37},  {-9, 43},  {-1, 44},  {-4, 48},  {2, 51},   {8, 54},   {8, 57},   {5, 59},
         {5, 62},   {14, 67},  {20, 70},  {28, 71},  {40, 67},  {60, 69},  {80, 73},  {110, 76},
         {140, 72}, {170, 66}, {175, 62}, {160, 58}, {155, 50}, {140, 46}, {135, 43}, {128, 38},
         {122, 40}, {121, 31}, {117, 24}, {109, 20}, {106, 11}, {104, 9},  {101, 13}, {100, 7},
         {103, 2},  {98, 9},   {94, 16},  {91, 22},  {86, 20},  {80, 15},  {78, 8},   {73, 19},
         {67, 24},  {58, 25},  {59, 22},  {55, 17},  {52, 16},  {45, 13},  {43, 13},  {39, 21},
         {35, 28},  {34, 31},  {36, 36},  {30, 36},  {27, 37},  {26, 40},  {23, 40},  {23, 37},
         {21, 38},  {19, 40},  {18, 40},  {16, 38},  {15, 40},  {12, 42},  {10, 44},  {8, 44},
         {4, 43},   {3, 42},   {0, 39},   {-2, 37},  {-5, 36}},
        // Great Britain
        {{-6, 50}, {1, 51}, {2, 53}, {-3, 56}, {-2, 58}, {-5, 59}, {-6, 56}, {-5, 52}},
        // South America
        {{-77, 8},   {-72, 12},  {-62, 10},  {-52, 5},   {-50, 0},   {-44, -2},  {-35, -5},
         {-35, -9},  {-39, -14}, {-41, -22}, {-48, -26}, {-53, -34}, {-58, -38}, {-65, -42},
         {-68, -52}, {-72, -53}, {-75, -48}, {-73, -37}, {-71, -30}, {-70, -18}, {-76, -14},
         {-81, -6},  {-80, -1},  {-79, 2}},
        // North America
        {{-168, 66}, {-160, 70}, {-140, 70}, {-120, 70}, {-95, 72}, {-80, 70},  {-62, 60},
         {-56, 52},  {-66, 45},  {-70, 42},  {-76, 35},  {-81, 31}, {-80, 25},  {-82, 28},
         {-90, 30},  {-97, 27},  {-97, 21},  {-91, 19},  {-87, 21}, {-88, 16},  {-84, 11},
         {-79, 9},   {-83, 8},   {-86, 12},  {-92, 15},  {-96, 16}, {-105, 20}, {-110, 24},
         {-115, 30}, {-118, 34}, {-124, 40}, {-124, 48}, {-133, 56}, {-150, 60}, {-165, 60}},
        // Greenland
        {{-73, 78}, {-60, 82}, {-30, 83}, {-20, 80}, {-20, 72}, {-30, 68}, {-42, 60}, {-50, 62},
         {-55, 68}, {-60, 75}},
        // Australia
        {{114, -22}, {114, -34}, {118, -35}, {124, -33}, {131, -31}, {138, -35}, {141, -38},
         {147, -38}, {150, -37}, {153, -28}, {153, -25}, {145, -15}, {142, -11}, {136, -12},
         {130, -12}, {125, -14}, {122, -18}},
    };
    return polys;
}

// Lakes are tested only at points already found to be land, and they turn those points back into
// water.
const std::vector<Poly>& lakePolygons()
{
    static const std::vector<Poly> polys = {
        {{28, 42}, {28, 46}, {33, 46}, {38, 47}, {41, 42}, {35, 42}},                // Black Sea
        {{47, 45}, {50, 47}, {53, 45}, {54, 38}, {50, 37}, {49, 40}, {47, 42}},     // Caspian
        {{10, 54}, {14, 55}, {20, 57}, {22, 60}, {24, 65}, {20, 63}, {17, 60}, {12, 56}},  // Baltic
    };
    return polys;
}

// An even-odd crossing test. A ray runs from (x, y) toward larger x, and in is flipped for each
// edge that straddles y and crosses the ray to the right of x. j trails i, so the first pass tests
// the closing edge from the last vertex to the first, and a polygon needs no repeated end vertex.
bool inside(const Poly& p, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        double xi = p[i].first, yi = p[i].second, xj = p[j].first, yj = p[j].second;
        // The strict straddle test leaves out horizontal edges, so yj - yi is never zero in the
        // division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            in = !in;
    }
    return in;
}

}  // namespace

Surf earthSurface(const V3& q)
{
    // Land and sea are decided in longitude and latitude space against the polygon tables, not by
    // noise alone.
    double lat = latOf(q), lon = lonOf(q);
    // Noise warps the longitude and latitude by roughly two degrees, which makes coasts ragged.
    // The warped values drive both the land test and the climate zones. The raw lat is kept for
    // the cloud belts.
    double wl = lon + 2.2 * fbm3(q * 3.0, 4, 11);
    double wt = lat + 1.8 * fbm3(q * 3.0, 4, 12);
    bool land = false;
    for (const Poly& p : landPolygons())
        if (inside(p, wl, wt)) {
            land = true;
            break;
        }
    // The lake test runs only for land, so a lake polygon that strays over the sea changes
    // nothing.
    if (land)
        for (const Poly& p : lakePolygons())
            if (inside(p, wl, wt)) {
                land = false;
                break;
            }
    // Everything south of -70 in warped latitude is land, whatever the polygons say.
    if (wt < -70)
        land = true;

    Surf s;
    double n = fbm3(q * 6.0, 5, 13);
    if (land) {
        double alat = std::fabs(wt);
        // Dryness is a Gaussian in absolute latitude, peaking at 24 with width 9. At 24 it is 1;
        // at 33 it is exp(-1), about 0.37; at the equator it is exp(-7.1), nearly 0.
        double dry = std::exp(-std::pow((alat - 24.0) / 9.0, 2.0));
        // These boxes raise dryness through max, so they can only make a region drier, never
        // wetter.
        if (wl > -17 && wl < 60 && wt > 14 && wt < 34)
            dry = std::max(dry, 0.95);                       // Sahara and Arabia
        if (wl > 113 && wl < 150 && wt < -18 && wt > -32)
            dry = std::max(dry, 0.8);                        // inner Australia
        // Noise shifts dryness by up to about ±0.35 times n. The clamp keeps the result in [0, 1]
        // for the mixes below.
        dry = clamp01(dry + 0.35 * n);
        Col forest = mix(rgb(34, 88, 38), rgb(60, 110, 45), clamp01(0.5 + n));
        Col grass = rgb(110, 130, 62);
        Col desert = mix(rgb(214, 178, 118), rgb(190, 140, 90), clamp01(0.5 + n));
        // Within 12 degrees of the equator, ground moves from forest toward grass with dryness.
        // Elsewhere it is a fixed half mix.
        Col ground = alat < 12 ? mix(forest, grass, dry * 0.6) : mix(forest, grass, 0.5);
        // Desert replaces the ground colour smoothly as dryness rises from 0.35 to 0.7.
        ground = mix(ground, desert, smoothstep(0.35, 0.7, dry));
        // These run in order: high-latitude dulling from 55 degrees, then snow from 64 to 72
        // degrees. Snow comes last so it covers the dulled ground.
        if (alat > 55)
            ground = mix(ground, rgb(90, 100, 80), smoothstep(55, 65, alat));
        if (alat > 66 || wt < -62)
            ground = mix(ground, rgb(240, 245, 250), smoothstep(64, 72, alat));
        s.albedo = ground;
        // Only land gets relief. Ocean pixels leave height alone and set gloss instead.
        s.height = 0.004 + 0.01 * std::max(0.0, fbm3(q * 12.0, 4, 14));
    } else {
        s.albedo = mix(rgb(8, 30, 92), rgb(20, 62, 140), clamp01(0.5 + 0.6 * n));
        // Sea beyond 76 degrees fades to ice by 82 degrees.
        if (std::fabs(wt) > 76)
            s.albedo = mix(s.albedo, rgb(225, 235, 245), smoothstep(76, 82, std::fabs(wt)));
        s.gloss = 0.35;
    }
    // clouds: storm belts and the tropics
    V3 cw = q * 3.2 + V3{fbm3(q * 2.0, 3, 21), fbm3(q * 2.0, 3, 22), 0} * 0.6;
    // The cloud noise is sampled at a point pushed sideways in x and y by two lower-frequency
    // noises, which swirls the cloud shapes.
    double cl = fbm3(cw, 6, 23);
    // belt adds 0.15 at |lat| = 50 (Gaussian width 12) and 0.1 at the equator (width 6). These
    // raise the cloud noise so cover gathers there. It uses the unwarped latitude.
    double belt = 0.15 * std::exp(-std::pow((std::fabs(lat) - 50) / 12.0, 2.0))
                  + 0.1 * std::exp(-std::pow(lat / 6.0, 2.0));
    // Cloud cover rises from 0 to 1 as the noise plus belt goes from 0.12 to 0.55.
    double cover = smoothstep(0.12, 0.55, cl + belt);
    s.albedo = mix(s.albedo, rgb(248, 250, 255), cover * 0.92);
    // Gloss is scaled down by cover, so cloud over the sea does not shine.
    s.gloss *= 1.0 - cover;
    return s;
}

namespace {

// ---- small painters shared by several objects --------------------------------
Surf craterSurface(const std::vector<Crater>& cr, const V3& q, Col base, uint32_t seed,
                   double contrast)
{
    // craterHeight returns the height and writes a brightness into bright through the reference.
    // That brightness is added as white on top of the noise-varied base.
    double bright = 0;
    double h = craterHeight(cr, q, bright);
    double n = fbm3(q * 5.0, 4, seed);
    Surf s;
    s.albedo = base * (1.0 + contrast * n) + Col{1, 1, 1} * bright;
    s.height = h;
    return s;
}

// Band colour is a function of latitude. t maps -90..90 degrees to 0..1 (the equator gives 0.5),
// and wobble is in degrees. The noise is sampled with y stretched tenfold, so the wobble changes
// quickly across bands but slowly along each one.
Surf bandSurface(const V3& q, std::initializer_list<std::pair<double, Col>> bands, uint32_t seed,
                 double wobble)
{
    double lat = latOf(q);
    double w = wobble * fbm3({q.x * 3, q.y * 10, q.z * 3}, 4, seed);
    double t = (lat + w + 90.0) / 180.0;
    Surf s;
    // The fine streak noise is stretched thirtyfold in y and scales the colour by ±7% times the
    // noise.
    s.albedo = ramp(bands, t) * (1.0 + 0.07 * fbm3({q.x * 8, q.y * 30, q.z * 8}, 3, seed + 3));
    return s;
}

// Lumpy rock, ray-marched: a sphere pushed in and out by noise and craters.
void drawRock(Canvas& c, double cx, double cy, double r, uint32_t seed, V3 light, Col base,
              int craters, double lump)
{
    // The rock is a sphere whose radius in each direction is moved by two noises and the craters.
    // field is its length minus that radius, so it is negative inside the rock.
    auto cr = makeCraters(seed, craters, 0.07, 0.38);
    auto radius = [&](V3 dir) {
        double b = 0;
        double h = craterHeight(cr, dir, b);
        return 1.0 + lump * fbm3(dir * 1.1, 3, seed) + 0.05 * fbm3(dir * 4.0, 2, seed + 5) + h * 0.6;
    };
    auto field = [&](V3 p) {
        double l = len(p);
        // Dividing by max(l, 1e-9) keeps the direction finite at the origin.
        return l - radius(p * (1.0 / std::max(l, 1e-9)));
    };
    const V3 L = norm(light);
    // ext bounds the largest outward lump. For lump 0.22 it is r * 1.502, and pixels beyond it are
    // never marched.
    double ext = r * (1.0 + lump * 1.6 + 0.15);
    c.shade(QRectF(cx - ext, cy - ext, 2 * ext, 2 * ext), [&](double x, double y, Col& col) {
        double dx = (x - cx) / r, dy = (y - cy) / r;
        // Pixels outside the bounding disc return at once and keep the background.
        if (dx * dx + dy * dy > (ext / r) * (ext / r))
            return;
        // Marching starts at the front of the bound (z = ext/r) and moves backward. field is not a
        // true distance, so each step is only 55% of it, with at least 0.004 so the march cannot
        // stall near the surface.
        double z = ext / r, prevZ = z;
        double f = field({dx, dy, z});
        bool hit = false;
        while (z > -ext / r) {
            if (f < 0) {
                hit = true;
                break;
            }
            prevZ = z;
            z -= std::max(f * 0.55, 0.004);
            f = field({dx, dy, z});
        }
        // A ray that never enters the rock leaves col as it was.
        if (!hit)
            return;
        // prevZ was still outside and z is inside. Seven halvings shrink that gap 128-fold, and hi
        // stays on the outside.
        double lo = z, hi = prevZ;
        for (int i = 0; i < 7; ++i) {
            double m = 0.5 * (lo + hi);
            if (field({dx, dy, m}) < 0)
                lo = m;
            else
                hi = m;
        }
        V3 p{dx, dy, hi};
        const double e = 0.01;
        // The normal is the field's gradient, found by central differences with a step of 0.01.
        V3 n = norm(V3{field(p + V3{e, 0, 0}) - field(p - V3{e, 0, 0}),
                       field(p + V3{0, e, 0}) - field(p - V3{0, e, 0}),
                       field(p + V3{0, 0, e}) - field(p - V3{0, 0, e})});
        double lam = std::max(0.0, dot(n, L));
        double tone = 1.0 + 0.35 * fbm3(p * 6.0, 4, seed + 9);
        // Lambert shading with a floor of 0.05, so the far side is very dark but not pure black.
        col = base * tone * (0.05 + 0.95 * lam);
    });
}

// A simple lit ball for small bodies.
void ball(Canvas& c, double cx, double cy, double r, V3 light, const SurfaceFn& f,
          Col halo = {}, double haloW = 0)
{
    // Draws a lit sphere with a fixed incline of 0.2. The atmosphere rim strength is set only when
    // a halo width is given.
    Sphere s;
    s.cx = cx;
    s.cy = cy;
    s.r = r;
    s.light = light;
    s.incline = 0.2;
    s.atmo = halo;
    s.halo = haloW;
    s.atmoRim = haloW > 0 ? 0.6 : 0;
    drawSphere(c, s, f);
}

// Returns a SurfaceFn that captures its colours and seed by value, so it stays valid after flat
// returns. Colour follows noise centred on 0.5.
SurfaceFn flat(Col a, Col b, uint32_t seed, double scale = 3.0)
{
    return [=](const V3& q) {
        Surf s;
        s.albedo = mix(a, b, clamp01(0.5 + fbm3(q * scale, 4, seed)));
        return s;
    };
}

// As q.y runs from -1 to 1, sin(q.y * 11) covers 22 radians, about 3.5 stripes. The noise term
// bends them.
SurfaceFn banded(Col a, Col b, uint32_t seed)
{
    return [=](const V3& q) {
        Surf s;
        double t = 0.5 + 0.5 * std::sin(q.y * 11.0 + 1.2 * fbm3(q * 3.0, 3, seed));
        s.albedo = mix(a, b, t);
        return s;
    };
}

// ---- 1 Gravity ------------------------------------------------------------------
void gravity(Canvas& c)
{
    // The Earth's centre (y 214) and radius (100) put only its top arc in the picture, from y 114
    // down.
    space(c, 101, 90);
    Sphere e;
    e.cx = MID;
    e.cy = 214;
    e.r = 100;
    e.incline = -1.05;
    e.spin = 12 * kPi / 180;
    e.light = {-0.5, -0.7, 0.5};
    e.atmo = {0.35, 0.6, 1.0};
    e.atmoRim = 0.8;
    e.halo = 0.07;
    e.haloStrength = 0.8;
    drawSphere(c, e, earthSurface);

    // the apple
    Sphere a;
    a.cx = MID;
    a.cy = 52;
    a.r = 21;
    a.oblate = 0.92;
    a.incline = 0.5;
    a.light = {-0.6, -0.6, 0.55};
    a.ambient = 0.12;
    // Streak noise is stretched along y. At most half of the orange is mixed in, and the colour
    // darkens where q.y passes 0.75.
    drawSphere(c, a, [](const V3& q) {
        Surf s;
        double streak = fbm3({q.x * 9, q.y * 1.5, q.z * 9}, 3, 31);
        s.albedo = mix(rgb(205, 22, 28), rgb(240, 150, 40), clamp01(0.25 + 0.6 * streak) * 0.5);
        if (q.y > 0.75)
            s.albedo = mix(s.albedo, rgb(120, 20, 15), smoothstep(0.75, 0.95, q.y));
        s.gloss = 0.5;
        return s;
    });
    {
        Paint p(c);
        // stem and leaf
        p.setPen(QPen(QColor(90, 55, 25), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(MID, 35), QPointF(MID + 2.5, 25));
        QPainterPath leaf;
        leaf.moveTo(MID + 2, 29);
        leaf.cubicTo(MID + 6, 22, MID + 14, 22, MID + 18, 25);
        leaf.cubicTo(MID + 13, 30, MID + 6, 31, MID + 2, 29);
        QLinearGradient lg(MID + 2, 29, MID + 18, 25);
        lg.setColorAt(0, QColor(40, 140, 40));
        lg.setColorAt(1, QColor(120, 210, 70));
        p.setPen(QPen(QColor(20, 80, 20), 0.6));
        p.setBrush(lg);
        p.drawPath(leaf);
        // falling streaks above the apple
        for (int i = -1; i <= 1; ++i) {
            // Each streak fades from fully transparent at y 2 to bright at y 22. The outer two
            // start 6 px lower and end 7 px lower than the middle one.
            QLinearGradient sg(0, 2, 0, 22);
            sg.setColorAt(0, QColor(255, 255, 255, 0));
            sg.setColorAt(1, QColor(220, 235, 255, 170));
            p.setPen(QPen(QBrush(sg), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(MID + i * 11, 3 + std::abs(i) * 6), QPointF(MID + i * 11, 20 + std::abs(i) * 7));
        }
        // pull arrows
        QColor gold(255, 214, 70);
        // One straight arrow points from the apple down toward the Earth, and two curved side
        // arrows bend inward toward it.
        QPainterPath down;
        down.moveTo(MID, 80);
        down.lineTo(MID, 102);
        arrow(p, down, gold, 4.0, 6.5);
        QPainterPath left;
        left.moveTo(22, 38);
        left.cubicTo(14, 62, 22, 84, 40, 100);
        arrow(p, left, gold, 3.0, 5.5);
        QPainterPath right;
        right.moveTo(127, 38);
        right.cubicTo(135, 62, 127, 84, 109, 100);
        arrow(p, right, gold, 3.0, 5.5);
    }
}

// ---- 2 Meteor -------------------------------------------------------------------
// It happens in our own sky: a short, quick streak above the hills and a
// house, seen from the ground on a clear night.
void meteor(Canvas& c)
{
    // The last two stops share a colour, so the sky holds flat from 85% of the height to the
    // bottom.
    skyGradient(c, {{0.0, rgb(3, 5, 24)}, {0.5, rgb(12, 20, 58)}, {0.72, rgb(40, 34, 86)},
                    {0.85, rgb(96, 62, 104)}, {1.0, rgb(96, 62, 104)}});
    // Stars are confined to the top 108 rows, above the hills.
    starfield(c, 201, 90, 0.85, QRectF(0, 0, S, 108));
    // s is the pixel's position along tail→head (0 to 1) and a is its signed distance from that
    // line. The width grows from 0.3 at the tail. Brightness rises as s^1.4 (0.38 at the midpoint)
    // and, just past the head, fades to zero by s = 1.02.
    auto streak = [&](QPointF tail, QPointF head, double width, double strength) {
        QPointF d = head - tail;
        double L = std::hypot(d.x(), d.y());
        double ux = d.x() / L, uy = d.y() / L;
        // The shading rectangle is the streak's bounding box padded by 10 px on each side.
        c.add(QRectF(std::min(tail.x(), head.x()) - 10, std::min(tail.y(), head.y()) - 10,
                     std::fabs(d.x()) + 20, std::fabs(d.y()) + 20),
              [=](double x, double y) {
                  double rx = x - tail.x(), ry = y - tail.y();
                  double s = (rx * ux + ry * uy) / L;
                  if (s < 0 || s > 1.02)
                      return Col{};
                  double a = -rx * uy + ry * ux;
                  double w = 0.3 + width * s;
                  double k = std::pow(std::min(s, 1.0), 1.4) * std::exp(-(a * a) / (w * w));
                  if (s > 1.0)
                      k *= 1.0 - (s - 1.0) / 0.02;
                  // The colour runs from green at the tail to warm white at the head.
                  Col col = mix(Col{0.45, 1.0, 0.7}, Col{1.0, 0.97, 0.85}, s);
                  return col * (k * strength);
              });
        // The glow, core and spikes go on after the streak body, at the head.
        glow(c, head, width * 2.2, Col{1.0, 0.85, 0.55}, 0.9 * strength, 1.3, 6.0);
        blob(c, head, width * 1.0, kWhite, 1.8 * strength);
        spikes(c, head, width * 5.0, width * 0.3, Col{1.0, 0.95, 0.8}, 0.6 * strength, 0.6, 2);
    };
    // This streak runs about 56.9 px, from (46, 22) down to (90, 58).
    streak(QPointF(46, 22), QPointF(90, 58), 2.2, 1.4);
    {
        Paint p(c);
        p.setPen(Qt::NoPen);
        // far hills, then the near ground
        QPainterPath far;
        // The far hills are drawn first and the near ground second, so the near ground covers the
        // far hills' lower part.
        far.moveTo(0, 104);
        far.cubicTo(30, 94, 52, 98, 74, 104);
        far.cubicTo(96, 110, 120, 92, 149, 98);
        far.lineTo(149, 149);
        far.lineTo(0, 149);
        far.closeSubpath();
        p.setBrush(QColor(22, 20, 44));
        p.drawPath(far);
        QPainterPath near;
        near.moveTo(0, 118);
        near.cubicTo(40, 110, 90, 114, 149, 122);
        near.lineTo(149, 149);
        near.lineTo(0, 149);
        near.closeSubpath();
        p.setBrush(QColor(6, 7, 16));
        p.drawPath(near);
        // a house with a lit window
        QPolygonF house;
        // A pentagon house with a chimney rectangle. The brush switches to window yellow for one
        // square, then back to the ground colour for the trees.
        house << QPointF(22, 122) << QPointF(22, 106) << QPointF(32, 97) << QPointF(42, 106) << QPointF(42, 122);
        p.drawPolygon(house);
        p.drawRect(QRectF(36, 98, 3, 6));
        p.setBrush(QColor(255, 205, 100));
        p.drawRect(QRectF(27, 109, 5, 5));
        p.setBrush(QColor(6, 7, 16));
        // Three stacked triangles, each wider and lower than the last (half-widths 0.22, 0.32 and
        // 0.42 times hgt), over a short trunk.
        auto pine = [&](double x, double base, double hgt) {
            QPolygonF t;
            for (int i = 0; i < 3; ++i) {
                double top = base - hgt + i * hgt * 0.25;
                double w = hgt * (0.22 + 0.1 * i);
                t.clear();
                t << QPointF(x, top) << QPointF(x - w, top + hgt * 0.45) << QPointF(x + w, top + hgt * 0.45);
                p.drawPolygon(t);
            }
            p.drawRect(QRectF(x - 0.8, base - 3, 1.6, 4));
        };
        pine(112, 120, 20);
        pine(124, 121, 27);
        pine(136, 122, 16);
        pine(52, 119, 12);
    }
}

// ---- 3 Asteroid ----------------------------------------------------------------------
void asteroid(Canvas& c)
{
    // All three rocks share one light direction, so they read as lit by the same sun.
    space(c, 301, 120);
    drawRock(c, 76, 76, 46, 303, {-0.7, -0.5, 0.5}, rgb(150, 138, 124), 40, 0.22);
    drawRock(c, 20, 124, 8, 304, {-0.7, -0.5, 0.5}, rgb(140, 130, 120), 6, 0.3);
    drawRock(c, 132, 22, 5, 305, {-0.7, -0.5, 0.5}, rgb(140, 130, 120), 4, 0.3);
}

// ---- 4 Comet ----------------------------------------------------------------------------
// A fuzzy head with two long tails, hanging still among the stars: a straight
// blue tail of gas and a broad, curved, creamy tail of dust, both pointing
// away from the Sun (off the picture, lower left).
void comet(Canvas& c)
{
    space(c, 401, 120, 0.05);
    // H is where the head sits. (ux, uy) is a unit vector pointing up and to the right.
    const QPointF H(40, 108);
    const double ux = 0.60, uy = -0.80;  // the straight gas tail, away from the Sun
    c.add(QRectF(0, 0, S, S), [&](double x, double y) {
        double rx = x - H.x(), ry = y - H.y();
        // s measures distance along the gas tail from the head, and a measures distance across it.
        double s = rx * ux + ry * uy;
        double a = -rx * uy + ry * ux;  // positive to the right of the gas tail
        Col out;
        // Only pixels with s > -8 get tail light, faded in between -8 and 6, so there is no hard
        // cut just behind the head.
        if (s > -8) {
            double on = smoothstep(-8, 6, s);
            // gas tail: straight, narrow, blue, with streamers
            double wi = 1.6 + 0.05 * s;
            // The gas tail widens as 1.6 + 0.05*s (6.6 px at s = 100) and dims by e every 150 px.
            // Noise across it makes streamers.
            double stri = 0.65 + 0.6 * noise3(a / wi * 2.0, s * 0.02, 0.5, 41);
            double ion = std::exp(-(a * a) / (wi * wi)) * std::exp(-s / 150.0) * on * stri;
            out = out + Col{0.35, 0.6, 1.0} * (ion * 1.0);
            // dust tail: bends away to the right and fans out wide
            double ad = a - 0.4 * s - 0.004 * s * s;
            // The dust tail's centre line bends away by 0.4*s + 0.004*s², which is 30 px at s =
            // 50. It widens faster than the gas tail and dims by e every 90 px.
            double wd = 3.5 + 0.3 * s;
            double fan = 0.8 + 0.35 * noise3(ad / wd * 3.0, s * 0.012, 1.5, 42);
            double dust = std::exp(-(ad * ad) / (wd * wd)) * std::exp(-s / 90.0) * on * fan;
            out = out + Col{1.0, 0.9, 0.7} * (dust * 1.35);
        }
        return out;
    });
    // the coma: a round fuzzy cloud round the small icy core
    glow(c, H, 12, Col{0.45, 0.9, 0.8}, 0.7, 1.4, 3.5);
    // The coma is drawn after the tails, so the head's glow and white core sit on top of them.
    glow(c, H, 5, Col{0.7, 1.0, 0.95}, 1.0, 1.4, 4.0);
    blob(c, H, 2.0, kWhite, 1.8);
}

// ---- 5 Mercury -------------------------------------------------------------------------
// The small world right next to the Sun: the Sun's blinding edge and glare
// just behind it on the left, a dark grey-brown cratered face lit from that
// side, one huge ringed basin with a pale floor and a long cliff across it.
void mercury(Canvas& c)
{
    space(c, 501, 70, 0.0);
    // The Sun's centre is off the picture at x -30 with radius 42, so only its edge, reaching x
    // 12, shows.
    const QPointF sunAt(-30, 46);
    const double sunR = 42;
    glow(c, sunAt, 40, Col{1.0, 0.75, 0.35}, 1.0, 1.0, 4.5);
    Sphere sunS;
    sunS.cx = sunAt.x();
    sunS.cy = sunAt.y();
    sunS.r = sunR;
    sunS.emissive = true;
    sunS.limb = 0.5;
    drawSphere(c, sunS, [](const V3& q) {
        Surf f;
        f.albedo = mix(rgb(255, 170, 50), rgb(255, 245, 200), clamp01(0.4 + q.z)) * 1.2;
        return f;
    });
    glow(c, sunAt, 46, Col{1.0, 0.9, 0.65}, 0.8, 1.6, 3.2);

    // 170 random craters, plus two hand-placed ones appended after them.
    auto cr = makeCraters(502, 170, 0.02, 0.2);
    const V3 basin = fromLatLon(18, -28);
    const double basinSize = 0.42;
    cr.push_back({fromLatLon(-30, 20), 0.05, 0.025, 1.0});  // a young crater with bright rays
    cr.push_back({fromLatLon(-5, 35), 0.035, 0.02, 0.9});
    const V3 scarpPole = norm(V3{0.55, 0.25, -0.35});  // the cliff follows this great circle
    Sphere s;
    s.cx = 92;
    s.cy = 84;
    s.r = 54;
    s.light = {-0.9, -0.28, 0.32};
    s.incline = 0.15;
    s.bump = 2.0;
    s.ambient = 0.015;
    s.soft = 0.03;
    drawSphere(c, s, [&](const V3& q) {
        Surf f = craterSurface(cr, q, rgb(140, 118, 96), 503, 0.3);
        double ang = std::acos(std::clamp(dot(q, basin), -1.0, 1.0));
        // t is the angular distance from the basin centre in units of basinSize (0.42 rad). The
        // floor is full below t + edge = 0.8 and gone by 1.0.
        double t = ang / basinSize;
        // the basin: a smooth, paler floor inside two rings of mountains
        double edge = 0.08 * fbm3(q * 7.0, 3, 506);
        double floor = smoothstep(1.0, 0.8, t + edge);
        f.albedo = mix(f.albedo, rgb(176, 150, 118) * (1.0 + 0.12 * fbm3(q * 12.0, 2, 504)), floor * 0.85);
        // Inside the floor, crater relief is cut by 60% and the whole floor sinks by 0.015.
        f.height = f.height * (1.0 - 0.6 * floor) - 0.015 * floor;
        double rough = 0.6 + 0.8 * std::fabs(fbm3(q * 14.0, 3, 507));
        // The mountain ring is a Gaussian bump at t + edge = 1.05 with width 0.12, roughened by
        // noise.
        f.height += 0.03 * rough * std::exp(-std::pow((t + edge - 1.05) / 0.12, 2.0));
        // the long cliff: ground steps up across a gently wavy line
        double side = dot(q, scarpPole) + 0.03 * fbm3(q * 6.0, 2, 505);
        // The sign of side says which side of the great circle a point lies on. The smoothstep
        // over ±0.01 turns that into a 0.04 step in height.
        f.height += 0.04 * smoothstep(-0.01, 0.01, side);
        return f;
    });
}

// ---- 6 Sun ----------------------------------------------------------------------------------
void sun(Canvas& c)
{
    space(c, 601, 50, 0.0);
    // R is the disc radius. The corona, the prominences and the sphere all use it, so they stay
    // aligned.
    const double R = 48;
    // corona with soft streamers
    c.add(QRectF(0, 0, S, S), [&](double x, double y) {
        // The corona is skipped inside R - 1, so it overlaps the disc edge by one pixel and leaves
        // no gap.
        double dx = x - MID, dy = y - MID;
        double d = std::hypot(dx, dy);
        if (d < R - 1)
            return Col{};
        // The noise is sampled on a circle (cos φ, sin φ), so it wraps smoothly at ±π with no
        // seam.
        double phi = std::atan2(dy, dx);
        double m = 0.7 + 0.5 * noise3(std::cos(phi) * 3.0, std::sin(phi) * 3.0, 0.3, 61);
        // The corona falls off as (R/d)³: at twice the radius it is 1/8.
        double k = std::pow(R / d, 3.0) * m;
        return Col{1.0, 0.62, 0.22} * (k * 0.9);
    });
    glow(c, QPointF(MID, MID), R * 0.9, Col{1.0, 0.55, 0.15}, 0.35, 1.0, 2.2);
    // prominences: glowing loops on the rim
    auto loop = [&](double angDeg, double size) {
        // Each prominence is a glowing ring of radius size centred on a rim point. It is Gaussian
        // in width (0.2*size) and lit only outside the disc.
        double a = angDeg * kPi / 180;
        QPointF base(MID + std::cos(a) * R, MID + std::sin(a) * R);
        c.add(QRectF(base.x() - size * 2, base.y() - size * 2, size * 4, size * 4),
              [=](double x, double y) {
                  double dx = x - MID, dy = y - MID;
                  if (std::hypot(dx, dy) < R)
                      return Col{};
                  double lx = x - base.x(), ly = y - base.y();
                  double d = std::hypot(lx, ly);
                  // The ring profile peaks where d equals size.
                  double ring = std::exp(-std::pow((d - size) / (size * 0.2), 2.0));
                  double n = 0.6 + 0.6 * noise3(x * 0.4, y * 0.4, angDeg, 62);
                  return Col{1.0, 0.35, 0.12} * (ring * n * 1.4);
              });
    };
    loop(205, 9);
    loop(320, 7);
    loop(95, 6);
    Sphere s;
    s.cx = MID;
    s.cy = MID;
    s.r = R;
    s.incline = 0;
    s.emissive = true;
    s.limb = 0.45;
    struct Spot {
        double lat, lon, size;
    };
    // Spots are given as (latitude, longitude, size) in degrees. For size 4.5, the penumbra is
    // full within 3.15 degrees and the umbra within 1.575.
    const std::array<Spot, 5> spots{{{14, -18, 4.5}, {17, -10, 2.5}, {-12, 22, 5.5}, {-9, 30, 2.8}, {20, 35, 2.2}}};
    drawSphere(c, s, [&](const V3& q) {
        Surf f;
        double gran = fbm3(q * 28.0, 3, 63);
        double big = fbm3(q * 5.0, 3, 64);
        Col hot = rgb(255, 226, 110), warm = rgb(255, 150, 30), edge = rgb(235, 80, 10);
        Col base = mix(hot, warm, clamp01(0.35 - 0.5 * big));
        // The colour moves toward the edge colour as q.z drops below 0.75, which reddens the limb.
        base = mix(edge, base, smoothstep(0.0, 0.75, q.z));
        base = base * (1.0 + 0.16 * gran);
        for (const Spot& sp : spots) {
            double ang = angleDeg(q, fromLatLon(sp.lat, sp.lon));
            // The smoothstep edges are reversed (high to low), so the weight is 1 near the spot
            // centre and 0 outside.
            double um = smoothstep(sp.size * 0.55, sp.size * 0.35, ang);
            double pen = smoothstep(sp.size, sp.size * 0.7, ang);
            base = mix(base, base * 0.45, pen);
            base = mix(base, rgb(60, 15, 0), um);
        }
        f.albedo = base * 1.05;
        return f;
    });
}

// ---- 7 Venus -------------------------------------------------------------------------------
void venus(Canvas& c)
{
    space(c, 701, 90, 0.0);
    Sphere s;
    s.r = 56;
    s.light = {-0.65, -0.4, 0.65};
    s.soft = 0.3;
    s.ambient = 0.04;
    s.atmo = {1.0, 0.9, 0.6};
    s.atmoRim = 0.45;
    s.halo = 0.06;
    s.haloStrength = 0.5;
    s.incline = 0.15;
    s.tilt = 0.25;
    drawSphere(c, s, [](const V3& q) {
        // y is stretched sevenfold and bent by noise, so the clouds form wavy latitude bands.
        V3 w{q.x * 2.0, q.y * 7.0 + 1.4 * fbm3(q * 2.5, 4, 71), q.z * 2.0};
        double v = fbm3(w, 5, 72);
        double v2 = fbm3(q * 5.0, 4, 73);
        Surf f;
        // The ramp is keyed on a noise value centred near zero, so -0.8 and 0.8 are the tan and
        // pale extremes.
        f.albedo = ramp({{-0.8, rgb(190, 150, 95)}, {0.0, rgb(232, 208, 150)}, {0.8, rgb(250, 240, 205)}},
                        v + 0.3 * v2);
        return f;
    });
}

// ---- 8 Earth -----------------------------------------------------------------------------
void earth(Canvas& c)
{
    space(c, 801, 100, 0.0);
    Sphere s;
    s.r = 60;
    s.incline = 0.38;
    s.spin = 12 * kPi / 180;
    s.light = {-0.55, -0.45, 0.7};
    s.atmo = {0.35, 0.6, 1.0};
    s.atmoRim = 0.9;
    s.halo = 0.08;
    s.haloStrength = 0.9;
    s.bump = 0.6;
    s.ambient = 0.03;
    drawSphere(c, s, earthSurface);
}

// ---- 9 Earth's Atmosphere -----------------------------------------------------------------
void atmosphere(Canvas& c)
{
    space(c, 901, 90, 0.0);
    // The ground circle's centre is far below the picture (y 330, radius 218), so only a gently
    // curved arc shows, crossing x 112 at y 112.
    const double cx = 112, cy = 330, R = 218;
    c.shadeAll([&](double x, double y, Col& col) {
        double d = std::hypot(x - cx, y - cy);
        // h is the height in pixels above the ground edge. Negative values are on the planet.
        double h = d - R;  // height above the ground, in pixels
        // along is the angle from straight up at the circle's centre, negative to the left.
        double along = std::atan2(x - cx, cy - y);
        if (h < 0) {
            double depth = -h;
            // v grows as the square root of depth, which packs cloud detail toward the rim as if
            // seen edge-on: depth 4 gives 12, depth 16 gives 24.
            double u = along * 90.0, v = std::sqrt(depth) * 6.0;
            double cl = fbm2(u * 0.09, v * 0.25, 5, 91);
            double cover = smoothstep(0.05, 0.5, cl);
            Col ground = mix(rgb(10, 34, 90), rgb(22, 60, 120), clamp01(0.5 + fbm2(u * 0.05, v * 0.1, 3, 92)));
            Col g = mix(ground, rgb(235, 240, 250), cover * 0.9);
            // A blue haze fades in within about 7 px of the rim.
            double haze = std::exp(-depth / 7.0);
            g = mix(g, rgb(150, 200, 255), haze * 0.75);
            // The first third of a pixel below the rim blends with the background, which
            // antialiases the ground edge.
            double aa = clamp01(depth * 3.0);
            col = mix(col, g, aa);
            return;
        }
        // Air colour is keyed on height in pixels: near white at the ground, blue by 11, dark by
        // 31, black at 42.
        Col layer = ramp({{0.0, rgb(240, 248, 255)},
                          {4.0, rgb(130, 200, 255)},
                          {11.0, rgb(50, 120, 245)},
                          {20.0, rgb(20, 50, 170)},
                          {31.0, rgb(8, 14, 70)},
                          {42.0, rgb(0, 0, 0)}},
                         h);
        double strength = std::exp(-h / 20.0);
        // The orange sunset glow hugs the rim within a few pixels and only on the left side (along
        // below -0.02).
        double sunset = std::exp(-h / 3.5) * smoothstep(-0.02, -0.4, along);
        Col add = layer * strength + Col{1.0, 0.45, 0.1} * (sunset * 0.9);
        // A thin green line of airglow sits at 38 px, with Gaussian width 2.5.
        double airglow = 0.1 * std::exp(-std::pow((h - 38.0) / 2.5, 2.0));
        add = add + Col{0.3, 0.9, 0.45} * airglow;
        // The stars behind are dimmed near the ground and regain full strength at 34 px.
        col = col * clamp01(h / 34.0) + add;
    });
    // the Sun peeking over the rim on the left
    QPointF sunAt(6, 137);
    // The Sun sits at the left edge, right on the rim, with a horizontal pair of spikes.
    glow(c, sunAt, 5, Col{1.0, 0.8, 0.5}, 1.0, 1.3, 7.0);
    spikes(c, sunAt, 30, 0.7, Col{1.0, 0.9, 0.7}, 0.8, 0.3, 2);
}

// ---- 10 Solar System (Ours) -----------------------------------------------------------------
void solarSystemOurs(Canvas& c)
{
    space(c, 1001, 80, 0.04);
    const QPointF sunAt(MID, 76);
    // Orbits are ellipses squashed to 0.42 and turned by tilt radians. onOrbit repeats the
    // painter's translate and rotate, so each planet lands exactly on its drawn ellipse.
    const double ratio = 0.42, tilt = -0.12;
    struct Pl {
        double a, angle, r;
        Col c1, c2;
        bool ring;
    };
    // Each entry is semi-axis, angle on its orbit, radius, two colours and a ring flag. Entries
    // from index 4 on get banded surfaces, and the rest flat ones.
    const std::array<Pl, 8> pl{{
        {17, 0.5, 2.4, rgb(170, 160, 150), rgb(120, 110, 100), false},
        {24, 2.6, 3.3, rgb(240, 215, 150), rgb(200, 170, 110), false},
        {32, 4.3, 3.6, rgb(60, 120, 230), rgb(70, 160, 80), false},
        {40, 1.3, 2.9, rgb(220, 100, 50), rgb(170, 70, 40), false},
        {51, 3.7, 7.5, rgb(230, 200, 160), rgb(180, 120, 80), false},
        {61, 5.6, 6.0, rgb(240, 220, 160), rgb(200, 170, 110), true},
        {68, 2.1, 4.5, rgb(150, 225, 235), rgb(120, 200, 215), false},
        {74, 0.2, 4.3, rgb(60, 100, 230), rgb(40, 70, 190), false},
    }};
    // onOrbit applies the tilt rotation to the ellipse point, then moves it to sunAt.
    auto onOrbit = [&](double a, double ang) {
        double x = a * std::cos(ang), y = a * ratio * std::sin(ang);
        return QPointF(sunAt.x() + x * std::cos(tilt) - y * std::sin(tilt),
                       sunAt.y() + x * std::sin(tilt) + y * std::cos(tilt));
    };
    {
        Paint p(c);
        p.translate(sunAt);
        p.rotate(tilt * 180 / kPi);
        p.setBrush(Qt::NoBrush);
        for (const Pl& o : pl) {
            // All orbits are drawn before the Sun and planets, so the bodies cover their lines.
            p.setPen(QPen(QColor(150, 180, 255, 120), 0.8));
            p.drawEllipse(QPointF(0, 0), o.a, o.a * ratio);
        }
    }
    glow(c, sunAt, 9, Col{1.0, 0.75, 0.3}, 1.0, 1.2, 5.0);
    Sphere sunS;
    sunS.cx = sunAt.x();
    sunS.cy = sunAt.y();
    sunS.r = 9;
    sunS.emissive = true;
    sunS.limb = 0.4;
    drawSphere(c, sunS, [](const V3& q) {
        Surf f;
        f.albedo = mix(rgb(255, 170, 40), rgb(255, 240, 150), clamp01(0.6 + fbm3(q * 6, 3, 9)));
        return f;
    });
    for (size_t i = 0; i < pl.size(); ++i) {
        const Pl& o = pl[i];
        QPointF at = onOrbit(o.a, o.angle);
        // Light points from the planet toward the Sun, with a z of 15, so each planet's lit side
        // faces the Sun.
        V3 light = norm(V3{sunAt.x() - at.x(), sunAt.y() - at.y(), 15.0});
        // Declared in the loop body, so s.ring stays valid for the drawSphere call below. It is
        // attached only when the entry's ring flag is set.
        Ring ring;
        ring.inner = 1.35;
        ring.outer = 2.2;
        ring.fn = [](double rad, Col& col, double& op) {
            col = rgb(230, 210, 160);
            // A narrow band between radii 1.75 and 1.85 is nearly clear (opacity 0.2). The rest is
            // 0.85.
            op = (rad > 1.75 && rad < 1.85) ? 0.2 : 0.85;
        };
        Sphere s;
        s.cx = at.x();
        s.cy = at.y();
        s.r = o.r;
        s.light = light;
        s.ambient = 0.12;
        s.incline = 0.45;
        s.tilt = -0.2;
        if (o.ring)
            s.ring = &ring;
        // Each planet gets seed 100 + i, so no two share a pattern.
        drawSphere(c, s, i >= 4 ? banded(o.c1, o.c2, 100 + uint32_t(i)) : flat(o.c1, o.c2, 100 + uint32_t(i)));
    }
}

// ---- 11 Earth's Moon ---------------------------------------------------------------------
void earthsMoon(Canvas& c)
{
    space(c, 1101, 90, 0.0);
    // Earth hanging in the corner
    Sphere e;
    // The small Earth in the corner uses the same earthSurface as the full Earth picture.
    e.cx = 126;
    e.cy = 22;
    e.r = 14;
    e.spin = -60 * kPi / 180;
    e.incline = 0.3;
    e.light = {-0.6, -0.1, 0.8};
    e.atmo = {0.35, 0.6, 1.0};
    e.atmoRim = 0.8;
    e.halo = 0.1;
    drawSphere(c, e, earthSurface);

    struct Mare {
        double lat, lon, size;
    };
    // Each mare is a centre (latitude, longitude) and an angular radius, in degrees.
    const std::array<Mare, 13> maria{{{33, -16, 17},
                                      {28, 17, 10},
                                      {8, 31, 11},
                                      {17, 59, 7},
                                      {-8, 51, 8},
                                      {-21, -17, 10},
                                      {10, -52, 20},
                                      {28, -42, 13},
                                      {55, 0, 6},
                                      {56, 20, 6},
                                      {-24, -39, 6},
                                      {-15, 35, 5},
                                      {0, 5, 6}}};
    // 110 random craters and three hand-placed ones appended after them.
    auto cr = makeCraters(1102, 110, 0.02, 0.16);
    cr.push_back({fromLatLon(-43, -11), 0.045, 0.02, 1.0});  // a young, rayed crater
    cr.push_back({fromLatLon(10, -20), 0.05, 0.02, 0.8});
    cr.push_back({fromLatLon(8, -38), 0.03, 0.015, 0.6});
    Sphere s;
    s.cx = 70;
    s.cy = 80;
    s.r = 60;
    s.incline = 0.0;
    s.light = {-0.35, -0.2, 0.9};
    s.bump = 1.2;
    s.ambient = 0.02;
    drawSphere(c, s, [&](const V3& q) {
        Surf f = craterSurface(cr, q, rgb(182, 180, 174), 1103, 0.18);
        double m = 0;
        // Noise moves mare edges by up to ±3.5 degrees, so they are not perfect circles.
        double wob = 3.5 * fbm3(q * 6.0, 3, 1104);
        for (const Mare& ma : maria)
            m = std::max(m, smoothstep(ma.size + 1.5, ma.size - 2.0, angleDeg(q, fromLatLon(ma.lat, ma.lon)) + wob));
        // Mare areas are darkened toward half brightness with a slight blue.
        f.albedo = mix(f.albedo, f.albedo * Col{0.5, 0.5, 0.53}, m * 0.85);
        // Maria flatten crater relief by up to 60%.
        f.height *= 1.0 - 0.6 * m;
        return f;
    });
}

// ---- 12 Mars ----------------------------------------------------------------------------------
void mars(Canvas& c)
{
    space(c, 1201, 100, 0.0);
    // 40 craters, kept small (0.02 to 0.12).
    auto cr = makeCraters(1202, 40, 0.02, 0.12);
    Sphere s;
    s.r = 58;
    s.incline = 0.4;
    s.spin = 0.4;
    s.light = {-0.55, -0.45, 0.7};
    s.bump = 0.8;
    s.atmo = {1.0, 0.65, 0.5};
    s.atmoRim = 0.35;
    s.halo = 0.04;
    s.haloStrength = 0.4;
    drawSphere(c, s, [&](const V3& q) {
        Surf f = craterSurface(cr, q, rgb(200, 96, 50), 1203, 0.12);
        double dark = fbm3(q * 2.2, 5, 1204);
        // High noise values darken and low values lighten, so the same noise yields both dark
        // regions and pale deserts.
        f.albedo = mix(f.albedo, rgb(105, 52, 32), smoothstep(0.05, 0.4, dark) * 0.85);
        f.albedo = mix(f.albedo, rgb(225, 150, 95), smoothstep(0.1, -0.5, dark) * 0.4);
        // The cap edge is moved by up to four degrees of noise.
        double lat = latOf(q) + 4.0 * fbm3(q * 7.0, 3, 1205);
        // The north cap fades in between 68 and 73 degrees. The south cap uses reversed edges, so
        // it fades in from -76 to -80.
        f.albedo = mix(f.albedo, rgb(250, 248, 245), smoothstep(68, 73, lat));
        f.albedo = mix(f.albedo, rgb(240, 236, 232), smoothstep(-76, -80, lat));
        return f;
    });
}

// ---- 13 Jupiter ---------------------------------------------------------------------------------
void jupiter(Canvas& c)
{
    space(c, 1301, 70, 0.0);
    Sphere s;
    s.r = 64;
    // Flattened to 0.935 of the equatorial radius.
    s.oblate = 0.935;
    s.incline = 0.06;
    s.light = {-0.55, -0.25, 0.8};
    s.soft = 0.12;
    s.ambient = 0.02;
    const V3 grs = fromLatLon(-22, 18);
    drawSphere(c, s, [&](const V3& q) {
        double lat = latOf(q), lon = lonOf(q);
        // The noise is stretched along y, so the wobble bends band edges by up to about 3.2
        // degrees.
        double w = 3.2 * fbm3({q.x * 3, q.y * 14, q.z * 3}, 4, 1302);
        double t = lat + w;
        Col cream = rgb(238, 226, 204), tan = rgb(206, 168, 126), brown = rgb(160, 104, 70),
            orange = rgb(226, 176, 120), grey = rgb(150, 140, 130);
        // The ramp is keyed on wobbled latitude in degrees, from -90 to 90.
        Col col = ramp({{-90, grey},
                        {-48, rgb(180, 165, 145)},
                        {-40, tan},
                        {-34, cream},
                        {-24, cream},
                        {-19, brown},
                        {-10, tan},
                        {-6, orange},
                        {6, cream},
                        {9, tan},
                        {14, brown},
                        {20, tan},
                        {24, cream},
                        {32, tan},
                        {36, cream},
                        {44, tan},
                        {52, rgb(180, 165, 145)},
                        {90, grey}},
                       t);
        // Fine streak noise stretched 45-fold in y adds ±9% brightness along the bands.
        col = col * (1.0 + 0.09 * fbm3({q.x * 10, q.y * 45, q.z * 10}, 3, 1303));
        // the Great Red Spot with its pale collar
        double dlon = lon - 18, dlat = lat + 22;
        // e is an elliptical distance, with radii 13 degrees in longitude and 6.5 in latitude; e =
        // 1 is the oval's edge.
        double e = std::sqrt(dlon * dlon / (13.0 * 13.0) + dlat * dlat / (6.5 * 6.5));
        // Pixels with e of 1.6 or more skip the oval, which also saves the swirl noise there.
        if (e < 1.6) {
            double swirl = fbm3({dlon * 0.15, dlat * 0.3, 0.5}, 3, 1304);
            Col red = mix(rgb(200, 80, 45), rgb(230, 120, 80), clamp01(0.5 + swirl + (1 - e) * 0.3));
            col = mix(col, rgb(245, 235, 215), smoothstep(1.55, 1.15, e) * 0.8);
            col = mix(col, red, smoothstep(1.05, 0.85, e));
        }
        (void)grs;
        Surf f;
        f.albedo = col;
        return f;
    });
}

// ---- 14 Saturn ---------------------------------------------------------------------------------
Ring saturnRing()
{
    // Radii are in planet radii. fn returns a colour and opacity for each radius between inner and
    // outer.
    Ring ring;
    ring.inner = 1.24;
    ring.outer = 2.28;
    ring.fn = [](double rad, Col& col, double& op) {
        double grain = 0.85 + 0.3 * noise3(rad * 40.0, 0.5, 0.5, 1401);
        // The zones run outward from 1.24: a faint inner ring, the bright main ring to 1.95, a
        // near-clear gap to 2.03, then the outer ring with a thin dim line at 2.2.
        if (rad < 1.52) {
            col = rgb(140, 125, 105);
            op = 0.3 * grain;
        } else if (rad < 1.95) {
            col = mix(rgb(235, 215, 170), rgb(250, 235, 200), smoothstep(1.52, 1.9, rad)) * grain;
            op = 0.92;
        } else if (rad < 2.03) {
            col = rgb(90, 80, 70);
            op = 0.08;
        } else {
            col = rgb(210, 190, 150) * grain;
            op = (rad > 2.2 && rad < 2.215) ? 0.15 : 0.78;
        }
        // Opacity fades to zero over 0.03 at both the inner and outer edge, so the ring has no
        // hard rim.
        op *= smoothstep(1.24, 1.27, rad) * smoothstep(2.28, 2.25, rad);
    };
    return ring;
}

void saturn(Canvas& c)
{
    space(c, 1402, 100, 0.0);
    Ring ring = saturnRing();
    Sphere s;
    s.r = 32;
    s.oblate = 0.9;
    // The ring and bands tip by -0.38 rad.
    s.tilt = -0.38;
    s.incline = 0.45;
    s.light = {-0.45, -0.55, 0.7};
    s.ring = &ring;
    s.soft = 0.1;
    drawSphere(c, s, [](const V3& q) {
        return bandSurface(q,
                           {{0.0, rgb(170, 165, 140)},
                            {0.25, rgb(205, 180, 130)},
                            {0.38, rgb(235, 212, 160)},
                            {0.46, rgb(215, 185, 130)},
                            {0.5, rgb(245, 225, 175)},
                            {0.56, rgb(220, 190, 135)},
                            {0.64, rgb(238, 215, 165)},
                            {0.78, rgb(200, 178, 130)},
                            {1.0, rgb(165, 165, 150)}},
                           1403, 2.0);
    });
}

// ---- 15 Uranus ---------------------------------------------------------------------------------
void uranus(Canvas& c)
{
    space(c, 1501, 100, 0.0);
    Ring ring;
    ring.inner = 1.5;
    ring.outer = 2.0;
    ring.fn = [](double rad, Col& col, double& op) {
        col = rgb(200, 215, 225);
        op = 0;
        // Opacity starts at 0. Each band raises it through max to its own strength, with
        // 0.012-wide soft edges.
        auto band = [&](double a, double b, double o) {
            op = std::max(op, o * smoothstep(a - 0.012, a, rad) * smoothstep(b + 0.012, b, rad));
        };
        band(1.52, 1.56, 0.35);
        band(1.64, 1.67, 0.4);
        band(1.74, 1.76, 0.3);
        band(1.9, 1.97, 0.75);
    };
    Sphere s;
    s.r = 36;
    // A tilt of 1.38 rad turns the rings and bands nearly on end.
    s.tilt = 1.38;
    s.incline = 0.42;
    s.light = {-0.5, -0.3, 0.8};
    s.ring = &ring;
    s.atmo = {0.7, 0.95, 1.0};
    s.atmoRim = 0.4;
    s.halo = 0.06;
    s.haloStrength = 0.35;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        double lat = latOf(q);
        // sin(lat * 0.12) repeats about every 52 degrees, which gives a few broad soft bands.
        double t = 0.5 + 0.5 * std::sin(lat * 0.12 + 0.5 * fbm3(q * 3.0, 3, 1502));
        f.albedo = mix(rgb(150, 215, 225), rgb(180, 232, 238), t);
        // The colour brightens toward the north, from 55 to 80 degrees latitude.
        f.albedo = mix(f.albedo, rgb(215, 245, 245), smoothstep(55, 80, lat) * 0.6);
        return f;
    });
}

// ---- 16 Neptune ------------------------------------------------------------------------------
void neptune(Canvas& c)
{
    space(c, 1601, 100, 0.0);
    Sphere s;
    s.r = 58;
    s.incline = 0.2;
    s.light = {-0.55, -0.35, 0.75};
    s.atmo = {0.45, 0.65, 1.0};
    s.atmoRim = 0.6;
    s.halo = 0.06;
    s.haloStrength = 0.6;
    drawSphere(c, s, [](const V3& q) {
        double lat = latOf(q), lon = lonOf(q);
        Surf f;
        // The noise is stretched ninefold in y, so the wobble bends band edges by up to four
        // degrees.
        double w = 4.0 * fbm3({q.x * 2.5, q.y * 9, q.z * 2.5}, 4, 1602);
        // The bands repeat every 2π/0.2, about 31 degrees.
        double b = 0.5 + 0.5 * std::sin((lat + w) * 0.2);
        f.albedo = mix(rgb(40, 75, 190), rgb(62, 110, 225), b);
        f.albedo = mix(f.albedo, rgb(30, 55, 150), smoothstep(50, 80, std::fabs(lat)) * 0.6);
        // the dark storm and its bright companion clouds
        double dl = lon + 12, dt = lat + 20;
        // The dark oval is centred at longitude -12, latitude -20, with radii of 15 and 7.5
        // degrees.
        double e = std::sqrt(dl * dl / (15.0 * 15.0) + dt * dt / (7.5 * 7.5));
        f.albedo = mix(f.albedo, rgb(18, 30, 95), smoothstep(1.05, 0.7, e + 0.15 * fbm3(q * 12, 2, 1603)));
        // The companion cloud sits 6 degrees east and 9 degrees south of the storm's centre, and
        // is only 2.2 degrees tall.
        double ce = std::sqrt((dl - 6) * (dl - 6) / (16.0 * 16.0) + (dt + 9) * (dt + 9) / (2.2 * 2.2));
        f.albedo = mix(f.albedo, rgb(235, 245, 255), smoothstep(1.0, 0.3, ce) * 0.9);
        // high white streaks
        double st = fbm3({q.x * 4, q.y * 30, q.z * 4}, 4, 1604);
        // The white streaks are confined to Gaussian bands around latitudes 28 and -42.
        double band = std::exp(-std::pow((lat - 28) / 6.0, 2.0)) + 0.7 * std::exp(-std::pow((lat + 42) / 4.0, 2.0));
        f.albedo = mix(f.albedo, rgb(230, 240, 255), smoothstep(0.15, 0.5, st) * band * 0.9);
        return f;
    });
}

// ---- 17 Pluto ------------------------------------------------------------------------------
void pluto(Canvas& c)
{
    space(c, 1701, 110, 0.0);
    // One bright star near the top-left corner.
    brightStar(c, QPointF(20, 20), 1.6, Col{1.0, 0.95, 0.8}, true, 0.3);
    // Charon, its big moon
    ball(c, 128, 30, 10, {-0.7, -0.3, 0.6}, flat(rgb(150, 145, 140), rgb(110, 105, 100), 1702, 5.0));
    // 30 small craters (radius 0.02 to 0.1).
    auto cr = makeCraters(1703, 30, 0.02, 0.1);
    Sphere s;
    s.cx = 70;
    s.cy = 82;
    s.r = 52;
    s.incline = 0.1;
    s.light = {-0.4, -0.35, 0.85};
    s.bump = 0.8;
    s.atmo = {0.6, 0.7, 1.0};
    s.atmoRim = 0.15;
    drawSphere(c, s, [&](const V3& q) {
        double lat = latOf(q), lon = lonOf(q);
        Surf f = craterSurface(cr, q, rgb(196, 162, 128), 1704, 0.25);
        // dark reddish belt
        double belt = smoothstep(-40, -10, lat) * smoothstep(18, 0, lat) * smoothstep(-10, -30, lon)
                      * smoothstep(-110, -70, lon);
        // The belt is a window in both latitude (-40..18) and longitude (-110..-10). Noise varies
        // its density inside the window.
        belt = clamp01(belt + 0.35 * fbm3(q * 6.0, 3, 1705) * belt);
        f.albedo = mix(f.albedo, rgb(100, 52, 38), belt * 0.95);
        // the pale heart
        double wob = 0.08 * fbm3(q * 8.0, 3, 1706);
        // The pale region uses the implicit heart curve (u² + v² - 1)³ - u²v³ ≤ 0. u and v are
        // measured in 26-degree units from longitude 18 and latitude 4, with a 0.25 shift in v and
        // a noise wobble.
        double u = (lon - 18) / 26.0 + wob, v = (lat - 4) / 26.0 + 0.25 + wob;
        double heart = std::pow(u * u + v * v - 1.0, 3.0) - u * u * v * v * v;
        // The sign change is smoothed over ±0.02, which gives a soft edge.
        double k = smoothstep(0.02, -0.02, heart);
        Col pale = mix(rgb(246, 238, 225), rgb(236, 222, 205), clamp01(0.5 + u));
        f.albedo = mix(f.albedo, pale, k);
        // The heart is also flattened, so no crater relief shows on it.
        f.height *= 1.0 - k;
        return f;
    });
}

// ---- 18 Eclipse -------------------------------------------------------------------------------
void eclipse(Canvas& c)
{
    // A fixed sky gradient with no nebula wash. The corona is added over it.
    skyGradient(c, {{0.0, rgb(6, 9, 28)}, {1.0, rgb(14, 20, 50)}});
    starfield(c, 1801, 60, 0.7);
    const double R = 33;
    c.shadeAll([&](double x, double y, Col& col) {
        double dx = x - MID, dy = y - MID;
        double d = std::hypot(dx, dy);
        double phi = std::atan2(dy, dx);
        // The corona lies only outside the Moon's radius. m adds noise streamers plus two opposite
        // lobes along angle 0.25 (the cos⁶ of the absolute value).
        if (d > R) {
            double m = 0.55 + 0.6 * std::pow(0.5 + 0.5 * noise3(std::cos(phi) * 2.6, std::sin(phi) * 2.6, 0.2, 181), 2.0);
            m += 0.55 * std::pow(std::fabs(std::cos(phi - 0.25)), 6.0);
            double fine = 0.85 + 0.3 * noise3(std::cos(phi) * 30.0, std::sin(phi) * 30.0, d * 0.02, 182);
            // Falloff is (R/d)^3.2, slightly steeper than a cube.
            double k = std::pow(R / d, 3.2) * m * fine;
            // A bright inner ring hugs the rim and fades by e every 2.5 px.
            double inner = std::exp(-(d - R) / 2.5);
            col = col + Col{0.93, 0.95, 1.0} * (k * 1.25) + Col{1.0, 0.95, 0.85} * (inner * 0.8);
        }
        // The Moon's disc is blended in over about a third of a pixel at its edge. It covers the
        // stars and corona inside R.
        double disc = clamp01((R - d) * 3.0 + 0.5);
        col = mix(col, rgb(2, 2, 5), disc);
    });
    // red prominences on the rim
    blob(c, QPointF(MID - R * 0.94, MID + R * 0.34), 1.6, Col{1.0, 0.25, 0.45}, 0.9);
    blob(c, QPointF(MID + R * 0.3, MID + R * 0.96), 1.3, Col{1.0, 0.25, 0.45}, 0.8);
    // the diamond-ring flash
    double a = -0.8;
    // The flash sits 0.6 px outside the rim at -0.8 rad, on the upper right.
    QPointF dia(MID + std::cos(a) * (R + 0.6), MID + std::sin(a) * (R + 0.6));
    glow(c, dia, 5.5, Col{1.0, 0.97, 0.9}, 1.3, 1.3, 7.0);
    blob(c, dia, 2.2, kWhite, 2.5);
    spikes(c, dia, 40, 0.9, Col{1.0, 0.97, 0.9}, 1.0, 0.35, 2);
}

// ---- 19 Space Travel --------------------------------------------------------------------------
void spaceTravel(Canvas& c)
{
    skyGradient(c, {{0.0, rgb(3, 5, 26)}, {0.5, rgb(20, 38, 96)}, {0.85, rgb(70, 80, 140)},
                    {1.0, rgb(110, 100, 140)}});
    // Stars only in the top 70 rows, where the sky is darkest.
    starfield(c, 1901, 70, 0.8, QRectF(0, 0, S, 70));
    {
        Paint p(c);
        // launch tower
        p.setPen(QPen(QColor(40, 44, 60), 1.6));
        // Two rails 10 px apart form the tower, from y 40 to 135.
        p.drawLine(QPointF(36, 40), QPointF(36, 135));
        p.drawLine(QPointF(46, 40), QPointF(46, 135));
        p.setPen(QPen(QColor(40, 44, 60), 0.9));
        // X-bracing in 9 px cells from y 44 down to about 131.
        for (double y = 44; y < 132; y += 9) {
            p.drawLine(QPointF(36, y), QPointF(46, y + 9));
            p.drawLine(QPointF(46, y), QPointF(36, y + 9));
        }
        p.setPen(QPen(QColor(40, 44, 60), 1.4));
        // A horizontal arm reaches from the tower toward the rocket.
        p.drawLine(QPointF(46, 62), QPointF(63, 62));
    }
    // The nozzle is at (MID + 4, 104) at scale 1, upright, so the nose tip lands at y 18.
    drawRocket(c, QPointF(MID + 4, 104), 1.0, 0.0, true);
    // smoke clouds billowing out at the bottom
    Rng rng(1902);
    {
        Paint p(c);
        // 46 puffs from one fixed-seed generator, so the smoke is the same on every run.
        for (int i = 0; i < 46; ++i) {
            // Each puff goes left or right with equal chance.
            double side = rng.uni() < 0.5 ? -1 : 1;
            // The spread is skewed toward the centre by the 0.8 power and reaches at most 72 px.
            double spread = std::pow(rng.uni(), 0.8) * 72;
            double x = MID + 4 + side * spread;
            // Puffs farther out rise less and sit a little lower.
            double y = 146 - rng.range(0, 22) * (1.0 - spread / 110) + spread * 0.03;
            // Puffs shrink with spread: at 80 px out they are half size.
            double r = rng.range(7, 15) * (1.0 - spread / 160);
            // Warmth fades with spread: 1 at the centre and exp(-1), about 0.37, at 22 px.
            double warm = std::exp(-spread / 22.0);
            QRadialGradient g(QPointF(x - r * 0.3, y - r * 0.4), r * 1.2);
            Col lit = mix(rgb(236, 236, 244), rgb(255, 215, 150), warm);
            Col shade = mix(rgb(120, 120, 140), rgb(200, 140, 90), warm);
            g.setColorAt(0, qc(lit));
            g.setColorAt(1, qc(shade));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), r, r * 0.85);
        }
    }
    // A warm glow at the rocket's base, over the smoke.
    glow(c, QPointF(MID + 4, 128), 12, Col{1.0, 0.7, 0.3}, 0.5, 1.2, 4.0);
}

// ---- 20 Satellite --------------------------------------------------------------------------------
void satellite(Canvas& c)
{
    space(c, 2001, 110, 0.0);
    // The Earth's centre is below and left of the picture, so only an arc of it shows in the
    // lower-left corner.
    Sphere e;
    e.cx = 10;
    e.cy = 205;
    e.r = 92;
    e.spin = -20 * kPi / 180;
    e.incline = 0.6;
    e.light = {-0.3, -0.8, 0.5};
    e.atmo = {0.35, 0.6, 1.0};
    e.atmoRim = 0.8;
    e.halo = 0.07;
    drawSphere(c, e, earthSurface);
    {
        Paint p(c);
        // The satellite is drawn in local coordinates around (80, 62), turned -18 degrees. The
        // body is at the origin and the panels are on the x axis.
        p.translate(80, 62);
        p.rotate(-18);
        auto panel = [&](QRectF r) {
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, QColor(40, 80, 190));
            g.setColorAt(0.5, QColor(20, 45, 130));
            g.setColorAt(1, QColor(50, 100, 210));
            p.setPen(QPen(QColor(200, 205, 215), 1.2));
            p.setBrush(g);
            p.drawRect(r);
            p.setPen(QPen(QColor(140, 180, 255, 170), 0.6));
            // Stepping by a sixth of the width and stopping half a pixel short of the right edge
            // draws five inner dividers.
            for (double x = r.left() + r.width() / 6; x < r.right() - 0.5; x += r.width() / 6)
                p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        };
        p.setPen(QPen(QColor(170, 175, 185), 1.6));
        p.drawLine(QPointF(-64, 0), QPointF(64, 0));
        panel(QRectF(-66, -10, 48, 20));
        panel(QRectF(18, -10, 48, 20));
        // gold-foil body
        QRectF body(-12, -15, 24, 30);
        QLinearGradient bg(body.topLeft(), body.bottomRight());
        bg.setColorAt(0, QColor(255, 222, 120));
        bg.setColorAt(0.45, QColor(215, 160, 50));
        bg.setColorAt(1, QColor(140, 90, 20));
        p.setPen(QPen(QColor(90, 60, 10), 0.8));
        p.setBrush(bg);
        p.drawRoundedRect(body, 2, 2);
        // Fixed seed, so the 26 foil crinkles fall in the same places on every run.
        Rng rng(2002);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 26; ++i) {
            double x = rng.range(-11, 9), y = rng.range(-14, 12);
            QPolygonF crinkle;
            crinkle << QPointF(x, y) << QPointF(x + rng.range(1, 3), y + rng.range(-1, 1))
                    << QPointF(x + rng.range(0, 2), y + rng.range(1, 3));
            p.setBrush(rng.uni() < 0.5 ? QColor(255, 240, 170, 110) : QColor(120, 70, 10, 90));
            p.drawPolygon(crinkle);
        }
        // dish antenna on a short mast
        p.setPen(QPen(QColor(190, 195, 205), 1.4));
        p.drawLine(QPointF(0, -15), QPointF(0, -22));
        // Two quadratic curves between the same end points form a shallow dish.
        QPainterPath dish;
        dish.moveTo(-13, -30);
        dish.quadTo(0, -16, 13, -30);
        dish.quadTo(0, -26, -13, -30);
        QLinearGradient dg(-13, -30, 13, -22);
        dg.setColorAt(0, QColor(250, 250, 255));
        dg.setColorAt(1, QColor(150, 155, 170));
        p.setPen(QPen(QColor(110, 115, 130), 0.7));
        p.setBrush(dg);
        p.drawPath(dish);
        p.setPen(QPen(QColor(200, 205, 215), 0.9));
        p.drawLine(QPointF(0, -21), QPointF(0, -36));
        p.setBrush(QColor(230, 230, 240));
        p.drawEllipse(QPointF(0, -37), 1.6, 1.6);
        // whip antenna
        p.setPen(QPen(QColor(200, 205, 215), 0.8));
        p.drawLine(QPointF(6, 15), QPointF(10, 28));
    }
    // A small bright star to the right of the satellite.
    brightStar(c, QPointF(119, 44), 1.3, Col{1.0, 1.0, 0.95}, true, 0.4);
}

// ---- 21 Moon (a planet's moons) ------------------------------------------------------------------
// One moon fills the front, its giant planet looms behind it: the overlap is
// what says "this world goes round that one". The moon is brown and speckled
// with bright young craters, not grey with dark seas like our own.
void moons(Canvas& c)
{
    space(c, 2101, 90, 0.04);
    // One light is shared by the giant planet, the small moon and the front moon.
    const V3 light{-0.75, -0.35, 0.55};
    Sphere giant;
    // The giant's centre is near the top-right corner with radius 72, so most of it lies off the
    // picture, behind the front moon.
    giant.cx = 130;
    giant.cy = 28;
    giant.r = 72;
    giant.light = light;
    giant.incline = 0.3;
    giant.tilt = 0.35;
    giant.atmo = {1.0, 0.85, 0.65};
    giant.atmoRim = 0.25;
    drawSphere(c, giant, [](const V3& q) {
        return bandSurface(q,
                           {{0.0, rgb(150, 130, 110)},
                            {0.32, rgb(205, 175, 130)},
                            {0.42, rgb(240, 220, 180)},
                            {0.48, rgb(190, 135, 95)},
                            {0.54, rgb(245, 225, 185)},
                            {0.62, rgb(200, 160, 120)},
                            {0.7, rgb(235, 210, 170)},
                            {1.0, rgb(160, 135, 115)}},
                           2102, 3.0);
    });
    // a second, far smaller moon beyond the big one
    ball(c, 126, 122, 5.0, light, flat(rgb(215, 215, 220), rgb(160, 160, 170), 2111, 4.0));

    // 150 craters give the front moon a dense pitted face.
    auto cr = makeCraters(2103, 150, 0.025, 0.22);
    Sphere s;
    s.cx = 56;
    s.cy = 92;
    s.r = 46;
    s.light = light;
    s.incline = 0.1;
    s.bump = 1.6;
    s.ambient = 0.03;
    drawSphere(c, s, [&](const V3& q) {
        double bright = 0;
        double h = craterHeight(cr, q, bright);
        Surf f;
        double n = fbm3(q * 4.0, 4, 2104);
        Col base = mix(rgb(95, 80, 66), rgb(150, 132, 112), clamp01(0.5 + 0.9 * n));
        // frost caught in the youngest craters makes white freckles
        double freckle = smoothstep(0.55, 0.8, fbm3(q * 14.0, 3, 2105));
        // Crater brightness is tripled and freckles add up to 0.35, so small fresh craters stand
        // out as white.
        f.albedo = base + Col{0.55, 0.55, 0.55} * (bright * 3.0 + freckle * 0.35);
        f.height = h;
        return f;
    });
}

// ---- 22 Planet ------------------------------------------------------------------------------------
void planet(Canvas& c)
{
    space(c, 2201, 100, 0.08);
    // The star is in the upper right, and the planet's light vector (x positive, y negative)
    // points toward it.
    const QPointF star(120, 28);
    glow(c, star, 10, Col{1.0, 0.85, 0.55}, 1.0, 1.1, 8.0);
    brightStar(c, star, 2.8, Col{1.0, 0.95, 0.8}, true, 0.5);
    Sphere s;
    s.cx = 62;
    s.cy = 86;
    s.r = 54;
    s.incline = 0.3;
    s.tilt = 0.3;
    s.light = {0.7, -0.55, 0.45};
    s.atmo = {0.55, 0.9, 1.0};
    s.atmoRim = 0.7;
    s.halo = 0.06;
    s.haloStrength = 0.7;
    s.bump = 0.5;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        // One noise splits land from sea.
        double land = fbm3(q * 2.4, 5, 2202);
        Col sea = mix(rgb(20, 95, 120), rgb(35, 140, 150), clamp01(0.5 + land));
        Col ground = mix(rgb(150, 120, 80), rgb(90, 140, 90), clamp01(0.5 + fbm3(q * 6.0, 3, 2203)));
        // Land fades in over 0.12 to 0.2 of that noise. The sea keeps gloss 0.3, and full land has
        // none.
        double k = smoothstep(0.12, 0.2, land);
        f.albedo = mix(sea, ground, k);
        f.height = 0.01 * k * (0.5 + fbm3(q * 10.0, 3, 2204));
        f.gloss = 0.3 * (1 - k);
        // The cloud noise is stretched in y and bent, which gives latitude-banded clouds.
        V3 w{q.x * 2.5, q.y * 6.0 + fbm3(q * 3.0, 3, 2205), q.z * 2.5};
        double cl = smoothstep(0.1, 0.5, fbm3(w, 5, 2206));
        f.albedo = mix(f.albedo, rgb(245, 250, 255), cl * 0.9);
        return f;
    });
}

// ---- 23 UFO --------------------------------------------------------------------------------------
// The name only says nobody knows what it is: a strange glowing shape over
// the hills, a child pointing at it, and a big question mark. No saucer, no
// alien.
void ufo(Canvas& c)
{
    skyGradient(c, {{0.0, rgb(4, 8, 26)}, {0.6, rgb(14, 32, 62)}, {0.85, rgb(30, 62, 84)}, {1.0, rgb(30, 62, 84)}});
    starfield(c, 2301, 80, 0.75, QRectF(0, 0, S, 110));
    // the unexplained light: a soft, lens-shaped glow with a brighter middle
    const QPointF L(104, 40);
    // The shape is an ellipse 17 px wide and 5.5 px tall. exp(-d2² * 0.9) gives a flat-topped
    // lens, and a wider haze of width 18 is weighted 2.5 in y so it spreads sideways.
    c.add(QRectF(L.x() - 40, L.y() - 30, 80, 60), [&](double x, double y) {
        double dx = (x - L.x()) / 17.0, dy = (y - L.y()) / 5.5;
        double d2 = dx * dx + dy * dy;
        double body = std::exp(-d2 * d2 * 0.9);
        double haze = std::exp(-((x - L.x()) * (x - L.x()) + (y - L.y()) * (y - L.y()) * 2.5) / (2 * 18.0 * 18.0));
        return Col{0.75, 1.0, 0.85} * (body * 0.9) + Col{0.4, 0.9, 0.7} * (haze * 0.35);
    });
    blob(c, L, 4, kWhite, 1.2);
    {
        Paint p(c);
        p.setPen(Qt::NoPen);
        const QColor ground(5, 10, 14);
        p.setBrush(ground);
        QPainterPath hill;
        hill.moveTo(0, 118);
        hill.cubicTo(24, 110, 52, 112, 76, 122);
        hill.cubicTo(100, 130, 126, 122, 149, 120);
        hill.lineTo(149, 149);
        hill.lineTo(0, 149);
        hill.closeSubpath();
        p.drawPath(hill);
        // a fence post or two, so the ground reads as a field
        p.setPen(QPen(ground, 1.6));
        // Three posts and a rail on the right make the ground read as a field.
        for (double x : {112.0, 124.0, 136.0})
            p.drawLine(QPointF(x, 126), QPointF(x, 116));
        p.drawLine(QPointF(106, 119), QPointF(149, 117));
        // a child on the hill, pointing at the light
        p.setPen(Qt::NoPen);
        // The child is built up from the feet: a head 27 px up, a trapezoid body, two legs, and
        // one arm raised toward the light.
        const QPointF feet(36, 114);
        p.drawEllipse(QPointF(feet.x(), feet.y() - 27), 4.2, 4.4);
        QPainterPath body;
        body.moveTo(feet.x() - 4.5, feet.y() - 21);
        body.lineTo(feet.x() + 4.5, feet.y() - 21);
        body.lineTo(feet.x() + 5.5, feet.y() - 9);
        body.lineTo(feet.x() - 5.5, feet.y() - 9);
        body.closeSubpath();
        p.drawPath(body);
        p.setPen(QPen(ground, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(feet.x() - 2.5, feet.y() - 10), QPointF(feet.x() - 3, feet.y() + 2));
        p.drawLine(QPointF(feet.x() + 2.5, feet.y() - 10), QPointF(feet.x() + 3, feet.y() + 2));
        p.drawLine(QPointF(feet.x() + 3, feet.y() - 19), QPointF(feet.x() + 14, feet.y() - 31));
        p.drawLine(QPointF(feet.x() - 3, feet.y() - 19), QPointF(feet.x() - 7, feet.y() - 10));
        // the question mark between the child and the light
        QPainterPath qm;
        // The path is built around the origin. The translate and scale set just before drawing
        // place it at (64, 58) at 1.35 times size.
        qm.moveTo(-7, -8);
        qm.arcTo(QRectF(-7, -15, 14, 14), 180, -240);
        qm.lineTo(0, 4);
        p.translate(64, 58);
        p.scale(1.35, 1.35);
        p.setBrush(Qt::NoBrush);
        // A thick dark stroke, then a thinner yellow one over it, gives the mark an outline. The
        // dot is drawn the same way.
        p.setPen(QPen(QColor(60, 30, 90), 7.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(qm);
        p.setPen(QPen(QColor(255, 225, 70), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(qm);
        p.setPen(QPen(QColor(60, 30, 90), 1.5));
        p.setBrush(QColor(255, 225, 70));
        p.drawEllipse(QPointF(0, 11.5), 3.0, 3.0);
    }
}

// ---- 24 Brown Dwarf ---------------------------------------------------------------------------
void brownDwarf(Canvas& c)
{
    space(c, 2401, 100, 0.0);
    // A dim red glow goes behind the sphere, and a fainter one goes over it.
    glow(c, QPointF(MID, MID), 52, Col{0.55, 0.12, 0.05}, 0.35, 1.5, 2.0);
    Sphere s;
    s.r = 52;
    s.emissive = true;
    s.limb = 0.8;
    s.incline = 0.05;
    s.tilt = 0.15;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        double lat = latOf(q);
        double w = 4.5 * fbm3({q.x * 3, q.y * 12, q.z * 3}, 4, 2402);
        // The bands repeat every 2π/0.21, about 30 degrees.
        double b = 0.5 + 0.5 * std::sin((lat + w) * 0.21);
        Col dark = rgb(70, 24, 22), mid = rgb(125, 48, 32), hot = rgb(185, 80, 40);
        f.albedo = mix(dark, mid, b);
        // Hot patches appear where the noise is between 0.3 and 0.6, blended in at up to 70%.
        double spots = smoothstep(0.3, 0.6, fbm3(q * 5.0, 4, 2403));
        f.albedo = mix(f.albedo, hot, spots * 0.7);
        f.albedo = f.albedo * (1.0 + 0.1 * fbm3({q.x * 10, q.y * 40, q.z * 10}, 3, 2404));
        return f;
    });
    glow(c, QPointF(MID, MID), 40, Col{0.4, 0.08, 0.04}, 0.12, 1.0, 2.5);
}

// ---- 25 White Dwarf ----------------------------------------------------------------------------
// A star's left-over core beside Earth at the same scale: a tiny, fierce,
// blue-white ball no bigger than our planet. No shell of gas round it, so it
// never looks like the ring of an exploded star.
void whiteDwarf(Canvas& c)
{
    space(c, 2501, 110, 0.03);
    // The dwarf and the Earth share radius 12.5, which shows them at the same size.
    const QPointF wd(56, 62), home(114, 108);
    const double r = 12.5;
    glow(c, wd, 16, Col{0.45, 0.65, 1.0}, 0.6, 1.3, 4.5);
    glow(c, wd, 7, Col{0.75, 0.88, 1.0}, 0.9, 1.4, 5.0);
    spikes(c, wd, 44, 0.9, Col{0.75, 0.88, 1.0}, 0.7, 0.35, 2);
    Sphere s;
    s.cx = wd.x();
    s.cy = wd.y();
    s.r = r;
    s.emissive = true;
    s.limb = 0.25;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        f.albedo = mix(Col{0.78, 0.88, 1.15}, Col{1.25, 1.28, 1.32}, clamp01(q.z * 1.3 - 0.1));
        return f;
    });
    Sphere e;
    e.cx = home.x();
    e.cy = home.y();
    e.r = r;
    e.spin = 30 * kPi / 180;
    e.incline = 0.35;
    // The Earth is lit from the dwarf's direction, with a z of 30, so its lit side faces the
    // dwarf.
    e.light = norm(V3{wd.x() - home.x(), wd.y() - home.y(), 30.0});
    e.ambient = 0.06;
    e.atmo = {0.35, 0.6, 1.0};
    e.atmoRim = 0.8;
    e.halo = 0.12;
    drawSphere(c, e, earthSurface);
}

// ---- 26 Binary Star ----------------------------------------------------------------------------
void binaryStar(Canvas& c)
{
    space(c, 2601, 110, 0.06);
    const QPointF B(74, 76);
    // Both orbits share one squash (0.42) and tilt (-0.3 rad) about B. onOrbit-style point
    // placement uses the same values.
    const double ratio = 0.42, tilt = -0.3, ang = 0.5;
    auto at = [&](double a, double t) {
        double x = a * std::cos(t), y = a * ratio * std::sin(t);
        return QPointF(B.x() + x * std::cos(tilt) - y * std::sin(tilt), B.y() + x * std::sin(tilt) + y * std::cos(tilt));
    };
    // The yellow star orbits at 24 and the blue one at 50. The larger star is kept nearer the
    // centre.
    const double aY = 24, aB = 50;
    {
        Paint p(c);
        p.save();
        p.translate(B);
        p.rotate(tilt * 180 / kPi);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 220, 120, 150), 1.0));
        p.drawEllipse(QPointF(0, 0), aY, aY * ratio);
        p.setPen(QPen(QColor(140, 190, 255, 150), 1.0));
        p.drawEllipse(QPointF(0, 0), aB, aB * ratio);
        p.restore();
        // arrows showing the way round
        auto tipArrow = [&](double a, double t, QColor col) {
            // A path of eight 0.05 rad steps follows the orbit for 0.4 rad from t, so the arrow
            // curves along the ellipse.
            QPainterPath path;
            path.moveTo(at(a, t));
            for (int i = 1; i <= 8; ++i)
                path.lineTo(at(a, t + 0.05 * i));
            arrow(p, path, col, 1.2, 3.5);
        };
        // The blue orbit gets two arrows half a turn apart, and the yellow orbit gets one.
        tipArrow(aB, ang + 1.6, QColor(140, 190, 255, 220));
        tipArrow(aB, ang + 1.6 + kPi, QColor(140, 190, 255, 220));
        tipArrow(aY, ang + 1.8, QColor(255, 220, 120, 220));
    }
    // The stars sit on opposite sides of B (ang and ang + π), as the two bodies of a pair do.
    QPointF yellow = at(aY, ang + kPi), blue = at(aB, ang);
    auto star = [&](QPointF p, double r, Col hot, Col edge, uint32_t seed) {
        glow(c, p, r * 1.1, edge, 0.9, 1.2, 5.0);
        Sphere s;
        s.cx = p.x();
        s.cy = p.y();
        s.r = r;
        s.emissive = true;
        s.limb = 0.35;
        drawSphere(c, s, [=](const V3& q) {
            Surf f;
            f.albedo = mix(edge, hot, clamp01(0.7 + 0.5 * fbm3(q * 6, 3, seed))) * 1.1;
            return f;
        });
    };
    star(yellow, 15, rgb(255, 245, 170), rgb(255, 170, 40), 2602);
    star(blue, 10, rgb(235, 245, 255), rgb(80, 140, 255), 2603);
}

// ---- 27 Quasar ----------------------------------------------------------------------------------
// A far galaxy whose middle outshines it: a blinding core in a flat, hot disc,
// two hair-thin jets running right across the picture, and a puffy glowing
// cloud where each jet ends.
void quasar(Canvas& c)
{
    space(c, 2701, 90, 0.0);
    const double galaxyAngle = -0.45, discAngle = 0.2;
    // (jx, jy) is perpendicular to the disc's long axis (cos, sin) of discAngle, since their dot
    // product is zero. The jets therefore leave the disc at right angles.
    const double jx = std::sin(discAngle), jy = -std::cos(discAngle);  // along the jets
    // The lobes sit 64 px and 62 px out along the jets, matching the jet end distances below.
    const QPointF lobeA(MID + 64 * jx, MID + 64 * jy), lobeB(MID - 62 * jx, MID - 62 * jy);
    c.add(QRectF(0, 0, S, S), [&](double x, double y) {
        double dx = x - MID, dy = y - MID;
        Col out;
        // the host galaxy, a tilted oval of old yellow stars with faint arms
        {
            double u = dx * std::cos(galaxyAngle) + dy * std::sin(galaxyAngle);
            // v is divided by 0.45, which flattens the galaxy into a tilted oval.
            double v = (-dx * std::sin(galaxyAngle) + dy * std::cos(galaxyAngle)) / 0.45;
            double r = std::hypot(u, v);
            double phi = std::atan2(v, u);
            // A two-armed logarithmic spiral: the phase winds with ln(r/6 + 0.3)/0.35.
            double arm = std::pow(0.5 + 0.5 * std::cos(2 * (phi - std::log(r / 6.0 + 0.3) / 0.35)), 2.0);
            // The disc dims by e every 18 px and is cut off between 38 and 60 px.
            double disk = std::exp(-r / 18.0) * smoothstep(60, 38, r);
            out = out + Col{1.0, 0.82, 0.6} * (disk * (0.5 + 0.75 * arm)) +
                  Col{0.6, 0.7, 1.0} * (disk * arm * 0.45);
        }
        // the hot disc round the core, seen nearly edge-on
        {
            double u = dx * std::cos(discAngle) + dy * std::sin(discAngle);
            // Dividing by 0.22 makes the disc nearly edge-on.
            double v = (-dx * std::sin(discAngle) + dy * std::cos(discAngle)) / 0.22;
            double rho = std::hypot(u, v);
            // Brightness is (4/ρ)^1.2, capped at ρ = 2 so the centre stays finite, and gone by ρ =
            // 17.
            double I = std::pow(4.0 / std::max(rho, 2.0), 1.2) * smoothstep(17, 9, rho);
            Col tc = ramp({{0.0, Col{1.0, 1.0, 1.0}}, {5.0, Col{1.0, 0.85, 0.5}}, {12.0, Col{1.0, 0.45, 0.2}}}, rho);
            out = out + tc * (I * 1.3);
        }
        // the jets: thin, straight, with bright knots
        double along = dx * jx + dy * jy;
        double across = -dx * jy + dy * jx;
        double aa = std::fabs(along);
        // The jets widen by 0.03 px per pixel of length, starting just under 1 px.
        double w = 0.95 + 0.03 * aa;
        // A periodic sin term makes bright knots about every 14 px.
        double knots = 0.7 + 0.5 * std::pow(0.5 + 0.5 * std::sin(aa * 0.45), 4.0);
        // The two jets end at the two lobe distances, 64 px on the positive side and 62 px on the
        // other.
        double end = along > 0 ? 64 : 62;
        // Jet light starts 3 to 8 px from the core and fades over the last 8 px before its end.
        double jet = std::exp(-(across * across) / (w * w)) * smoothstep(end + 2, end - 6, aa) * knots *
                     smoothstep(3, 8, aa);
        out = out + mix(Col{0.75, 0.6, 1.0}, Col{0.95, 0.95, 1.0}, std::exp(-aa / 25.0)) * (jet * 0.95);
        // the clouds the jets blow up where they stop
        for (QPointF lobe : {lobeA, lobeB}) {
            // Each lobe has a Gaussian puff of width 9 px and a hot centre of width 2.5 px.
            double lx = x - lobe.x(), ly = y - lobe.y();
            double lr = std::hypot(lx, ly);
            // Noise varies each puff's brightness by ±0.6 around 0.6.
            double puff = std::exp(-std::pow(lr / 9.0, 2.0)) * (0.6 + 0.6 * fbm2(x / 4.0, y / 4.0, 3, 272));
            double hot = std::exp(-std::pow(lr / 2.5, 2.0));
            out = out + Col{1.0, 0.35, 0.55} * (puff * 0.8) + Col{1.0, 0.85, 0.9} * (hot * 0.6);
        }
        return out;
    });
    // The core glow and white blob go on last, over all the added light.
    glow(c, QPointF(MID, MID), 5, Col{0.9, 0.95, 1.0}, 1.3, 1.3, 8.0);
    blob(c, QPointF(MID, MID), 2.5, kWhite, 2.2);
}

// ---- 28 Main-sequence Star -----------------------------------------------------------------------
void mainSequenceStar(Canvas& c)
{
    space(c, 2801, 100, 0.05);
    // A wide warm glow goes first, behind the spikes and the sphere.
    glow(c, QPointF(MID, MID), 26, Col{1.0, 0.7, 0.25}, 0.9, 1.1, 3.0);
    // Three sets of spikes: two long ones at angle 0, two shorter at π/4, and four faint at π/8.
    spikes(c, QPointF(MID, MID), 72, 1.6, Col{1.0, 0.92, 0.7}, 0.9, 0.0, 2);
    spikes(c, QPointF(MID, MID), 48, 1.2, Col{1.0, 0.9, 0.6}, 0.6, kPi / 4, 2);
    spikes(c, QPointF(MID, MID), 36, 0.9, Col{1.0, 0.9, 0.6}, 0.45, kPi / 8, 4);
    Sphere s;
    // The disc is small (radius 24) so the spikes and glow dominate.
    s.r = 24;
    s.emissive = true;
    s.limb = 0.4;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        double g = fbm3(q * 16.0, 3, 2802);
        f.albedo = mix(rgb(255, 170, 50), rgb(255, 236, 150), clamp01(0.3 + 0.7 * q.z)) * (1.0 + 0.12 * g);
        return f;
    });
    // A faint glow over the disc softens its edge.
    glow(c, QPointF(MID, MID), 20, Col{1.0, 0.85, 0.5}, 0.2, 1.5, 2.0);
}

// ---- 29 Black Hole ------------------------------------------------------------------------------
void blackHole(Canvas& c)
{
    space(c, 2901, 110, 0.05);
    // Rs is the shadow radius in pixels, k squashes the disc to 0.2 of its height, and tilt turns
    // it slightly.
    const double Rs = 20, k = 0.2, tilt = -0.14;
    c.shadeAll([&](double x, double y, Col& col) {
        double dx = x - MID, dy = y - MID;
        double d = std::hypot(dx, dy);
        double u = dx * std::cos(tilt) + dy * std::sin(tilt);
        double vv = -dx * std::sin(tilt) + dy * std::cos(tilt);
        // One side of the disc is brightened and the other dimmed. The factor is 1 at the centre
        // line, 0.55 at u = 60 and 1.45 at u = -60.
        double doppler = 1.0 - 0.45 * clamp01(u / 60.0 + 0.0) + 0.45 * clamp01(-u / 60.0);
        auto temp = [](double r) {
            return ramp({{0.0, Col{1.0, 0.97, 0.85}}, {0.35, Col{1.0, 0.72, 0.3}}, {0.7, Col{0.95, 0.4, 0.1}},
                         {1.0, Col{0.5, 0.12, 0.04}}},
                        r);
        };
        auto disc = [&](double uu, double v) {
            // v/k undoes the squash, and ρ is the radius in the disc's own plane. Light lies only
            // between 1.3 Rs and 3.6 Rs (26 to 72 px).
            double rho = std::hypot(uu, v / k);
            // Outside that range the disc contributes nothing.
            if (rho < Rs * 1.3 || rho > Rs * 3.6)
                return Col{};
            double phi = std::atan2(v / k, uu);
            double n = 0.7 + 0.5 * noise3(std::cos(phi - rho * 0.08) * 3.0, std::sin(phi - rho * 0.08) * 3.0, rho * 0.15, 291);
            // Brightness rises from 1.3 Rs to 1.6 Rs, falls as (1.6 Rs/ρ)^1.6, and fades out
            // between 2.6 Rs and 3.6 Rs.
            double I = smoothstep(Rs * 1.3, Rs * 1.6, rho) * std::pow(Rs * 1.6 / rho, 1.6) * smoothstep(Rs * 3.6, Rs * 2.6, rho);
            return temp((rho - Rs * 1.3) / (Rs * 2.3)) * (I * n * 1.6);
        };
        // lensed light of the far side of the disc: a bright arch round the shadow
        Col lens;
        if (d > Rs * 0.95) {
            // up is positive above the disc line, which brightens the arch over the top.
            double up = -vv / std::max(d, 1e-6);
            // The arch is a Gaussian at 1.22 Rs with width 0.2 Rs, weighted toward the top.
            double arch = std::exp(-std::pow((d - Rs * 1.22) / (Rs * 0.2), 2.0)) * (0.3 + 0.9 * clamp01(up + 0.2));
            // A very thin bright ring sits at 1.04 Rs, just outside the shadow.
            double ring = std::exp(-std::pow((d - Rs * 1.04) / (Rs * 0.04), 2.0));
            double phi = std::atan2(dy, dx);
            double n = 0.75 + 0.4 * noise3(std::cos(phi) * 3.0, std::sin(phi) * 3.0, 0.7, 292);
            lens = temp(0.25) * (arch * n * 1.3) + Col{1.0, 0.9, 0.75} * (ring * 0.9);
        }
        // The half of the disc with vv < 0 is added before the shadow, so the shadow covers it.
        // The half with vv ≥ 0 is added after, so it crosses in front of the shadow.
        Col back = vv < 0 ? disc(u, vv) : Col{};
        Col front = vv >= 0 ? disc(u, vv) : Col{};
        // The shadow fully darkens below Rs and is antialiased over about a third of a pixel.
        double shadow = clamp01((Rs - d) * 3.0 + 0.5);
        col = col + (lens + back) * doppler;
        col = mix(col, Col{0, 0, 0}, shadow);
        // The front half gets the same brightness shift as the back.
        col = col + front * doppler;
    });
}

// ---- 30 Red Giant ---------------------------------------------------------------------------------
// Too big for the picture: a glowing red star whose edge darkens to deep red,
// its face blotched by a few giant boiling cells, wrapped in a haze of the gas
// it sheds. The speck in the corner is the Sun at the same scale.
void redGiant(Canvas& c)
{
    space(c, 3001, 60, 0.0);
    // The centre (90, 92) and radius 70 push the star past the right and bottom edges, so it reads
    // as too big to fit.
    const QPointF C(90, 92);
    const double R = 70;
    // the loose outer gas, brightest close to the surface
    c.add(QRectF(0, 0, S, S), [&](double x, double y) {
        // The gas is added only outside R - 1.
        double dx = x - C.x(), dy = y - C.y();
        double d = std::hypot(dx, dy);
        if (d < R - 1)
            return Col{};
        double phi = std::atan2(dy, dx);
        double m = 0.65 + 0.55 * noise3(std::cos(phi) * 2.5, std::sin(phi) * 2.5, d * 0.04, 3004);
        // The gas falls off as (R/d)^6, fast: at 1.2 R it is already about 0.33.
        double k = std::pow(R / d, 6.0) * m;
        return Col{1.0, 0.3, 0.1} * (k * 0.95);
    });
    // A wide soft red glow goes behind the disc.
    glow(c, C, R * 0.95, Col{0.9, 0.2, 0.06}, 0.3, 1.0, 2.0);
    Sphere s;
    s.cx = C.x();
    s.cy = C.y();
    s.r = R;
    s.emissive = true;
    // A strong limb of 0.85 darkens the edge deeply.
    s.limb = 0.85;
    s.incline = 0.0;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        // Ridge noise gives the large cell walls. A low value means cell interiors.
        double cells = ridge3(q * 2.2, 3, 3002);
        double big = fbm3(q * 1.3, 3, 3003);
        double fine = fbm3(q * 9.0, 3, 3005);
        Col hot = rgb(255, 150, 75), mid = rgb(225, 58, 25), cool = rgb(130, 16, 12);
        Col col = mix(mid, hot, clamp01(0.6 * cells + 0.5 * big));
        // Where the cells are low (below 0.3, fully by 0.05), up to 65% cool red is mixed in.
        col = mix(col, cool, smoothstep(0.3, 0.05, cells) * 0.65);
        col = col * (1.0 + 0.12 * fine);
        // Scaled by 1.15 so the face glows beyond its base colours.
        f.albedo = col * 1.15;
        return f;
    });
    // our Sun, drawn to the same scale, for comparison
    glow(c, QPointF(17, 17), 3.0, Col{1.0, 0.9, 0.45}, 0.9, 1.3, 6.0);
    // A tiny blob with glow, placed well away from the giant.
    blob(c, QPointF(17, 17), 1.6, Col{1.0, 0.97, 0.7}, 2.2);
}

// ---- 31 Neutron Star -----------------------------------------------------------------------------
// A small ball, not a point: it spins like a lighthouse, throwing two wide
// cones of light with the pulses drawn across them as arcs, inside the
// loops of its magnetic field.
void neutronStar(Canvas& c)
{
    space(c, 3101, 100, 0.0);
    const double axis = 0.5;  // magnetic axis, from vertical, clockwise
    // r is the star's radius. The cones, field loops and sphere all use it.
    const double r = 11;
    // Each cone runs both ways along its axis, since it uses |along|.
    auto cone = [&](double angle, double strength) {
        const double ux = std::sin(angle), uy = -std::cos(angle);
        c.add(QRectF(0, 0, S, S), [=](double x, double y) {
            double dx = x - MID, dy = y - MID;
            double along = dx * ux + dy * uy, across = -dx * uy + dy * ux;
            double aa = std::fabs(along);
            // The cone is cleared within 0.6 r of the centre, so the sphere is not washed out.
            if (aa < r * 0.6)
                return Col{};
            // For example, the cone is 11.1 px wide each side at 40 px out.
            double half = 0.24 * aa + 1.5;  // the cone widens as it goes
            // The cone dims by e every 90 px along it.
            double k = smoothstep(half, half * 0.55, std::fabs(across)) * std::exp(-aa / 90.0);
            return mix(Col{0.35, 0.6, 1.0}, Col{0.85, 0.95, 1.0}, std::exp(-aa / 30.0)) * (k * strength);
        });
    };
    // The dim cone lags the main one by 0.5 rad, drawn at about a fifth of its strength.
    cone(axis - 0.5, 0.12);  // where the beams swept a moment ago
    // The main beam lies along the magnetic axis.
    cone(axis, 0.55);
    {
        Paint p(c);
        p.translate(MID, MID);
        p.setBrush(Qt::NoBrush);
        // spin axis and the way round
        p.setPen(QPen(QColor(255, 255, 255, 90), 0.9, Qt::DashLine));
        // The spin axis is drawn before the rotate below, so it stays vertical while the field
        // tilts.
        p.drawLine(QPointF(0, -58), QPointF(0, 58));
        QPainterPath spin;
        for (int i = 0; i <= 24; ++i) {
            // 25 points, 11 degrees apart from 200 degrees, trace 264 degrees of a flat ellipse
            // above the star.
            double t = (200 + i * 11.0) * kPi / 180;
            // The ellipse is 22 px by 5 px, centred 40 px above the star.
            QPointF pt(22 * std::cos(t), -40 + 5 * std::sin(t));
            if (i == 0)
                spin.moveTo(pt);
            else
                spin.lineTo(pt);
        }
        arrow(p, spin, QColor(255, 220, 120, 230), 1.4, 4.0);
        // Everything after this rotate follows the magnetic axis rather than the spin axis.
        p.rotate(axis * 180 / kPi);
        // magnetic field loops
        for (double Lr : {20.0, 30.0, 44.0}) {
            // Three dipole loops, each mirrored on both sides.
            for (int side = -1; side <= 1; side += 2) {
                QPainterPath path;
                bool first = true;
                for (int i = 6; i <= 174; i += 3) {
                    double th = i * kPi / 180;
                    // A dipole field line: r = L sin²θ.
                    double rr = Lr * std::sin(th) * std::sin(th);
                    // Points inside the star's radius are skipped, so each loop starts at the
                    // surface.
                    if (rr < r)
                        continue;
                    // side mirrors the loop to the left or right of the axis.
                    QPointF pt(side * rr * std::sin(th), -rr * std::cos(th));
                    if (first)
                        path.moveTo(pt);
                    else
                        path.lineTo(pt);
                    first = false;
                }
                p.setPen(QPen(QColor(150, 120, 255, 150), 1.0));
                p.drawPath(path);
            }
        }
        // pulses: arcs across each beam
        p.setPen(QPen(QColor(220, 240, 255, 210), 1.3, Qt::SolidLine, Qt::RoundCap));
        // Pulse arcs at 28, 40 and 52 px in each beam.
        for (int dir = -1; dir <= 1; dir += 2) {
            for (double d : {28.0, 40.0, 52.0}) {
                // The same half-width formula as the cone, so each arc spans exactly the cone's
                // width at that distance.
                double half = 0.24 * d + 1.5;
                // The half-angle in degrees. At d = 40, half is 11.1 and the span about 15.5
                // degrees.
                double span = std::atan2(half, d) * 180 / kPi;
                QRectF box(-d, -d, 2 * d, 2 * d);
                double mid = dir < 0 ? 90 : 270;  // Qt angles: 90 is up
                // Qt's drawArc takes angles in sixteenths of a degree.
                p.drawArc(box, int((mid - span) * 16), int(2 * span * 16));
            }
        }
    }
    glow(c, QPointF(MID, MID), 10, Col{0.5, 0.7, 1.0}, 0.8, 1.3, 4.0);
    Sphere s;
    s.r = r;
    s.emissive = true;
    s.limb = 0.35;
    s.tilt = axis;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        // Bright caps cover the poles where |q.y| passes 0.8, fully by 0.95.
        double cap = smoothstep(0.8, 0.95, std::fabs(q.y));
        // The colour brightens toward q.z = 1, with noise adding ±12%.
        f.albedo = mix(rgb(150, 185, 250), rgb(235, 242, 255), clamp01(q.z)) * (1.0 + 0.12 * fbm3(q * 6, 2, 3102));
        f.albedo = mix(f.albedo, Col{1.2, 1.2, 1.25}, cap);
        return f;
    });
}

// ---- 32 Supernova ------------------------------------------------------------------------------
// A blast, not a ring: ragged rays of hot debris fly out of a blinding centre,
// and a broken shock front glows where they hit the gas around the star.
void supernova(Canvas& c)
{
    space(c, 3201, 90, 0.0);
    struct Ray {
        double angle, length, width, heat;
    };
    std::vector<Ray> rays;
    // Fixed seed, so the rays are the same on every run.
    Rng rng(324);
    // 44 evenly spaced rays, each jittered ±0.05 rad, with random length (34 to 70), width and
    // heat.
    for (int i = 0; i < 44; ++i)
        rays.push_back({i * 2 * kPi / 44 + rng.range(-0.05, 0.05), rng.range(34, 70), rng.range(1.4, 3.6),
                        rng.uni()});
    c.add(QRectF(0, 0, S, S), [&](double x, double y) {
        double dx = x - MID, dy = y - MID;
        double d = std::hypot(dx, dy);
        double phi = std::atan2(dy, dx);
        Col out;
        for (const Ray& r : rays) {
            // remainder folds the angle difference into [-π, π].
            double da = std::remainder(phi - r.angle, 2 * kPi);
            // across is the perpendicular distance from the ray's line.
            double across = d * std::sin(da);
            // cos(da) ≤ 0 skips rays pointing away from this pixel. Pixels more than 6 px past a
            // ray's end are skipped too.
            if (std::cos(da) <= 0 || d > r.length + 6)
                continue;
            // t is the fraction of the ray's length.
            double t = d / r.length;
            // Rays widen from half their width at the centre to 1.3 times at the tip.
            double w = r.width * (0.5 + 0.8 * t);
            // Each ray fades between 0.7 and 1.05 of its length.
            double k = std::exp(-(across * across) / (w * w)) * smoothstep(1.05, 0.7, t);
            // heat picks the colour of the 0.7 stop, between orange and pink.
            Col tint = ramp({{0.0, Col{1.0, 0.97, 0.85}}, {0.35, Col{1.0, 0.8, 0.3}},
                             {0.7, mix(Col{1.0, 0.42, 0.12}, Col{0.95, 0.25, 0.3}, r.heat)},
                             {1.0, Col{0.7, 0.15, 0.2}}},
                            t);
            out = out + tint * (k * 0.75);
        }
        // knots of debris where the rays end
        double fil = ridge3({dx * 0.1, dy * 0.1, 0.4}, 4, 322);
        // the shock front: lumpy and broken into arcs
        double R = 58 + 9 * noise3(std::cos(phi) * 1.6, std::sin(phi) * 1.6, 0.3, 321);
        // The shock front is broken into arcs by a gate noise around the circle.
        double arcs = smoothstep(-0.2, 0.4, noise3(std::cos(phi) * 1.3, std::sin(phi) * 1.3, 2.1, 325));
        double wisp = ridge3({dx * 0.16, dy * 0.16, 1.3}, 3, 326);
        // The front is a Gaussian at radius R (58 ± 9 px of noise) with width 3 to 6 px. wisp²
        // thins and breaks it further.
        double shock = std::exp(-std::pow((d - R) / (3.0 + 3.0 * wisp), 2.0)) * arcs * wisp * wisp;
        out = out + mix(Col{0.4, 0.75, 1.0}, Col{1.0, 0.45, 0.6}, fil) * (shock * 0.9);
        // fireball
        double ball = std::exp(-std::pow(d / 20.0, 2.0));
        // A Gaussian fireball of width 20 px, with brightness varied by the filament noise.
        out = out + Col{1.0, 0.75, 0.35} * (ball * (0.7 + 0.5 * fil));
        return out;
    });
    glow(c, QPointF(MID, MID), 9, Col{1.0, 0.95, 0.8}, 1.4, 1.2, 6.0);
    blob(c, QPointF(MID, MID), 5, kWhite, 2.0);
}

// ---- 33 Universe -----------------------------------------------------------------------------------
void galaxyBlob(Canvas& c, QPointF at, double size, double angle, double ratio, Col core, Col arms,
                bool spiral, uint32_t seed)
{
    // Light reaches out to 2.6 times size from the centre, and the shading rectangle is cut there.
    double R = size * 2.6;
    c.add(QRectF(at.x() - R, at.y() - R, 2 * R, 2 * R), [=](double x, double y) {
        double dx = x - at.x(), dy = y - at.y();
        double u = dx * std::cos(angle) + dy * std::sin(angle);
        double v = (-dx * std::sin(angle) + dy * std::cos(angle)) / ratio;
        // r is in units of size, measured in the galaxy's own squashed frame.
        double r = std::hypot(u, v) / size;
        // The bulge falls as exp(-9r²) and the disc as exp(-2.2r), so the bulge is compact and the
        // disc extends further.
        double bulge = std::exp(-r * r * 9.0);
        double disk = std::exp(-r * 2.2);
        Col out = core * (bulge * 1.3);
        if (spiral) {
            double phi = std::atan2(v, u);
            // A logarithmic spiral phase. The 0.05 keeps the log finite at r = 0.
            double ph = phi - std::log(r + 0.05) / 0.35;
            // Noise jitters the arm phase, so the arms are not perfectly regular.
            double arm = std::pow(0.5 + 0.5 * std::cos(2 * ph + noise3(x * 0.3, y * 0.3, 0.1, seed)), 2.5);
            out = out + arms * (disk * (0.25 + 0.95 * arm) * 0.9);
        } else {
            out = out + core * (disk * 0.5);
        }
        return out;
    });
}

void universe(Canvas& c)
{
    skyGradient(c, {{0.0, rgb(2, 2, 8)}, {1.0, rgb(4, 3, 12)}});
    // One generator places every galaxy. Adding or removing a draw moves every galaxy after it.
    Rng rng(3301);
    const std::array<Col, 6> tints{{{1.0, 0.85, 0.55}, {1.0, 0.7, 0.45}, {0.7, 0.8, 1.0},
                                    {1.0, 0.6, 0.7}, {0.95, 0.95, 1.0}, {1.0, 0.5, 0.35}}};
    // 95 galaxies.
    for (int i = 0; i < 95; ++i) {
        // The first five are large (11 to 15), the next 21 medium (4 to 6.5), and the rest small
        // (1.2 to 2.6).
        double size = i < 5 ? rng.range(11, 15) : (i < 26 ? rng.range(4.0, 6.5) : rng.range(1.2, 2.6));
        QPointF at(rng.range(4, S - 4), rng.range(4, S - 4));
        Col core = tints[size_t(rng.irange(0, 5))];
        Col arms = tints[size_t(rng.irange(0, 5))];
        if (rng.uni() < 0.5)
            arms = Col{0.6, 0.75, 1.0};
        // The first 26 galaxies, including every large and medium one, keep full strength. Small
        // ones are dimmed randomly.
        double strength = i < 26 ? 1.0 : rng.range(0.5, 1.0);
        // Only galaxies larger than 3.5 can be spiral, with an 80% chance. The uni draw happens
        // only for them. Each galaxy gets its own noise seed.
        galaxyBlob(c, at, size, rng.range(0, kPi), rng.range(0.3, 1.0), core * strength, arms * strength,
                   size > 3.5 && rng.uni() < 0.8, 3302 + uint32_t(i));
    }
    // Only a dozen stars, so the field reads as galaxies, not stars.
    starfield(c, 3303, 12, 0.9);
}

// ---- 34 Galaxy ----------------------------------------------------------------------------------
void galaxy(Canvas& c)
{
    space(c, 3401, 60, 0.0);
    // The galaxy is turned 0.5 rad and squashed to 0.8.
    const double angle = 0.5, ratio = 0.8;
    c.add(QRectF(0, 0, S, S), [&](double x, double y) {
        double dx = x - MID, dy = y - MID;
        double u = dx * std::cos(angle) + dy * std::sin(angle);
        double v = (-dx * std::sin(angle) + dy * std::cos(angle)) / ratio;
        double r = std::hypot(u, v);
        double phi = std::atan2(v, u);
        // A low-frequency warp bends the arms so they are not perfectly regular.
        double warp = 0.5 * fbm2(x / 14, y / 14, 3, 341);
        // The spiral winds with ln(r/5 + 0.2)/0.32.
        double ph = phi - std::log(r / 5.0 + 0.2) / 0.32 + warp;
        double arm = std::pow(0.5 + 0.5 * std::cos(2 * ph), 3.0);
        // Dust lanes follow the arms, offset 0.45 rad in phase. The 10th power makes them narrow.
        double dust = std::pow(0.5 + 0.5 * std::cos(2 * (ph + 0.45)), 10.0);
        // The disc dims by e every 30 px and is cut off between 58 and 76 px.
        double disk = std::exp(-r / 30.0) * smoothstep(76, 58, r);
        double bulge = std::exp(-std::pow(r / 13.0, 2.0));
        double grain = 0.7 + 0.6 * fbm2(x / 3.5, y / 3.5, 3, 342);
        Col out = Col{1.0, 0.85, 0.6} * (bulge * 1.5);
        out = out + Col{0.65, 0.78, 1.0} * (disk * (0.22 + 1.9 * arm * grain));
        // Pink knots appear only on the arms, where the noise is high.
        double knots = smoothstep(0.35, 0.7, fbm2(x / 4, y / 4, 3, 343)) * arm * disk;
        out = out + Col{1.0, 0.35, 0.6} * (knots * 1.6);
        // Dust darkens only beyond 6 to 16 px, so the bright core is never dimmed.
        out = out * (1.0 - 0.55 * dust * smoothstep(6, 16, r));
        return out;
    });
    glow(c, QPointF(MID, MID), 6, Col{1.0, 0.9, 0.7}, 0.7, 1.3, 5.0);
}

// ---- 35 Solar System (General) -------------------------------------------------------------------
// Some other star's family: an orange star, not our yellow one, with a few
// planets on plainly drawn orbits, seen from above at a slant (no glowing
// disc, so it never reads as a galaxy). Two far stars carry tiny orbits of
// their own: many stars have planets.
void solarSystemGeneral(Canvas& c)
{
    space(c, 3501, 90, 0.04);
    // C is the star. Planet orbits are centred on it.
    const QPointF C(74, 76);
    // The same squash and tilt serve the painter's drawn ellipses and onOrbit's placements, so
    // planets sit on their orbits.
    const double ratio = 0.6, tilt = 0.2;
    // Takes a centre, so the same function places planets around C and around the far stars.
    auto onOrbit = [&](QPointF centre, double a, double ang) {
        double x = a * std::cos(ang), y = a * ratio * std::sin(ang);
        return QPointF(centre.x() + x * std::cos(tilt) - y * std::sin(tilt),
                       centre.y() + x * std::sin(tilt) + y * std::cos(tilt));
    };
    struct Far {
        QPointF at;
        double a, ang;
        Col col;
    };
    // Two far stars, each with a small orbit and one speck of a planet on it.
    const std::array<Far, 2> far{{{QPointF(22, 20), 10, 0.8, Col{1.0, 0.95, 0.8}},
                                   {QPointF(128, 132), 9, 3.8, Col{0.8, 0.88, 1.0}}}};
    struct Pl {
        double a, ang, r;
        Col c1, c2;
        bool bands;
    };
    // Each entry is semi-axis, angle on its orbit, radius, two colours and a band flag.
    const std::array<Pl, 3> pl{{{27, 0.6, 4.0, rgb(205, 120, 85), rgb(140, 80, 60), false},
                                {44, 3.3, 5.5, rgb(90, 170, 200), rgb(60, 120, 100), false},
                                {63, 1.9, 8.5, rgb(215, 175, 215), rgb(140, 100, 170), true}}};
    {
        Paint p(c);
        p.setBrush(Qt::NoBrush);
        p.save();
        p.translate(C);
        p.rotate(tilt * 180 / kPi);
        p.setPen(QPen(QColor(255, 200, 140, 150), 1.1));
        for (const Pl& o : pl)
            p.drawEllipse(QPointF(0, 0), o.a, o.a * ratio);
        p.restore();
        // Each far orbit is drawn in its own save/restore, translated to its star.
        for (const Far& f : far) {
            p.save();
            p.translate(f.at);
            p.rotate(tilt * 180 / kPi);
            p.setPen(QPen(QColor(200, 210, 255, 110), 0.8));
            p.drawEllipse(QPointF(0, 0), f.a, f.a * ratio);
            p.restore();
        }
    }
    for (const Far& f : far) {
        // Each far star is drawn over its orbit, then a dim speck on that orbit.
        brightStar(c, f.at, 1.6, f.col, false);
        blob(c, onOrbit(f.at, f.a, f.ang), 0.9, Col{0.75, 0.8, 0.9}, 1.0);
    }
    glow(c, C, 14, Col{1.0, 0.5, 0.15}, 1.1, 1.2, 4.0);
    Sphere st;
    st.cx = C.x();
    st.cy = C.y();
    st.r = 12;
    st.emissive = true;
    st.limb = 0.45;
    drawSphere(c, st, [](const V3& q) {
        Surf f;
        f.albedo = mix(rgb(240, 110, 35), rgb(255, 215, 140), clamp01(0.25 + 0.8 * q.z + 0.15 * fbm3(q * 8, 3, 3502)));
        return f;
    });
    glow(c, C, 11, Col{1.0, 0.6, 0.25}, 0.3, 1.5, 2.5);
    spikes(c, C, 26, 0.9, Col{1.0, 0.75, 0.45}, 0.5, 0.3, 2);
    for (size_t i = 0; i < pl.size(); ++i) {
        const Pl& o = pl[i];
        QPointF at = onOrbit(C, o.a, o.ang);
        // Light points from each planet toward C, with z 12, so the lit side faces the star.
        V3 light = norm(V3{C.x() - at.x(), C.y() - at.y(), 12.0});
        Sphere s;
        s.cx = at.x();
        s.cy = at.y();
        s.r = o.r;
        s.light = light;
        s.ambient = 0.1;
        s.incline = 0.3;
        s.tilt = tilt;
        // Each planet gets seed 3510 + i.
        drawSphere(c, s, o.bands ? banded(o.c1, o.c2, 3510 + uint32_t(i)) : flat(o.c1, o.c2, 3510 + uint32_t(i)));
    }
}

// ---- 36 Constellation --------------------------------------------------------------------------------
// Orion, the hunter: the three stars of the belt are what a child finds first,
// the red shoulder and the blue-white knee tell the figure's two ends apart.
void constellation(Canvas& c)
{
    skyGradient(c, {{0.0, rgb(4, 8, 30)}, {1.0, rgb(10, 18, 52)}});
    starfield(c, 3601, 80, 0.45);
    // Sky positions in degrees east and north of the belt's middle, drawn
    // a little wider than true so the belt's three stars stay apart at 84 px.
    auto sky = [](double east, double north) { return QPointF(75 - east * 8.6, 78 - north * 5.9); };
    struct StarAt {
        QPointF at;
        double size;
        Col col;
    };
    const Col blueWhite{0.78, 0.87, 1.0}, white{0.92, 0.95, 1.0};
    // The sky lambda maps degrees to pixels: east runs left at 8.6 px per degree and north runs up
    // at 5.9. For example, (5, 7.4) lands at (32, 34.3).
    const StarAt betelgeuse{sky(5.0, 7.4), 3.0, Col{1.0, 0.5, 0.25}};
    const StarAt bellatrix{sky(-2.4, 6.35), 2.0, blueWhite};
    const StarAt meissa{sky(0.1, 9.9), 1.3, white};
    const StarAt mintaka{sky(-0.7, -0.3), 2.0, white};
    const StarAt alnilam{sky(0.36, -1.2), 2.1, white};
    const StarAt alnitak{sky(1.48, -1.94), 2.0, white};
    const StarAt saiph{sky(3.2, -9.67), 1.8, blueWhite};
    const StarAt rigel{sky(-5.0, -8.2), 3.0, Col{0.7, 0.82, 1.0}};
    // the great nebula in the sword, a faint pink smudge below the belt
    glow(c, sky(0.12, -5.4), 3.2, Col{0.9, 0.45, 0.6}, 0.55, 1.2, 4.0);
    {
        Paint p(c);
        p.setPen(QPen(QColor(130, 175, 255, 130), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPolygonF body;
        // The outline is one closed polygon: shoulders, head, around to the feet, and back through
        // the belt's east end.
        body << betelgeuse.at << meissa.at << bellatrix.at << mintaka.at << rigel.at << saiph.at << alnitak.at;
        p.drawPolygon(body);
        // Two more lines join the belt's middle star.
        p.drawLine(mintaka.at, alnilam.at);
        p.drawLine(alnilam.at, alnitak.at);
    }
    // The fainter stars go first. The two brightest are drawn after with their glows, so those
    // glows are not covered.
    for (const StarAt* s : {&meissa, &bellatrix, &mintaka, &alnilam, &alnitak, &saiph})
        brightStar(c, s->at, s->size, s->col, true, 0.2);
    // Two small points in the sword, above and below the nebula glow.
    blob(c, sky(0.15, -4.8), 0.7, white, 1.0);
    blob(c, sky(0.16, -5.95), 0.8, white, 1.1);
    // the two brightest, with a wide glow of their own colour
    for (const StarAt* s : {&betelgeuse, &rigel}) {
        // The glow takes each star's own colour, at 1.6 times its size.
        glow(c, s->at, s->size * 1.6, s->col, 0.6, 1.3, 5.0);
        brightStar(c, s->at, s->size, s->col, true, 0.2);
    }
}

// ---- 37 Milky Way ---------------------------------------------------------------------------------
void milkyWay(Canvas& c)
{
    skyGradient(c, {{0.0, rgb(4, 6, 20)}, {0.7, rgb(10, 14, 40)}, {1.0, rgb(30, 30, 60)}});
    // (ux, uy) is a unit vector along the band. The band's axis passes through O.
    const double ux = 0.62, uy = -0.78;  // along the band, from lower left to upper right
    // O is near the bottom left, where the band enters the picture.
    const QPointF O(40, 130);
    c.add(QRectF(0, 0, S, S), [&](double x, double y) {
        double rx = x - O.x(), ry = y - O.y();
        // s is the distance along the band, and a the distance across it.
        double s = rx * ux + ry * uy;
        double a = -rx * uy + ry * ux;
        // The band is Gaussian across with width 20 px.
        double band = std::exp(-std::pow(a / 20.0, 2.0));
        double clumps = 0.55 + 0.6 * fbm2(x / 9, y / 9, 5, 371);
        // The band brightens by up to 2.2 times around s = 20, where its bright region lies.
        double coreK = 1.0 + 1.2 * std::exp(-std::pow((s - 20) / 35.0, 2.0));
        // The dark lane runs 2 px off the band's centre, bent by noise.
        double laneA = a - 2.0 - 5.0 * fbm2(x / 20, y / 20, 3, 372);
        // The lane darkens the band by up to 80%, with noise in its depth.
        double lane = 1.0 - 0.8 * std::exp(-std::pow(laneA / 4.5, 2.0)) * (0.6 + 0.5 * fbm2(x / 6, y / 6, 3, 373));
        double I = band * clumps * coreK * lane * 0.55;
        Col tint = mix(Col{0.75, 0.8, 1.0}, Col{1.0, 0.85, 0.65}, std::exp(-std::pow((s - 20) / 40.0, 2.0)));
        // max clips any negative product of the noise terms to black.
        return tint * std::max(0.0, I);
    });
    // crowds of faint stars inside the band
    Rng rng(374);
    // 700 candidate points. Each is kept with chance set by its distance from the band, so most
    // crowd inside it.
    for (int i = 0; i < 700; ++i) {
        double x = rng.uni() * S, y = rng.uni() * S;
        double rx = x - O.x(), ry = y - O.y();
        double a = -rx * uy + ry * ux;
        // keep is a Gaussian of width 22 px plus 0.12. It can exceed 1, so points near the middle
        // are always kept, and about 12% survive far from it.
        double keep = std::exp(-std::pow(a / 22.0, 2.0)) + 0.12;
        // This uni draw happens for every candidate, so the sequence does not depend on which
        // points are kept.
        if (rng.uni() > keep)
            continue;
        // Each kept point is a faint speck of random strength (0.3 to 1.0).
        blob(c, QPointF(x, y), 0.35, Col{1.0, 0.97, 0.92}, rng.range(0.3, 1.0));
    }
    // Brighter stars scattered over the whole sky, band or not.
    starfield(c, 375, 40, 0.9);
    {
        Paint p(c);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(3, 4, 8));
        QPainterPath hill;
        hill.moveTo(0, 128);
        hill.cubicTo(30, 116, 60, 118, 90, 128);
        hill.cubicTo(112, 134, 130, 130, 149, 126);
        hill.lineTo(149, 149);
        hill.lineTo(0, 149);
        hill.closeSubpath();
        p.drawPath(hill);
        // Four tiers per pine, each wider and lower than the last. There is no trunk.
        auto pine = [&](double x, double base, double hgt) {
            for (int i = 0; i < 4; ++i) {
                double top = base - hgt + i * hgt * 0.2;
                double w = hgt * (0.14 + 0.07 * i);
                QPolygonF t;
                t << QPointF(x, top) << QPointF(x - w, top + hgt * 0.38) << QPointF(x + w, top + hgt * 0.38);
                p.drawPolygon(t);
            }
        };
        pine(34, 121, 26);
        pine(44, 120, 18);
        pine(120, 131, 20);
        // a round tree
        p.drawRect(QRectF(84.5, 112, 2, 16));
        p.drawEllipse(QPointF(85.5, 108), 8, 7);
        p.drawEllipse(QPointF(80.5, 112), 5, 4.5);
        p.drawEllipse(QPointF(90.5, 112), 5, 4.5);
    }
}

// ---- 38 Nebula ------------------------------------------------------------------------------------
void nebula(Canvas& c)
{
    space(c, 3801, 70, 0.0);
    c.add(QRectF(0, 0, S, S), [](double x, double y) {
        // The domain is warped by low-frequency noise, so the gas flows instead of looking
        // gridded.
        double wx = x / 48 + 0.45 * fbm2(x / 60, y / 60, 3, 381);
        double wy = y / 48 + 0.45 * fbm2(x / 60 + 5, y / 60 + 5, 3, 382);
        double gas = fbm2(wx, wy, 6, 383);
        double dx = x - 78, dy = y - 72;
        // r2 is an elliptical falloff around (78, 72), with y weighted 1.3.
        double r2 = (dx * dx + dy * dy * 1.3) / (2 * 62.0 * 62.0);
        // Cloud takes the noise plus an offset falling with r2, so the cloud thins and breaks up
        // toward the edges.
        double cloud = smoothstep(-0.35, 0.55, gas + 0.55 - r2 * 0.9) * std::exp(-r2 * 0.6);
        // inner is a Gaussian of width 24 px around the same centre. It drives the teal and the
        // white core.
        double inner = std::exp(-(dx * dx + dy * dy) / (2 * 24.0 * 24.0));
        double o = fbm2(wx * 1.4 + 3, wy * 1.4 - 2, 5, 384);
        double s2 = fbm2(wx * 0.9 - 7, wy * 0.9, 4, 385);
        Col red{0.95, 0.22, 0.42}, teal{0.25, 0.85, 0.85}, gold{1.0, 0.7, 0.3};
        Col tint = mix(red, gold, smoothstep(0.0, 0.5, s2) * 0.6);
        // Teal appears only in the inner region, where a separate noise is positive.
        tint = mix(tint, teal, clamp01(inner * 1.3) * smoothstep(-0.3, 0.3, o));
        Col out = tint * (cloud * 1.2) + Col{0.9, 0.95, 1.0} * (inner * inner * cloud * 0.35);
        double dust = ridge3({wx * 2.2, wy * 2.2, 0.2}, 4, 386);
        // Where the ridge noise passes 0.62, dark dust cuts up to 85% of the light.
        out = out * (1.0 - 0.85 * smoothstep(0.62, 0.9, dust));
        return out;
    });
    // Stars are added after the gas, so they are not dimmed by the dust.
    starfield(c, 3802, 35, 1.0);
    brightStar(c, QPointF(80, 70), 2.4, Col{0.9, 0.95, 1.0}, true, 0.1);
    brightStar(c, QPointF(72, 80), 1.5, Col{0.9, 0.95, 1.0}, true, 0.1);
    brightStar(c, QPointF(90, 78), 1.3, Col{0.9, 0.95, 1.0}, true, 0.1);
    brightStar(c, QPointF(28, 120), 1.4, Col{1.0, 0.9, 0.8}, true, 0.1);
    brightStar(c, QPointF(124, 26), 1.3, Col{0.85, 0.9, 1.0}, true, 0.1);
}

// Pairs an object's display name with its drawing function.
struct Entry {
    const char* name;
    void (*draw)(Canvas&);
};

// The position in this array is the object number minus one. objectName, drawObject, the zsolar
// numbering in the tool's main and the contact sheet all depend on this order.
const std::array<Entry, kObjectCount> kObjects{{
    {"Gravity", gravity},
    {"Meteor", meteor},
    {"Asteroid", asteroid},
    {"Comet", comet},
    {"Mercury", mercury},
    {"Sun", sun},
    {"Venus", venus},
    {"Earth", earth},
    {"Earth's Atmosphere", atmosphere},
    {"Solar System (Ours)", solarSystemOurs},
    {"Earth's Moon", earthsMoon},
    {"Mars", mars},
    {"Jupiter", jupiter},
    {"Saturn", saturn},
    {"Uranus", uranus},
    {"Neptune", neptune},
    {"Pluto", pluto},
    {"Eclipse", eclipse},
    {"Space Travel", spaceTravel},
    {"Satellite", satellite},
    {"Moon", moons},
    {"Planet", planet},
    {"UFO", ufo},
    {"Brown Dwarf", brownDwarf},
    {"White Dwarf", whiteDwarf},
    {"Binary Star", binaryStar},
    {"Quasar", quasar},
    {"Main-sequence Star", mainSequenceStar},
    {"Black Hole", blackHole},
    {"Red Giant", redGiant},
    {"Neutron Star", neutronStar},
    {"Supernova", supernova},
    {"Universe", universe},
    {"Galaxy", galaxy},
    {"Solar System (General)", solarSystemGeneral},
    {"Constellation", constellation},
    {"Milky Way", milkyWay},
    {"Nebula", nebula},
}};

}  // namespace

// ---- the rocket, shared with the screens ----------------------------------------------------
void drawRocket(Canvas& c, QPointF base, double scale, double angleDeg, bool flame)
{
    // Local units: the nozzle sits at (0, 0), the nose tip at (0, -86).
    Paint p(c);
    // The transforms are applied in the order translate, rotate, scale, so angleDeg turns the
    // rocket about its nozzle and scale grows it from there.
    p.translate(base);
    p.rotate(angleDeg);
    p.scale(scale, scale);
    // The flame goes first, so the nozzle and fins drawn after cover its top.
    if (flame) {
        QPainterPath outer;
        outer.moveTo(-9, 4);
        outer.cubicTo(-11, 14, -6, 26, 0, 36);
        outer.cubicTo(6, 26, 11, 14, 9, 4);
        outer.closeSubpath();
        QLinearGradient og(0, 4, 0, 36);
        og.setColorAt(0, QColor(255, 200, 80, 255));
        og.setColorAt(0.6, QColor(255, 110, 30, 220));
        og.setColorAt(1, QColor(255, 60, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(og);
        p.drawPath(outer);
        QPainterPath inner;
        inner.moveTo(-5, 4);
        inner.cubicTo(-6, 11, -3, 18, 0, 24);
        inner.cubicTo(3, 18, 6, 11, 5, 4);
        inner.closeSubpath();
        QLinearGradient ig(0, 4, 0, 24);
        ig.setColorAt(0, QColor(255, 255, 240));
        ig.setColorAt(1, QColor(255, 230, 120, 0));
        p.setBrush(ig);
        p.drawPath(inner);
    }
    // fins
    QPainterPath finL;
    // The fins are mirror images, built from the same points with the x signs flipped.
    finL.moveTo(-11, -26);
    finL.cubicTo(-20, -18, -24, -6, -23, 4);
    finL.lineTo(-11, -3);
    finL.closeSubpath();
    QPainterPath finR;
    finR.moveTo(11, -26);
    finR.cubicTo(20, -18, 24, -6, 23, 4);
    finR.lineTo(11, -3);
    finR.closeSubpath();
    QLinearGradient fg(-24, 0, 24, 0);
    fg.setColorAt(0, QColor(150, 20, 25));
    fg.setColorAt(0.5, QColor(235, 55, 50));
    fg.setColorAt(1, QColor(140, 15, 20));
    p.setPen(QPen(QColor(70, 10, 15), 0.8));
    p.setBrush(fg);
    p.drawPath(finL);
    p.drawPath(finR);
    // nozzle
    QPolygonF noz;
    noz << QPointF(-6, -2) << QPointF(6, -2) << QPointF(8, 5) << QPointF(-8, 5);
    p.setBrush(QColor(70, 72, 84));
    p.setPen(QPen(QColor(30, 30, 40), 0.8));
    p.drawPolygon(noz);
    // body
    QPainterPath body;
    // The body runs from the nose tip down to just above the nozzle, with rounded bottom corners.
    body.moveTo(0, -86);
    body.cubicTo(8, -76, 12, -62, 12, -48);
    body.lineTo(12, -6);
    body.quadTo(12, -1, 7, -1);
    body.lineTo(-7, -1);
    body.quadTo(-12, -1, -12, -6);
    body.lineTo(-12, -48);
    body.cubicTo(-12, -62, -8, -76, 0, -86);
    QLinearGradient bg(-12, 0, 12, 0);
    bg.setColorAt(0, QColor(170, 175, 190));
    bg.setColorAt(0.35, QColor(255, 255, 255));
    bg.setColorAt(1, QColor(120, 125, 145));
    p.setPen(QPen(QColor(60, 62, 80), 0.9));
    p.setBrush(bg);
    p.drawPath(body);
    // red nose cone
    QPainterPath nose;
    nose.moveTo(0, -86);
    nose.cubicTo(6, -79, 9.5, -70, 10.6, -62);
    nose.quadTo(0, -59, -10.6, -62);
    nose.cubicTo(-9.5, -70, -6, -79, 0, -86);
    // The red fin gradient fg is reused for the nose, the band and the centre fin, so all the red
    // parts match.
    p.setBrush(fg);
    p.setPen(QPen(QColor(70, 10, 15), 0.8));
    p.drawPath(nose);
    // band
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    // A 4 px red band near the bottom of the body.
    p.drawRect(QRectF(-12, -17, 24, 4));
    // window
    QRadialGradient wg(QPointF(-1.5, -45.5), 7);
    // The highlight is off-centre, up and left of the window's centre at (0, -43), so the glass
    // looks curved.
    wg.setColorAt(0, QColor(200, 240, 255));
    wg.setColorAt(0.5, QColor(60, 150, 230));
    wg.setColorAt(1, QColor(20, 50, 120));
    p.setPen(QPen(QColor(110, 115, 135), 2.0));
    p.setBrush(wg);
    p.drawEllipse(QPointF(0, -43), 6, 6);
    // centre fin, seen edge on
    p.setPen(QPen(QColor(70, 10, 15), 0.8));
    p.setBrush(fg);
    // The centre fin goes last, so it crosses over the band.
    p.drawRect(QRectF(-1.6, -22, 3.2, 26));
}

const char* objectName(int number)
{
    // A number outside 1 to kObjectCount gives an empty name instead of an out-of-range read.
    if (number < 1 || number > kObjectCount)
        return "";
    return kObjects[size_t(number - 1)].name;
}

QImage drawObject(int number)
{
    // The canvas is always the object picture size, whatever the number.
    Canvas c(kObjectSize, kObjectSize, 3);
    // An out-of-range number draws nothing, so the canvas is returned as it was made.
    if (number >= 1 && number <= kObjectCount)
        kObjects[size_t(number - 1)].draw(c);
    return c.result();
}

}  // namespace pics
