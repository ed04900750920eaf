/*
 * Builds procedural pictures on a supersampled canvas: a seeded random generator, colour ramps,
 * gradient noise and fractal sums, additive light sprites (glows, blobs, spikes, stars), sky and
 * nebula fills, and a per-pixel sphere renderer with halo, ring, bumps and craters. Every drawing
 * routine works through Canvas::shade or Canvas::add, which visit supersampled pixels in logical
 * coordinates and write the colour back in place; QPainter drawing goes through Paint, which
 * scales to the same logical units. Canvas::result box-filters the supersampled image down to the
 * final size, so it is called after all drawing.
 */
#include "paint_kit.h"

#include <algorithm>
#include <vector>

namespace pics {

// ---- random numbers ----------------------------------------------------------
Rng::Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
    // A zero state would stay zero forever under the shift-xor steps in next(), so it is replaced
    // with 1.
    if (s_ == 0)
        s_ = 1;
    // Two discarded outputs stir the freshly mixed seed before the first value is handed out.
    next();
    next();
}

// Xorshift state update followed by a multiply of the output; the state itself is never
// multiplied, only the returned value.
uint64_t Rng::next()
{
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 0x2545F4914F6CDD1Dull;
}

// Keeps the top 53 bits and scales them into [0, 1); 1.0 itself is never returned.
double Rng::uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double a, double b) { return a + (b - a) * uni(); }
// Inclusive on both ends: irange(1, 6) takes next() modulo 6 and adds 1, giving 1 to 6.
int Rng::irange(int a, int b) { return a + int(next() % uint64_t(b - a + 1)); }

double Rng::gauss()
{
    // Box-Muller transform; u is kept at or above 1e-12 so log(u) stays finite when uni() returns
    // 0.
    double u = std::max(uni(), 1e-12), v = uni();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * v);
}

// ---- colour helpers --------------------------------------------------------------
double smoothstep(double e0, double e1, double x)
{
    // t is clamped, so x below e0 gives 0 and above e1 gives 1; between them the cubic eases in
    // and out.
    double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

QColor qc(Col c, double alpha)
{
    return QColor::fromRgbF(float(clamp01(c.r)), float(clamp01(c.g)), float(clamp01(c.b)),
                            float(clamp01(alpha)));
}

// stops must be non-empty and sorted by ascending position, since the first entry is read
// unconditionally and the scan stops at the first stop at or past t. Example with stops {0:A,
// 0.5:B, 1:C} and t = 0.75: the loop stops at 1:C, k = (0.75 - 0.5) / 0.5 = 0.5, giving the
// midpoint of B and C.
Col ramp(std::initializer_list<std::pair<double, Col>> stops, double t)
{
    const auto* first = stops.begin();
    if (t <= first->first)
        return first->second;
    for (const auto* it = first + 1; it != stops.end(); ++it) {
        if (t <= it->first) {
            const auto* prev = it - 1;
            double k = (t - prev->first) / (it->first - prev->first);
            return mix(prev->second, it->second, k);
        }
    }
    // t beyond the last stop holds its colour.
    return (stops.end() - 1)->second;
}

// ---- noise ---------------------------------------------------------------------------
static inline uint32_t hashLattice(int x, int y, int z, uint32_t seed)
{
    // Mixes the lattice coordinates and seed into one 32-bit value, then the shift-multiply rounds
    // spread every input bit so neighbouring cells get unrelated gradients.
    uint32_t h = seed * 0x27d4eb2du ^ uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u
                 ^ uint32_t(z) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

static inline double gradDot(uint32_t h, double x, double y, double z)
{
    // The low four bits pick one of sixteen gradient directions and return its dot product with
    // the offset from the lattice corner.
    switch (h & 15u) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x + z;
    case 5: return -x + z;
    case 6: return x - z;
    case 7: return -x - z;
    case 8: return y + z;
    case 9: return -y + z;
    case 10: return y - z;
    case 11: return -y - z;
    case 12: return x + y;
    case 13: return -x + y;
    case 14: return -y + z;
    default: return -y - z;
    }
}

// Quintic ease with zero first and second derivatives at 0 and 1, so the blended noise has no
// visible creases at cell borders.
static inline double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Gradient noise: each of the eight cube corners contributes its gradient dotted with the offset
// to the sample, and the results are blended trilinearly with faded weights. At integer
// coordinates every offset to the own corner is zero, so the value there is 0.
double noise3(double x, double y, double z, uint32_t seed)
{
    double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    // Integer cell coordinates come from floor, not truncation, so negative inputs land in the
    // correct cell.
    int ix = int(fx), iy = int(fy), iz = int(fz);
    x -= fx;
    y -= fy;
    z -= fz;
    double u = fade(x), v = fade(y), w = fade(z);
    auto g = [&](int dx, int dy, int dz) {
        return gradDot(hashLattice(ix + dx, iy + dy, iz + dz, seed), x - dx, y - dy, z - dz);
    };
    double x00 = mixd(g(0, 0, 0), g(1, 0, 0), u);
    double x10 = mixd(g(0, 1, 0), g(1, 1, 0), u);
    double x01 = mixd(g(0, 0, 1), g(1, 0, 1), u);
    double x11 = mixd(g(0, 1, 1), g(1, 1, 1), u);
    return mixd(mixd(x00, x10, v), mixd(x01, x11, v), w);
}

// Octaves double roughly in frequency (2.03 rather than 2 keeps lattices from lining up) and scale
// in amplitude by gain; each uses its own seed. Dividing by the summed amplitudes keeps the scale
// independent of octave count, and the 1.6 factor widens the typical spread.
double fbm3(V3 p, int octaves, uint32_t seed, double gain)
{
    double sum = 0, amp = 1, norm = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise3(p.x * f, p.y * f, p.z * f, seed + uint32_t(i) * 1013u);
        norm += amp;
        amp *= gain;
        f *= 2.03;
    }
    return sum / norm * 1.6;
}

double fbm2(double x, double y, int octaves, uint32_t seed, double gain)
{
    // Two-dimensional noise is a slice of the 3D field at a fixed z.
    return fbm3({x, y, 0.37}, octaves, seed, gain);
}

double ridge3(V3 p, int octaves, uint32_t seed)
{
    double sum = 0, amp = 1, norm = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        // Folding |noise| gives sharp crests where the noise crosses zero; squaring below narrows
        // them further.
        double n = 1.0 - std::fabs(noise3(p.x * f, p.y * f, p.z * f, seed + uint32_t(i) * 7919u));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5;
        f *= 2.03;
    }
    return sum / norm;
}

// ---- canvas ------------------------------------------------------------------------
Canvas::Canvas(int w_, int h_, int ss_, bool alpha_)
    : w(w_), h(h_), ss(ss_), alpha(alpha_),
      img(w_ * ss_, h_ * ss_, alpha_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
{
    // Alpha canvases start fully transparent, opaque ones black.
    img.fill(alpha ? Qt::transparent : Qt::black);
}

// Visits every supersampled pixel whose area meets the logical rectangle, clipped to the image,
// and hands the callback the pixel centre in logical units plus its current colour to modify in
// place. Example with ss = 3 and area.left() = 10.2: x0 = floor(30.6) = 30.
void Canvas::shade(const QRectF& area, const std::function<void(double, double, Col&)>& f)
{
    int x0 = std::max(0, int(std::floor(area.left() * ss)));
    int x1 = std::min(img.width(), int(std::ceil(area.right() * ss)));
    int y0 = std::max(0, int(std::floor(area.top() * ss)));
    int y1 = std::min(img.height(), int(std::ceil(area.bottom() * ss)));
    for (int py = y0; py < y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        double y = (py + 0.5) / ss;
        for (int px = x0; px < x1; ++px) {
            double x = (px + 0.5) / ss;
            QRgb p = line[px];
            Col c = rgb(qRed(p), qGreen(p), qBlue(p));
            f(x, y, c);
            // qRgb sets alpha to 255, so shaded pixels become opaque even on an alpha canvas;
            // values are clamped and rounded to 0..255.
            line[px] = qRgb(int(clamp01(c.r) * 255 + 0.5), int(clamp01(c.g) * 255 + 0.5),
                            int(clamp01(c.b) * 255 + 0.5));
        }
    }
}

void Canvas::shadeAll(const std::function<void(double, double, Col&)>& f)
{
    shade(QRectF(0, 0, w, h), f);
}

void Canvas::add(const QRectF& area, const std::function<Col(double, double)>& f)
{
    // Additive: the callback's colour is summed onto what is already there, so light sources
    // accumulate.
    shade(area, [&](double x, double y, Col& c) { c = c + f(x, y); });
}

// Averages each ss-by-ss block into one output pixel; the n / 2 term rounds to nearest. With ss =
// 2, n = 4 and channel sum 1021 gives (1021 + 2) / 4 = 255.
QImage Canvas::result() const
{
    QImage out(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int n = ss * ss;
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(y * ss + sy));
                for (int sx = 0; sx < ss; ++sx) {
                    QRgb p = src[x * ss + sx];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    a += qAlpha(p);
                }
            }
            // Opaque canvases are a plain average of the channels.
            if (!alpha) {
                dst[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
            } else if (a == 0) {
                // A fully transparent block yields transparent black instead of dividing by zero.
                dst[x] = qRgba(0, 0, 0, 0);
            } else {
                // premultiplied sums: divide by alpha sum to get plain colour
                int al = (a + n / 2) / n;
                // Dividing premultiplied sums by the alpha sum gives an alpha-weighted average
                // colour; min(255) guards rounding overshoot.
                dst[x] = qRgba(std::min(255, (r * 255 + a / 2) / a), std::min(255, (g * 255 + a / 2) / a),
                               std::min(255, (b * 255 + a / 2) / a), al);
            }
        }
    }
    return out;
}

// Draws straight onto the supersampled image, and the scale lets callers use logical coordinates
// like the rest of the canvas.
Paint::Paint(Canvas& c) : QPainter(&c.img)
{
    scale(c.ss, c.ss);
    setRenderHint(QPainter::Antialiasing, true);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// ---- light -----------------------------------------------------------------------------
void glow(Canvas& c, QPointF at, double radius, Col col, double strength, double power,
          double reach)
{
    // Work is confined to a square of half-size R = radius * reach; outside the circle of radius R
    // nothing is added.
    double R = radius * reach;
    c.add(QRectF(at.x() - R, at.y() - R, 2 * R, 2 * R), [&](double x, double y) {
        double dx = x - at.x(), dy = y - at.y();
        double d = std::sqrt(dx * dx + dy * dy);
        if (d >= R)
            return Col{};
        // Falloff is 1 / (1 + (d/radius)^2), so at d = radius k = 0.5; raising it to power
        // sharpens or softens it, and the (1 - d/R)^2 factor brings it to exactly zero at R with
        // no hard edge.
        double k = 1.0 / (1.0 + (d / radius) * (d / radius));
        double f = 1.0 - d / R;
        return col * (strength * std::pow(k, power) * f * f);
    });
}

void blob(Canvas& c, QPointF at, double radius, Col col, double strength)
{
    // Gaussian brightness; at 3.5 radii exp(-12.25) is negligible, so the bounding square stops
    // there.
    double R = radius * 3.5;
    c.add(QRectF(at.x() - R, at.y() - R, 2 * R, 2 * R), [&](double x, double y) {
        double dx = x - at.x(), dy = y - at.y();
        double d2 = (dx * dx + dy * dy) / (radius * radius);
        return col * (strength * std::exp(-d2));
    });
}

void spikes(Canvas& c, QPointF at, double length, double width, Col col, double strength,
            double angle, int n)
{
    c.add(QRectF(at.x() - length, at.y() - length, 2 * length, 2 * length),
          [&](double x, double y) {
              double dx = x - at.x(), dy = y - at.y();
              double sum = 0;
              for (int i = 0; i < n; ++i) {
                  // Lines are spaced by pi / n and measured with |along|, so each line extends
                  // both ways; n = 2 gives a cross at angle and angle + 90 degrees.
                  double a = angle + kPi * i / n;
                  double ux = std::cos(a), uy = std::sin(a);
                  double along = std::fabs(dx * ux + dy * uy);
                  double across = std::fabs(-dx * uy + dy * ux);
                  if (along >= length)
                      continue;
                  double t = 1.0 - along / length;
                  // The spike is full width at the centre and narrows to 35 % at its tip, while
                  // brightness falls as t squared.
                  double wd = width * (0.35 + 0.65 * t);
                  sum += std::exp(-(across * across) / (wd * wd)) * t * t;
              }
              return col * (strength * sum);
          });
}

void brightStar(Canvas& c, QPointF at, double size, Col col, bool withSpikes, double angle)
{
    // Layers a wide soft glow, a whitened core blob and optionally a two-line spike cross, all
    // sized from size.
    glow(c, at, size * 1.2, col, 0.55, 1.2, 7.0);
    blob(c, at, size * 0.55, mix(col, Col{1, 1, 1}, 0.7), 1.6);
    if (withSpikes)
        spikes(c, at, size * 6.0, size * 0.22, mix(col, Col{1, 1, 1}, 0.4), 0.9, angle, 2);
}

void starfield(Canvas& c, uint32_t seed, int count, double brightness, QRectF area)
{
    // A null rectangle means the whole canvas.
    if (area.isNull())
        area = QRectF(0, 0, c.w, c.h);
    // Positions, brightness and tint all come from one seeded sequence, so the same seed redraws
    // the same field.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = area.left() + rng.uni() * area.width();
        double y = area.top() + rng.uni() * area.height();
        // Raising uniform values to 2.4 skews stars dim; b > 0.75 needs uni above about 0.887
        // (about 11 % of stars) and b > 0.9 above about 0.957 (about 4 %).
        double b = std::pow(rng.uni(), 2.4);
        double pick = rng.uni();
        // Tints are chosen with shares of 15 %, 25 %, 15 % and the remaining 45 % white.
        Col tint = pick < 0.15   ? Col{1.0, 0.82, 0.62}
                   : pick < 0.4  ? Col{0.74, 0.84, 1.0}
                   : pick < 0.55 ? Col{1.0, 0.96, 0.82}
                                 : Col{1.0, 1.0, 1.0};
        double s = (0.30 + 0.45 * b);
        blob(c, QPointF(x, y), s, tint, brightness * (0.35 + 1.3 * b));
        if (b > 0.75) {
            glow(c, QPointF(x, y), 0.9, tint, brightness * 0.25 * b, 1.3, 5.0);
            if (b > 0.9)
                spikes(c, QPointF(x, y), 4.5, 0.28, tint, brightness * 0.5, 0.0, 2);
        }
    }
}

void skyGradient(Canvas& c, std::initializer_list<std::pair<double, Col>> stops)
{
    // Replaces every pixel with a vertical ramp; stop positions are fractions of the canvas
    // height.
    c.shadeAll([&](double, double y, Col& col) { col = ramp(stops, y / c.h); });
}

void nebulaWash(Canvas& c, uint32_t seed, double scale, double strength, Col a, Col b)
{
    c.add(QRectF(0, 0, c.w, c.h), [&](double x, double y) {
        // v sets where gas appears and v2, at a different scale and offset, sets the colour mix
        // between a and b.
        double v = fbm2(x / scale, y / scale, 5, seed);
        double v2 = fbm2(x / scale * 0.7 + 9.1, y / scale * 0.7 - 3.3, 4, seed + 17);
        // Density below -0.15 adds nothing; squaring k keeps thin regions faint.
        double k = smoothstep(-0.15, 0.75, v);
        return mix(a, b, smoothstep(-0.5, 0.5, v2)) * (k * k * strength);
    });
}

// ---- spheres ---------------------------------------------------------------------------
V3 fromLatLon(double latDeg, double lonDeg)
{
    // Unit vector with latitude on y and longitude 0 on +z: (0, 0) gives (0, 0, 1) and latitude 90
    // gives (0, 1, 0).
    double la = latDeg * kPi / 180, lo = lonDeg * kPi / 180;
    return {std::cos(la) * std::sin(lo), std::sin(la), std::cos(la) * std::cos(lo)};
}

static V3 cross(V3 a, V3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void drawSphere(Canvas& c, const Sphere& s, const SurfaceFn& surf)
{
    // The scanned box grows to cover the halo or the ring's outer radius (both in sphere radii),
    // plus two logical pixels of margin.
    double extra = std::max(s.halo, s.ring ? s.ring->outer - 1.0 : 0.0);
    double ext = s.r * (1.0 + extra) + 2.0;
    int x0 = std::max(0, int(std::floor((s.cx - ext) * c.ss)));
    int x1 = std::min(c.img.width(), int(std::ceil((s.cx + ext) * c.ss)));
    int y0 = std::max(0, int(std::floor((s.cy - ext) * c.ss)));
    int y1 = std::min(c.img.height(), int(std::ceil((s.cy + ext) * c.ss)));
    if (x1 <= x0 || y1 <= y0)
        return;
    const int W = x1 - x0, H = y1 - y0;

    // Tilt rotates the body in the screen plane; incline tips its pole towards or away from the
    // viewer. E, N and F are the body's east, north and forward axes in screen space.
    const double ct = std::cos(s.tilt), st = std::sin(s.tilt);
    const double ci = std::cos(s.incline), si = std::sin(s.incline);
    auto rot = [&](V3 v) { return V3{v.x * ct - v.y * st, v.x * st + v.y * ct, v.z}; };
    const V3 E = rot({1, 0, 0}), N = rot({0, -ci, si}), F = rot({0, si, ci});
    const double cs = std::cos(s.spin), sn = std::sin(s.spin);
    const V3 L = norm(s.light);

    struct Px {
        V3 n;
        double cov = 0, d = 0;
        Surf sf;
        bool in = false;
    };
    // The first pass stores per-sample geometry and surface results because the second pass needs
    // neighbouring heights for bump gradients, which are unknown until every sample has been
    // evaluated.
    std::vector<Px> buf(size_t(W) * H);
    std::vector<float> hb(size_t(W) * H, 0.0f);

    for (int py = 0; py < H; ++py) {
        double y = (y0 + py + 0.5) / c.ss;
        for (int px = 0; px < W; ++px) {
            double x = (x0 + px + 0.5) / c.ss;
            double dx = (x - s.cx) / s.r, dy = (y - s.cy) / s.r;
            // Samples are rotated into the body frame and v is divided by oblate, so d = 1 marks
            // the flattened outline.
            double u = dx * ct + dy * st, v = (-dx * st + dy * ct) / s.oblate;
            double d = std::sqrt(u * u + v * v);
            Px& p = buf[size_t(py) * W + px];
            p.d = d;
            // Antialiased edge: coverage runs from 0 to 1 across one supersampled pixel. With r =
            // 10 and ss = 2, d = 1 gives 0.5 and d = 0.975 gives 1.0.
            p.cov = clamp01((1.0 - d) * s.r * c.ss + 0.5);
            if (p.cov <= 0)
                continue;
            p.in = true;
            double uu = u, vv = v;
            // Partly covered samples just outside the outline are pulled back inside so nz stays
            // real and they still get a normal and surface.
            if (d > 0.9999) {
                uu = u / d * 0.9999;
                vv = v / d * 0.9999;
            }
            double nz = std::sqrt(std::max(0.0, 1.0 - uu * uu - vv * vv));
            V3 n{uu * ct - vv * st, uu * st + vv * ct, nz};
            p.n = n;
            // Projects the normal onto the body axes, then spin turns it around the north axis
            // before the surface callback sees it.
            V3 q{dot(n, E), dot(n, N), dot(n, F)};
            V3 qs{q.x * cs + q.z * sn, q.y, -q.x * sn + q.z * cs};
            p.sf = surf(qs);
            hb[size_t(py) * W + px] = float(p.sf.height);
        }
    }

    // Intersects the line of sight through the sample with the ring plane through the centre (N
    // dot point = 0) to get its depth zr and radius. An edge-on ring, with N.z near zero, is
    // treated as never hit.
    auto ringAt = [&](double dx, double dy, double& zr, double& rad) -> bool {
        if (!s.ring || std::fabs(N.z) < 1e-4)
            return false;
        zr = -(N.x * dx + N.y * dy) / N.z;
        rad = std::sqrt(dx * dx + dy * dy + zr * zr);
        return rad >= s.ring->inner && rad <= s.ring->outer;
    };

    for (int py = 0; py < H; ++py) {
        auto* line = reinterpret_cast<QRgb*>(c.img.scanLine(y0 + py));
        double y = (y0 + py + 0.5) / c.ss;
        for (int px = 0; px < W; ++px) {
            double x = (x0 + px + 0.5) / c.ss;
            const Px& p = buf[size_t(py) * W + px];
            QRgb old = line[x0 + px];
            Col col = rgb(qRed(old), qGreen(old), qBlue(old));
            double dx = (x - s.cx) / s.r, dy = (y - s.cy) / s.r;

            // halo outside the disc
            if (s.halo > 0 && p.d > 0.98 && p.d < 1.0 + s.halo) {
                double t = (p.d - 1.0) / s.halo;
                double k = std::pow(clamp01(1.0 - t), 2.2) * smoothstep(-0.02, 0.03, p.d - 1.0 + 0.02);
                double lit = 1.0;
                if (!s.emissive) {
                    // Non-emissive halos are lit from the light direction, using an outward vector
                    // tipped slightly towards the viewer.
                    V3 rd = norm(V3{dx, dy, 0.15});
                    lit = smoothstep(-0.35, 0.6, dot(rd, L));
                }
                col = col + s.atmo * (k * lit * s.haloStrength);
            }

            double zr = 0, rad = 0;
            bool ringHit = ringAt(dx, dy, zr, rad);
            Col rc;
            double rop = 0;
            if (ringHit) {
                s.ring->fn(rad, rc, rop);
                V3 P{dx, dy, zr};
                double pl = dot(P, L);
                V3 proj = P - L * pl;
                // Ring points on the far side from the light whose distance from the light axis
                // through the centre is under one radius lie in the planet's shadow.
                double shadow = (pl < 0 && len(proj) < 1.0) ? 0.12 : 1.0;
                double lit = 0.35 + 0.65 * std::sqrt(std::fabs(dot(N, L)));
                rc = rc * (lit * shadow);
            }
            // The ring is drawn in front where there is no disc or where its depth exceeds the
            // sphere's surface depth; the rest goes beneath the planet so the order is back ring,
            // planet, front ring.
            bool ringFront = ringHit && (!p.in || zr > p.n.z);
            if (ringHit && !ringFront)
                col = mix(col, rc, rop);

            if (p.in) {
                Col sc;
                if (s.emissive) {
                    double nz = p.n.z;
                    // Limb darkening: at the disc centre nz = 1 and the factor is 1; towards the
                    // edge it falls to 1 - limb.
                    sc = p.sf.albedo * (1.0 - s.limb * (1.0 - std::pow(nz, 0.55))) + p.sf.selfLight;
                } else {
                    // bumps from the height field
                    auto H_ = [&](int ix, int iy) {
                        // Neighbours are clamped to the buffer; samples outside the disc keep
                        // height 0, so the rim sees a slope towards them.
                        ix = std::clamp(ix, 0, W - 1);
                        iy = std::clamp(iy, 0, H - 1);
                        return double(hb[size_t(iy) * W + ix]);
                    };
                    V3 n = p.n;
                    if (s.bump != 0) {
                        // Central differences of the height field, scaled by ss * 0.5 * r to give
                        // slope per sphere radius rather than per sample.
                        double gx = (H_(px + 1, py) - H_(px - 1, py)) * c.ss * 0.5 * s.r;
                        double gy = (H_(px, py + 1) - H_(px, py - 1)) * c.ss * 0.5 * s.r;
                        n = norm(V3{n.x - s.bump * gx, n.y - s.bump * gy, n.z});
                    }
                    double lam = dot(n, L);
                    double base = dot(p.n, L);
                    // soft wraps lighting past the terminator; the smoothstep on the unbumped
                    // normal keeps bumps from lighting the night side.
                    double diff = std::max(0.0, (lam + s.soft) / (1.0 + s.soft));
                    diff *= smoothstep(-0.18, 0.06, base);
                    // shadow of the ring on the planet
                    if (s.ring) {
                        double nl = dot(N, L);
                        if (std::fabs(nl) > 1e-4) {
                            // Follows the ray from the surface point towards the light to the ring
                            // plane; t > 0 means the ring lies between point and light.
                            double t = -dot(N, p.n) / nl;
                            if (t > 0) {
                                V3 Q = p.n + L * t;
                                double rq = len(Q);
                                if (rq >= s.ring->inner && rq <= s.ring->outer) {
                                    Col dummy;
                                    double op = 0;
                                    s.ring->fn(rq, dummy, op);
                                    diff *= 1.0 - 0.75 * op;
                                }
                            }
                        }
                    }
                    sc = p.sf.albedo * (s.ambient + (1.0 - s.ambient) * diff) + p.sf.selfLight;
                    if (p.sf.gloss > 0) {
                        V3 hv = norm(L + V3{0, 0, 1});
                        // Blinn-style highlight with the viewer along +z and exponent 60; gloss
                        // scales it.
                        double sp = std::pow(std::max(0.0, dot(n, hv)), 60.0) * p.sf.gloss;
                        sc = sc + Col{1.0, 0.97, 0.9} * (sp * smoothstep(0.0, 0.2, base));
                    }
                    if (s.atmoRim > 0) {
                        // Atmosphere brightens towards the limb, where p.n.z approaches 0, and
                        // only on the lit side.
                        double rim = std::pow(1.0 - p.n.z, 2.5) * s.atmoRim;
                        sc = sc + s.atmo * (rim * smoothstep(-0.3, 0.45, base));
                    }
                }
                // Coverage blends the planet over whatever was drawn before, softening the
                // outline.
                col = mix(col, sc, p.cov);
            }
            if (ringFront)
                col = mix(col, rc, rop);
            line[x0 + px] = qRgb(int(clamp01(col.r) * 255 + 0.5), int(clamp01(col.g) * 255 + 0.5),
                                 int(clamp01(col.b) * 255 + 0.5));
        }
    }
}

std::vector<Crater> makeCraters(uint32_t seed, int count, double minSize, double maxSize)
{
    Rng rng(seed);
    std::vector<Crater> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Normalising three Gaussian values gives a direction spread evenly over the sphere.
        V3 at = norm(V3{rng.gauss(), rng.gauss(), rng.gauss()});
        // Sizes are log-interpolated between minSize and maxSize, with the 2.2 exponent favouring
        // small craters. With 0.01 and 0.1 and uni = 0.5: 0.5^2.2 is about 0.218, giving 0.01 *
        // 10^0.218, about 0.0165.
        double size = minSize * std::pow(maxSize / minSize, std::pow(rng.uni(), 2.2));
        double depth = size * rng.range(0.35, 0.6);
        // About 12 % of craters are fresh, with a strength from 0.4 to 1; others get 0.
        double fresh = rng.uni() < 0.12 ? rng.range(0.4, 1.0) : 0.0;
        out.push_back({at, size, depth, fresh});
    }
    return out;
}

// Sums every crater's contribution at unit direction q, with crater size as an angular radius in
// radians. bright is only added to, so the caller sets its starting value.
double craterHeight(const std::vector<Crater>& cr, const V3& q, double& bright)
{
    double h = 0;
    for (const Crater& c : cr) {
        double reach = c.fresh > 0 ? 4.0 : 1.5;
        double cd = dot(q, c.at);
        // Cheap cosine test skips craters beyond reach radii (4 for fresh craters, for their rays;
        // 1.5 otherwise); min(kPi) keeps the angle within range.
        if (cd < std::cos(std::min(kPi, c.size * reach)))
            continue;
        double ang = std::acos(std::clamp(cd, -1.0, 1.0));
        double t = ang / c.size;
        if (t < 1.0) {
            // Parabolic bowl inside the crater, deepest at its centre.
            h += -c.depth * (1.0 - t * t) * 0.8;
            bright += c.fresh * 0.08;
        }
        double rimd = (t - 1.0) / 0.22;
        // Gaussian rim ridge centred on the crater edge (t = 1), applied inside and outside.
        h += c.depth * 0.35 * std::exp(-rimd * rimd);
        if (c.fresh > 0 && t > 0.9) {
            // Builds a tangent frame around the crater centre, choosing a helper axis that is not
            // nearly parallel to it, to get an azimuth for the ray pattern.
            V3 up = std::fabs(c.at.y) < 0.9 ? V3{0, 1, 0} : V3{1, 0, 0};
            V3 e1 = norm(cross(c.at, up)), e2 = cross(c.at, e1);
            double az = std::atan2(dot(q, e2), dot(q, e1));
            double rays = 0.5 + 0.5 * noise3(std::cos(az) * 4.0, std::sin(az) * 4.0,
                                             c.at.x * 10.0, 99u);
            rays = std::pow(rays, 5.0) * 3.0;
            // Noise over azimuth, sharpened by the fifth power, forms streaks that fade with
            // distance past the rim.
            bright += c.fresh * rays * std::exp(-(t - 1.0) / 1.2) * 0.35;
        }
    }
    return h;
}

}  // namespace pics
