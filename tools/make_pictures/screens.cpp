// Backgrounds, strips, panels, the cursor and the application icon.
#include "pictures.h"

#include <QPainterPath>

#include <array>

namespace pics {
namespace {

// Gas giant used on the splash screen and the icon.
Surf blueGiant(const V3& q)
{
    // Latitude in degrees, from −90 at the south pole to 90 at the north; q.y is clamped because
    // rounding can push a unit vector's component just past ±1, outside the domain of asin.
    double lat = std::asin(std::clamp(q.y, -1.0, 1.0)) * 180 / kPi;
    // Noise sampled with y stretched twelve times, so it changes quickly with latitude; scaled by
    // 3, it warps the band edges by about ±3 degrees.
    double w = 3.0 * fbm3({q.x * 3, q.y * 12, q.z * 3}, 4, 5001);
    // Maps the warped latitude from −90..90 onto the ramp's 0..1; for example, on the equator with
    // no warp, t = (0 + 0 + 90) / 180 = 0.5, the darker stop rgb(90, 130, 210).
    double t = (lat + w + 90) / 180;
    Surf s;
    // Stops are listed in rising order, as ramp requires, and both ends share rgb(70, 80, 160), so
    // the poles match; the trailing factor adds fine streaks of about ±8%.
    s.albedo = ramp({{0.0, rgb(70, 80, 160)},
                     {0.3, rgb(110, 150, 220)},
                     {0.42, rgb(170, 210, 240)},
                     {0.5, rgb(90, 130, 210)},
                     {0.56, rgb(190, 225, 245)},
                     {0.66, rgb(100, 140, 215)},
                     {0.8, rgb(140, 170, 230)},
                     {1.0, rgb(70, 80, 160)}},
                    t)
               * (1.0 + 0.08 * fbm3({q.x * 8, q.y * 36, q.z * 8}, 3, 5002));
    return s;
}

Ring icyRing()
{
    Ring r;
    r.inner = 1.3;
    r.outer = 2.25;
    r.fn = [](double rad, Col& col, double& op) {
        // Noise depends only on the radius, so the grain forms concentric ringlets; 0.85 + 0.3 ×
        // noise gives roughly 0.55..1.15.
        double grain = 0.85 + 0.3 * noise3(rad * 35.0, 0.5, 0.5, 5003);
        // Colour runs from cool white at the inner edge to warm white at the outer edge, over the
        // span 1.3..2.2.
        col = mix(rgb(200, 215, 240), rgb(250, 235, 200), smoothstep(1.3, 2.2, rad)) * grain;
        op = 0.75 * grain;
        // A narrow gap between 1.86 and 1.93 radii; it still gets the edge fade on the next line.
        if (rad > 1.86 && rad < 1.93)
            op = 0.1;
        // Fades in over 1.3..1.36; the second smoothstep has its edges given high to low, so under
        // the usual smoothstep formula it falls from 1 at 2.2 to 0 at 2.25, matching r.outer.
        op *= smoothstep(1.3, 1.36, rad) * smoothstep(2.25, 2.2, rad);
    };
    return r;
}

void darkSpace(Canvas& c, uint32_t seed, int stars, double gas)
{
    // The gradient is a full fill and must come first; the nebula and stars are added over it.
    // seed + 1 keeps the nebula's noise apart from the starfield's.
    skyGradient(c, {{0.0, rgb(3, 4, 14)}, {1.0, rgb(7, 6, 22)}});
    nebulaWash(c, seed + 1, 90.0, gas, rgb(80, 40, 150), rgb(30, 90, 170));
    starfield(c, seed, stars, 0.85);
}

// Light strip: a vertical gradient with a bright top edge, a soft shine and a darker bottom edge.
QImage strip(int w, int h, Col top, Col bottom, Col edge, uint32_t seed)
{
    Canvas c(w, h, 2);
    c.shadeAll([&](double x, double y, Col& col) {
        // t runs from 0 at the top to 1 at the bottom.
        double t = y / h;
        col = mix(top, bottom, t);
        // A Gaussian highlight centred 30% of the way down, 0.18 of the height wide, with a peak
        // of +0.06.
        double shine = std::exp(-std::pow((t - 0.3) / 0.18, 2.0)) * 0.06;
        // x is divided by 60 and y by 1.5, so the noise streaks run horizontally, like brushed
        // metal; amplitude about ±0.012.
        double brushed = 0.012 * fbm2(x / 60.0, y / 1.5, 3, seed);
        col = col + Col{1, 1, 1} * (shine + brushed);
        // Centres with y < 1 lie in the top logical row, which is pushed 80% towards white. The
        // bottom check runs next and overrides it on a strip only one pixel high.
        if (y < 1.0)
            col = mix(col, Col{1, 1, 1}, 0.8);
        if (y > h - 1.0)
            col = edge;
    });
    return c.result();
}

}  // namespace

QImage drawGalaxyBackground()
{
    Canvas c(780, 515, 2);
    darkSpace(c, 6001, 900, 0.14);
    // a faint band of distant stars across the sky
    c.add(QRectF(0, 0, 780, 515), [](double x, double y) {
        // Signed distance from the line y = 515 − 0.55x, which runs from the bottom-left corner
        // (0, 515) to (780, 86); dividing by 1.14 ≈ √(1 + 0.55²) turns it into pixels.
        double a = (y - 515 + x * 0.55) / 1.14;
        // Gaussian across the band with a 90 px scale, so at a = 90 it falls to e⁻¹ ≈ 0.37.
        double band = std::exp(-std::pow(a / 90.0, 2.0));
        // Clumps of 0.5 + 0.6 × fbm; std::max on the next line zeroes negative values, leaving
        // dark gaps in the band.
        double clump = 0.5 + 0.6 * fbm2(x / 40, y / 40, 5, 6002);
        return Col{0.55, 0.55, 0.75} * (band * std::max(0.0, clump) * 0.09);
    });
    brightStar(c, QPointF(640, 80), 1.8, Col{0.85, 0.9, 1.0}, true, 0.3);
    brightStar(c, QPointF(120, 430), 1.5, Col{1.0, 0.9, 0.75}, true, 0.3);
    brightStar(c, QPointF(720, 400), 1.3, Col{1.0, 1.0, 1.0}, true, 0.3);
    return c.result();
}

QImage drawSplash()
{
    const int W = 536, H = 284;
    Canvas c(W, H, 2);
    darkSpace(c, 6101, 420, 0.16);
    brightStar(c, QPointF(470, 48), 2.0, Col{0.9, 0.93, 1.0}, true, 0.35);
    // small grey moon, upper left
    Sphere m;
    m.cx = 58;
    m.cy = 58;
    m.r = 20;
    m.light = {0.7, 0.4, 0.6};
    m.bump = 1.0;
    // 40 craters with angular radii from 0.04 to 0.25; the lambda below captures the vector by
    // reference, and it stays alive until drawSphere returns.
    auto cr = makeCraters(6102, 40, 0.04, 0.25);
    drawSphere(c, m, [&](const V3& q) {
        double b = 0;
        Surf s;
        // b starts at 0 and is raised by fresh craters; it is then added as grey light on top of
        // the ±20% noisy albedo.
        s.height = craterHeight(cr, q, b);
        s.albedo = rgb(170, 168, 165) * (1.0 + 0.2 * fbm3(q * 4, 3, 6103)) + Col{1, 1, 1} * b;
        return s;
    });
    // ringed giant rising in the lower right
    Ring ring = icyRing();
    Sphere p;
    p.cx = 440;
    // The centre is at y = 300, below the 284-pixel canvas, so only the top of the 110-radius disc
    // shows.
    p.cy = 300;
    p.r = 110;
    p.tilt = 0.36;
    p.incline = 0.24;
    p.light = {-0.55, -0.7, 0.45};
    p.atmo = {0.5, 0.7, 1.0};
    p.atmoRim = 0.7;
    p.halo = 0.04;
    p.ring = &ring;
    drawSphere(c, p, blueGiant);
    // keep the middle calm and dark for the text
    c.shadeAll([&](double x, double y, Col& col) {
        double dx = (x - W / 2.0) / 210.0, dy = (y - H / 2.0) / 95.0;
        double k = std::exp(-(dx * dx + dy * dy) * 1.4);
        col = col * (1.0 - 0.6 * k);
    });
    return c.result();
}

QImage drawGoodbye()
{
    const int W = 640, H = 339;
    Canvas c(W, H, 2);
    darkSpace(c, 6201, 520, 0.14);
    Sphere e;
    e.cx = 540;
    // The centre (540, 300) with r = 120 runs past the right and bottom edges (660 > 640, 420 >
    // 339), so only part of the disc shows.
    e.cy = 300;
    e.r = 120;
    e.incline = 0.45;
    e.spin = 0.2;
    e.light = {-0.6, -0.55, 0.55};
    e.atmo = {0.35, 0.6, 1.0};
    e.atmoRim = 0.9;
    e.halo = 0.06;
    e.haloStrength = 0.9;
    drawSphere(c, e, earthSurface);
    Sphere m;
    m.cx = 420;
    m.cy = 70;
    m.r = 22;
    // Same light direction as the Earth, so both bodies are lit from one side.
    m.light = {-0.6, -0.55, 0.55};
    m.bump = 1.0;
    auto cr = makeCraters(6202, 50, 0.03, 0.2);
    drawSphere(c, m, [&](const V3& q) {
        double b = 0;
        Surf s;
        s.height = craterHeight(cr, q, b);
        // Broad low-frequency noise; values above 0.3 become fully dark maria, and the change is
        // blended over 0.1..0.3.
        double mare = smoothstep(0.1, 0.3, fbm3(q * 1.8, 3, 6203));
        s.albedo = mix(rgb(185, 183, 178), rgb(100, 100, 105), mare) + Col{1, 1, 1} * b;
        return s;
    });
    // the rocket's trail, curving away from Earth
    {
        // The painter lives in its own block, so it has finished before drawRocket and shadeAll
        // work on the image again.
        Paint p(c);
        QPainterPath trail;
        trail.moveTo(470, 205);
        // The trail ends at (548, 100), next to where the rocket is placed at (552, 98).
        trail.cubicTo(470, 150, 500, 120, 548, 100);
        QPen pen(QColor(255, 220, 160, 150), 2.0, Qt::DotLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawPath(trail);
    }
    drawRocket(c, QPointF(552, 98), 0.55, 62, true);
    // the left half stays dark for the text
    c.shadeAll([&](double x, double, Col& col) { col = col * (0.45 + 0.55 * smoothstep(250, 420, x)); });
    return c.result();
}

QImage drawStatusStrip()
{
    return strip(803, 31, rgb(240, 244, 250), rgb(196, 206, 222), rgb(140, 150, 170), 6301);
}

QImage drawBottomStrip()
{
    return strip(780, 22, rgb(252, 248, 232), rgb(226, 216, 190), rgb(175, 165, 135), 6401);
}

QImage drawSummaryPanel()
{
    const int W = 210, H = 346;
    Canvas c(W, H, 2);
    skyGradient(c, {{0.0, rgb(222, 233, 252)}, {0.6, rgb(238, 243, 254)}, {1.0, rgb(250, 250, 255)}});
    // fbm can be negative, so the colour added can be negative as well as positive, giving a faint
    // mottling either way.
    c.add(QRectF(0, 0, W, H), [](double x, double y) {
        double v = fbm2(x / 45, y / 45, 4, 6501);
        return Col{0.02, 0.02, 0.03} * v;
    });
    // A fixed seed places the 40 sparkles in the same spots on every run.
    Rng rng(6502);
    Paint p(c);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(4, W - 4), y = rng.range(4, H - 4), r = rng.range(1.0, 3.2);
        QPainterPath star;
        // Four quadratic curves, each with its control point at the centre, make a four-pointed
        // star with concave sides.
        star.moveTo(x, y - r);
        star.quadTo(x, y, x + r, y);
        star.quadTo(x, y, x, y + r);
        star.quadTo(x, y, x - r, y);
        star.quadTo(x, y, x, y - r);
        // Alpha between 110 and 169.
        p.setBrush(QColor(170, 190, 235, 110 + int(rng.uni() * 60)));
        p.drawPath(star);
    }
    // The painter must end before result() reads the image.
    p.end();
    return c.result();
}

QImage drawSummarySmall()
{
    const int W = 90, H = 60;
    Canvas c(W, H, 3);
    skyGradient(c, {{0.0, rgb(6, 10, 40)}, {1.0, rgb(22, 30, 80)}});
    starfield(c, 6601, 30, 0.9);
    Ring ring;
    ring.inner = 1.35;
    ring.outer = 2.1;
    ring.fn = [](double rad, Col& col, double& op) {
        col = rgb(240, 215, 160);
        // A flat colour with one gap (1.7..1.78) at 0.15 opacity and no fade at the edges.
        op = (rad > 1.7 && rad < 1.78) ? 0.15 : 0.85;
    };
    Sphere s;
    s.cx = 24;
    s.cy = 38;
    s.r = 10;
    s.tilt = -0.35;
    s.incline = 0.45;
    s.light = {0.6, -0.5, 0.6};
    s.ring = &ring;
    drawSphere(c, s, [](const V3& q) {
        Surf f;
        // Bands along latitude from sin(q.y × 10), shifted by noise; 0.5 + 0.5 × sin keeps the mix
        // factor in 0..1.
        f.albedo = mix(rgb(230, 140, 70), rgb(250, 200, 130), 0.5 + 0.5 * std::sin(q.y * 10 + fbm3(q * 3, 3, 6602)));
        return f;
    });
    drawRocket(c, QPointF(62, 40), 0.3, 35, true);
    return c.result();
}

QImage drawPromotion()
{
    const int W = 150, H = 150;
    Canvas c(W, H, 3);
    // Fills the image directly with a flat colour before any painting.
    c.img.fill(QColor(0, 0, 192));
    Paint p(c);
    // A horizontal gold gradient spanning x = 40..110, the cup's width; the same brush is reused
    // for the cup, stem and base.
    QLinearGradient gold(40, 0, 110, 0);
    gold.setColorAt(0, QColor(170, 110, 15));
    gold.setColorAt(0.3, QColor(255, 236, 130));
    gold.setColorAt(0.55, QColor(235, 180, 40));
    gold.setColorAt(1, QColor(140, 85, 10));
    QPen edge(QColor(90, 55, 5), 1.2);
    // handles
    p.setBrush(Qt::NoBrush);
    // Each handle is stroked twice, first 7.5 wide in dark brown and then 5 wide in gold, leaving
    // a 1.25-pixel outline on each side.
    p.setPen(QPen(QColor(90, 55, 5), 7.5));
    // Qt arc angles are in 1/16 degree: starting at 90° with a 180° span draws the left half of
    // the ellipse, and −90° with a 180° span draws the right half.
    p.drawArc(QRectF(27, 32, 26, 32), 90 * 16, 180 * 16);
    p.drawArc(QRectF(97, 32, 26, 32), -90 * 16, 180 * 16);
    p.setPen(QPen(QBrush(gold), 5.0));
    p.drawArc(QRectF(27, 32, 26, 32), 90 * 16, 180 * 16);
    p.drawArc(QRectF(97, 32, 26, 32), -90 * 16, 180 * 16);
    // cup
    QPainterPath cup;
    cup.moveTo(40, 28);
    cup.lineTo(110, 28);
    cup.cubicTo(110, 62, 96, 82, 80, 88);
    cup.lineTo(70, 88);
    cup.cubicTo(54, 82, 40, 62, 40, 28);
    cup.closeSubpath();
    p.setPen(edge);
    p.setBrush(gold);
    p.drawPath(cup);
    p.setBrush(QColor(120, 75, 8));
    // A dark ellipse over the top of the cup (40..110 wide) for the opening.
    p.drawEllipse(QRectF(40, 24, 70, 8));
    // stem and base
    p.setBrush(gold);
    p.drawRect(QRectF(70, 88, 10, 14));
    QPolygonF base;
    base << QPointF(60, 102) << QPointF(90, 102) << QPointF(98, 114) << QPointF(52, 114);
    p.drawPolygon(base);
    QLinearGradient wood(0, 114, 0, 130);
    wood.setColorAt(0, QColor(120, 60, 30));
    wood.setColorAt(1, QColor(70, 30, 15));
    p.setBrush(wood);
    p.setPen(QPen(QColor(40, 15, 5), 1.0));
    p.drawRoundedRect(QRectF(46, 114, 58, 16), 2, 2);
    p.setBrush(QColor(240, 200, 80));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(62, 119, 26, 6));
    // star on the cup
    QPolygonF star;
    // Ten points alternate between an outer radius of 15 and an inner radius of 6.5, starting
    // straight up (−π/2) and stepping 36°.
    for (int i = 0; i < 10; ++i) {
        double r = (i % 2 == 0) ? 15.0 : 6.5;
        double a = -kPi / 2 + i * kPi / 5;
        star << QPointF(75 + r * std::cos(a), 53 + r * std::sin(a));
    }
    // The gradient centre is set up and left of the star's centre (75, 53), so the bright spot
    // sits off-centre.
    QRadialGradient sg(QPointF(72, 49), 16);
    sg.setColorAt(0, QColor(255, 255, 240));
    sg.setColorAt(1, QColor(255, 210, 60));
    p.setBrush(sg);
    p.setPen(QPen(QColor(150, 90, 0), 1.2));
    p.drawPolygon(star);
    // shine on the cup
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 36), QPointF(53, 56));
    // sparkles
    auto sparkle = [&](double x, double y, double r) {
        QPainterPath s;
        s.moveTo(x, y - r);
        s.quadTo(x, y, x + r, y);
        s.quadTo(x, y, x, y + r);
        s.quadTo(x, y, x - r, y);
        s.quadTo(x, y, x, y - r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        p.drawPath(s);
    };
    sparkle(24, 20, 7);
    sparkle(128, 16, 5);
    sparkle(126, 92, 6);
    sparkle(22, 100, 4.5);
    sparkle(112, 132, 3.5);
    p.end();
    return c.result();
}

QImage drawBigRedX()
{
    Canvas c(140, 140, 3, true);
    Paint p(c);
    QPainterPath x;
    x.moveTo(24, 24);
    x.lineTo(116, 116);
    x.moveTo(116, 24);
    x.lineTo(24, 116);
    p.setBrush(Qt::NoBrush);
    // Drawn first 32 wide in dark red and then 25 wide with the gradient, leaving a 3.5-pixel dark
    // rim; the round caps round the arm ends.
    p.setPen(QPen(QColor(100, 0, 0), 32, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(x);
    QLinearGradient g(0, 10, 140, 130);
    g.setColorAt(0, QColor(255, 70, 60));
    g.setColorAt(1, QColor(190, 0, 0));
    p.setPen(QPen(QBrush(g), 25, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(x);
    p.setPen(QPen(QColor(255, 160, 150, 170), 5, Qt::SolidLine, Qt::RoundCap));
    // Two pale strokes along the upper arms as highlights.
    p.drawLine(QPointF(28, 24), QPointF(60, 56));
    p.drawLine(QPointF(108, 20), QPointF(82, 46));
    p.end();
    return c.result();
}

QImage drawHandCursor()
{
    // White glove pointing up; the fingertip (hotspot) is at (10, 0).
    Canvas c(32, 32, 4, true);
    Paint p(c);
    QPainterPath glove;
    glove.addRoundedRect(QRectF(8.0, 0.6, 4.2, 17), 2.1, 2.1);    // pointing finger
    glove.addRoundedRect(QRectF(12.0, 9.4, 3.8, 9), 1.9, 1.9);    // folded fingers
    glove.addRoundedRect(QRectF(15.6, 10.4, 3.6, 9), 1.8, 1.8);
    glove.addRoundedRect(QRectF(19.0, 11.6, 3.3, 9), 1.6, 1.6);
    glove.addRoundedRect(QRectF(7.6, 13.5, 14.7, 12.5), 3.2, 3.2); // palm
    QPainterPath thumb;
    // The thumb is built centred on the origin; the transform rotates it −40° and then moves it to
    // (5.6, 18.4).
    thumb.addRoundedRect(QRectF(-1.9, -5.5, 3.8, 10), 1.9, 1.9);
    QTransform t;
    t.translate(5.6, 18.4);
    t.rotate(-40);
    glove.addPath(t.map(thumb));
    // Winding fill makes the overlapping rectangles add together rather than cancel; simplified()
    // then merges them into one outline, so the black stroke does not trace the inner seams.
    glove.setFillRule(Qt::WindingFill);
    QPainterPath shape = glove.simplified();
    p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(6, 0, 22, 26);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(215, 218, 228));
    p.setBrush(g);
    p.drawPath(shape);
    // creases between the folded fingers
    p.setPen(QPen(Qt::black, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.1, 13.5), QPointF(12.1, 17.5));
    p.drawLine(QPointF(15.7, 14.0), QPointF(15.7, 18.0));
    p.drawLine(QPointF(19.1, 15.0), QPointF(19.1, 18.5));
    // cuff
    QLinearGradient cg(0, 25, 0, 31);
    cg.setColorAt(0, QColor(250, 250, 255));
    cg.setColorAt(1, QColor(200, 205, 220));
    p.setPen(QPen(Qt::black, 1.1));
    p.setBrush(cg);
    // Drawn last, over the palm's bottom edge (the palm ends at 26, the cuff starts at 25).
    p.drawRoundedRect(QRectF(8.4, 25.0, 13.2, 6.3), 1.2, 1.2);
    p.end();
    return c.result();
}

QImage drawAppIcon()
{
    const int N = 256;
    Canvas c(N, N, 2);
    skyGradient(c, {{0.0, rgb(18, 14, 60)}, {1.0, rgb(6, 10, 34)}});
    nebulaWash(c, 6701, 60.0, 0.35, rgb(150, 50, 160), rgb(40, 110, 200));
    starfield(c, 6702, 90, 1.0);
    Ring ring;
    ring.inner = 1.3;
    ring.outer = 2.2;
    ring.fn = [](double rad, Col& col, double& op) {
        col = mix(rgb(255, 220, 130), rgb(255, 240, 200), smoothstep(1.3, 2.2, rad));
        op = 0.92;
        if (rad > 1.78 && rad < 1.86)
            op = 0.12;
        op *= smoothstep(1.3, 1.34, rad) * smoothstep(2.2, 2.16, rad);
    };
    Sphere s;
    s.cx = 122;
    s.cy = 142;
    s.r = 50;
    s.tilt = -0.4;
    s.incline = 0.42;
    s.light = {-0.55, -0.6, 0.6};
    s.ring = &ring;
    s.atmo = {0.5, 0.7, 1.0};
    s.atmoRim = 0.6;
    drawSphere(c, s, blueGiant);
    glow(c, QPointF(200, 52), 9, Col{1.0, 0.95, 0.7}, 1.0, 1.2, 6.0);
    // n = 2 gives a pair of opposite rays; the blob then adds a hot core over the glow and spikes.
    spikes(c, QPointF(200, 52), 38, 1.6, Col{1.0, 0.95, 0.8}, 1.1, 0.0, 2);
    blob(c, QPointF(200, 52), 3.5, Col{1, 1, 1}, 2.0);
    QImage art = c.result();

    // A separate premultiplied image, so the square art can be clipped to a rounded tile with
    // transparent corners.
    QImage out(N, N, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath tile;
    // The tile is inset 6 px with a corner radius of 50.
    tile.addRoundedRect(QRectF(6, 6, N - 12, N - 12), 50, 50);
    p.setPen(Qt::NoPen);
    // A texture brush of the art; since art is also N × N and the brush origin stays at (0, 0), it
    // lines up pixel for pixel.
    p.setBrush(QBrush(art));
    p.drawPath(tile);
    p.setBrush(Qt::NoBrush);
    // The border is stroked on the same path, so half of its 3-pixel width falls outside the
    // filled tile.
    p.setPen(QPen(QColor(140, 170, 255, 160), 3));
    p.drawPath(tile);
    p.end();
    return out.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace pics
