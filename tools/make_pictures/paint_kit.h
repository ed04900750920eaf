// Small painting kit shared by all of Skylore's pictures: a fixed-seed random
// generator, gradient noise, a supersampled canvas, glows, star fields and a
// per-pixel sphere renderer (planets, stars, rings).
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pics {

constexpr double kPi = 3.14159265358979323846;

// xorshift64* : the same numbers on every machine and every run.
class Rng {
public:
    explicit Rng(uint64_t seed);
    uint64_t next();
    double uni();                       // [0, 1)
    double range(double a, double b);   // [a, b)
    int irange(int a, int b);           // [a, b]
    double gauss();                     // mean 0, deviation 1
private:
    uint64_t s_;
};

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double len(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 norm(V3 a) { double l = len(a); return l > 0 ? a * (1.0 / l) : a; }

// A colour with channels in 0..1 (values above 1 are clipped when stored).
struct Col {
    double r = 0, g = 0, b = 0;
};
inline Col operator+(Col a, Col b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Col operator-(Col a, Col b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Col operator*(Col a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Col operator*(Col a, Col b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Col rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
inline Col mix(Col a, Col b, double t) { return a + (b - a) * t; }
inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double mixd(double a, double b, double t) { return a + (b - a) * t; }
double smoothstep(double e0, double e1, double x);
QColor qc(Col c, double alpha = 1.0);
// Picks a colour from a ramp of (position, colour) stops, positions rising.
Col ramp(std::initializer_list<std::pair<double, Col>> stops, double t);

// Gradient noise in about [-1, 1] and fractal sums of it.
double noise3(double x, double y, double z, uint32_t seed);
double fbm3(V3 p, int octaves, uint32_t seed, double gain = 0.5);
double fbm2(double x, double y, int octaves, uint32_t seed, double gain = 0.5);
double ridge3(V3 p, int octaves, uint32_t seed);  // 0..1, sharp ridges

// A picture drawn at `ss` times its size and boxed down at the end, so every
// edge, line and per-pixel effect is smooth. Coordinates are always given in
// final (logical) pixels.
class Canvas {
public:
    Canvas(int w, int h, int ss = 3, bool alpha = false);
    int w, h, ss;
    bool alpha;
    QImage img;

    // Rewrites every (super)pixel whose centre lies in `area`; f gets the
    // logical centre and the current colour. Opaque canvases only.
    void shade(const QRectF& area, const std::function<void(double, double, Col&)>& f);
    void shadeAll(const std::function<void(double, double, Col&)>& f);
    // Adds light: f returns the colour to add at a logical point.
    void add(const QRectF& area, const std::function<Col(double, double)>& f);
    QImage result() const;
};

// A QPainter on a canvas, already scaled to logical pixels and antialiased.
class Paint : public QPainter {
public:
    explicit Paint(Canvas& c);
};

// ---- light and stars -------------------------------------------------------
// Soft round glow: strength * (1 / (1 + (d/radius)^2))^power, fading to zero
// at `reach` radii.
void glow(Canvas& c, QPointF at, double radius, Col col, double strength = 1.0,
          double power = 1.5, double reach = 6.0);
// Gaussian blob of light.
void blob(Canvas& c, QPointF at, double radius, Col col, double strength = 1.0);
// Thin rays of light ("diffraction spikes"), n of them starting at `angle`.
void spikes(Canvas& c, QPointF at, double length, double width, Col col,
            double strength, double angle = 0.0, int n = 4);
// A bright star: core, glow and optional spikes.
void brightStar(Canvas& c, QPointF at, double size, Col col, bool withSpikes = true,
                double angle = 0.0);
// Scattered background stars. brightness scales all of them.
void starfield(Canvas& c, uint32_t seed, int count, double brightness = 1.0,
               QRectF area = QRectF());
// Vertical gradient fill.
void skyGradient(Canvas& c, std::initializer_list<std::pair<double, Col>> stops);
// Faint coloured gas over the whole canvas (additive).
void nebulaWash(Canvas& c, uint32_t seed, double scale, double strength, Col a, Col b);

// ---- spheres ---------------------------------------------------------------
struct Surf {
    Col albedo{0.5, 0.5, 0.5};
    double height = 0;   // in units of the radius; shaded through `bump`
    double gloss = 0;    // shine (oceans)
    Col selfLight{0, 0, 0};   // light of its own
};
// q: unit vector on the body, q.y pointing to its north pole.
using SurfaceFn = std::function<Surf(const V3& q)>;

struct Ring {
    double inner = 1.3, outer = 2.2;  // in planet radii
    // colour and opacity at a distance from the centre (planet radii)
    std::function<void(double rad, Col& col, double& opacity)> fn;
};

struct Sphere {
    double cx = 74.5, cy = 74.5, r = 50;
    double tilt = 0;      // turn of the pole in the picture (radians, clockwise)
    double incline = 0.3; // pole leaning towards the viewer (radians)
    double spin = 0;      // turn about the pole (radians)
    V3 light{-0.6, -0.45, 0.65};  // towards the lamp; y points down the picture
    double ambient = 0.03;
    double bump = 0;
    double soft = 0.08;   // terminator softness
    double oblate = 1.0;  // polar / equatorial radius
    bool emissive = false;
    double limb = 0.6;    // limb darkening of emissive bodies
    Col atmo{0, 0, 0};
    double atmoRim = 0;   // glow along the edge inside the disc
    double halo = 0;      // glow outside the disc, in radii
    double haloStrength = 0.6;
    const Ring* ring = nullptr;
};
void drawSphere(Canvas& c, const Sphere& s, const SurfaceFn& surf);

// Crater field on a sphere: adds height and brightens fresh rims.
struct Crater {
    V3 at;
    double size;   // angular radius
    double depth;
    double fresh;  // 0..1: rays and bright floor
};
std::vector<Crater> makeCraters(uint32_t seed, int count, double minSize, double maxSize);
// Returns height; `bright` is raised by fresh craters.
double craterHeight(const std::vector<Crater>& cr, const V3& q, double& bright);

V3 fromLatLon(double latDeg, double lonDeg);

}  // namespace pics
