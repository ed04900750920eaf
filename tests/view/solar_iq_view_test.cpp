// The IQ test as drawn: over questions of every subject, every object's
// name shows whole on its card, on one line at 7 points or more where it
// can. With SKYLORE_SHOTS set to a folder, one
// question of each subject is saved there as a picture to look at.
#include <gtest/gtest.h>

#include "view/qt_application.h"

#include <QLabel>
#include <set>

#include "iq_harness.h"
#include "iqtest/view/solar_iq_view.h"

using namespace skylore;
using namespace skylore::fakes;

namespace {

// Whether the label shows all of its text: on one line, or wrapped within its height.
bool shows_whole(QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    if (!label->wordWrap()) return metrics.horizontalAdvance(label->text()) <= room.width();
    return metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()).height() <=
           room.height();
}

TEST(SolarIqView, EveryNameShowsWholeOnItsCard) {
    ensure_application();
    IqHarness h;
    SolarIq& iq = h.iq;
    AppState& state = h.state;
    SolarIqView view(iq, state.files);
    std::set<std::string> names;
    for (int subject = 1; subject <= 5; ++subject) {
        state.current_subject = subject;
        iq.question_number = 0;
        iq.load();
        view.opened();
        view.show();
        view.sync();
        if (const char* shots = std::getenv("SKYLORE_SHOTS"))
            view.grab().save(QString("%1/iq_subject%2.png").arg(shots).arg(subject));
        for (QLabel* label : view.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const std::string text = label->text().toStdString();
            for (int o = 1; o <= 38; ++o)
                if (text == shipped_content().object_name[std::size_t(o)]) {
                    names.insert(text);
                    EXPECT_TRUE(shows_whole(label)) << text << " in " << label->width() << " x " << label->height();
                    // Only a name too long for one line at 7 points wraps, at 6.
                    EXPECT_GE(label->font().pointSizeF(), label->wordWrap() ? 6 : 7) << text;
                    if (label->wordWrap()) EXPECT_GT(text.size(), 16u) << text;
                }
        }
    }
    EXPECT_EQ(names.size(), 38u);
}

}  // namespace
