/*
 * Keeps the run's zoom factor, together with each widget's design rectangle and font, in a table
 * keyed by widget pointer. place, place_fitting_text, place_fitting_width and set_font record a
 * design value and apply it at once; apply_zoom later reapplies every recorded value in a widget
 * tree. set_zoom changes the factor and runs the hooks registered through on_zoom_change whose
 * owners still exist. Zoomed fonts are cached per factor, keyed by the font's key.
 */
#include "shell/view/zoom.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace skylore {

namespace {

double factor = 1.0;

// none: only a font is recorded. fixed: the whole rectangle is scaled. text: only the top left is
// scaled and adjustSize sets the size. width: the width is scaled and heightForWidth gives the
// height.
enum class Sizing { none, fixed, text, width };

struct Design {
    Sizing sizing = Sizing::none;
    QRect rect;  // for `text`, only the top left counts
    bool has_font = false;
    QFont font;
};

QHash<const QWidget*, Design>& designs() {
    static QHash<const QWidget*, Design> table;
    return table;
}

Design& design_of(QWidget* widget) {
    auto& table = designs();
    auto it = table.find(widget);
    if (it == table.end()) {
        it = table.insert(widget, Design{});
        // The entry is dropped when the widget is destroyed, so a later widget at the same address
        // cannot inherit its design.
        QObject::connect(widget, &QObject::destroyed, [widget] { designs().remove(widget); });
    }
    return *it;
}

struct Hook {
    // A QPointer becomes null when its owner is destroyed; such hooks are skipped, and the next
    // set_zoom erases them.
    QPointer<QObject> owner;
    std::function<void()> run;
};

std::vector<Hook>& hooks() {
    static std::vector<Hook> list;
    return list;
}

void lay_out(QWidget* widget, const Design& d) {
    switch (d.sizing) {
        case Sizing::none: break;
        case Sizing::fixed:
            // setGeometry is called only on a real change, so unchanged widgets get no move or
            // resize.
            if (widget->geometry() != zoomed(d.rect)) widget->setGeometry(zoomed(d.rect));
            break;
        case Sizing::text:
            widget->move(zoomed(d.rect.topLeft()));
            widget->adjustSize();
            break;
        case Sizing::width: {
            const int width = zoomed(d.rect.width());
            const QRect place(zoomed(d.rect.topLeft()), QSize(width, widget->heightForWidth(width)));
            if (widget->geometry() != place) widget->setGeometry(place);
            break;
        }
    }
}

}  // namespace

double zoom() { return factor; }

void set_zoom(double f) {
    // Setting the same factor again returns at once and runs no hooks.
    if (f == factor) return;
    factor = f;
    auto& list = hooks();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Hook& h) { return !h.owner; }), list.end());
    // Running a copy keeps hooks that are pushed while it runs out of this pass, and push_back
    // cannot invalidate the loop.
    const std::vector<Hook> now = list;  // a hook may build more screens
    for (const Hook& hook : now)
        if (hook.owner) hook.run();
}

void on_zoom_change(QObject* owner, std::function<void()> hook) { hooks().push_back({owner, std::move(hook)}); }

// Half values round away from zero: at 1.25, 75 becomes 93.75, then 94.
int zoomed(int design) { return factor == 1.0 ? design : int(std::lround(design * factor)); }

double zoomed(double design) { return design * factor; }

QPoint zoomed(const QPoint& design) { return {zoomed(design.x()), zoomed(design.y())}; }

QRect zoomed(const QRect& design) {
    if (factor == 1.0) return design;
    const int left = zoomed(design.x()), top = zoomed(design.y());
    // Example at 1.5: a rect at x 1 with width 1 gets left 2 and right lround(3) = 3, so width 1;
    // a neighbour starting at x 2 starts at 3, with no overlap.
    return QRect(left, top, zoomed(design.x() + design.width()) - left, zoomed(design.y() + design.height()) - top);
}

QFont zoomed(const QFont& design) {
    if (factor == 1.0) return design;
    // A font's lines and letters do not grow quite in step with its size:
    // a little smaller where needed, the zoomed text takes no more room than
    // the 100% text scaled, so whatever fitted still fits.
    static QHash<QString, QFont> fonts;
    static double fonts_factor = 0;
    // A new factor empties the cache, so no font sized for the old factor is reused.
    if (fonts_factor != factor) fonts.clear(), fonts_factor = factor;
    const QString key = design.key();
    if (auto it = fonts.constFind(key); it != fonts.constEnd()) return *it;
    QFont font = design;
    // Point-sized fonts are searched for a size. Pixel-sized fonts are scaled directly. A font
    // with neither is cached unchanged.
    if (design.pointSizeF() > 0) {
        const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789");
        const QFontMetricsF at_design(design);
        const double line = at_design.lineSpacing() * factor, width = at_design.horizontalAdvance(sample) * factor;
        double points = design.pointSizeF() * factor;
        // The search steps down 0.25 point from design × factor and stops at the first size whose
        // line spacing and sample width fit within the scaled 100% metrics. It never goes below
        // 85% of the scaled size: a 12 point font at 1.5 starts at 18 and stops by 15.25.
        for (;; points -= 0.25) {
            font.setPointSizeF(points);
            const QFontMetricsF at_zoom(font);
            if ((at_zoom.lineSpacing() <= line + 0.01 && at_zoom.horizontalAdvance(sample) <= width + 0.01) ||
                points <= design.pointSizeF() * factor * 0.85)
                break;
        }
    } else if (design.pixelSize() > 0) {
        font.setPixelSize(zoomed(design.pixelSize()));
    }
    fonts.insert(key, font);
    return font;
}

void place(QWidget* widget, const QRect& design) {
    // Records the rectangle as fixed sizing, replacing any earlier sizing of this widget, and lays
    // it out at the current zoom.
    Design& d = design_of(widget);
    d.sizing = Sizing::fixed;
    d.rect = design;
    lay_out(widget, d);
}

void place_fitting_text(QWidget* widget, const QPoint& design) {
    Design& d = design_of(widget);
    d.sizing = Sizing::text;
    d.rect = QRect(design, QSize());
    lay_out(widget, d);
}

void place_fitting_width(QWidget* widget, const QPoint& design, int width) {
    Design& d = design_of(widget);
    d.sizing = Sizing::width;
    d.rect = QRect(design, QSize(width, 0));
    lay_out(widget, d);
}

void set_font(QWidget* widget, const QFont& design) {
    Design& d = design_of(widget);
    // Only the font is recorded; the widget's sizing is left as it was, and setFont runs only when
    // the zoomed font differs.
    d.has_font = true;
    d.font = design;
    const QFont font = zoomed(design);
    if (widget->font() != font) widget->setFont(font);
}

void apply_zoom(QWidget* root) {
    // Fonts first: the sizes that follow the text need them.
    std::vector<std::pair<QWidget*, Design>> found;
    const auto& table = designs();
    // findChildren searches recursively by default, so every descendant is visited; the root is
    // prepended so its own entry counts too.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        auto it = table.find(widget);
        // Widgets never placed or given a font through this file are left untouched.
        if (it == table.end()) continue;
        if (it->has_font && widget->font() != zoomed(it->font)) widget->setFont(zoomed(it->font));
        found.emplace_back(widget, *it);
    }
    for (const auto& [widget, d] : found) lay_out(widget, d);
}

}  // namespace skylore
